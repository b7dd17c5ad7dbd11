#!/bin/sh
# Runs a console program (quiz) and a graphics program (test-squares) as graders, pipelines and students
# run them: standard input from a pipe, a file, /dev/null or closed, and with no terminal at all (setsid);
# standard output to a pipe, to a file, captured by $(...), and with standard error into the same file. Each
# run's standard output, standard error (without the web page's address line, the back end's, which comes
# when it comes) and exit status must be exactly those expected, and a capture must end when the program
# does. Usage: run.sh BIN_DIR nodisplay|desktop; "desktop" runs under NOCONSOLE=t on the display that
# DISPLAY names.
bin=$1
mode=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"
unset KIV_VIEW KIV_PICTURES PEXTRACE CPPFONT KIV_JAR
case $mode in
    nodisplay) unset DISPLAY WAYLAND_DISPLAY NOCONSOLE ;;
    desktop) export NOCONSOLE=t ;;
    *) echo "usage: run.sh BIN_DIR nodisplay|desktop" >&2; exit 2 ;;
esac
cd "$bin" || exit 1

failures=0
fail() {
    echo "FAILED: $1" >&2
    failures=$((failures + 1))
}

# The page's address line, which the back end writes on standard error when the first window opens.
address='^The program'"'"'s windows are in a web page: open http://127\.0\.0\.1:[0-9]*/[A-Za-z0-9_-]*/ in a browser on this machine\.$'

# check LABEL FILE EXPECTED: the file holds exactly the expected text (printf's escapes), the address line
# left out.
check() {
    printf "$3" > "$work/expected"
    sed "\\#$address#d" "$2" > "$work/got"
    if ! cmp -s "$work/expected" "$work/got"; then
        fail "$1: expected $(od -An -c "$work/expected" | head -8), got $(od -An -c "$work/got" | head -8)"
    fi
}

# run PROGRAM INPUT HOW OUT ERR STATUS [BOTH]: runs the program with the input text given in the way HOW
# says, and checks its standard output, its standard error and its exit status; BOTH is what a file that
# took both streams holds.
run() {
    program=$1 input=$2 how=$3 out=$4 err=$5 status=$6 both=$7
    printf "$input" > "$work/in.txt"
    label="$program, input by $how"
    rm -f "$work/out" "$work/err" "$work/both"
    case $how in
        pipe) cat "$work/in.txt" | ./"$program" > "$work/out" 2> "$work/err"; got=$? ;;
        file) ./"$program" < "$work/in.txt" > "$work/out" 2> "$work/err"; got=$? ;;
        devnull) ./"$program" < /dev/null > "$work/out" 2> "$work/err"; got=$? ;;
        closed) ./"$program" <&- > "$work/out" 2> "$work/err"; got=$? ;;
        output-pipe)
            { ./"$program" < "$work/in.txt" 2> "$work/err"; echo $? > "$work/status"; } | cat > "$work/out"
            got=$(cat "$work/status")
            ;;
        capture)
            captured=$(./"$program" < "$work/in.txt" 2> "$work/err"; echo "status $?")
            got=${captured##*status }
            printf '%s' "${captured%status *}" > "$work/out"
            ;;
        both) ./"$program" < "$work/in.txt" > "$work/both" 2>&1; got=$? ;;
        no-terminal)
            setsid -w sh -c './"$1" < "$2/in.txt" > "$2/out" 2> "$2/err"' setsid "$program" "$work"; got=$? ;;
    esac
    [ "$got" = "$status" ] || fail "$label: exit status $got, not $status"
    if [ "$how" = both ]; then
        check "$label, both streams" "$work/both" "$both"
    else
        check "$label, standard output" "$work/out" "$out"
        check "$label, standard error" "$work/err" "$err"
    fi
}

# A capture ends when the program does: the back end holds none of the program's streams after it.
captureEnds() {
    program=$1 input=$2
    start=$(date +%s)
    captured=$(printf "$input" | ./"$program" 2>&1)
    [ $(($(date +%s) - start)) -lt 30 ] || fail "$program: \$(...) took until the back end ended"
}

quizAnswers='8\nParis\n3.14\n'
quizDialogue='How many legs does a spider have? Right!\nWhat is the capital of France? Right!\nWhat is pi, to two decimal places? Right!\nYou scored 3 out of 3.\n'
quizCut='How many legs does a spider have? Right!\nWhat is the capital of France? Right!\nWhat is pi, to two decimal places? '
realEnd='Error: getReal: End of input\n'
squaresDialogue='How many squares? Drew 3 squares.\nYour name? Bye, Ada.\n'
integerEnd='Error: getInteger: End of input\n'

for how in pipe file output-pipe capture no-terminal; do
    run quiz "$quizAnswers" $how "$quizDialogue" '' 0
    run quiz '8\nParis\n' $how "$quizCut" "$realEnd" 1
    run test-squares '3\nAda\n' $how "$squaresDialogue" '' 0
    run test-squares '' $how 'How many squares? ' "$integerEnd" 1
done
for how in devnull closed; do
    run quiz '' $how 'How many legs does a spider have? ' 'Error: getInteger: End of input\n' 1
    run test-squares '' $how 'How many squares? ' "$integerEnd" 1
done
# The error's line comes after the output printed before it.
run quiz '8\nParis\n' both '' '' 1 "$quizCut$realEnd"
run test-squares '3\n' both '' '' 0 'How many squares? Drew 3 squares.\nYour name? Bye, .\n'
captureEnds quiz "$quizAnswers"
captureEnds test-squares '3\nAda\n'

[ $failures -eq 0 ] || exit 1
echo "every run kept its streams"
