#!/usr/bin/env bash
# Installs the library from a build tree into a fresh prefix, checks that only its public headers went
# there, then builds a small outside program against it twice, with find_package(kiv) and with pkg-config,
# and runs both. The compiler that built the library comes as the second argument, and the extra compiler
# and linker flags it used as the third.
set -euo pipefail
build=$1
compiler=$2
flags=${3:-}
source=$(cd "$(dirname "$0")" && pwd)
. "$source/../support/outside_program.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null

# Only the public headers are installed, and none of them includes a header that was left behind.
include=$work/prefix/include/kiv
[ ! -e "$include/internal" ] || { echo "private headers installed:" $(ls "$include/internal"); exit 1; }
for header in $(grep -rhoE '#include "[^"]+"' "$include" | sed -E 's/#include "(.*)"/\1/' | sort -u); do
    [ -f "$include/$header" ] || { echo "an installed header includes $header, which is not installed"; exit 1; }
done

cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
      -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work/build" >/dev/null
expect_hello "find_package build" "$work/build/hello"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
# shellcheck disable=SC2046,SC2086
"$compiler" $flags "$source/hello.cpp" -o "$work/hello-pc" $(pkg-config --cflags --libs kiv)
expect_hello "pkg-config build" "$work/hello-pc"
echo "installed library holds only public headers and works with find_package and pkg-config"
