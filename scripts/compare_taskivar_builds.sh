#!/usr/bin/env bash
# Runs two taskivar binaries over every .aadl file below the given folders (or the given
# files), each run with -t -b in a scratch folder of its own, and reports each file whose
# outputs differ: the text facts on standard output, standard error, the exit status, and
# every file the run wrote (Predicates.sbp and the spill files).
#
#   scripts/compare_taskivar_builds.sh [--allow-new-conversions] OLD_TASKIVAR NEW_TASKIVAR DIR|FILE...
#
# One line per file that differs, then the counts. A file that OLD did not convert (a
# non-zero status or a report on standard error) and NEW converts is listed as "now
# converts"; a file that neither converts, with other outputs, is listed as "still fails,
# otherwise". With --allow-new-conversions (for a build that accepts more text) neither kind
# makes the run fail. Exit status: 0 when no other file differs, 1 otherwise, 2 on a usage
# error.
set -uo pipefail

allow_new=0
if [ "${1:-}" = "--allow-new-conversions" ]; then
  allow_new=1
  shift
fi
if [ $# -lt 3 ]; then
  echo "usage: scripts/compare_taskivar_builds.sh [--allow-new-conversions] OLD_TASKIVAR NEW_TASKIVAR DIR|FILE..." >&2
  exit 2
fi
# shellcheck source=scripts/compare_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/compare_lib.sh"
compare_setup "$1" "$2"
shift 2

# run <exe> <side> <file>: leaves out/ (the files written), stdout, stderr and status under
# $work/<side>.
run() {
  local side=$work/$2
  rm -rf "$side"
  mkdir -p "$side/out"
  (cd "$side/out" && timeout 120 "$1" -t -b "$3" >../stdout 2>../stderr; echo $? >../status)
}

converted() { [ "$(cat "$work/$1/status")" = 0 ] && [ ! -s "$work/$1/stderr" ]; }

total=0 same=0 newly=0 failing=0 differ=0
while IFS= read -r -d '' file; do
  total=$((total + 1))
  file=$(realpath "$file")
  run "$old" old "$file"
  run "$new" new "$file"
  what=$(differing_parts "$work/old" "$work/new")
  if [ -z "$what" ]; then
    same=$((same + 1))
  elif ! converted old && converted new; then
    newly=$((newly + 1))
    echo "$file: now converts"
  elif ! converted old && ! converted new; then
    failing=$((failing + 1))
    echo "$file: still fails, otherwise (differs in$what)"
  else
    differ=$((differ + 1))
    echo "$file: differs in$what"
  fi
done < <(aadl_files "$@")

echo "$total files: $same identical, $newly now convert, $failing still fail otherwise, $differ differ"
if [ $differ -ne 0 ] || { [ $allow_new -eq 0 ] && [ $((newly + failing)) -ne 0 ]; }; then
  exit 1
fi
exit 0
