#!/usr/bin/env bash
# Switches the Wine prefix $WINEPREFIX between a Wine desktop of its own and windows of the X
# server's, for Windows programs on the platform Qt gives them on Windows.
#   scripts/wine_desktop.sh on    one Wine desktop of 1280 × 1024: Wine itself moves, shows and
#                                 activates the windows inside it, as Windows does, so window
#                                 tests need no X window manager and wait for nothing
#   scripts/wine_desktop.sh off   each window an X window, as a user's screenshots show them
# Either way no QT_QPA_PLATFORM is left in the prefix's environment: the program and its tests
# run on Qt's Windows platform.
set -euo pipefail
explorer='HKCU\Software\Wine\Explorer'
case "${1:-}" in
  on)
    wine reg add "$explorer" /v Desktop /t REG_SZ /d Default /f >/dev/null
    wine reg add "$explorer\\Desktops" /v Default /t REG_SZ /d 1280x1024 /f >/dev/null
    ;;
  off) wine reg delete "$explorer" /v Desktop /f >/dev/null 2>&1 || true ;;
  *)
    echo "usage: $0 on|off" >&2
    exit 2
    ;;
esac
wine reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f >/dev/null 2>&1 || true
# the settings take effect in a new Wine session
wineserver -k 2>/dev/null || true
wineserver --wait
