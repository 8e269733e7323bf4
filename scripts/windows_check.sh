#!/usr/bin/env bash
# The Windows installer as a user meets it, under Wine in a fresh prefix: installs it silently
# (setup.exe /S), checks the files, the Start-menu entry and the entry among the installed
# programs, runs the designed windows' tests against the installed DLLs alone, starts the
# installed program under Xvfb and takes screenshots of the menu and of the quadratic window
# solving x²-3x+1=0, then uninstalls it silently and checks that nothing is left.
#   usage: scripts/windows_check.sh BUILD_DIR SETUP_EXE SCREENSHOT_DIR QT_TEST_DLL
# The tests run on Qt's Windows platform in a Wine desktop (scripts/wine_desktop.sh), with the
# installed DLLs and Qt Test's (QT_TEST_DLL, put in the installed folder for them alone).
# Run by scripts/windows.sh after it has made the installer.
set -euo pipefail
build=$(realpath "$1")
setup=$(realpath "$2")
shots=$(realpath -m "$3")
qt_test=$(realpath "$4")
mkdir -p "$shots"

export WINEPREFIX=$build/wine-install WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
rm -rf "$WINEPREFIX"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
cleanup() {
  kill "${app:-}" "${wm:-}" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
sleep 1
wineboot --init >/dev/null 2>&1
wineserver --wait

fail() {
  echo "windows_check: $*" >&2
  exit 1
}
# A Windows path in the prefix as a Linux one.
unix() { winepath -u "$1" 2>/dev/null; }
registry_has() { wine reg query "$1" >/dev/null 2>&1; }

local_app_data=$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
start_menu=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')'\Microsoft\Windows\Start Menu\Programs'
install_dir=$(unix "$local_app_data\\Programs\\qingyan-xinghe")
shortcut=$(unix "$start_menu\\青砚星盒.lnk")
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\qingyan-xinghe'
settings_key='HKCU\Software\qingyan-xinghe'

echo "== installing $(basename "$setup") /S"
wine "$setup" /S
wineserver --wait
[[ -f $install_dir/qingyan-xinghe.exe ]] || fail "no program in $install_dir"
[[ -f $install_dir/help.html ]] || fail "no help page beside the program"
[[ -f $install_dir/platforms/qwindows.dll ]] || fail "no Windows platform plugin"
[[ -f $install_dir/uninstall.exe ]] || fail "no uninstaller"
[[ -f $shortcut ]] || fail "no Start-menu entry at $shortcut"
registry_has "$uninstall_key" || fail "no entry among the installed programs"

echo "== the designed windows' tests against the installed DLLs"
tests=(calculator_windows_test maths_windows_test formula_windows_test data_analysis_window_test
  chain_window_test built_window_test)
# A failure is reported at the end, after the uninstall has been checked too.
cp "$qt_test" "$install_dir/"
"$(dirname "$0")/wine_desktop.sh" on
failed_tests=()
for test in "${tests[@]}"; do
  cp "$build/program/tests/ui/$test.exe" "$install_dir/"
  (cd "$install_dir" && timeout 180 wine "./$test.exe" -silent) ||
    failed_tests+=("$test")
  rm "$install_dir/$test.exe"
done
rm "$install_dir/Qt6Test.dll"
"$(dirname "$0")/wine_desktop.sh" off

echo "== the installed program, started as the Start menu starts it"
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
(cd "$install_dir" && exec wine ./qingyan-xinghe.exe) &
app=$!
window() { xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }
shot() { sleep 1; import -window root "$shots/$1.png"; echo "$shots/$1.png"; }
menu=$(timeout 60 bash -c "$(declare -f window); window '选择计算模式'") || fail "the menu did not show"
shot windows-menu
click "$menu" 58 17 # the 数学 page
click "$menu" 292 68
quadratic=$(timeout 30 bash -c "$(declare -f window); window '一元二次方程'") ||
  fail "the quadratic window did not open"
# replaces a box's text, which may start with a minus sign
retype_into() { click "$1" "$2" "$3"; xdotool key ctrl+a; xdotool type --delay 40 -- "$4"; }
retype_into "$quadratic" 48 60 1   # 二次项系数
retype_into "$quadratic" 140 60 -3 # 一次项系数
retype_into "$quadratic" 236 60 1  # 常数项
xdotool key Return                 # 求根 is the default button
shot windows-quadratic
kill "$app" 2>/dev/null || true
wineserver -k 2>/dev/null || true
sleep 1
wineboot >/dev/null 2>&1 || true

echo "== uninstalling /S"
wine "$install_dir/uninstall.exe" /S
wineserver --wait
# The uninstaller copies itself away and runs from there: wait for it to finish.
for _ in $(seq 30); do
  [[ -e $install_dir ]] || break
  sleep 1
done
[[ ! -e $install_dir ]] || fail "left behind: $(find "$install_dir" | head -n 20)"
[[ ! -e $shortcut ]] || fail "the Start-menu entry is left"
! registry_has "$uninstall_key" || fail "the entry among the installed programs is left"
! registry_has "$settings_key" || fail "the program's settings are left in the registry"
((${#failed_tests[@]} == 0)) || fail "with the installed files these tests failed: ${failed_tests[*]}"
echo "== installed, worked and uninstalled cleanly"
