#!/usr/bin/env bash
# Starts the program under Xvfb with a window manager, works it as a student would, and saves
# screenshots of its windows, each calculator with its side panel 图解 after a solve.
#   usage: scripts/screenshots.sh PROGRAM OUTPUT_DIR [SCALE]
# With a whole-number SCALE above 1 the program runs at that QT_SCALE_FACTOR, as on a high-DPI
# screen, and only the menu, the density window and the quadratic window's parabolas are taken,
# named NAME-scaleN.png. At scale 1 the quadratic window is also taken with a dark palette (the
# Adwaita-Dark style), and the sheet its 保存图片… writes as a PDF, its first page as sheet-pdf.png.
set -euo pipefail
program=$(realpath "$1")
output=$(realpath -m "$2")
scale=${3:-1}
mkdir -p "$output"
suffix=
if ((scale != 1)); then
  export QT_SCALE_FACTOR=$scale
  suffix=-scale$scale
fi

# Settings of a fresh user: the side panel shown.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 $((1280 * scale))x$((800 * scale))x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
cleanup() {
  kill "${app:-}" "${dark:-}" "${preview:-}" "${site:-}" "${wm:-}" "$xvfb" 2>/dev/null || true
  rm -rf "$XDG_CONFIG_HOME" "${sheets:-}"
}
trap cleanup EXIT
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

(cd "$(dirname "$program")" && exec "$program") &
app=$!

window() { xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
# positions in the window's own pixels, before scaling
click() { xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale)) click 1; sleep 0.3; }
type_into() { click "$1" "$2" "$3"; xdotool type --delay 20 "$4"; }
shot() { sleep 0.4; import -frame -window "$1" "$output/$2$suffix.png"; echo "$output/$2$suffix.png"; }

menu=$(window '选择计算模式')
shot "$menu" menu

click "$menu" 174 17              # the 物理 page
shot "$menu" menu-physics
click "$menu" 188 60              # 密度 质量 体积
density=$(window '密度 质量 体积')
type_into "$density" 176 52 10    # 质量
type_into "$density" 288 52 2     # 体积
click "$density" 184 96           # 运算
shot "$density" density

# The other calculators, each opened from the menu (raised first, as earlier windows may cover it).
from_menu() { xdotool windowactivate --sync "$menu"; sleep 0.3; click "$menu" "$1" "$2"; window "$3"; }

if ((scale == 1)); then
  motion=$(from_menu 64 60 '时间 速度 路程')
  type_into "$motion" 52 60 2       # 时间 h
  type_into "$motion" 172 60 60     # 速度 km/h
  click "$motion" 372 60            # 计算, upper row
  shot "$motion" motion

  buoyancy=$(from_menu 456 60 '浮力的计算')
  type_into "$buoyancy" 44 60 0.5   # 排开体积
  type_into "$buoyancy" 148 60 1000 # 液体密度
  click "$buoyancy" 176 104         # 运算
  shot "$buoyancy" buoyancy

  pressure=$(from_menu 320 60 '压强的计算')
  type_into "$pressure" 48 60 100   # 压力
  type_into "$pressure" 168 60 0.2  # 受力面积
  click "$pressure" 180 96          # 运算
  shot "$pressure" pressure

  work=$(from_menu 64 108 '功的计算')
  type_into "$work" 52 60 10        # 作用力
  type_into "$work" 156 60 5        # 距离
  click "$work" 360 64              # 计算功
  shot "$work" work-power
fi

# The 公式 page, and formulas of each chapter opened by its search (pinyin initials, Enter),
# their boxes reached with Tab (each box, then the choice of unit beside it, if any), Enter in
# the last box computing.
formula() {
  xdotool windowactivate --sync "$menu"; sleep 0.3
  click "$menu" 290 17             # the 公式 page
  click "$menu" 200 60             # its search line
  xdotool key ctrl+a; xdotool type --delay 20 "$1"; xdotool key Return
  window "$2"
}
if ((scale == 1)); then
  xdotool windowactivate --sync "$menu"; sleep 0.3
  click "$menu" 290 17
  shot "$menu" menu-formulas

  # 重力: the mass in g, g at its preset
  gravity=$(formula zl '^重力')
  xdotool key Tab; xdotool type --delay 20 500g; xdotool key Return
  shot "$gravity" gravity

  # 液体压强: ρ液 as a power of ten, g取10, the depth in cm
  liquid=$(formula ytyq '液体压强')
  xdotool key Tab Tab; xdotool type --delay 20 '1.0x10^3'
  xdotool key Tab Tab ctrl+a; xdotool type --delay 20 10
  xdotool key Tab Tab; xdotool type --delay 20 20cm; xdotool key Return
  shot "$liquid" formula-liquid-pressure

  # 热量: c水, m (in kg whatever unit 重力's 500g left chosen) and Δt
  heat=$(formula rl '热量')
  xdotool key Tab Tab; xdotool type --delay 20 '4.2x10^3'
  xdotool key Tab; xdotool type --delay 20 2kg
  xdotool key Tab Tab; xdotool type --delay 20 50; xdotool key Return
  shot "$heat" formula-heat

  # 欧姆定律: U and R
  ohm=$(formula omdl '欧姆定律')
  xdotool key Tab Tab; xdotool type --delay 20 6
  xdotool key Tab Tab; xdotool type --delay 20 10; xdotool key Return
  shot "$ohm" formula-ohm
