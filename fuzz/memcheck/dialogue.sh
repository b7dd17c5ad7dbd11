#!/usr/bin/env bash
# Runs one scripted dialogue of a program under valgrind's memory checker:
#
#   dialogue.sh <valgrind> <bin directory> <dialogue>
#
# The programs run in the terminal (NOCONSOLE=t) from the bin directory, where the dictionary is. The run
# fails on any invalid read or write, use of uninitialised memory or definitely lost block (valgrind then
# exits with 99), on a program killed by a signal, and on a dialogue that does not end as it should.
set -uo pipefail
valgrind=$1
bin=$2
dialogue=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A source text with repeated runs, so that every order finds followers.
for i in 1 2 3 4 5 6 7 8; do
  echo "The quick brown fox jumps over the lazy dog, and the lazy dog sleeps on; line $i."
done >"$scratch/source.txt"
mkdir "$scratch/a-directory"

program=""
input=""
want_status=0
want_output=""
case "$dialogue" in
  word-ladder)
    # A ladder found, none found, the same word twice, words of different lengths, then the end.
    program=word-ladder
    input=$'cat\ndog\nzzzz\nabcd\ncode\ncode\nshort\nlonger\ncode\ndata\n\n'
    want_output="Goodbye!"
    ;;
  word-ladder-end-of-input)
    # Standard input ends at the second prompt.
    program=word-ladder
    input=$'cat\n'
    want_status=any
    ;;
  random-writer)
    # A file that does not open, a directory, then the source; a bad order, one out of range, then 4.
    program=random-writer
    input="$scratch/no-such-file"$'\n'"$scratch/a-directory"$'\n'"$scratch/source.txt"$'\n'$'four\n11\n4\n'
    want_output="Processing file..."
    ;;
  random-writer-end-of-input)
    # Standard input ends at the order prompt.
    program=random-writer
    input="$scratch/source.txt"$'\n'
    want_status=any
    ;;
  *)
    echo "unknown dialogue $dialogue" >&2
    exit 2
    ;;
esac

cd "$bin" || exit 2
output=$(printf '%s' "$input" | NOCONSOLE=t timeout 600 "$valgrind" -q --error-exitcode=99 --leak-check=full \
  --errors-for-leak-kinds=definite --show-leak-kinds=definite "./$program" 2>"$scratch/stderr")
status=$?
cat "$scratch/stderr" >&2

if [ $status -eq 99 ]; then
  echo "FAIL: valgrind found memory errors in the $dialogue dialogue (above)" >&2
  exit 1
fi
if [ $status -ge 124 ]; then
  echo "FAIL: the $dialogue dialogue ended with status $status (timeout or signal)" >&2
  exit 1
fi
if [ "$want_status" != any ] && [ $status -ne "$want_status" ]; then
  echo "FAIL: the $dialogue dialogue ended with status $status instead of $want_status" >&2
  exit 1
fi
if [ -n "$want_output" ] && [[ "$output" != *"$want_output"* ]]; then
  printf 'FAIL: the %s dialogue never wrote "%s"; it wrote:\n%s\n' "$dialogue" "$want_output" "$output" >&2
  exit 1
fi
echo "the $dialogue dialogue ran cleanly under valgrind (status $status)"
