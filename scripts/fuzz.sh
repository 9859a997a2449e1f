#!/usr/bin/env bash
# Builds and runs a fuzz target with its seeds and dictionary.
#
#   scripts/fuzz.sh TARGET SECONDS [JOBS] [-- LIBFUZZER_FLAGS...]
#   scripts/fuzz.sh build      only builds the three targets
#
# TARGET is brenhold, taskivar, pelvane, or all (the three side by side). Each target runs
# JOBS processes (default 1) for SECONDS each; they share one corpus, each picking up what the
# others add. Inputs are at most 64 KB and any input that takes more than 2 s is a finding.
#
# Everything it writes is outside the repository, under $BRENHOLD_FUZZ_DIR (default
# ${TMPDIR:-/tmp}/brenhold-fuzz-<number of the checkout's path>), per target:
#   corpus/    the inputs found so far, kept from run to run (delete it to start afresh)
#   seeds/     rebuilt at every run from tests/data and the public corpus
#   findings/  crash-*, leak-*, timeout-*, oom-*: the input of every finding
#   logs/      one libFuzzer log per job of the last run
# The seeds come from tests/data and from $BRENHOLD_CORPUS (default ../shared/corpus beside the
# repository) when that folder exists. The build is build/fuzz (clang++, -DBRENHOLD_FUZZ=ON);
# `scripts/setup.sh fuzz` installs what it needs. At the end it prints, per target, the time
# run, the executions and executions per second of all jobs together and the edges covered by
# the whole corpus. The status is 0 when no job found anything, else 1.
#
# A finding is replayed by running the target on its file:
#   build/fuzz/fuzz/taskivar_fuzz $BRENHOLD_FUZZ_DIR/taskivar/findings/crash-...
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

usage() {
  echo "usage: scripts/fuzz.sh brenhold|taskivar|pelvane|all SECONDS [JOBS] [-- LIBFUZZER_FLAGS...]" >&2
  echo "       scripts/fuzz.sh build" >&2
  exit 2
}

build_only=false
if [ $# -eq 1 ] && [ "$1" = build ]; then
  build_only=true
  set -- all 1
fi
[ $# -ge 2 ] || usage
target=$1
seconds=$2
shift 2
jobs=1
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
  jobs=$1
  shift
fi
if [ $# -gt 0 ]; then
  [ "$1" = "--" ] || usage
  shift
fi
extra=("$@")
[[ $seconds =~ ^[1-9][0-9]*$ && $jobs =~ ^[1-9][0-9]*$ ]] || usage
case "$target" in
  brenhold | taskivar | pelvane) targets=("$target") ;;
  all) targets=(brenhold taskivar pelvane) ;;
  *) usage ;;
esac

# One folder per checkout, so that campaigns of different checkouts never mix.
work=${BRENHOLD_FUZZ_DIR:-${TMPDIR:-/tmp}/brenhold-fuzz-$(printf %s "$here" | cksum | cut -d' ' -f1)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
case "$work/" in
  "$here"/*)
    echo "fuzz.sh: the work folder $work is inside the repository" >&2
    exit 2
    ;;
esac
corpus_dir=${BRENHOLD_CORPUS:-$here/../shared/corpus}

# ---- Build
if ! command -v clang++ >/dev/null || [ ! -e "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)" ]; then
  echo "fuzz.sh: clang++ with libFuzzer is missing: run scripts/setup.sh fuzz (as root) first" >&2
  exit 1
fi
build=build/fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENHOLD_FUZZ=ON >/dev/null
fi
cmake --build "$build" -j "${BRENHOLD_FUZZ_BUILD_JOBS:-$(nproc 2>/dev/null || echo 4)}" \
  --target "${targets[@]/%/_fuzz}"
$build_only && exit 0

# ---- Seeds: every AADL text of the fixtures and the corpus, or every XML document.
make_seeds() {
  local name=$1 seeds=$2
  rm -rf "$seeds"
  mkdir -p "$seeds"
  {
    if [ "$name" = pelvane ]; then
      find tests/data -type f -name '*.xml' -print0
      if [ -d "$corpus_dir/xml" ]; then
        find "$corpus_dir/xml" -type f ! -name 'README*' ! -name 'LICENSE*' ! -name COMMIT ! -name Copyright -print0
      fi
    else
      find tests/data -type f -name '*.aadl' -print0
      if [ -d "$corpus_dir/aadl" ]; then
        find "$corpus_dir/aadl" -type f -name '*.aadl' -print0
      fi
    fi
  } | xargs -0 -r sha1sum | while read -r sum file; do
    cp "$file" "$seeds/$sum"
  done
}

# Prints the value of the last "NAME: number" of a libFuzzer log.
last_figure() {
  grep -o "$1: [0-9]*" "$2" | tail -n 1 | sed 's/.*: //'
}

for name in "${targets[@]}"; do
  dir=$work/$name
  mkdir -p "$dir/corpus" "$dir/findings" "$dir/logs"
  rm -f "$dir"/logs/*
  make_seeds "$name" "$dir/seeds"
done

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
start_mark=$(mktemp)
pids=()
for name in "${targets[@]}"; do
  dir=$work/$name
  echo "Fuzzing $name: $jobs job(s) of $seconds s, $(find "$dir/seeds" -type f | wc -l) seeds, in $dir"
  for ((job = 1; job <= jobs; ++job)); do
    "$build/fuzz/${name}_fuzz" -dict="$here/tests/fuzz/$name.dict" -max_len=65536 -timeout=2 \
      -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/findings/" \
      "${extra[@]}" "$dir/corpus" "$dir/seeds" >"$dir/logs/job$job.log" 2>&1 &
    pids+=($!)
  done
done
failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done

# ---- Figures and findings
echo
printf '%-9s %8s %5s %12s %8s %8s %9s\n' target seconds jobs executions exec/s edges findings
for name in "${targets[@]}"; do
  dir=$work/$name
  executions=0
  rate=0
  for log in "$dir"/logs/job*.log; do
    n=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | sed 's/.* //' || true)
    r=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | sed 's/.* //' || true)
    executions=$((executions + ${n:-0}))
    rate=$((rate + ${r:-0}))
  done
  # The edges that the whole corpus covers, jobs together.
  "$build/fuzz/${name}_fuzz" -runs=0 -max_len=65536 -timeout=10 "$dir/corpus" "$dir/seeds" \
    >"$dir/logs/coverage.log" 2>&1 || true
  edges=$(last_figure cov "$dir/logs/coverage.log")
  found=$(find "$dir/findings" -type f -newer "$start_mark" | wc -l)
  printf '%-9s %8s %5s %12s %8s %8s %9s\n' "$name" "$seconds" "$jobs" "$executions" "$rate" "${edges:-?}" "$found"
  if [ "$found" -gt 0 ]; then
    failed=1
    find "$dir/findings" -type f -newer "$start_mark" | sed 's/^/  /'
  fi
done
rm -f "$start_mark"
if [ "$failed" -ne 0 ]; then
  echo "fuzz.sh: findings (or a failed job): see the logs under $work" >&2
  for name in "${targets[@]}"; do
    for log in "$work/$name"/logs/job*.log; do
      if grep -q -E '^==[0-9]+==ERROR|^SUMMARY|runtime error|ALARM|deadly signal' "$log"; then
        echo "---- $log" >&2
        grep -E -A 30 '^==[0-9]+==ERROR|runtime error|ALARM|deadly signal' "$log" | head -n 60 >&2
      fi
    done
  done
fi
exit "$failed"
