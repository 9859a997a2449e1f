#!/usr/bin/env bash
# Runs brenhold over every .aadl file below a folder and prints one line per file that does not
# parse (its first error, and the error that ended the parse when that is another), then the
# counts.
#
#   scripts/corpus_check.sh DIR [BRENHOLD]     (BRENHOLD defaults to build/release/bin/brenhold)
set -uo pipefail

dir=${1:?usage: scripts/corpus_check.sh DIR [BRENHOLD]}
exe=${2:-$(dirname "${BASH_SOURCE[0]}")/../build/release/bin/brenhold}
[ -x "$exe" ] || { echo "no brenhold at $exe (build first)" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
total=0 parsed=0 failed=0 unreadable=0 crashed=0
while IFS= read -r -d '' file; do
  total=$((total + 1))
  text=$("$exe" -o "$out" "$file" 2>&1)
  status=$?
  if [ $status -eq 0 ] && grep -q '^AADL source successfully parsed\.$' <<<"$text"; then
    parsed=$((parsed + 1))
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
[ $crashed -eq 0 ]
