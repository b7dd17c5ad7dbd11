# Sourced by the scripts that build tests/install/hello.cpp outside kiv's own build: a scratch directory,
# $work, removed when the script ends, and the check of what the program writes and returns.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect_hello <which build> <program> runs the program in the terminal and fails the script unless it
# writes its greeting and exits with status 7.
expect_hello() {
  local status=0 out
  out=$(NOCONSOLE=t "$2") || status=$?
  [ "$out" = "hello from kiv" ] && [ "$status" -eq 7 ] || { echo "$1: '$out' status $status"; exit 1; }
}
