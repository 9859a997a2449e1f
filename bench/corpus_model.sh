#!/usr/bin/env bash
# Writes one model made of every .aadl file below a folder that a given brenhold parses,
# in file-name order, each followed by a line feed (so that a comment on a last line without
# a line break cannot swallow the next file). Files with a byte order mark are left out: the
# mark is only accepted in front of a whole text.
#
#   bench/corpus_model.sh BRENHOLD CORPUS_DIR OUTPUT
#
# The model is made at run time from the corpus and never committed (the corpus files are
# not ours).
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: bench/corpus_model.sh BRENHOLD CORPUS_DIR OUTPUT" >&2
  exit 2
fi
exe=$1 dir=$2 output=$3
[ -x "$exe" ] || { echo "not an executable: $exe" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: >"$output"
count=0
while IFS= read -r -d '' file; do
  [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' ')" = "efbbbf" ] && continue
  # The whole output is read before it is searched: a search that stopped at the first match
  # would leave brenhold writing into a closed pipe, and the pipe's failure would drop the
  # file at random.
  said=$("$exe" -o "$scratch" "$file" 2>/dev/null || true)
  if grep -q '^AADL source successfully parsed\.$' <<<"$said"; then
    cat "$file" >>"$output"
    printf '\n' >>"$output"
    count=$((count + 1))
  fi
done < <(find "$dir" -type f -iname '*.aadl' -print0 | sort -z)
echo "$count files, $(wc -c <"$output") bytes in $output"