fi

xdotool windowactivate --sync "$menu"
click "$menu" 58 17               # the 数学 page
if ((scale == 1)); then
  # The maths windows of the second row, their boxes in Tab order from the first.
  system=$(from_menu 64 116 '二元一次方程组')
  xdotool type --delay 20 1; xdotool key Tab; xdotool type --delay 20 1; xdotool key Tab
  xdotool type --delay 20 5; xdotool key Tab; xdotool type --delay 20 2; xdotool key Tab
  xdotool type --delay 20 -- -1; xdotool key Tab; xdotool type --delay 20 1; xdotool key Return
  shot "$system" linear-system

  circle=$(from_menu 180 116 '圆')
  xdotool type --delay 20 6; xdotool key Tab Tab Tab Tab; xdotool type --delay 20 120
  xdotool key Return
  shot "$circle" circle

  function=$(from_menu 292 116 '一次函数')
  xdotool type --delay 20 1; xdotool key Tab; xdotool type --delay 20 3; xdotool key Tab
  xdotool type --delay 20 3; xdotool key Tab; xdotool type --delay 20 7; xdotool key Return
  shot "$function" linear-function

  triangle=$(from_menu 412 116 '解直角三角形')
  xdotool type --delay 20 3; xdotool key Tab Tab; xdotool type --delay 20 6; xdotool key Return
  shot "$triangle" right-triangle

  xdotool windowactivate --sync "$menu"
  pythagorean=$(from_menu 64 68 '勾股定理')
  type_into "$pythagorean" 48 44 3  # 直角边ac
  type_into "$pythagorean" 120 44 4 # 直角边bc
  click "$pythagorean" 300 32       # 运算
  shot "$pythagorean" pythagorean
fi

# replaces a box's text, which may start with a minus sign
retype_into() { click "$1" "$2" "$3"; xdotool key ctrl+a; xdotool type --delay 20 -- "$4"; }

# types ax²+bx+c=0 by its coefficients A B C and solves it
solve_quadratic() {
  retype_into "$1" 48 60 "$2"  # 二次项系数
  retype_into "$1" 140 60 "$3" # 一次项系数
  retype_into "$1" 236 60 "$4" # 常数项
  xdotool key Return           # 求根 is the default button
}
type_x_squared_minus_3x_plus_1() { solve_quadratic "$1" 1 -3 1; }
quadratic=$(from_menu 292 68 '一元二次方程')
type_x_squared_minus_3x_plus_1 "$quadratic"
if ((scale == 1)); then shot "$quadratic" quadratic; fi

# The parabola of each kind of root: two irrational, two rational with a fraction, two whole
# numbers, and a pair ±√2 with the vertex on the y axis.
for equation in "x2-3x+1 1 -3 1" "3x2-2x-1 3 -2 -1" "x2-5x+6 1 -5 6" "x2-2 1 0 -2"; do
  read -r name a b c <<<"$equation"
  solve_quadratic "$quadratic" "$a" "$b" "$c"
  shot "$quadratic" "parabola-$name"
done
((scale == 1)) || exit 0

# The sheet that 保存图片… writes for x²-3x+1=0, saved as a PDF: its first page as a picture.
type_x_squared_minus_3x_plus_1 "$quadratic"
sheets=$(mktemp -d)
click "$quadratic" 616 297        # 保存图片… under the panel's figure
window '保存图片' >/dev/null
sleep 0.3
xdotool key ctrl+a                # the file-name box has the focus, with the suggested name
xdotool type --delay 20 "$sheets/sheet.pdf"
xdotool key Return
for _ in {1..50}; do [[ -s $sheets/sheet.pdf ]] && break; sleep 0.1; done
sleep 0.5                         # the file may still be being written
pdftoppm -png -r 60 -singlefile "$sheets/sheet.pdf" "$output/sheet-pdf"
echo "$output/sheet-pdf.png"

data=$(from_menu 180 68 '数据分析')
for row in "3 2" "5 1" "4.5 3"; do
  read -r value frequency <<<"$row"
  retype_into "$data" 104 44 "$value"      # 数据
  retype_into "$data" 244 44 "$frequency"  # 频数
  click "$data" 308 36                     # 插入数据
done
click "$data" 96 88               # 计算加权平均数
click "$data" 256 88              # 计算极差
shot "$data" data-analysis

variance=$(from_menu 412 68 '方差计算')
xdotool type --delay 20 "3,5,7,8,10"   # the data box has the focus
xdotool key Return                     # 计算方差 is the default button
shot "$variance" variance

# The same program with a dark palette, as on a dark desktop.
(cd "$(dirname "$program")" && exec "$program" -style Adwaita-Dark) &
dark=$!
sleep 1
dark_menu=$(xdotool search --all --sync --onlyvisible --pid "$dark" --name '选择计算模式' | head -n 1)
xdotool windowactivate --sync "$dark_menu"; sleep 0.3
click "$dark_menu" 58 17               # the 数学 page
click "$dark_menu" 292 68
dark_quadratic=$(xdotool search --all --sync --onlyvisible --pid "$dark" --name '一元二次方程' | head -n 1)
type_x_squared_minus_3x_plus_1 "$dark_quadratic"
shot "$dark_quadratic" quadratic-dark
kill "$dark"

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
