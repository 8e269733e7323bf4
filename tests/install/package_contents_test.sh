#!/usr/bin/env bash
# The two Debian packages as apt sees them: the calculator needs nothing of Qt WebEngine and only
# recommends the answer-key package, which holds the web view library alone and depends on the
# calculator of the same version and on Qt WebEngine; neither runs a maintainer script; each
# carries its licence and changelog; the icons are bitmaps of the size their folder names; the
# metainfo passes appstreamcli's pedantic validation.
#   package_contents_test.sh FOLDER LIBRARY_DIR APP_ID
set -euo pipefail
folder=$1 librarydir=$2 app=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

calculator=("$folder"/qingyan-xinghe_*.deb)
answerkey=("$folder"/qingyan-xinghe-answerkey_*.deb)
debs=("$folder"/*.deb)
[[ ${#calculator[@]} -eq 1 && -f ${calculator[0]} ]] || fail "no single calculator package"
[[ ${#answerkey[@]} -eq 1 && -f ${answerkey[0]} ]] || fail "no single answer-key package"
[[ ${#debs[@]} -eq 2 ]] || fail "packages other than the two: ${debs[*]}"
calculator=${calculator[0]} answerkey=${answerkey[0]}

field() { dpkg-deb --field "$1" "$2"; }
version=$(field "$calculator" Version)
[[ $(field "$answerkey" Version) == "$version" ]] || fail "the packages differ in version"
[[ $version == *-* ]] || fail "version $version has no Debian revision"

depends=$(field "$calculator" Depends)
echo "qingyan-xinghe Depends: $depends"
[[ $depends == *libqt6widgets6* ]] || fail "the calculator does not depend on libqt6widgets6"
[[ $depends != *webengine* && $depends != *qingyan-xinghe-answerkey* ]] ||
  fail "installing the calculator pulls in the web view: $depends"
recommends=$(field "$calculator" Recommends)
echo "qingyan-xinghe Recommends: $recommends"
[[ $recommends == *qingyan-xinghe-answerkey* ]] || fail "the calculator does not recommend the answer key"

depends=$(field "$answerkey" Depends)
echo "qingyan-xinghe-answerkey Depends: $depends"
[[ $depends == *"qingyan-xinghe (= $version)"* ]] ||
  fail "the answer key does not depend on the calculator of its version"
[[ $depends == *libqt6webenginewidgets6* ]] || fail "the answer key does not depend on Qt WebEngine"

[[ $(field "$calculator" Description) != "$(field "$answerkey" Description)" ]] ||
  fail "both packages have the same description"

for deb in "${debs[@]}"; do
  control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||; /^$/d' | sort | paste -sd' ')
  [[ $control == "control md5sums" ]] || fail "${deb##*/} has control files beyond control and md5sums: $control"
done

files() { dpkg-deb --fsys-tarfile "$1" | tar -t | sed 's|^\./||' | grep -v '/$' | sort; }
expected=$(sort <<EOF_FILES
usr/$librarydir/libqingyan_webview.so
usr/share/doc/qingyan-xinghe-answerkey/changelog.Debian.gz
usr/share/doc/qingyan-xinghe-answerkey/copyright
usr/share/lintian/overrides/qingyan-xinghe-answerkey
EOF_FILES
)
[[ $(files "$answerkey") == "$expected" ]] ||
  fail "the answer key holds:"$'\n'"$(files "$answerkey")"
if files "$calculator" | grep -F libqingyan_webview; then fail "the calculator holds the web view"; fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$calculator" "$root"
for document in usr/share/man/man1/qingyan-xinghe.1.gz usr/share/doc/qingyan-xinghe/changelog.Debian.gz \
  usr/share/doc/qingyan-xinghe/copyright; do
  [[ -f $root/$document ]] || fail "no $document in the calculator package"
done
grep -qx 'License: GPL-3+' "$root/usr/share/doc/qingyan-xinghe/copyright" || fail "the copyright names no GPL-3+"
zcat "$root/usr/share/man/man1/qingyan-xinghe.1.gz" | grep -qF '\-\-version' ||
  fail "the manual page does not describe --version"
newest=$(zcat "$root/usr/share/doc/qingyan-xinghe/changelog.Debian.gz" | head -n 1)
[[ $newest == "qingyan-xinghe ($version) "* ]] || fail "the changelog's newest entry is not $version: $newest"
for size in 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$app.png
  [[ -f $icon ]] || fail "no icon at $size px"
  [[ $(file -b "$icon") == "PNG image data, $size x $size,"* ]] || fail "$icon is $(file -b "$icon")"
done
# Pedantic and strict, less the checks for a capital first letter, which Chinese text does not
# have: those are shown as pedantic notes.
appstreamcli validate --no-net --pedantic --strict \
  --override=summary-first-word-not-capitalized=pedantic,description-first-word-not-capitalized=pedantic \
  "$root/usr/share/metainfo/$app.metainfo.xml"
echo "both packages as expected: ${debs[*]##*/}"
