#!/usr/bin/env bash
# Lintian on every package made: any error or warning fails; notes at the level of
# information are shown. (Showing the overridden tags as well would make lintian fail on them.)
#   lintian_test.sh FOLDER
set -euo pipefail
folder=$1

debs=("$folder"/*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: no package in $folder" >&2; exit 1; }
lintian --fail-on error,warning --display-info "${debs[@]}"
echo "lintian: no error or warning in ${debs[*]##*/}"
