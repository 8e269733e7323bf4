#!/usr/bin/env bash
# Starts the program under Xvfb with a window manager, works it as a student would, and saves
# screenshots of its windows.   usage: scripts/screenshots.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$(realpath "$1")
output=$(realpath -m "$2")
mkdir -p "$output"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
cleanup() { kill "${app:-}" "${preview:-}" "${site:-}" "${wm:-}" "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

(cd "$(dirname "$program")" && exec "$program") &
app=$!

window() { xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }
type_into() { click "$1" "$2" "$3"; xdotool type --delay 20 "$4"; }
shot() { sleep 0.4; import -frame -window "$1" "$output/$2.png"; echo "$output/$2.png"; }

menu=$(window '选择计算模式')
shot "$menu" menu

click "$menu" 261 17              # the 物理 page
shot "$menu" menu-physics
click "$menu" 188 60              # 密度 质量 体积
density=$(window '密度 质量 体积')
type_into "$density" 176 52 10    # 质量
type_into "$density" 288 52 2     # 体积
click "$density" 184 96           # 运算
shot "$density" form4-density

# The answer-key window over a sample page served from this machine: a harness built beside
# the program shows it with another site, since the program always uses its own.
served=$(mktemp)
python3 -u -m http.server 0 --bind 127.0.0.1 \
  --directory "$(dirname "$(realpath "$0")")/../tests/ui/answer_site" >"$served" 2>&1 &
site=$!
until port=$(grep -o 'port [0-9]*' "$served" | cut -d' ' -f2) && [[ -n $port ]]; do sleep 0.1; done
QTWEBENGINE_DISABLE_SANDBOX=1 "$(dirname "$program")/answer_key_preview" "http://127.0.0.1:$port" &
preview=$!
answers=$(window '答案下载')
sleep 3                           # the page renders after the window appears
shot "$answers" answerkey
rm -f "$served"
