#!/usr/bin/env bash
# Measures the parser of this checkout side by side with a baseline on the same machine, in one
# run: the lexer pass alone and the full parse with the identifier index (MB/s, best of several
# fresh processes per side, the sides taking turns on one processor), and the peak memory of a
# parse as a multiple of the input. Inputs: the generated model of parse_bench and the concatenation of
# the corpus files that the baseline parses (both made under bench/out/ at run time).
#
#   bench/compare_baseline.sh [--commit REV] [--baseline-bench EXE] [--corpus DIR] [--runs N]
#
#   --commit REV          the baseline commit (default 536a6c9), checked out as a git worktree
#                         under bench/out/ and built there with this checkout's parse_bench.cc
#   --baseline-bench EXE  a parse_bench built from the baseline instead (bench/baseline builds
#                         one); a brenhold beside it, if any, chooses the corpus files
#   --corpus DIR          the corpus folder (default ../shared/corpus/aadl beside the checkout)
#   --runs N              fresh processes per side and figure (default 5)
#
# Exit status: 0 when every figure meets its target, 1 otherwise, 2 on a usage or build error.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
commit=536a6c9 baseline_bench="" corpus="$here/../shared/corpus/aadl" runs=5
while [ $# -gt 0 ]; do
  case "$1" in
    --commit) commit=$2; shift 2 ;;
    --baseline-bench) baseline_bench=$(realpath "$2"); shift 2 ;;
    --corpus) corpus=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: bench/compare_baseline.sh [--commit REV] [--baseline-bench EXE] [--corpus DIR] [--runs N]" >&2
       exit 2 ;;
  esac
done
[ -d "$corpus" ] || { echo "no corpus folder at $corpus (give one with --corpus)" >&2; exit 2; }

out=$here/bench/out
mkdir -p "$out"
jobs=$(( $(nproc 2>/dev/null || echo 2) / 2 ))
[ "$jobs" -ge 1 ] || jobs=1
[ "$jobs" -le 8 ] || jobs=8

# This checkout's release build.
new_build=$here/build/release
[ -f "$new_build/build.ninja" ] || cmake -S "$here" -B "$new_build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$new_build" -j "$jobs" --target parse_bench brenhold >/dev/null
new_bench=$new_build/bin/parse_bench

# The baseline: a worktree of the commit, built with the same measuring code.
if [ -z "$baseline_bench" ]; then
  base_src=$out/baseline-$commit
  base_build=$out/baseline-$commit-build
  if [ ! -d "$base_src" ]; then
    git -C "$here" worktree add --detach "$base_src" "$commit" >/dev/null 2>&1 ||
      { echo "can't check out $commit into $base_src" >&2; exit 2; }
  fi
  [ -f "$base_build/build.ninja" ] ||
    cmake -S "$here/bench/baseline" -B "$base_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DBASELINE_SOURCE="$base_src" >/dev/null
  cmake --build "$base_build" -j "$jobs" --target parse_bench brenhold >/dev/null
  baseline_bench=$base_build/bin/parse_bench
fi
[ -x "$baseline_bench" ] || { echo "not an executable: $baseline_bench" >&2; exit 2; }
chooser=$(dirname "$baseline_bench")/brenhold
[ -x "$chooser" ] || chooser=$new_build/bin/brenhold

# The inputs.
"$new_bench" --write-generated "$out/generated.aadl"
bash "$here/bench/corpus_model.sh" "$chooser" "$corpus" "$out/corpus.aadl" >/dev/null

