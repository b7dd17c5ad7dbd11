#!/usr/bin/env bash
# Runs the display tests of kiv.jar under a virtual X server. Exits 77, which CTest counts as skipped,
# where there is no xvfb-run or the Java runtime has no X11 toolkit.
set -euo pipefail
java=$1 jar=$2 classpath=$3 resources=$4

if ! command -v xvfb-run > /dev/null; then
  echo "xvfb-run is not installed: the display tests are skipped"
  exit 77
fi
java_home=$("$java" -XshowSettings:properties -version 2>&1 | sed -n 's/^ *java.home = //p')
if [ ! -e "$java_home/lib/libawt_xawt.so" ]; then
  echo "this Java runtime has no X11 toolkit (a headless JRE): the display tests are skipped"
  exit 77
fi
# A test that fails runs once more (the runner prints the first failure as RETRY): a bare X server without a
# window manager moves the keyboard focus in its own time, now and then too late for a key already typed.
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$java" -Dkiv.test.jar="$jar" -Dkiv.test.resources="$resources" -Dkiv.test.retries=1 -cp "$classpath" \
  kiv.test.TestRunner kiv.test.DisplayTest
