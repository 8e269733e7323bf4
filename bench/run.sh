#!/usr/bin/env bash
# Builds the benchmark's own programs beside the program and runs the benchmark.
#   bench/run.sh [BUILD_DIR] [options of bench/run.py]     (make bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
shift || true

cmake -S "$root/bench" -B "$build/bench" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/bench"
exec /usr/bin/python3 "$root/bench/run.py" --build "$build" "$@"
