#!/usr/bin/env bash
# Installs the library from a build tree into a fresh prefix, then builds a small outside program against it
# twice, with find_package(kiv) and with pkg-config, and runs both. Extra compiler and linker flags (the
# sanitizers' in that build) come as the second argument.
set -euo pipefail
build=$1
flags=${2:-}
source=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null

cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work/build" >/dev/null
status=0
out=$(NOCONSOLE=t "$work/build/hello") || status=$?
[ "$out" = "hello from kiv" ] && [ "$status" -eq 7 ] || { echo "find_package build: '$out' status $status"; exit 1; }

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
# shellcheck disable=SC2046,SC2086
g++ $flags "$source/hello.cpp" -o "$work/hello-pc" $(pkg-config --cflags --libs kiv)
status=0
out=$(NOCONSOLE=t "$work/hello-pc") || status=$?
[ "$out" = "hello from kiv" ] && [ "$status" -eq 7 ] || { echo "pkg-config build: '$out' status $status"; exit 1; }
echo "installed library works with find_package and pkg-config"
