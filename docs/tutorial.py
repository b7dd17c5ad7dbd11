#!/usr/bin/python3
"""The programs and pictures of docs/tutorial.md, which shows them in plain Markdown so that it reads the
same on a code host as in the manual: each program in a fenced block right after the link to its file of
examples/, and each picture as an image link into docs/pictures/, a copy of the picture the build takes.

Usage: docs/tutorial.py check-code                 fails unless every block is its file, byte for byte
       docs/tutorial.py check-pictures PICTURES    fails unless every picture is the build's, in PICTURES
       docs/tutorial.py update [PICTURES]          writes the files into the blocks and, given the build's
                                                   pictures, copies them into docs/pictures/
"""

import os
import re
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))
TUTORIAL = os.path.join(ROOT, "docs", "tutorial.md")
sys.path.insert(0, os.path.join(ROOT, "tests", "browser"))
import png  # noqa: E402

LINK = re.compile(r"^\[examples/([\w-]+)/main\.cpp\]\(\.\./examples/\1/main\.cpp\)$")
IMAGE = re.compile(r"!\[[^\]]*\]\(pictures/([\w-]+)\.png\)")
# Doxygen's commands, which a code host shows as they are.
DOXYGEN_ONLY = re.compile(r"(^|\s)[\\@](include|image|snippet|ref|page|section|subpage)\b|\[TOC\]|\{#[\w-]+\}")

# How far a picture may stray from the build's: a channel may differ by antialiasing's amount anywhere, and
# beyond that in a few pixels only, except in a picture that changes by itself from run to run.
CHANNEL_SLACK = 48
PIXELS_ASTRAY = 0.002
CHANGES_EVERY_RUN = {"clock": (0.05, "its hands show the time it was taken"),
                     "catch-the-stars": (0.05, "its stars fall by the time each frame took")}


def blocks(text):
    """(example, first line, last line) of every fenced block, by line index, and the faults of the text."""
    lines = text.split("\n")
    found = []
    faults = []
    i = 0
    while i < len(lines):
        if lines[i].startswith("```"):
            end = i + 1
            while end < len(lines) and not lines[end].startswith("```"):
                end += 1
            before = i - 1
            while before >= 0 and lines[before] == "":
                before -= 1
            link = LINK.match(lines[before]) if before >= 0 else None
            if lines[i] != "```cpp" or not link:
                faults.append("line %d: a block of code must be ```cpp right after the link "
                              "[examples/NAME/main.cpp](../examples/NAME/main.cpp) to its file" % (i + 1))
            else:
                found.append((link.group(1), i + 1, end))
            i = end
        elif DOXYGEN_ONLY.search(lines[i]):
            faults.append("line %d: a code host shows Doxygen's commands as they are: %s" % (i + 1, lines[i]))
        i += 1
    return lines, found, faults


def example_text(name):
    with open(os.path.join(ROOT, "examples", name, "main.cpp")) as f:
        return f.read()


def pictures(text):
    return sorted(set(IMAGE.findall(text)))


def read_tutorial():
    with open(TUTORIAL) as f:
        return f.read()


def check_code():
    lines, found, faults = blocks(read_tutorial())
    for name, first, end in found:
        shown = "\n".join(lines[first:end]) + "\n"
        if shown != example_text(name):
            faults.append("line %d: the block differs from examples/%s/main.cpp; docs/tutorial.py update "
                          "copies it" % (first, name))
    return faults


def astray(committed, built, slack):
    """The share of the pixels in which some channel differs by more than slack, or None for other sizes."""
    if (committed.width, committed.height) != (built.width, built.height):
        return None
    count = 0
    for a, b in zip(committed.rows, built.rows):
        for p, q in zip(a, b):
            if max(abs(p[0] - q[0]), abs(p[1] - q[1]), abs(p[2] - q[2])) > slack:
                count += 1
    return count / (committed.width * committed.height)


def check_pictures(built_folder):
    faults = []
    for name in pictures(read_tutorial()):
        committed_file = os.path.join(ROOT, "docs", "pictures", name + ".png")
        built_file = os.path.join(built_folder, name + ".png")
        if not os.path.exists(committed_file):
            faults.append("docs/pictures/%s.png is missing; docs/tutorial.py update %s copies it"
                          % (name, built_folder))
            continue
        with open(committed_file, "rb") as f:
            committed = png.read(f.read())
        with open(built_file, "rb") as f:
            built = png.read(f.read())
        allowed, why = CHANGES_EVERY_RUN.get(name, (PIXELS_ASTRAY, ""))
        share = astray(committed, built, CHANNEL_SLACK)
        if share is None or share > allowed:
            what = ("is %dx%d, the build's %dx%d" % (committed.width, committed.height, built.width, built.height)
                    if share is None else "differs from the build's in %.1f%% of its pixels" % (100 * share))
            faults.append("docs/pictures/%s.png %s; docs/tutorial.py update %s copies it"
                          % (name, what, built_folder))
    return faults


def update(built_folder):
    text = read_tutorial()
    lines, found, faults = blocks(text)
    for name, first, end in reversed(found):
        lines[first:end] = example_text(name).rstrip("\n").split("\n")
    with open(TUTORIAL, "w") as f:
        f.write("\n".join(lines))
    if built_folder:
        for name in pictures(text):
            shutil.copyfile(os.path.join(built_folder, name + ".png"),
                            os.path.join(ROOT, "docs", "pictures", name + ".png"))
    return faults


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "check-code" and len(sys.argv) == 2:
        faults = check_code()
    elif command == "check-pictures" and len(sys.argv) == 3:
        faults = check_pictures(sys.argv[2])
    elif command == "update" and len(sys.argv) <= 3:
        faults = update(sys.argv[2] if len(sys.argv) == 3 else None)
    else:
        sys.stderr.write(__doc__)
        return 2
    for fault in faults:
        print("docs/tutorial.md: " + fault if fault.startswith("line") else fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
