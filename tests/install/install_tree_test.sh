#!/usr/bin/env bash
# Installs the build into a staging root, as a distribution does, and checks what lands there:
# each file in its GNU folder, no folder of the machine that built it inside any file, no
# run path, full RELRO, and a desktop entry that starts the program where its help page lies.
#   install_tree_test.sh CMAKE BUILD_DIR ROOT SOURCE_DIR BINDIR LIBRARY_DIR DATADIR APP_ID
set -euo pipefail
cmake=$1 build=$2 root=$3 source=$4 bindir=$5 librarydir=$6 datadir=$7 app=$8
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$root"
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null

expected=$(sort <<EOF_FILES
usr/$bindir/qingyan-xinghe
usr/$librarydir/libqingyan_webview.so
usr/$datadir/qingyan-xinghe/help.html
usr/$datadir/applications/$app.desktop
usr/$datadir/metainfo/$app.metainfo.xml
usr/$datadir/icons/hicolor/32x32/apps/$app.png
usr/$datadir/icons/hicolor/48x48/apps/$app.png
usr/$datadir/icons/hicolor/64x64/apps/$app.png
usr/$datadir/icons/hicolor/128x128/apps/$app.png
usr/$datadir/icons/hicolor/256x256/apps/$app.png
usr/$datadir/icons/hicolor/scalable/apps/$app.svg
usr/$datadir/man/man1/qingyan-xinghe.1.gz
usr/$datadir/doc/qingyan-xinghe/copyright
usr/$datadir/doc/qingyan-xinghe/changelog.Debian.gz
usr/$datadir/doc/qingyan-xinghe-answerkey/copyright
usr/$datadir/doc/qingyan-xinghe-answerkey/changelog.Debian.gz
usr/$datadir/lintian/overrides/qingyan-xinghe
usr/$datadir/lintian/overrides/qingyan-xinghe-answerkey
EOF_FILES
)
installed=$(cd "$root" && find . -type f -printf '%P\n' | sort)
[[ $installed == "$expected" ]] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"

for folder in "$source" "$build" "$(realpath "$source")" "$(realpath "$build")"; do
  if matches=$(grep -rlF -- "$folder" "$root"); then fail "$folder is named in: $matches"; fi
done

for binary in "$root/usr/$bindir/qingyan-xinghe" "$root/usr/$librarydir/libqingyan_webview.so"; do
  if readelf --dynamic "$binary" | grep -E 'R(UN)?PATH'; then fail "$binary has a run path"; fi
  readelf --program-headers "$binary" | grep -q GNU_RELRO || fail "$binary has no RELRO segment"
  readelf --dynamic "$binary" | grep -qE 'FLAGS.*BIND_NOW' || fail "$binary is not bound at start-up"
done

path=$(sed -n 's/^Path=//p' "$root/usr/$datadir/applications/$app.desktop")
[[ $path == "/usr/$datadir/qingyan-xinghe" ]] || fail "the desktop entry starts the program in '$path'"
[[ -f $root$path/help.html ]] || fail "no help.html in the desktop entry's Path"
echo "install tree as expected under $root"
