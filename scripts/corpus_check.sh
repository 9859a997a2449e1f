#!/usr/bin/env bash
# Runs brenhold over every .aadl file below a folder and prints one line per file that does not
# parse (its first error, and the error that ended the parse when that is another), then the
# counts. With -p it also writes the fact file of every file that parses and checks it with
# scripts/check_facts.pl (loaded into SWI-Prolog as its users load it), listing each file whose
# facts fail the check. A model whose Behavior Annex holds a while action has no fact file: the
# export stops there, and the file is listed as such once the run is seen to have ended as it
# must (stdout ending with the "Generating Prolog statements" line, the message on standard
# error, status 1, nothing written). When the annex_report tool is built beside brenhold, it
# also counts the annexes of the files that parse by outcome, names each annex whose parser
# gave up (kept as raw text) with the error that made it give up and, with -p, counts the
# Behavior Annex subclauses of the exported models by the facts they gave.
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
# brenhold writes into $out/files only, so that a run that must write nothing can be seen to.
mkdir "$out/files"
: >"$out/parsed.list"
: >"$out/exported.list"
whileMessage='brenhold: An operation is not implemented: while action'
total=0 parsed=0 failed=0 unreadable=0 crashed=0 checked=0 facts=0 refused=0 whiles=0 baAnnexFacts=0
while IFS= read -r -d '' file; do
  total=$((total + 1))
  name=${file##*/}
  if [ $prolog -eq 1 ]; then
    text=$("$exe" -p -o "$out/files" "$file" 2>"$out/stderr")
  else
    text=$("$exe" -o "$out/files" "$file" 2>"$out/stderr")
  fi
  status=$?
  if [ $status -eq 0 ] && grep -q '^AADL source successfully parsed\.$' <<<"$text"; then
    parsed=$((parsed + 1))
    printf '%s\0' "$file" >>"$out/parsed.list"
    if [ $prolog -eq 1 ]; then
      printf '%s\0' "$file" >>"$out/exported.list"
      pro="$out/files/${name%%.*}.pro"
      if check=$("$swipl" -f none --on-error=status --on-warning=status "$here/check_facts.pl" "$pro" 2>&1); then
        checked=$((checked + 1))
        facts=$((facts + ${check%% *}))
      else
        refused=$((refused + 1))
        echo "$file: fact check: $(head -n1 <<<"$check")"
      fi
      # The Behavior Annex subclauses kept as text (raw after a syntax error, or none).
      baAnnexFacts=$((baAnnexFacts + $(grep -c "^isAnnex('[^']*','[^']*','[^']*','unnamed_A[0-9]*','Behavior Annex'," "$pro")))
      rm -f "$pro"
    fi
  elif [ $prolog -eq 1 ] && [ $status -eq 1 ] && [ "$(tail -n1 "$out/stderr")" = "$whileMessage" ]; then
    parsed=$((parsed + 1))
    printf '%s\0' "$file" >>"$out/parsed.list"
    if [ "$(tail -n1 <<<"$text")" = "Generating Prolog statements for '$name':" ] &&
      grep -qx 'AADL source successfully parsed\.' <<<"$text" && [ -z "$(ls -A "$out/files")" ]; then
      whiles=$((whiles + 1))
      echo "$file: export ended by a while action, no fact file"
    else
      crashed=$((crashed + 1))
      echo "$file: export ended by a while action, but not as it must (stdout: $(tail -n1 <<<"$text"))"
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
    echo "$file: unexpected outcome (status $status): $(head -n1 <<<"$text") $(head -n1 "$out/stderr")"
  fi
  rm -rf "$out/files" && mkdir "$out/files"
done < <(find "$dir" -type f -iname '*.aadl' -print0 | sort -z)

echo "$total files: $parsed parsed, $failed failed, $unreadable unreadable, $crashed unexpected"
if [ $prolog -eq 1 ]; then
  echo "fact files: $checked passed the check ($facts facts), $refused refused; $whiles exports ended by a while action"
fi
if [ -x "$report" ]; then
  # One line per annex: file, line, name, outcome (parsed, failed, text, none), error.
  xargs -0 -r "$report" <"$out/parsed.list" >"$out/annexes.tsv"
  awk -F'\t' '$4 == "failed" { print $1 ":" $2 ": annex " $3 " kept raw: " $5 }' "$out/annexes.tsv"
  awk -F'\t' '{ n[$4]++ } END { printf "annexes: %d parsed as trees, %d kept raw after a syntax error, %d of other languages kept as text, %d none\n", n["parsed"], n["failed"], n["text"], n["none"] }' "$out/annexes.tsv"
  if [ $prolog -eq 1 ]; then
    # The Behavior Annex subclauses of classifiers in the fact files written: a parsed one gives
    # its Behavior Annex facts, the others an isAnnex.
    xargs -0 -r "$report" <"$out/exported.list" |
      awk -F'\t' -v isAnnex="$baAnnexFacts" 'tolower($3) == "behavior_specification" && $6 == "classifier" { n[$4]++ }
        END { printf "Behavior Annex subclauses exported: %d as Behavior Annex facts, %d as isAnnex because kept raw after a syntax error, %d as isAnnex written with none (%d such isAnnex facts in the fact files)\n", n["parsed"], n["failed"], n["none"], isAnnex }'
  fi
fi
[ $crashed -eq 0 ] && [ $refused -eq 0 ]
