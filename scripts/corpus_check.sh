#!/usr/bin/env bash
# Runs brenhold over every .aadl file below a folder and prints one line per file that does not
# parse (its first error, and the error that ended the parse when that is another), then the
# counts. With -p it also writes the fact file of every file that parses and checks it with
# scripts/check_facts.pl (loaded into SWI-Prolog as its users load it), listing each file whose
# facts fail the check. When the annex_report tool is built beside brenhold, it also counts the
# annexes of the files that parse by outcome and names each annex whose parser gave up (kept as
# raw text) with the error that made it give up.
#
#   scripts/corpus_check.sh [-p] DIR [BRENHOLD]     (BRENHOLD defaults to build/release/bin/brenhold)
set -uo pipefail

prolog=0
if [ "${1:-}" = "-p" ]; then
  prolog=1
  shift
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dir=${1:?usage: scripts/corpus_check.sh [-p] DIR [BRENHOLD]}
exe=${2:-$here/../build/release/bin/brenhold}
[ -x "$exe" ] || { echo "no brenhold at $exe (build first)" >&2; exit 2; }
if [ $prolog -eq 1 ]; then
  swipl=$(command -v swipl) || { echo "no swipl on the PATH" >&2; exit 2; }
fi

report=$(dirname "$exe")/annex_report
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
: >"$out/parsed.list"
total=0 parsed=0 failed=0 unreadable=0 crashed=0 checked=0 facts=0 refused=0
while IFS= read -r -d '' file; do
  total=$((total + 1))
  if [ $prolog -eq 1 ]; then
    text=$("$exe" -p -o "$out" "$file" 2>&1)
  else
    text=$("$exe" -o "$out" "$file" 2>&1)
  fi
  status=$?
  if [ $status -eq 0 ] && grep -q '^AADL source successfully parsed\.$' <<<"$text"; then
    parsed=$((parsed + 1))
    printf '%s\0' "$file" >>"$out/parsed.list"
    if [ $prolog -eq 1 ]; then
      name=${file##*/}
      pro="$out/${name%%.*}.pro"
      if check=$("$swipl" -f none --on-error=status --on-warning=status "$here/check_facts.pl" "$pro" 2>&1); then
        checked=$((checked + 1))
        facts=$((facts + ${check%% *}))
      else
        refused=$((refused + 1))
        echo "$file: fact check: $(head -n1 <<<"$check")"
      fi
      rm -f "$pro"
    fi
  elif grep -q "can't be opened for reading" <<<"$text"; then
    unreadable=$((unreadable + 1))
    echo "$file: unreadable (not UTF-8)"
  elif grep -q '^Errors:$' <<<"$text"; then
    failed=$((failed + 1))
    first=$(grep -m1 '^- ' <<<"$text" | cut -c3-)
    last=$(grep '^- ' <<<"$text" | tail -n1 | cut -c3-)
    if [ "$first" = "$last" ]; then echo "$file: $first"; else echo "$file: $first (ended by: $last)"; fi
  else
    crashed=$((crashed + 1))
    echo "$file: unexpected outcome (status $status): $(head -n1 <<<"$text")"
  fi
done < <(find "$dir" -type f -iname '*.aadl' -print0 | sort -z)

echo "$total files: $parsed parsed, $failed failed, $unreadable unreadable, $crashed unexpected"
if [ $prolog -eq 1 ]; then
  echo "fact files: $checked passed the check ($facts facts), $refused refused"
fi
if [ -x "$report" ]; then
  # One line per annex: file, line, name, outcome (parsed, failed, text, none), error.
  xargs -0 -r "$report" <"$out/parsed.list" >"$out/annexes.tsv"
  awk -F'\t' '$4 == "failed" { print $1 ":" $2 ": annex " $3 " kept raw: " $5 }' "$out/annexes.tsv"
  awk -F'\t' '{ n[$4]++ } END { printf "annexes: %d parsed as trees, %d kept raw after a syntax error, %d of other languages kept as text, %d none\n", n["parsed"], n["failed"], n["text"], n["none"] }' "$out/annexes.tsv"
fi
[ $crashed -eq 0 ] && [ $refused -eq 0 ]
