#!/usr/bin/env bash
# Runs taskivar -t -b over every .aadl file below a folder, each in a scratch folder of its
# own, and prints one line per file that does not convert (its status and first line on
# standard error), then the counts.
#
#   scripts/taskivar_corpus.sh [--mutants N] DIR [TASKIVAR]
#
# TASKIVAR defaults to build/release/bin/taskivar (a sanitizer build works the same way).
# With --mutants N every file is also converted as N truncated and N mutated copies, made
# at run time with a fixed seed; for those only crashes, hangs, sanitizer reports and
# status 2 are listed, since a damaged model is expected to stop with a syntax error.
# The script fails when any run crashed, hung, gave status 2 or a sanitizer report.
set -uo pipefail

mutants=0
if [ "${1:-}" = "--mutants" ]; then
  mutants=${2:?--mutants needs a count}
  shift 2
fi
dir=${1:?usage: scripts/taskivar_corpus.sh [--mutants N] DIR [TASKIVAR]}
exe=${2:-$(dirname "${BASH_SOURCE[0]}")/../build/release/bin/taskivar}
[ -x "$exe" ] || { echo "no taskivar at $exe (build first)" >&2; exit 2; }
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")
# Each run starts in a scratch folder, so the files are named from the root.
[ -d "$dir" ] || { echo "not a folder: $dir" >&2; exit 2; }
dir=$(cd "$dir" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

files=0 converted=0 failed=0 runs=0 bad=0

# convert FILE LABEL QUIET: one run; prints the file's line unless it converted (or, when
# QUIET, unless it only failed the way a damaged model should).
convert() {
  local file=$1 label=$2 quiet=$3 run="$work/run" status first
  rm -rf "$run" && mkdir "$run"
  (cd "$run" && timeout 60 "$exe" -t -b "$file" > stdout 2> stderr)
  status=$?
  runs=$((runs + 1))
  first=$(head -n1 "$run/stderr" | tr -d '\000')
  if [ $status -eq 124 ]; then
    bad=$((bad + 1)); echo "$label: hang (killed after 60 s)"
  elif { [ $status -gt 128 ] && [ $status -lt 255 ]; } || [ $status -eq 2 ] ||
       grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$run/stderr"; then
    bad=$((bad + 1))
    echo "$label: status $status: $(grep -m1 -E 'Sanitizer|runtime error' "$run/stderr" || echo "$first")"
  elif [ "$quiet" = quiet ]; then
    :
  elif [ $status -eq 0 ] && [ ! -s "$run/stderr" ]; then
    converted=$((converted + 1))
  else
    failed=$((failed + 1)); echo "$label: status $status: $first"
  fi
}

# mutate FILE KIND SEED OUT: a truncated or damaged copy, the same for the same seed.
mutate() {
  perl -e '
    my ($file, $kind, $seed, $out) = @ARGV;
    open(my $in, "<:raw", $file) or die; local $/; my $t = <$in> // ""; close $in;
    srand($seed);
    my $n = length $t;
    if ($kind eq "truncated") {
      $t = substr($t, 0, int(rand($n + 1)));
    } else {
      my @pieces = ("{**", "**}", "--", "\n", "\"", "'\''", "none", "annex vesk ", "annex foo ",
                    "::", ";", ".", "end", "in modes", "*!<", "/*", "*/", "\xe9", "\x00", "(", ")");
      for (1 .. 1 + int(rand(8))) {
        my $at = int(rand(length($t) + 1));
        my $what = rand();
        if ($what < 0.4) { substr($t, $at, 0) = $pieces[int(rand(@pieces))]; }
        elsif ($what < 0.7) { substr($t, $at, int(rand(40))) = ""; }
        elsif ($what < 0.85) { substr($t, $at, 0) = substr($t, int(rand(length($t) + 1)), int(rand(200))); }
        else { substr($t, $at, 1) = chr(int(rand(256))) if $at < length $t; }
      }
    }
    open(my $o, ">:raw", $out) or die; print $o $t; close $o;
  ' "$1" "$2" "$3" "$4"
}

while IFS= read -r -d '' file; do
  files=$((files + 1))
  convert "$file" "$file" loud
  for ((i = 0; i < mutants; i++)); do
    for kind in truncated mutated; do
      mutate "$file" "$kind" "$((files * 1000 + i))" "$work/mutant.aadl"
      convert "$work/mutant.aadl" "$file ($kind copy $i)" quiet
    done
  done
done < <(find "$dir" -type f -iname '*.aadl' -print0 | sort -z)

echo "$files files: $converted converted, $failed not converted; $runs runs in all," \
     "$bad crashed, hung, gave status 2 or a sanitizer report"
[ $bad -eq 0 ]
