#!/usr/bin/env bash
# The Windows build, cross-compiled on Debian for x86_64-w64-mingw32 and tested under Wine.
#   scripts/windows.sh          everything: the libraries, the program without the web engine,
#                               the core and window tests under Wine, the NSIS installer
#                               build-windows/qingyan-xinghe-<version>-setup.exe and the
#                               portable build-windows/qingyan-xinghe-<version>-windows.zip,
#                               then the installer checked under Wine (scripts/windows_check.sh)
#   scripts/windows.sh core     GMP, MPFR, GoogleTest and the core tests under Wine alone (CI)
#   scripts/windows.sh qtbase   qtbase alone, to fill the cache ahead of a full run
#   scripts/windows.sh ci       everything where qtbase is in the cache already, else core: a
#                               fresh CI machine has no hour to spend on qtbase
#
# GMP, MPFR, GoogleTest and qtbase are built from Debian's source packages, at the versions of
# the Debian packages the Linux build uses, so both builds test the same library code. Each
# built library lands in $QINGYAN_WINDOWS_CACHE/<source>-<version> (by default under
# ~/.cache/qingyan-xinghe/windows), outside the clone, and is built only when that folder is
# missing: a second run builds just the program.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
root=$PWD
mode=${1:-all}
case "$mode" in
  all | core | qtbase | ci) ;;
  *)
    echo "usage: $0 [core|qtbase|ci]" >&2
    exit 2
    ;;
esac

scripts/setup.sh windows

cache=${QINGYAN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qingyan-xinghe/windows}
build=${WINDOWS_BUILD:-$root/build-windows}
jobs=${JOBS:-$(nproc)}
host=x86_64-w64-mingw32
mkdir -p "$cache"

log() { printf '== %s: %s\n' "$(date -u +%H:%M:%S)" "$*"; }

# The toolchain: MinGW-w64 with POSIX threads, whose libstdc++ has std::thread and std::mutex;
# programs built with it run under Wine, for CMake's checks and tests alike.
toolchain=$cache/toolchain.cmake
cat >"$toolchain" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $host-gcc-posix)
set(CMAKE_CXX_COMPILER $host-g++-posix)
set(CMAKE_RC_COMPILER $host-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/$host)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# Debian's source packages through a deb-src list of our own, built from the archives the
# system already uses; the system's apt configuration is left untouched.
apt_dir=$cache/apt
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
apt_ready=false
private_apt() {
  $apt_ready && return
  mkdir -p "$apt_dir"/{parts,lists/partial,cache/archives/partial}
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
    sort -u | sed 's/^/deb-src /' >"$apt_dir/sources.list"
  apt-get "${apt_options[@]}" update -qq
  apt_ready=true
}

# "source version" of the Debian source package that built an installed binary package.
source_of() {
  dpkg-query -W -f='${source:Package} ${source:Version}\n' "$1"
}

# The folder a library is installed into, named by its source package and version (without
# the epoch); reads the name and version from the binary package the Linux build uses.
prefix_of() {
  local source version
  read -r source version < <(source_of "$1")
  echo "$cache/$source-${version#*:}"
}

# Unpacks the pinned source of the binary package $1 into a fresh work folder and prints its
# path.
unpack() {
  local source version work
  read -r source version < <(source_of "$1")
  private_apt
  work=$cache/work/$source
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get "${apt_options[@]}" source -qq "$source=$version" >&2)
  find "$work" -mindepth 1 -maxdepth 1 -type d -print -quit
}

# Runs the builder $2 for the binary package $1 unless its install folder is complete.
ensure() {
  local package=$1 builder=$2 prefix
  prefix=$(prefix_of "$package")
  if [[ -f $prefix/.complete ]]; then
    log "cached: $prefix"
    return
  fi
  log "building $(basename "$prefix") (log: $prefix.log)"
  rm -rf "$prefix"
  local started=$SECONDS
  # In the background, so that the builder stops at its first failing command.
  ("$builder" "$prefix") >"$prefix.log" 2>&1 &
  if ! wait $!; then
    tail -n 40 "$prefix.log" >&2
    echo "building $(basename "$prefix") failed: see $prefix.log" >&2
    exit 1
  fi
  touch "$prefix/.complete"
  rm -rf "$cache/work/$(source_of "$package" | cut -d' ' -f1)"
  log "built $(basename "$prefix") in $((SECONDS - started)) s"
}

