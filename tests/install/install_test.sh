#!/usr/bin/env bash
# Installs the built project the two ways a user does, into temporary folders only, and
# checks the tree that results: the files it holds, each tool run from it on a fixture, the
# Tcl packages found through auto_path and the shell completion scripts.
#
#   install_test.sh prefix [VAR=value...]   cmake --install into a temporary prefix
#   install_test.sh deb [VAR=value...]      cpack -G DEB, then the package listed and extracted
#
# The VAR=value words are what tclsh needs in its environment to load the library (the
# sanitizer runtimes of an instrumented build). CMake passes the rest in the environment:
# BRENHOLD_BUILD_DIR, BRENHOLD_SOURCE_DIR, BRENHOLD_VERSION, BRENHOLD_CMAKE, BRENHOLD_CPACK,
# BRENHOLD_TCLSH, BRENHOLD_TEST_TMP and the built tools BRENHOLD_EXE, TASKIVAR_EXE, PELVANE_EXE.
set -euo pipefail

mode=$1
shift
tclsh_env=("$@")
data=$BRENHOLD_SOURCE_DIR/tests/data

mkdir -p "$BRENHOLD_TEST_TMP"
work=$(mktemp -d "$BRENHOLD_TEST_TMP/$mode.XXXXXX")
# What a failed run leaves behind is kept for a look; a passed run leaves nothing.
trap 'status=$?; if [ $status -eq 0 ]; then rm -rf "$work"; else echo "kept: $work" >&2; fi' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every file of an installed tree with its mode, relative to the prefix.
expected_files="755 bin/brenhold
755 bin/pelvane
755 bin/taskivar
644 lib/tcltk/quillmor/libquillmor.so
644 lib/tcltk/quillmor/pkgIndex.tcl
644 share/bash-completion/completions/brenhold
644 share/doc/brenhold/README.md
644 share/fish/vendor_completions.d/brenhold.fish
644 share/zsh/vendor-completions/_brenhold"

# run_in DIR PROGRAM ARGS...: runs the program in DIR/run with nothing on standard input;
# its standard output, standard error and status go beside that folder.
run_in() {
  local dir=$1
  shift
  mkdir -p "$dir/run"
  local status=0
  (cd "$dir/run" && "$@" </dev/null >"$dir/stdout" 2>"$dir/stderr") || status=$?
  echo "$status" >"$dir/status"
}

# same_run NAME INSTALLED BUILT ARGS...: the installed tool does what the built one does:
# same status, same output, same files written.
same_run() {
  local name=$1 installed=$2 built=$3
  shift 3
  local dir=$work/runs/$name
  run_in "$dir/installed" "$installed" "$@"
  run_in "$dir/built" "$built" "$@"
  # brenhold reports how long it took.
  sed -i '/ took [0-9]* ms\.$/d' "$dir/installed/stdout" "$dir/built/stdout"
  [ "$(cat "$dir/installed/status")" = 0 ] ||
    fail "$name: installed $installed ended with status $(cat "$dir/installed/status"): $(cat "$dir/installed/stderr")"
  diff -r "$dir/built" "$dir/installed" >&2 || fail "$name: the installed tool differs from the built one"
  [ -n "$(find "$dir/installed/run" -type f)" ] || [ -s "$dir/installed/stdout" ] ||
    fail "$name: the installed tool wrote nothing"
}

