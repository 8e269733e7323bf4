#!/usr/bin/env bash
# Unpacks the Debian packages into throw-away roots with dpkg -x and starts the program there
# as its desktop entry does (Exec in Path), under a private Xvfb, twice. With both packages the
# menu must show, and the answer-key window must load the web view library from the unpacked
# tree, which the program can only find relative to its own executable. With the calculator
# alone, as apt installs it without recommended packages, the answer-key window must open
# without Qt WebEngine and the program keep running.
#   package_test.sh PACKAGES_FOLDER LIBRARY_DIR
set -euo pipefail
packages=$1 librarydir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
  if [[ -n ${app:-} ]]; then kill -- "-$app" 2>/dev/null || true; fi
  if [[ -n ${xvfb:-} ]]; then kill "$xvfb" 2>/dev/null || true; fi
  wait || true
  rm -rf "$work"
}
trap cleanup EXIT

calculator=$(echo "$packages"/qingyan-xinghe_*.deb)
answerkey=$(echo "$packages"/qingyan-xinghe-answerkey_*.deb)
[[ -f $calculator && -f $answerkey ]] || fail "no packages in $packages"

exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
exec {display_fd}>&-
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
display=$(head -n 1 "$work/display")
export DISPLAY=:$display QT_QPA_PLATFORM=xcb

# Waits up to $2 seconds for a visible window whose title contains $1 and prints its id.
visible_window() {
  local deadline=$((SECONDS + $2))
  local window
  while ((SECONDS < deadline)); do
    kill -0 "$app" 2>/dev/null || { cat "$work/program.log" >&2; fail "the program ended"; }
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [[ -n $window ]] && { echo "$window"; return; }
    sleep 0.2
  done
  cat "$work/program.log" >&2
  fail "no window '$1' within $2 s"
}

# Unpacks the packages given into a new root, starts the program from it as the desktop entry
# does, and opens the answer-key window from the menu.
start_and_open_answer_key() {
  root=$(mktemp -d "$work/root.XXXX")
  local deb
  for deb in "$@"; do dpkg -x "$deb" "$root"; done
  local entry command folder
  entry=$(echo "$root"/usr/share/applications/*.desktop)
  command=$(sed -n 's/^Exec=//p' "$entry")
  folder=$(sed -n 's/^Path=//p' "$entry")
  [[ -x $root/usr/bin/$command ]] || fail "Exec=$command is not in the package's /usr/bin"
  [[ -f $root$folder/help.html ]] || fail "Path=$folder holds no help.html"

  # Its own process group, so that stopping it also stops Qt WebEngine's helper processes.
  set -m
  (cd "$root$folder" && PATH=$root/usr/bin:$PATH QTWEBENGINE_DISABLE_SANDBOX=1 exec "$command") \
    >"$work/program.log" 2>&1 &
  app=$!
  set +m

  local menu
  menu=$(visible_window '选择计算模式' 20)
  echo "menu window $menu is visible"
  xdotool mousemove --window "$menu" 472 10 click 1   # 答案下载
  visible_window '答案下载' 60 >/dev/null
}

# Stops the program and waits until its windows are gone, so that the next start is not taken
# for this one.
stop_program() {
  kill -- "-$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
  local deadline=$((SECONDS + 10))
  while xdotool search --onlyvisible --name '选择计算模式' >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "the menu stayed after the program was stopped"
    sleep 0.1
  done
}

start_and_open_answer_key "$calculator" "$answerkey"
library=$root/usr/$librarydir/libqingyan_webview.so
grep -qF "$library" "/proc/$app/maps" || { cat "$work/program.log" >&2; fail "$library not loaded"; }
grep -q libQt6WebEngineCore "/proc/$app/maps" || fail "Qt WebEngine not loaded"
echo "the answer-key window loaded $library"
stop_program

start_and_open_answer_key "$calculator"
# A failed load that ends the process does so as the window opens; a second is ample.
sleep 1
kill -0 "$app" 2>/dev/null || { cat "$work/program.log" >&2; fail "the program ended without the answer key"; }
if grep -q libQt6WebEngineCore "/proc/$app/maps"; then fail "Qt WebEngine loaded without the answer key"; fi
echo "without the answer-key package the answer-key window opened and the program runs on"
