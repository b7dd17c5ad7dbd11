#!/usr/bin/env bash
# fuzz/run-all reports each target by its own status, also once the pid of a target's job has gone to another
# child of the script. The script runs with a cmake and a clang++ that do nothing and with three stand-in
# fuzzers: "first" ends cleanly at once; "recycler" then makes sure that the next process the script starts
# is given the pid of first's job, and ends cleanly once the script's sleep between two looks at its jobs
# holds that pid; "failing" fails. The right report is first and recycler clean, failing a fault, status 1.
#
# The pid is steered through /proc/sys/kernel/ns_last_pid, inside a pid namespace of the test's own (so no
# other process on the machine takes part), which needs root and unshare; without them the test is skipped.
#
#   run.sh <source dir>
set -euo pipefail
source_dir=$1

if [ "${KIV_OWN_PID_NAMESPACE:-}" != 1 ]; then
  if [ "$(id -u)" -ne 0 ] || ! unshare --pid --fork --mount-proc true 2>/dev/null; then
    echo "skipped: a pid namespace of the test's own needs root and unshare"
    exit 77
  fi
  KIV_OWN_PID_NAMESPACE=1 exec unshare --pid --fork --mount-proc "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/build/fuzz"
for tool in cmake clang++; do
  printf '#!/bin/sh\nexit 0\n' >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done

cat >"$work/stub.sh" <<'STUB'
# What every stand-in fuzzer shares: the lines of libFuzzer's report that fuzz/run-all reads, and the
# pids of fuzz/run-all itself and of the job below it that runs this fuzzer.
report() {
  echo "#1 DONE cov: 1 ft: 1 corp: 1/1b exec/s: 1 rss: 1Mb"
  echo "stat::number_of_executed_units: 1"
  echo "Done 1 runs in 0 second(s)"
}
parent_of() {
  local stat
  read -r stat <"/proc/$1/stat"
  stat=${stat##*) }
  set -- $stat
  echo "$2"
}
runs_script() {
  tr '\0' ' ' <"/proc/$1/cmdline" | grep -q 'fuzz/run-all'
}
# The job is a copy of the script's shell, so the script is the topmost of the processes that run it.
job=$$
script=$(parent_of $job)
until runs_script $script && ! runs_script "$(parent_of $script)"; do
  job=$script
  script=$(parent_of $job)
done
STUB

cat >"$work/build/fuzz/fuzz-first" <<STUB
#!/usr/bin/env bash
source "$work/stub.sh"
echo \$job >"$work/first.pid"
report
STUB

# Writing ns_last_pid forks nothing, nor does reading /proc, so while this loop runs, the next process
# started in the namespace is given the pid after the one written.
cat >"$work/build/fuzz/fuzz-recycler" <<STUB
#!/usr/bin/env bash
source "$work/stub.sh"
mkfifo "$work/nap" && exec 3<>"$work/nap"
until [ -s "$work/first.pid" ]; do read -t 0.05 -u 3 || true; done
first=\$(cat "$work/first.pid")
while [ -e /proc/\$first ]; do read -t 0.05 -u 3 || true; done
while [ \$SECONDS -lt 60 ]; do
  echo \$((first - 1)) >/proc/sys/kernel/ns_last_pid
  if read -r stat 2>/dev/null </proc/\$first/stat && [[ "\$stat" == "\$first (sleep) "*" \$script "* ]]; then
    echo "the sleep of fuzz/run-all was given pid \$first" >"$work/reused"
    break
  fi
done
report
STUB

cat >"$work/build/fuzz/fuzz-failing" <<STUB
#!/usr/bin/env bash
source "$work/stub.sh"
report
exit 1
STUB
chmod +x "$work/build/fuzz/"*

status=0
PATH="$work/bin:$PATH" KIV_FUZZ_BUILD_DIR="$work/build" "$source_dir/fuzz/run-all" --jobs 1 1 first recycler failing \
  >"$work/out" 2>&1 || status=$?

result() {
  sed -n "s/^$1 .*  \(clean\|FAULT\).*/\1/p" "$work/out"
}
problems=()
[ -s "$work/reused" ] ||
  problems+=("the pid of first's job was never given to the script's sleep, so this proved nothing")
[ "$(result first)" = clean ] || problems+=("first was reported as $(result first), not clean")
[ "$(result recycler)" = clean ] || problems+=("recycler was reported as $(result recycler), not clean")
[ "$(result failing)" = FAULT ] || problems+=("failing was reported as $(result failing), not as a fault")
[ $status -eq 1 ] || problems+=("fuzz/run-all ended with status $status, not 1")
if [ ${#problems[@]} -gt 0 ]; then
  printf '%s\n' "${problems[@]}"
  echo "--- what fuzz/run-all wrote:"
  cat "$work/out"
  exit 1
fi
cat "$work/reused"
echo "every target reported by its own status"
