#!/usr/bin/env bash
# Coverage of src/core by the core tests and the fuzz corpora, measured with Clang's source-based
# coverage: builds the core tests and the fuzz targets instrumented, runs the tests and replays
# every committed corpus, and prints llvm-cov's report of src/core (lines, branches, functions).
#   scripts/coverage.sh [BUILD_DIR]      (make coverage; an HTML report lands in BUILD_DIR/html)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-coverage}")
# The fuzz targets need the core built with libFuzzer's coverage hooks; the tests link its runtime.
flags="-fprofile-instr-generate -fcoverage-mapping"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
  -DQINGYAN_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags -fsanitize=fuzzer-no-link" >/dev/null
targets=(number_text_fuzz calculators_fuzz figure_fuzz)
cmake --build "$build" -j "$(nproc)" --target core_tests "${targets[@]}"

profiles="$build/profiles"
rm -rf "$profiles" && mkdir -p "$profiles"
LLVM_PROFILE_FILE="$profiles/core_tests.profraw" "$build/tests/core_tests" >/dev/null
objects=(-object "$build/tests/core_tests")
for target in "${targets[@]}"; do
  LLVM_PROFILE_FILE="$profiles/$target.profraw" \
    "$build/tests/fuzz/$target" -runs=0 "$root/tests/fuzz/corpus/$target" >/dev/null 2>&1
  objects+=(-object "$build/tests/fuzz/$target")
done
llvm-profdata-14 merge -sparse "$profiles"/*.profraw -o "$profiles/merged.profdata"
# The first object is given bare, the rest with -object, as llvm-cov takes them.
report=(-instr-profile="$profiles/merged.profdata" "${objects[@]:1}" "$root/src/core")
llvm-cov-14 report "${report[@]}"
llvm-cov-14 show -format=html -output-dir="$build/html" -show-branches=count "${report[@]}"
