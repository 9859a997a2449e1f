# Helpers shared by the quillmor test files: fixtures, file contents and a capture of the
# interpreter's standard error channel.
package require tcltest 2
namespace import ::tcltest::*

set fixtures $env(QUILLMOR_FIXTURES)
set tmp $env(QUILLMOR_TMP)
file mkdir $tmp

# Bytes of a fixture written as hex pairs with # comments.
proc fixture {name} {
    set f [open [file join $::fixtures $name]]
    set text [read $f]
    close $f
    regsub -all -line {#.*$} $text {} text
    return [binary format H* [string map {" " "" "\n" ""} $text]]
}

proc contents {path} {
    set f [open $path rb]
    set bytes [read $f]
    close $f
    return $bytes
}

proc hex {bytes} {
    binary scan $bytes H* digits
    return $digits
}

# A channel transform that keeps what is written to stderr instead of passing it on.
namespace eval capture {
    variable text ""
    proc initialize {handle mode} { return {initialize finalize write} }
    proc finalize {handle} {}
    proc write {handle bytes} {
        variable text
        append text $bytes
        return ""
    }
    namespace export *
    namespace ensemble create
}

# Runs the script in the caller's scope; returns its completion code, its result and what
# it wrote on the standard error channel.
proc withStderr {script} {
    set capture::text ""
    chan push stderr capture
    set code [catch {uplevel 1 $script} result]
    flush stderr
    chan pop stderr
    return [list $code $result $capture::text]
}

# tcltest does not set the exit status; CTest needs it.
proc finish {} {
    set failed $::tcltest::numTests(Failed)
    cleanupTests
    exit [expr {$failed != 0}]
}
