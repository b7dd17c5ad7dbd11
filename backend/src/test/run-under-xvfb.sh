#!/usr/bin/env bash
# Runs the display tests of kiv.jar under a virtual X server with a window manager. Exits 77, which CTest
# counts as skipped, where there is no xvfb-run or window manager or the Java runtime has no X11 toolkit.
set -euo pipefail
java=$1 jar=$2 classpath=$3 resources=$4 desktop=$5

java_home=$("$java" -XshowSettings:properties -version 2>&1 | sed -n 's/^ *java.home = //p')
if [ ! -e "$java_home/lib/libawt_xawt.so" ]; then
  echo "this Java runtime has no X11 toolkit (a headless JRE): the display tests are skipped"
  exit 77
fi
# A test that fails runs once more (the runner prints the first failure as RETRY): the X server moves the
# keyboard focus in its own time, now and then too late for a key already typed.
exec "$desktop" 1280x1024 \
  "$java" -Dkiv.test.jar="$jar" -Dkiv.test.resources="$resources" -Dkiv.test.retries=1 -cp "$classpath" \
  kiv.test.TestRunner kiv.test.DisplayTest
