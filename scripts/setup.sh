#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for this project, configures and builds it.
#
#   scripts/setup.sh example   install what is missing, build, run brenhold on examples/
#   scripts/setup.sh test      install what is missing, build twice (plain and with
#                              AddressSanitizer + UndefinedBehaviorSanitizer), run every test
#   scripts/setup.sh build     install what is missing and build the plain configuration
#   scripts/setup.sh fuzz      install what is missing, also clang and libFuzzer, and build the
#                              fuzz targets (build/fuzz; scripts/fuzz.sh runs them)
#
# `test` also runs every fuzz target for a minute (scripts/fuzz.sh all 60) and fails on any
# finding.
#
# Packages are installed through apt-get when running as root; otherwise the exact
# apt-get line is printed and the script stops.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

# dpkg-dev (dpkg-shlibdeps) and file serve `cpack -G DEB`, which reads the package's
# library dependencies from the installed programs.
packages=(cmake ninja-build g++ libgtest-dev bison flex tcl8.6-dev tcl8.6 swi-prolog-core libicu-dev
  libxml2-utils unzip dpkg-dev file)
# The fuzz targets: clang++ with the libFuzzer run-time, which Debian's clang only recommends.
fuzz_packages=(clang libclang-rt-14-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y --no-install-recommends "${missing[@]}" ||
    { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
}

jobs=$(nproc 2>/dev/null || echo 4)

# configure <build dir> <extra cmake args...>
configure_and_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
}

run_tests() {
  local dir=$1
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

mode=${1:-build}
case "$mode" in
  test | fuzz) packages+=("${fuzz_packages[@]}") ;;
esac
install_missing

case "$mode" in
  build)
    configure_and_build build/release -DCMAKE_BUILD_TYPE=Release
    ;;
  example)
    configure_and_build build/release -DCMAKE_BUILD_TYPE=Release
    out=$(mktemp -d)
    echo "Output directory: $out"
    build/release/bin/brenhold -s -p -o "$out" examples/avionics.aadl
    find "$out" -type f | sort
    ;;
  test)
    configure_and_build build/release -DCMAKE_BUILD_TYPE=Release -DBRENHOLD_WERROR=ON
    run_tests build/release
    configure_and_build build/asan -DCMAKE_BUILD_TYPE=Debug -DBRENHOLD_WERROR=ON -DBRENHOLD_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      run_tests build/asan
    # A fresh work folder: a clean clone has no corpus to go on with. It is kept after a
    # finding, for its inputs and logs.
    fuzz_dir=$(mktemp -d "${TMPDIR:-/tmp}/brenhold-fuzz-test.XXXXXX")
    BRENHOLD_FUZZ_DIR=$fuzz_dir bash scripts/fuzz.sh all 60
    rm -rf "$fuzz_dir"
    ;;
  fuzz)
    bash scripts/fuzz.sh build
    ;;
  *)
    echo "usage: scripts/setup.sh [build|example|test|fuzz]" >&2
    exit 2
    ;;
esac
