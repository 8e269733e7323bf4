#!/usr/bin/env bash
# Start-up of the program under Xvfb: milliseconds until the menu window is visible and the
# resident memory once it is, median of RUNS starts; then the same with Qt WebEngine mapped
# from the start (preloaded, as linking it would), which is what loading it late avoids.
#   usage: bench/start_up.sh PROGRAM [RUNS]      (needs: scripts/setup.sh desktop)
set -euo pipefail
program=$(realpath "$1")
runs=${2:-7}
web_engine=$(ldconfig -p | grep -o '/[^ ]*libQt6WebEngineWidgets\.so\.6$' | head -n 1)

display=$(shuf -i 200-999 -n 1)
while [[ -e /tmp/.X$display-lock ]]; do display=$(shuf -i 200-999 -n 1); done
# -noreset: else the server resets as each start's window closes and the next start fails
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "${app:-}" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=:$display
until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {  # prints "milliseconds kibibytes" for one start, with extra environment "$@"
  local start end
  start=$(date +%s%N)
  env "$@" "$program" >/dev/null 2>&1 &
  app=$!
  until xdotool search --onlyvisible --name '选择计算模式' >/dev/null 2>&1; do
    kill -0 "$app" 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
    (($(date +%s%N) - start < 20000000000)) || { echo "no window after 20 s" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  sleep 0.5
  echo "$(((end - start) / 1000000)) $(awk '/VmRSS/ { print $2 }' "/proc/$app/status")"
  kill "$app"
  wait "$app" 2>/dev/null || true
}

report() {  # label, then the extra environment
  local label=$1 samples
  shift
  samples=$(for _ in $(seq "$runs"); do measure "$@"; done)
  printf '%-34s %6s ms %8s MiB\n' "$label" \
    "$(cut -d' ' -f1 <<<"$samples" | median)" \
    "$(cut -d' ' -f2 <<<"$samples" | median | awk '{ printf "%.1f", $1 / 1024 }')"
}

measure QT_QPA_PLATFORM=xcb >/dev/null  # warm the file cache
report "as built (Qt WebEngine loaded late)" QT_QPA_PLATFORM=xcb
report "with Qt WebEngine mapped at start" QT_QPA_PLATFORM=xcb LD_PRELOAD="$web_engine"
