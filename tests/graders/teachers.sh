#!/bin/sh
# Runs the README's example script for teachers, as a teacher would: over a folder of cases for the quiz (a
# right dialogue, a wrong one, one whose input ends early) and one for a graphics program, whose picture it
# saves. Usage: teachers.sh BIN_DIR SOURCE_DIR
bin=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"
unset KIV_VIEW KIV_PICTURES PEXTRACE CPPFONT
cd "$work" || exit 1

# The script is the README's first sh block after the teachers' heading.
sed -n '/^## For teachers/,$p' "$source/README.md" | sed -n '/^```sh$/,/^```$/p' | sed '1d;$d' > grade.sh
[ -s grade.sh ] || { echo "FAILED: no script in the README's section for teachers" >&2; exit 1; }

mkdir quiz squares
printf '8\nParis\n3.14\n' > quiz/all-right.in
printf '6\nLyon\n3\n' > quiz/all-wrong.in
printf '8\n' > quiz/cut-short.in
for case in all-right all-wrong cut-short; do
    printf 'How many legs does a spider have? Right!\nWhat is the capital of France? Right!\nWhat is pi, to two decimal places? Right!\nYou scored 3 out of 3.\n' > "quiz/$case.out"
done
printf '3\nAda\n' > squares/three.in
printf 'How many squares? Drew 3 squares.\nYour name? Bye, Ada.\n' > squares/three.out

failures=0
expect() {
    if [ "$2" != "$3" ]; then
        echo "FAILED: $1: expected [$3], got [$2]" >&2
        failures=$((failures + 1))
    fi
}
expect "the quiz" "$(sh grade.sh "$bin/quiz" quiz)" "all-right: right
all-wrong: wrong (exit status 0); see all-wrong.output and all-wrong.errors
cut-short: wrong (exit status 1); see cut-short.output and cut-short.errors
1 of 3 right"
expect "the quiz's errors" "$(cat cut-short.errors)" "Error: getReal: End of input"
expect "the squares" "$(sh grade.sh "$bin/test-squares" squares)" "three: right
1 of 1 right"
[ "$(tail -c 4 pictures/three/Squares.png | od -An -tx1)" = " ae 42 60 82" ] || {
    echo "FAILED: the squares' picture is not there whole: $(ls -la pictures/three)" >&2
    failures=$((failures + 1))
}
[ $failures -eq 0 ] || exit 1
echo "the teachers' script graded every case"
