#!/bin/sh
# Runs a command on a fresh virtual screen with a window manager on it, as a person's desktop has one: the
# window manager frames the windows, places them and gives them the keyboard focus, which a bare X server
# does not. Usage: desktop.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
# The window manager (openbox) is up before the command starts; the exit status is the command's, or 77,
# which the test runners count as skipped, where xvfb-run or openbox is not installed.
if [ "$1" = --inside ]; then
    started=$2
    shift 2
    openbox --sm-disable > /dev/null 2>&1 &
    manager=$!
    # A window manager that is up names its check window on the root window. On a machine busy with other
    # tests it can take many seconds to get there, so it is given half a minute unless it ends first.
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        if ! kill -0 $manager 2> /dev/null; then
            echo "the window manager ended before it was up" >&2
            exit 1
        fi
        if [ $tries -gt 600 ]; then
            echo "the window manager did not start in 30 s" >&2
            kill $manager 2> /dev/null
            exit 1
        fi
        sleep 0.05
    done
    : > "$started"
    "$@"
    status=$?
    kill $manager 2> /dev/null
    wait $manager 2> /dev/null
    exit $status
fi

size=$1
shift
for tool in xvfb-run openbox xprop; do
    if ! command -v $tool > /dev/null; then
        echo "$tool is not installed (scripts/install-deps installs it): the display tests are skipped"
        exit 77
    fi
done
# xvfb-run -a takes the first free display from the number given on; sessions started at once from one number
# would race for it, and all but one fail to start, so each starts looking from a number of its own. A
# screen or a window manager that does not come up all the same, on a machine busy with other sessions, is
# tried again on another number, twice; the command runs once, once both are up.
started=$(mktemp)
rm -f "$started"
for attempt in 1 2 3; do
    xvfb-run -a -n $((100 + ($$ * 3 + attempt * 7919) % 30000)) -s "-screen 0 ${size}x24" "$0" --inside "$started" "$@"
    status=$?
    if [ -e "$started" ]; then
        rm -f "$started"
        exit $status
    fi
    echo "desktop.sh: the virtual screen or its window manager did not come up (attempt $attempt)" >&2
done
exit $status
