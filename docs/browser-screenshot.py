#!/usr/bin/python3
"""Makes docs/browser-gallery.png, the README's picture of the gallery in a web browser: runs build/bin/gallery
with no display and takes its page in headless Chromium, as a person would see it.

Usage: docs/browser-screenshot.py [BIN_DIR]   (BIN_DIR defaults to build/bin)
"""

import os
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "browser"))
import kivpage  # noqa: E402


def main():
    bin_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin"))
    kivpage.need_chromium()
    target = os.path.join(ROOT, "docs", "browser-gallery.png")
    with kivpage.Program(bin_dir, "gallery") as p:
        d = p.page(width=600, height=660)
        p.until(lambda: p.js("return window.kivStats.frames") >= 5, "the gallery to be drawn")
        time.sleep(0.5)
        d.save_screenshot(target)
    print("wrote " + target)


if __name__ == "__main__":
    main()