# The two sides of a round run on the same processor, each round on the next one this process
# may use: the processors of a virtual machine can differ much in speed, and neither side should
# gain from a faster one. Without taskset they run where the system puts them.
cpus=()
if command -v taskset >/dev/null; then
  for part in $(awk '$1 == "Cpus_allowed_list:" { gsub(",", " ", $2); print $2 }' /proc/self/status); do
    if [[ $part == *-* ]]; then
      for ((c = ${part%-*}; c <= ${part#*-}; c++)); do cpus+=("$c"); done
    else
      cpus+=("$part")
    fi
  done
fi
# on <processor or ""> <command...>
on() {
  local cpu=$1
  shift
  if [ -n "$cpu" ]; then taskset -c "$cpu" "$@"; else "$@"; fi
}

# figure <exe> <mode> <file> <key>: the value of one "key value" line.
figure() { nice "$1" "$2" "$3" | awk -v k="$4" '$1 == k { print $2 }'; }
best() { sort -g | tail -n 1; }

failed=0
# row <label> <baseline> <new> <target description> <ok 0/1>
row() {
  local verdict=ok
  [ "$5" -eq 1 ] || { verdict=MISSED; failed=1; }
  printf '  %-26s %12s %12s   %-22s %s\n' "$1" "$2" "$3" "$4" "$verdict"
}

printf '%-28s %12s %12s\n' "" "baseline" "this build"
for input in generated corpus; do
  file=$out/$input.aadl
  bytes=$(wc -c <"$file")
  printf '%s (%.1f MB)\n' "$input" "$(awk -v b="$bytes" 'BEGIN { print b / 1048576 }')"
  old_lex="" new_lex="" old_parse="" new_parse=""
  for ((i = 0; i < runs; i++)); do
    cpu=""
    [ ${#cpus[@]} -eq 0 ] || cpu=${cpus[i % ${#cpus[@]}]}
    old=$(on "$cpu" nice "$baseline_bench" --figures "$file")
    new=$(on "$cpu" nice "$new_bench" --figures "$file")
    old_lex+="$(awk '$1 == "lex_mb_per_s" { print $2 }' <<<"$old")"$'\n'
    new_lex+="$(awk '$1 == "lex_mb_per_s" { print $2 }' <<<"$new")"$'\n'
    old_parse+="$(awk '$1 == "parse_mb_per_s" { print $2 }' <<<"$old")"$'\n'
    new_parse+="$(awk '$1 == "parse_mb_per_s" { print $2 }' <<<"$new")"$'\n'
  done
  ol=$(best <<<"$old_lex") nl=$(best <<<"$new_lex")
  op=$(best <<<"$old_parse") np=$(best <<<"$new_parse")
  opeak=$(figure "$baseline_bench" --peak "$file" peak_bytes)
  npeak=$(figure "$new_bench" --peak "$file" peak_bytes)
  memory_target=8
  [ "$input" = corpus ] && memory_target=6
  lex_ratio=$(awk -v a="$nl" -v b="$ol" 'BEGIN { printf "%.2f", a / b }')
  parse_ratio=$(awk -v a="$np" -v b="$op" 'BEGIN { printf "%.2f", a / b }')
  old_times=$(awk -v p="$opeak" -v b="$bytes" 'BEGIN { printf "%.1fx", p / b }')
  new_times=$(awk -v p="$npeak" -v b="$bytes" 'BEGIN { printf "%.1fx", p / b }')
  row "lexer pass, MB/s" "$ol" "$nl" "${lex_ratio}x (target 5x)" "$(awk -v r="$lex_ratio" 'BEGIN { print (r >= 5) }')"
  row "full parse + index, MB/s" "$op" "$np" "${parse_ratio}x (target 4x)" \
    "$(awk -v r="$parse_ratio" 'BEGIN { print (r >= 4) }')"
  row "peak memory / input" "$old_times" "$new_times" "target ${memory_target}x" \
    "$(awk -v p="$npeak" -v b="$bytes" -v t="$memory_target" 'BEGIN { print (p <= t * b) }')"
  printf '  %-26s %12s %12s\n' "peak memory, MB" "$(awk -v p="$opeak" 'BEGIN { printf "%.1f", p / 1048576 }')" \
    "$(awk -v p="$npeak" 'BEGIN { printf "%.1f", p / 1048576 }')"
done
exit $failed
