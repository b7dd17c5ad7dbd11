#!/usr/bin/env bash
# Installs the library from a build tree into a fresh prefix, then builds a small outside program against it
# twice, with find_package(kiv) and with pkg-config, and runs both. The compiler that built the library
# comes as the second argument, and the extra compiler and linker flags it used as the third.
set -euo pipefail
build=$1
compiler=$2
flags=${3:-}
source=$(cd "$(dirname "$0")" && pwd)
. "$source/../support/outside_program.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null

cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
      -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work/build" >/dev/null
expect_hello "find_package build" "$work/build/hello"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
# shellcheck disable=SC2046,SC2086
"$compiler" $flags "$source/hello.cpp" -o "$work/hello-pc" $(pkg-config --cflags --libs kiv)
expect_hello "pkg-config build" "$work/hello-pc"
echo "installed library works with find_package and pkg-config"
