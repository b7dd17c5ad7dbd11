#!/usr/bin/python3
"""The web page under load: frames per second in the page while bounce moves 1,000 balls, and the delay from
a click in the page to the program's event.

Usage: bench/browser_page.py [BIN_DIR] [--balls N] [--seconds S] [--clicks N] [--frame-loop]
(BIN_DIR defaults to build/bin). Runs bounce with no display, its page in headless Chromium, for S seconds
(10), counting the frames the page draws; then clicks N times (50) at random places on the canvas. With
--frame-loop the program is bench-frame-loop instead, whose frame loop moves the balls at 60 frames a
second. The delay of a click is the time from the browser's press event (which the page puts in the event
it sends, as Swing does) to the moment the event line reaches the program's input, which the logging java
stand-in of the browser tests records. Not a test: it asserts nothing, it measures.
"""

import argparse
import os
import random
import statistics
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "browser"))
import kivpage  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("bin_dir", nargs="?", default=os.path.join(ROOT, "build", "bin"))
    parser.add_argument("--balls", type=int, default=1000)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--clicks", type=int, default=50)
    parser.add_argument("--frame-loop", action="store_true")
    args = parser.parse_args()
    kivpage.need_chromium()
    from selenium.webdriver.common.actions.action_builder import ActionBuilder

    log = tempfile.mktemp(prefix="kiv-bench-replies-")
    env = kivpage.logging_env(log)
    env["BOUNCE_BALLS"] = str(args.balls)
    env.update({"BENCH_OBJECTS": str(args.balls), "BENCH_RATE": "60", "BENCH_FRAMES": "0"})
    program = "bench-frame-loop" if args.frame_loop else "bounce"
    with kivpage.Program(os.path.abspath(args.bin_dir), program, env=env) as p:
        d = p.page()
        p.until(lambda: p.js("return window.kivStats.frames") >= 10, "the first frames")
        start_frames = p.js("return window.kivStats.frames")
        start_ticks = sum(1 for line in kivpage.logged_lines(log) if line.startswith("event:timerTicked"))
        started = time.time()
        time.sleep(args.seconds)
        frames = p.js("return window.kivStats.frames") - start_frames
        ticks = sum(1 for line in kivpage.logged_lines(log) if line.startswith("event:timerTicked")) - start_ticks
        elapsed = time.time() - started

        r = p.js("const r = document.querySelector('section.graphics canvas').getBoundingClientRect();"
                 "return [r.left, r.top, r.width, r.height];")
        rng = random.Random(1)
        for _ in range(args.clicks):
            a = ActionBuilder(d, duration=0)
            a.pointer_action.move_to_location(int(r[0] + rng.uniform(5, r[2] - 5)),
                                              int(r[1] + rng.uniform(5, r[3] - 5)))
            a.pointer_action.pointer_down().pointer_up()
            a.perform()
            time.sleep(0.2)
        time.sleep(1)

        delays = []
        with open(log, encoding="latin-1") as f:
            for line in f:
                at, text = line.rstrip("\n").split(" ", 1)
                m = kivpage.EVENT.match(text)
                if m and m.group(1) == "mousePressed":
                    delays.append(float(at) - int(m.group(3)))
    os.remove(log)
    print("%s with %d balls, no display, page in headless Chromium" % (program, args.balls))
    print("frames drawn in the page: %.1f per second (%d in %.1f s)" % (frames / elapsed, frames, elapsed)
          + ("" if args.frame_loop else "; the program's ticks: %.1f per second" % (ticks / elapsed)))
    if delays:
        delays.sort()
        print("click to the program's event: median %.1f ms, 90th percentile %.1f ms, worst %.1f ms (%d clicks)"
              % (statistics.median(delays), delays[int(0.9 * (len(delays) - 1))], delays[-1], len(delays)))
    elif args.clicks > 0:
        print("no click reached the program")


if __name__ == "__main__":
    main()
