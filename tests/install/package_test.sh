#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a throw-away root with dpkg -x, and starts the
# program there as its desktop entry does (Exec in Path), under a private Xvfb: the menu must
# show, and the answer-key window must load the web view library from the unpacked tree,
# which the program can only find relative to its own executable.
#   package_test.sh CPACK CPACK_CONFIG
set -euo pipefail
cpack=$1 config=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
  if [[ -n ${app:-} ]]; then kill -- "-$app" 2>/dev/null || true; fi
  if [[ -n ${xvfb:-} ]]; then kill "$xvfb" 2>/dev/null || true; fi
  wait || true
  rm -rf "$work"
}
trap cleanup EXIT

"$cpack" --config "$config" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/package/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single package: ${debs[*]}"
depends=$(dpkg-deb --field "${debs[0]}" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* ]] || fail "Depends does not name libqt6widgets6"

root=$work/root
dpkg -x "${debs[0]}" "$root"
entry=$(echo "$root"/usr/share/applications/*.desktop)
command=$(sed -n 's/^Exec=//p' "$entry")
folder=$(sed -n 's/^Path=//p' "$entry")
[[ -x $root/usr/bin/$command ]] || fail "Exec=$command is not in the package's /usr/bin"
[[ -f $root$folder/help.html ]] || fail "Path=$folder holds no help.html"

exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
exec {display_fd}>&-
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
display=$(head -n 1 "$work/display")
export DISPLAY=:$display QT_QPA_PLATFORM=xcb

# Its own process group, so that stopping it also stops Qt WebEngine's helper processes.
set -m
(cd "$root$folder" && PATH=$root/usr/bin:$PATH QTWEBENGINE_DISABLE_SANDBOX=1 exec "$command") \
  >"$work/program.log" 2>&1 &
app=$!
set +m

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

menu=$(visible_window '选择计算模式' 20)
echo "menu window $menu is visible"
xdotool mousemove --window "$menu" 472 10 click 1   # 答案下载
visible_window '答案下载' 60 >/dev/null
library=$root/usr/lib/qingyan-xinghe/libqingyan_webview.so
grep -qF "$library" "/proc/$app/maps" || { cat "$work/program.log" >&2; fail "$library not loaded"; }
grep -q libQt6WebEngineCore "/proc/$app/maps" || fail "Qt WebEngine not loaded"
echo "the answer-key window loaded $library"
