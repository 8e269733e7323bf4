#!/usr/bin/env bash
# Static analysis of src/ and tests/: clang-tidy (.clang-tidy), clazy for Qt's idioms, and
# cppcheck. Any finding of any of them fails the run.
#   scripts/lint.sh BUILD_DIR [JOBS]
# BUILD_DIR is a configured and built Clang build (compile_commands.json and the generated
# form headers), such as the sanitizer build.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?build directory}
jobs=${2:-$(nproc)}
root=$PWD
# clazy looks at the code that uses Qt; the core and its tests are standard C++ only. A source
# this build does not compile (a test of another build option) has no command to be read with.
qtSources=()
while read -r source; do
  grep -qF "\"file\": \"$root/$source\"" "$build/compile_commands.json" && qtSources+=("$source")
done < <(git ls-files 'src/ui/*.cpp' 'src/calculators/*.cpp' 'src/shell/*.cpp' 'tests/ui/*.cpp')
status=0

echo "== clang-tidy"
run-clang-tidy-14 -p "$build" -j "$jobs" -quiet -header-filter="^$root/(src|tests)/" \
  "^$root/(src|tests)/.*\.cpp$" >"$build/clang-tidy.log" 2>&1 || status=1
grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u
# clang-tidy reports findings as errors (WarningsAsErrors); a nonzero exit with none listed
# is a failure to run, shown whole.
[[ $status -ne 0 ]] && ! grep -qE 'warning:|error:' "$build/clang-tidy.log" && cat "$build/clang-tidy.log"

echo "== clazy"
clazy-standalone -p "$build/compile_commands.json" --checks=level0,level1 \
  --ignore-dirs="^$root/$build/" "${qtSources[@]}" >"$build/clazy.log" 2>&1 || status=1
if grep -E 'warning:|error:' "$build/clazy.log"; then status=1; fi

echo "== cppcheck"
# useStlAlgorithm: suggests an algorithm for every loop with an early exit; a plain loop is
# often the clearer form, and clang-tidy's modernize-loop-convert covers the loops worth changing.
cppcheck --std=c++20 --language=c++ --library=qt --library=googletest --library=posix \
  --enable=warning,style,performance,portability --inline-suppr --error-exitcode=1 --quiet \
  -j "$jobs" -I src -I tests --suppress=useStlAlgorithm src tests || status=1

if [[ $status -eq 0 ]]; then echo "lint: no findings"; else echo "lint: findings above" >&2; fi
exit $status