# Static GMP and MPFR, so that the program and the core tests carry them inside.
build_gmp() {
  local source
  source=$(unpack libgmp-dev)
  # Debian's source leaves out the manual and patches the build files to match, so its
  # configure is made anew, as Debian's own build does.
  (cd "$source" && autoreconf -fi)
  mkdir -p "$source/build"
  cd "$source/build"
  ../configure --host=$host --prefix="$1" --enable-cxx --enable-static --disable-shared \
    CC=$host-gcc-posix CXX=$host-g++-posix
  make -j "$jobs"
  make install
}

build_mpfr() {
  local source
  source=$(unpack libmpfr-dev)
  mkdir -p "$source/build"
  cd "$source/build"
  ../configure --host=$host --prefix="$1" --enable-static --disable-shared \
    --with-gmp="$(prefix_of libgmp-dev)" CC=$host-gcc-posix
  make -j "$jobs"
  make install
}

build_googletest() {
  local source
  source=$(unpack googletest)
  cmake -S "$source" -B "$source/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$1" -DBUILD_GMOCK=OFF
  cmake --build "$source/build" -j "$jobs"
  cmake --install "$source/build"
}

# The Qt modules the program and its tests use, with Debian's own moc, rcc and uic on the
# build side. Debian's source leaves out the Wacom tablet headers, so tablet input is off.
build_qtbase() {
  local source
  source=$(unpack qt6-base-dev)
  cmake -S "$source" -B "$source/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$1" -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_vulkan=OFF -DFEATURE_system_zlib=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
  cmake --build "$source/build" -j "$jobs"
  cmake --install "$source/build"
}

if [[ $mode == ci ]]; then
  mode=core
  [[ -f $(prefix_of qt6-base-dev)/.complete ]] && mode=all
fi
if [[ $mode == qtbase ]]; then
  ensure qt6-base-dev build_qtbase
  exit 0
fi
ensure libgmp-dev build_gmp
ensure libmpfr-dev build_mpfr
ensure googletest build_googletest
libraries="$(prefix_of libgmp-dev);$(prefix_of libmpfr-dev);$(prefix_of googletest)"

# Wine in a prefix of the build's own, quiet, without its desktop integration and with no
# dialog for a missing Mono or Gecko.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
if [[ ! -d $WINEPREFIX ]]; then
  mkdir -p "$build"
  log "making the Wine prefix"
  wineboot --init >/dev/null 2>&1
fi
# The window tests run on Qt's Windows platform, with Windows' fonts and DPI code, in a Wine
# desktop of its own on an X server without a window manager: there Wine moves, shows and
# activates windows itself, at once. (A prefix of an earlier build may still name the
# offscreen platform, which has no fonts on Windows.)
scripts/wine_desktop.sh on

# Programs find the MinGW runtime DLLs on Wine's PATH.
runtime_path="$(winepath -w /usr/lib/gcc/$host/12-posix);$(winepath -w /usr/$host/lib)"
export WINEPATH=$runtime_path

# The core tests in one Wine process: a process per test would spend most of the time
# starting Wine.
run_core_tests() {
  log "core tests under Wine"
  wine "$1/tests/core_tests.exe" --gtest_brief=1
}

if [[ $mode == core ]]; then
  cmake -S "$root" -B "$build/core" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DQINGYAN_CORE_ONLY=ON \
    -DCMAKE_FIND_ROOT_PATH="$libraries"
  cmake --build "$build/core" -j "$jobs" --target core_tests
  run_core_tests "$build/core"
  log "done"
  exit 0
fi

