#!/usr/bin/env bash
# Builds a small outside program that adds kiv's source tree to its own build (add_subdirectory), with the
# given compiler and extra compiler and linker flags, checks that the back end and the dictionary sit
# beside it in its bin directory, and runs it.
set -euo pipefail
kiv_source=$1
compiler=$2
flags=${3:-}
source=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$source" -B "$work" -G Ninja -DKIV_SOURCE_DIR="$kiv_source" -DCMAKE_CXX_COMPILER="$compiler" \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work" --parallel 4 >/dev/null
for file in kiv.jar EnglishWords.dat; do
  [ -f "$work/bin/$file" ] || { echo "$file is not beside the program in $work/bin"; exit 1; }
done
status=0
out=$(echo Ada | NOCONSOLE=t "$work/bin/hello") || status=$?
[ "$out" = "Your name? hello, Ada, from kiv" ] && [ "$status" -eq 7 ] || { echo "hello: '$out' status $status"; exit 1; }
echo "kiv builds as a subproject, with its library and back end only"
