#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
#   scripts/setup.sh            build, test and package (dpkg-dev, the validators of the desktop
#                               entry and metainfo, Xvfb and xdotool to start the packaged program)
#   scripts/setup.sh desktop    also what screenshots need (Xvfb, ImageMagick, xdotool, a window manager)
#   scripts/setup.sh bench      also what the benchmark needs (Xvfb, X client libraries, peers, gnuplot)
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  qt6-webengine-dev xdg-utils
  libgmp-dev
  googletest libgtest-dev
  fonts-wqy-microhei
  dpkg-dev desktop-file-utils appstream xvfb xdotool
  clang-14 libclang-rt-14-dev clang-tidy-14 clazy cppcheck
)
if [[ "${1:-}" == desktop ]]; then
  packages+=(xvfb xauth x11-utils imagemagick xdotool openbox python3)
fi
if [[ "${1:-}" == bench ]]; then
  packages+=(xvfb libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev pkg-config python3 gnuplot-nox valgrind speedcrunch galculator)
fi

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