ensure qt6-base-dev build_qtbase
qt=$(prefix_of qt6-base-dev)
# Qt's Chinese texts come from Debian's package of them; the tests find them where Qt looks.
mkdir -p "$qt/translations"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$qt/translations/"
version=$(sed -n 's/^project(qingyan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The program without the web engine, which Debian has for Linux only, through Qt's own
# toolchain file: it adds Debian's moc, rcc and uic on the build side.
program=$build/program
cmake -S "$root" -B "$program" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DQINGYAN_WEB_ENGINE=OFF -DCMAKE_FIND_ROOT_PATH="$libraries;$qt"
cmake --build "$program" -j "$jobs"

# The tests find Qt's DLLs on Wine's PATH, and Qt its plugins beside them.
export WINEPATH="$(winepath -w "$qt/bin");$runtime_path"
run_core_tests "$program"
log "window tests under Wine"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
# One at a time: the tests share the Wine desktop, and a window must be the active one for keys
# to reach it. A test that fails under Wine is reported at the end; the installer is still
# made, so that it can be looked at.
window_tests=passed
DISPLAY=$display ctest --test-dir "$program" --output-on-failure --label-exclude core \
  --timeout 300 || window_tests=failed
# Qt Test's output under Wine reaches a file only: each failed test again, into one, to show why.
if [[ $window_tests == failed ]]; then
  for failed in $(cut -d: -f2 "$program/Testing/Temporary/LastTestsFailed.log"); do
    exe=$(find "$program/tests" -name "$failed.exe" -print -quit)
    [[ -n $exe ]] || continue
    (cd "$(dirname "$exe")" && DISPLAY=$display timeout 300 wine "./$failed.exe" -o "$failed.txt,txt") || true
    grep -v '^PASS\|^QWARN\|^QCRITICAL' "$(dirname "$exe")/$failed.txt" || true
  done
fi
wineserver -k || true
kill $xvfb 2>/dev/null || true

# The program's folder: the program, the DLLs it loads, found from its imports, Qt's plugins
# for Windows and its Chinese texts, the help page.
folder=$build/qingyan-xinghe-$version
rm -rf "$folder"
mkdir -p "$folder"/{platforms,styles,translations}
cp "$program/qingyan-xinghe.exe" data/help.html "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt"/plugins/styles/*.dll "$folder/styles/"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$folder/translations/"
# Qt finds its plugins and translations from the program's folder.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$folder/qt.conf"
dll_folders=("$qt/bin" /usr/lib/gcc/$host/12-posix /usr/$host/lib)
copy_imports() {
  local dll found
  for dll in $($host-objdump -p "$1" | sed -n 's/^\tDLL Name: //p'); do
    [[ -e $folder/$dll ]] && continue
    found=$(find "${dll_folders[@]}" -maxdepth 1 -iname "$dll" -print -quit)
    [[ -n $found ]] || continue # a DLL of Windows itself
    cp "$found" "$folder/"
    copy_imports "$found"
  done
}
for binary in "$folder"/qingyan-xinghe.exe "$folder"/platforms/*.dll "$folder"/styles/*.dll; do
  copy_imports "$binary"
done
$host-strip "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll

# The installer shows the icon the build put into the program.
icon=$program/src/shell/qingyan.ico

# The installer lists the program's files by name, so that uninstalling removes those alone.
files=$build/files.nsh
uninstall=$build/uninstall.nsh
(
  cd "$folder"
  find . -type d | sort | while read -r sub; do
    sub=${sub#.}
    sub=${sub#/}
    printf 'SetOutPath "$INSTDIR%s"\n' "${sub:+\\${sub//\//\\}}"
    find "./$sub" -maxdepth 1 -type f | sort | while read -r file; do
      printf 'File "%s"\n' "$folder/${file#./}"
    done
  done
  printf 'SetOutPath "$INSTDIR"\n'
) >"$files"
(
  cd "$folder"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
) >"$uninstall"
setup=$build/qingyan-xinghe-$version-setup.exe
makensis -V2 -DVERSION="$version" -DSOURCE="$folder" -DICON="$icon" -DFILES="$files" \
  -DUNINSTALL_FILES="$uninstall" -DOUTFILE="$setup" packaging/windows/installer.nsi

# The portable folder: unpacked anywhere, the program runs from it.
zip_file=$build/qingyan-xinghe-$version-windows.zip
rm -f "$zip_file"
(cd "$build" && zip -qr9 "$zip_file" "$(basename "$folder")")
# The installer as a user meets it; the screenshots land in build-windows/screenshots.
scripts/windows_check.sh "$build" "$setup" "$build/screenshots" "$qt/bin/Qt6Test.dll"
log "done: $setup ($(du -h "$setup" | cut -f1)), $zip_file ($(du -h "$zip_file" | cut -f1))"
if [[ $window_tests == failed ]]; then
  echo "some window tests failed under Wine: see above" >&2
  exit 1
fi
