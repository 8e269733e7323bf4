#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
#   scripts/setup.sh            build and run: the compiler, Qt, GMP, MPFR, GoogleTest (the build
#                               compiles the tests), the font, rsvg-convert for the icons, and
#                               dpkg-parsechangelog for the release in the changelog
#   scripts/setup.sh package    also what the Debian packages need (file, for CPack)
#   scripts/setup.sh test       also what make test needs: the package tools, lintian, the
#                               validators of the desktop entry and metainfo, Xvfb and xdotool
#                               to start the packaged program, Clang with its sanitizer and
#                               fuzzing runtime, and the analysers
#   scripts/setup.sh desktop    also what screenshots need (Xvfb, ImageMagick, xdotool, a window manager,
#                               pdftoppm to show a saved PDF page)
#   scripts/setup.sh bench      also what the benchmark needs (Xvfb, xdotool, X client libraries,
#                               peers, gnuplot)
#   scripts/setup.sh windows    also what the Windows build needs: the MinGW-w64 cross compiler
#                               (POSIX threads, which Qt and std::thread need), the tools that
#                               build GMP, MPFR and qtbase from source, Wine and Xvfb to run
#                               the tests, ImageMagick and a window manager for screenshots,
#                               NSIS and zip for the installer and the portable folder
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  qt6-webengine-dev xdg-utils
  libgmp-dev libmpfr-dev
  googletest libgtest-dev
  fonts-wqy-microhei
  librsvg2-bin dpkg-dev
)
package_tools=(file)
case "${1:-}" in
  "") ;;
  package) packages+=("${package_tools[@]}") ;;
  test)
    packages+=("${package_tools[@]}" lintian desktop-file-utils appstream xvfb xdotool
      clang-14 libclang-rt-14-dev clang-tidy-14 clazy cppcheck)
    ;;
  desktop)
    packages+=(xvfb xauth x11-utils imagemagick xdotool openbox python3 adwaita-qt6 poppler-utils)
    ;;
  bench)
    packages+=(xvfb xdotool libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev pkg-config python3
      gnuplot-nox valgrind speedcrunch galculator)
    ;;
  windows)
    packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
      mingw-w64-x86-64-dev m4 autoconf automake libtool ninja-build perl python3 wine wine64 xvfb xauth imagemagick
      openbox x11-utils xdotool nsis zip)
    ;;
  *)
    echo "usage: $0 [package|test|desktop|bench|windows]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
