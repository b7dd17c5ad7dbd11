#!/bin/sh
# Runs a program that saves the picture of its window (shapes, with KIV_PICTURES) 50 times in a row while the
# machine is busy, and checks after every run, as soon as the process has ended, that the picture is there
# and whole, that it is the only file, and that the run left no back end behind; at the end, that nothing
# was written afterwards into the folders, which were removed right after their runs.
# Usage: pictures.sh BIN_DIR
bin=$1
work=$(mktemp -d)
burners=""
cleanup() {
    for burner in $burners; do kill "$burner" 2> /dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home"
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY NOCONSOLE KIV_VIEW PEXTRACE CPPFONT
# The program under a name of its own, so that a back end it left behind is told from any other.
name="shapes-$$"
cp "$bin/shapes" "$work/$name"
export KIV_JAR="$bin/kiv.jar"

# A busy loop for every two processors.
loops=$(($(nproc) / 2))
[ $loops -ge 1 ] || loops=1
for i in $(seq $loops); do
    sh -c 'while :; do :; done' &
    burners="$burners $!"
done

failures=0
fail() {
    echo "FAILED: run $run: $1" >&2
    failures=$((failures + 1))
}

# The last 12 bytes of every whole PNG file: its IEND chunk.
pngEnd=' 00 00 00 00 49 45 4e 44 ae 42 60 82'
for run in $(seq 50); do
    pictures="$work/pictures-$run"
    KIV_PICTURES="$pictures" "$work/$name" < /dev/null > /dev/null 2> "$work/err"
    status=$?
    [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
    files=$(ls -A "$pictures" 2> /dev/null)
    [ "$files" = Shapes.png ] || fail "the folder holds [$files], not Shapes.png alone"
    [ "$(tail -c 12 "$pictures/Shapes.png" 2> /dev/null | od -An -tx1)" = "$pngEnd" ] || fail "Shapes.png is not whole"
    if pgrep -f "kiv.jar $name" > /dev/null; then fail "a back end was left behind: $(pgrep -af "kiv.jar $name")"; fi
    rm -rf "$pictures"
done
sleep 2
for run in $(seq 50); do
    [ ! -e "$work/pictures-$run" ] || fail "something was written into the folder after the run: $(ls -A "$work/pictures-$run")"
done
[ $failures -eq 0 ] || exit 1
echo "50 runs saved a whole picture each before they ended"
