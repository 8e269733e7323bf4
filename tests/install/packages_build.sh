#!/usr/bin/env bash
# Makes the Debian packages afresh in a folder of their own, for the tests that read them.
#   packages_build.sh CPACK CPACK_CONFIG FOLDER
set -euo pipefail
cpack=$1 config=$2 folder=$3

rm -rf "$folder"
"$cpack" --config "$config" -B "$folder" >"$folder.log" 2>&1 || { cat "$folder.log"; exit 1; }
ls "$folder"/*.deb
