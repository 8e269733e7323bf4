#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, one after another, and fails on the first finding.
#   scripts/fuzz.sh BUILD_DIR [SECONDS]
# A target is a folder under tests/fuzz/corpus/ holding its seeds; new inputs that reach new
# code go to BUILD_DIR/fuzz/corpus/, and an input that breaks a property to BUILD_DIR/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build directory}
seconds=${2:-30}

for seeds in tests/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  corpus="$build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$build/fuzz/$target-")
  [[ -f "tests/fuzz/$target.dict" ]] && options+=(-dict="tests/fuzz/$target.dict")
  echo "== $target, ${seconds}s"
  if ! "$build/tests/fuzz/$target" "${options[@]}" "$corpus" "$seeds" >"$build/fuzz/$target.log" 2>&1; then
    tail -n 60 "$build/fuzz/$target.log"
    echo "$target found a fault; the input is saved as $build/fuzz/$target-*" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done ' "$build/fuzz/$target.log" || true
done
