#!/usr/bin/env bash
# Runs `pelvane -t -b` (in a temporary folder) on every file below a folder, zip files found
# there or given instead of the folder unpacked first, and prints one line per failing file,
# then the counts. Any file fails on a crash, a hang (60 s) or a sanitizer report; a document
# that `xmllint --nonet --noout` accepts also fails on a status other than 0 (the line gives
# its first line on standard error) or when its isXMLTag facts are not as many as
# `xmllint --nonet --xpath 'count(//*)'` counts elements (neither expands entities).
#
#   scripts/xml_corpus_check.sh DIR|ZIP [PELVANE]     (PELVANE defaults to build/release/bin/pelvane)
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source=${1:?usage: scripts/xml_corpus_check.sh DIR|ZIP [PELVANE]}
exe=${2:-$here/../build/release/bin/pelvane}
[ -x "$exe" ] || { echo "no pelvane at $exe (build first)" >&2; exit 2; }
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")
[ -e "$source" ] || { echo "no $source" >&2; exit 2; }
source=$(cd "$(dirname "$source")" && pwd)/$(basename "$source")  # pelvane runs elsewhere
command -v xmllint >/dev/null || { echo "no xmllint on the PATH (Debian: libxml2-utils)" >&2; exit 2; }

# A sanitizer build reports through standard error and a status of its own.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run" "$work/unpacked"

unpack() {  # unpack ZIP: into a folder of its own under $work/unpacked
  local target
  target=$(mktemp -d "$work/unpacked/zip.XXXXXX")
  unzip -qq -o "$1" -d "$target" || echo "$1: cannot unpack"
}

roots=()
if [ -f "$source" ]; then
  unpack "$source"
else
  roots+=("$source")
  while IFS= read -r -d '' zip; do unpack "$zip"; done \
    < <(find "$source" -type f -iname '*.zip' -print0)
fi
roots+=("$work/unpacked")

total=0 accepted=0 converted=0 failed=0 broken=0 rejected=0
while IFS= read -r -d '' file; do
  total=$((total + 1))
  rm -rf "$work/run" && mkdir "$work/run"
  (cd "$work/run" && exec timeout 60 "$exe" -t -b "$file" >"$work/out" 2>"$work/err")
  status=$?
  problem=""
  if [ $status -eq 124 ]; then
    problem="hang (more than 60 s)"
  elif [ $status -gt 128 ] && [ $status -le 192 ]; then  # 255 is a run with syntax errors
    problem="crash (signal $((status - 128)))"
  elif grep -qE '^==[0-9]+==ERROR: |runtime error: |^SUMMARY: [A-Za-z]+Sanitizer' "$work/err"; then
    problem="sanitizer: $(grep -m1 -E 'ERROR: |runtime error: ' "$work/err")"
  fi
  if xmllint --nonet --noout "$file" >/dev/null 2>&1; then
    accepted=$((accepted + 1))
    if [ -z "$problem" ]; then
      if [ $status -ne 0 ]; then
        problem="status $status: $(head -n1 "$work/err")"
      else
        elements=$(xmllint --nonet --xpath 'count(//*)' "$file" 2>/dev/null)
        tags=$(grep -c "^isXMLTag('" "$work/out")
        if [ "$tags" != "$elements" ]; then
          problem="$tags isXMLTag facts for $elements elements"
        else
          converted=$((converted + 1))
        fi
      fi
    fi
    [ -n "$problem" ] && failed=$((failed + 1))
  else
    rejected=$((rejected + 1))
    [ -n "$problem" ] && broken=$((broken + 1))
  fi
  [ -n "$problem" ] && echo "$file: $problem"
done < <(find "${roots[@]}" -type f ! -iname '*.zip' -print0 | sort -z)

echo "$total files: $accepted well-formed for xmllint ($converted converted with every element," \
  "$failed failed), $rejected not ($broken with a crash, hang or sanitizer report)"
[ $((failed + broken)) -eq 0 ]
