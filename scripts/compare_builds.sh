#!/usr/bin/env bash
# Runs two brenhold binaries over every .aadl file below the given folders (or the given
# files) with every output option (-s -p) and reports each file whose outputs differ:
# standard output (the elapsed-time line aside), standard error, exit status and every file
# written into the output directory.
#
#   scripts/compare_builds.sh [--allow-new-parses] [--options "OPTS"] OLD_BRENHOLD NEW_BRENHOLD DIR|FILE...
#
# --options gives other output options than "-s -p" (say "-s" alone, to compare two builds of
# which only one writes fact files).
#
# One line per file that differs, then the counts. A file that OLD failed to parse and NEW
# parses is listed as "now parses"; a file whose outputs differ only in that NEW records fewer
# of the problems OLD recorded (and no other), and maybe in the files written, is listed as
# "fewer recorded problems", with the number dropped (and "files" when they differ); a file that both fail to parse, with other errors, is listed as "still
# fails, otherwise". With --allow-new-parses (for a build that accepts more text) none of these
# kinds makes the run fail. Exit status: 0 when no other file differs, 1 otherwise, 2 on a
# usage error.
set -uo pipefail

allow_new=0 options="-s -p"
while [ $# -gt 0 ]; do
  case "$1" in
    --allow-new-parses) allow_new=1; shift ;;
    --options) [ $# -ge 2 ] || break; options=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ $# -lt 3 ]; then
  echo "usage: scripts/compare_builds.sh [--allow-new-parses] [--options \"OPTS\"] OLD_BRENHOLD NEW_BRENHOLD DIR|FILE..." >&2
  exit 2
fi
# shellcheck source=scripts/compare_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/compare_lib.sh"
compare_setup "$1" "$2"
shift 2

# run <exe> <side> <file>: leaves out/, stdout, stderr and status under $work/<side>.
run() {
  local side=$work/$2
  rm -rf "$side"
  mkdir -p "$side/out"
  # shellcheck disable=SC2086  # the options are words
  (cd "$side" && "$1" $options -o out "$3" >stdout 2>stderr; echo $? >status)
  # The elapsed time is the one line that may differ between two equal runs.
  sed -i -E 's/^brenhold took [0-9]+ ms\.$/brenhold took N ms./' "$side/stdout"
}

parsed() { grep -q '^AADL source successfully parsed\.$' "$work/$1/stdout"; }

# Prints how many recorded problems NEW dropped when its standard error keeps only some of
# OLD's problem lines, in their order and under the same heading; fails otherwise.
fewer_problems() {
  local old_lines new_lines
  old_lines=$(wc -l <"$work/old/stderr") new_lines=$(wc -l <"$work/new/stderr")
  [ "$new_lines" -lt "$old_lines" ] || return 1
  grep -q '^Problems found while parsing ' "$work/old/stderr" || return 1
  # The heading goes when the last problem does.
  if [ "$new_lines" -eq 0 ]; then
    echo $((old_lines - 1))
    return 0
  fi
  [ "$(head -n1 "$work/new/stderr")" = "$(head -n1 "$work/old/stderr")" ] || return 1
  # Every line of NEW must stand in OLD in the same order (a subsequence).
  awk 'NR == FNR { want[++n] = $0; next } i < n && $0 == want[i + 1] { i++ } END { exit i == n ? 0 : 1 }' \
    "$work/new/stderr" "$work/old/stderr" || return 1
  echo $((old_lines - new_lines))
}

total=0 same=0 newly=0 fewer=0 failing=0 differ=0
while IFS= read -r -d '' file; do
  total=$((total + 1))
  file=$(realpath "$file")
  run "$old" old "$file"
  run "$new" new "$file"
  what=$(differing_parts "$work/old" "$work/new")
  if [ -z "$what" ]; then
    same=$((same + 1))
  elif ! parsed old && parsed new; then
    newly=$((newly + 1))
    echo "$file: now parses"
  elif { [ "$what" = " stderr" ] || [ "$what" = " stderr files" ]; } && dropped=$(fewer_problems); then
    # Where a problem was recovered the tree now holds the construct, so the fact file
    # may differ there: the line says so, for a look at those facts.
    fewer=$((fewer + 1))
    if [ "$what" = " stderr" ]; then echo "$file: fewer recorded problems ($dropped dropped)"; else echo "$file: fewer recorded problems ($dropped dropped; files differ)"; fi
  elif ! parsed old && ! parsed new; then
    failing=$((failing + 1))
    echo "$file: still fails, otherwise"
  else
    differ=$((differ + 1))
    echo "$file: differs in$what"
  fi
done < <(aadl_files "$@")

echo "$total files: $same identical, $newly now parse, $fewer record fewer problems, $failing still fail otherwise, $differ differ"
if [ $differ -ne 0 ] || { [ $allow_new -eq 0 ] && [ $((newly + fewer + failing)) -ne 0 ]; }; then
  exit 1
fi
exit 0
