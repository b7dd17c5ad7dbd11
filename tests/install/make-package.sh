#!/usr/bin/env bash
# Builds kiv's Debian package from the source tree as the package preset does, in a folder of its own:
# <out>/build holds the build and the package.
set -euo pipefail
source=$1
out=$2
rm -rf "$out"
cmake -S "$source" -B "$out/build" --preset package >/dev/null
cmake --build "$out/build" --parallel 4 >/dev/null
cpack -G DEB --config "$out/build/CPackConfig.cmake" -B "$out/build" >/dev/null