# check_tree ROOT: the installed tree under ROOT (a prefix) holds what it must, and works.
# A subshell, for the PATH it changes.
check_tree() (
  root=$1
  found=$(cd "$root" && find . ! -type d -printf '%m %P\n' | sort -k2)
  [ "$found" = "$expected_files" ] ||
    fail "files of $root:"$'\n'"$found"$'\n'"expected:"$'\n'"$expected_files"

  # The tools are taken from the tree's bin, first in PATH, as after an installation.
  export PATH=$root/bin:$PATH
  for tool in brenhold taskivar pelvane; do
    [ "$(command -v "$tool")" = "$root/bin/$tool" ] || fail "$tool is not found in $root/bin"
  done
  same_run brenhold brenhold "$BRENHOLD_EXE" -s -p -o . "$data/cli/model.aadl"
  same_run taskivar taskivar "$TASKIVAR_EXE" -t -b "$data/taskivar/ok/classifiers.aadl"
  same_run pelvane pelvane "$PELVANE_EXE" -t -b "$data/pelvane/attribute_and_text.xml"
  [ -s "$work/runs/taskivar/installed/run/Predicates.sbp" ] || fail "taskivar -b wrote no byte code"
  [ -s "$work/runs/pelvane/installed/run/Predicates.sbp" ] || fail "pelvane -b wrote no byte code"

  # The completion scripts are those that the installed brenhold prints, and bash loads its
  # own.
  for shell in bash zsh fish; do
    case $shell in
      bash) file=$root/share/bash-completion/completions/brenhold ;;
      zsh) file=$root/share/zsh/vendor-completions/_brenhold ;;
      fish) file=$root/share/fish/vendor_completions.d/brenhold.fish ;;
    esac
    _BRENHOLD_COMPLETE=$shell brenhold | cmp - "$file" || fail "$file is not the $shell script of brenhold"
  done
  [ "$(bash -c 'source "$1" && complete -p brenhold' - "$root/share/bash-completion/completions/brenhold")" = \
    "complete -F _brenhold_completion brenhold" ] || fail "bash does not load the completion script"

  cmp "$BRENHOLD_SOURCE_DIR/README.md" "$root/share/doc/brenhold/README.md" || fail "README.md differs"

  # A Tcl list of one folder, whatever characters its path holds.
  env "${tclsh_env[@]}" TCLLIBPATH="{$root/lib/tcltk}" \
    INSTALLED_PACKAGE_DIR="$root/lib/tcltk/quillmor" \
    QUILLMOR_FIXTURES="$data" QUILLMOR_TMP="$work/tcl" \
    "$BRENHOLD_TCLSH" "$BRENHOLD_SOURCE_DIR/tests/install/installed_package.test" ||
    fail "the installed Tcl packages"
)

case $mode in
  prefix)
    "$BRENHOLD_CMAKE" --install "$BRENHOLD_BUILD_DIR" --prefix "$work/prefix" >"$work/install.log" ||
      { cat "$work/install.log" >&2; fail "cmake --install"; }
    check_tree "$work/prefix"
    ;;
  deb)
    # cpack in the build tree, its staging folder and the package in the temporary folder.
    (cd "$BRENHOLD_BUILD_DIR" &&
      "$BRENHOLD_CPACK" -G DEB --config CPackConfig.cmake -B "$work/package") >"$work/cpack.log" 2>&1 ||
      { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
    deb=$work/package/brenhold_${BRENHOLD_VERSION}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || fail "no $deb: $(ls "$work/package")"

    dpkg-deb -I "$deb"
    [ "$(dpkg-deb -f "$deb" Package)" = brenhold ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = "$BRENHOLD_VERSION" ] || fail "package version"
    depends=$(dpkg-deb -f "$deb" Depends)
    for dependency in 'libtcl8.6 | libtcl' 'libc6 (' 'libstdc++6 (' 'libicu'; do
      [[ "$depends" == *"$dependency"* ]] || fail "Depends lacks $dependency: $depends"
    done

    # The listing holds the tree's files under /usr, owned by root.
    listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort -k3)
    expected_listing=$(while read -r mode_bits path; do
      case $mode_bits in
        755) echo "-rwxr-xr-x root/root ./usr/$path" ;;
        644) echo "-rw-r--r-- root/root ./usr/$path" ;;
      esac
    done <<<"$expected_files")
    [ "$listed" = "$expected_listing" ] ||
      fail "dpkg-deb -c:"$'\n'"$listed"$'\n'"expected:"$'\n'"$expected_listing"

    dpkg-deb -x "$deb" "$work/root"
    help=$("$work/root/usr/bin/brenhold" --help) || fail "brenhold --help from the package"
    [[ "$help" == "Usage: brenhold [OPTIONS] INPUT"* ]] || fail "brenhold --help printed: $help"
    check_tree "$work/root/usr"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
echo "PASS: $mode"
