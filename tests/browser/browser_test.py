#!/usr/bin/python3
"""The real programs and kiv.jar with no display, their web page driven in headless Chromium.

Usage: browser_test.py BIN_DIR TEST_NAME, one CTest test per name; exits 77 (skipped) where Chromium, its
driver or Selenium is missing, and where a test needs a virtual X server that is not there. The events a
program was given are read from what the logging java (logging-java/java) passed on to it.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
import kivpage  # noqa: E402
import png  # noqa: E402

HERE = os.path.dirname(os.path.realpath(__file__))
GALLERY_CANVAS = (520, 320)
# The gallery's runner moves along the bottom of its canvas from this row down; pictures taken at different
# moments are compared above it.
GALLERY_LANE_TOP = 240
# A picture matches another when at most this share of its pixels differ by more than a little in a channel.
MOST_PIXELS_OFF = 0.005


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def by_css(driver, selector):
    from selenium.webdriver.common.by import By
    return driver.find_element(By.CSS_SELECTOR, selector)


def canvas_origin(p):
    """The canvas's top left in the page, in CSS pixels."""
    r = p.js("const r = document.querySelector('section.graphics canvas').getBoundingClientRect();"
             "return [r.left, r.top];")
    return int(r[0]), int(r[1])


def wait_for_frames(p, n=3):
    p.until(lambda: p.js("return window.kivStats.frames") >= n, "the canvas to be drawn")


# ---- The word-ladder dialogue, in the page's console


def word_ladder_dialogue_is_typed_into_the_page(bin_dir):
    with kivpage.Program(bin_dir, "word-ladder", env={"KIV_VIEW": "browser"}) as p:
        d = p.page()
        line = by_css(d, "#line")
        output = lambda: by_css(d, "#output").text

        def answer(word):
            p.until(lambda: line.is_enabled(), "the console to wait for a line")
            line.send_keys(word + "\n")

        p.until(lambda: "Enter the starting word" in output(), "the first prompt")
        answer("cat")
        answer("dog")
        p.until(lambda: "Ladder found: cat -> cot -> dot -> dog" in output(), "the ladder")
        saved = p.js("return fetch('output').then(r => r.text())")
        check("Ladder found: cat -> cot -> dot -> dog" in saved, "Save Output holds the dialogue: " + saved)
        check("cat\n" in saved and "dog\n" in saved, "and the typed words: " + saved)
        answer("")
        p.until(lambda: "Goodbye!" in output(), "the goodbye")
        check(p.exit_status() == 0, "word-ladder ends with status 0")
        p.until(lambda: by_css(d, "#status").text == "The program has ended.", "the page to say the program ended")
        check(not line.is_enabled(), "no more lines can be typed")
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


# ---- The gallery's pixels against its Swing window


def swing_screenshot(bin_dir, folder):
    """The gallery's canvas as its Swing window shows it under a virtual X server, as a picture."""
    if shutil.which("xvfb-run") is None:
        print("skipped: needs xvfb-run for the Swing screenshot")
        sys.exit(kivpage.SKIP)
    shot = os.path.join(folder, "swing.png")
    script = ('cd "$1" && ./gallery & gallery=$!; java "$2" "$3" %d %d; status=$?; '
              'wait $gallery; exit $status') % GALLERY_CANVAS
    env = {k: v for k, v in os.environ.items() if k not in ("NOCONSOLE", "PEXTRACE", "KIV_VIEW", "KIV_PICTURES")}
    env["HOME"] = folder
    result = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", "/bin/sh", "-c", script, "shot",
                             bin_dir, os.path.join(HERE, "SwingShot.java"), shot],
                            env=env, capture_output=True, text=True, timeout=240)
    if result.returncode == kivpage.SKIP:
        print("skipped: " + result.stdout)
        sys.exit(kivpage.SKIP)
    check(result.returncode == 0 and os.path.exists(shot), "the Swing screenshot: " + result.stdout + result.stderr)
    return png.read(open(shot, "rb").read())


def above_the_lane(picture):
    return picture.crop(0, 0, GALLERY_CANVAS[0], GALLERY_LANE_TOP)


def check_matches(picture, swing, what):
    off, largest = png.difference(above_the_lane(picture), above_the_lane(swing))
    print("%s: %.4f%% of the pixels differ, by %d at most" % (what, 100 * off, largest))
    check(off <= MOST_PIXELS_OFF, "%s differs from the Swing window in %.2f%% of its pixels" % (what, 100 * off))


def gallery_page_shows_the_pixels_of_the_swing_window(bin_dir):
    folder = tempfile.mkdtemp(prefix="kiv-gallery-")
    swing = swing_screenshot(bin_dir, folder)
    with kivpage.Program(bin_dir, "gallery") as p:
        d = p.page()
        wait_for_frames(p)
        picture = png.read(by_css(d, "section.graphics canvas").screenshot_as_png)
        check((picture.width, picture.height) == GALLERY_CANVAS, "the canvas's size: %dx%d" % (picture.width,
                                                                                             picture.height))
        check_matches(picture, swing, "the page's canvas")
        saved = png.read(bytes(p.js(
            "return fetch('picture?w=' + encodeURIComponent(document.querySelector('section.graphics').dataset.id))"
            ".then(r => r.arrayBuffer()).then(b => Array.from(new Uint8Array(b)))")))
        check_matches(saved, swing, "Save Picture in the page")
    shutil.rmtree(folder, ignore_errors=True)


def gallery_picture_saved_with_no_display_matches_the_swing_window(bin_dir):
    folder = tempfile.mkdtemp(prefix="kiv-gallery-")
    swing = swing_screenshot(bin_dir, folder)
    pictures = os.path.join(folder, "pictures")
    with kivpage.Program(bin_dir, "gallery", env={"KIV_PICTURES": pictures}) as p:
        p.page()
        wait_for_frames(p)
        # The program ends without deleting anything, as a program that is stopped does; kiv.jar then saves
        # what the window shows.
        os.kill(p.process.pid, signal.SIGKILL)
        saved = os.path.join(pictures, "Gallery.png")
        p.until(lambda: os.path.exists(saved), "the picture " + saved)
        p.until(lambda: "The program has ended." in p.js("return document.getElementById('status').textContent"),
                "the page to say the program ended")
        check_matches(png.read(open(saved, "rb").read()), swing, "the saved picture")
    shutil.rmtree(folder, ignore_errors=True)


def a_picture_the_program_saves_with_no_display_is_what_the_page_shows(bin_dir):
    folder = tempfile.mkdtemp(prefix="kiv-own-picture-")
    saved = os.path.join(folder, "own.png")
    with kivpage.Program(bin_dir, "test-saves_picture", env={"KIV_TEST_PICTURE": saved}) as p:
        d = p.page()
        p.until(lambda: "saved\n" in p.errors(), "the program to save its picture")
        wait_for_frames(p, 1)
        shown = png.read(by_css(d, "section.graphics canvas").screenshot_as_png)
        picture = png.read(open(saved, "rb").read())
        check((picture.width, picture.height) == (300, 200), "the picture's size: %dx%d" % (picture.width,
                                                                                          picture.height))
        off, largest = png.difference(picture, shown)
        print("the saved picture: %.4f%% of the pixels differ from the page's, by %d at most" % (100 * off, largest))
        check(off <= MOST_PIXELS_OFF, "the saved picture differs from the page in %.2f%% of its pixels" % (100 * off))
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())
    shutil.rmtree(folder, ignore_errors=True)


def a_pictures_pixels_set_by_the_program_show_in_the_page_and_save_as_they_show(bin_dir):
    folder = tempfile.mkdtemp(prefix="kiv-pixels-")
    saved = os.path.join(folder, "pixels.png")
    with kivpage.Program(bin_dir, "test-sets_pixels", env={"KIV_TEST_PICTURE": saved}) as p:
        d = p.page()
        p.until(lambda: "saved\n" in p.errors(), "the program to save its picture")
        wait_for_frames(p, 1)
        shown = png.read(by_css(d, "section.graphics canvas").screenshot_as_png).crop(100, 60, 64, 32)
        picture = png.read(open(saved, "rb").read())
        check((picture.width, picture.height) == (64, 32), "the saved picture's size: %dx%d" % (picture.width,
                                                                                              picture.height))
        wrong = [(x, y) for y in range(32) for x in range(64)
                 for expected in [(x * 4, y * 8, 200)]
                 if tuple(shown.pixel(x, y)[:3]) != expected or tuple(picture.pixel(x, y)[:3]) != expected]
        check(wrong == [], "pixels unlike the ones set, in the page or the saved picture: %s" % wrong[:5])
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())
    shutil.rmtree(folder, ignore_errors=True)


# ---- What a person does in the page reaches the program as the events of a Swing window


def mouse_reaches_the_program_as_swing_events(bin_dir):
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.mouse_button import MouseButton
    from selenium.webdriver.common.keys import Keys

    log = tempfile.mktemp(prefix="kiv-replies-")
    with kivpage.Program(bin_dir, "bounce", env=kivpage.logging_env(log)) as p:
        d = p.page()
        wait_for_frames(p)
        left, top = canvas_origin(p)

        def act(steps):
            a = ActionBuilder(d, duration=0)
            steps(a)
            a.perform()

        names = ("mouseMoved", "mouseDragged", "mousePressed", "mouseReleased", "mouseClicked")

        # A busy browser hands a page only the last of the moves it could not deliver in one frame, as a busy
        # Swing queue does a program, so of moves or drags in a row only the last one must arrive.
        def last_of_each_run(events):
            moves = ("mouseMoved", "mouseDragged")
            return [e for e, after in zip(events, events[1:] + [None])
                    if not (e[0] in moves and after is not None and after[0] == e[0])]

        seen = lambda: last_of_each_run(kivpage.events(log, *names))

        # A move, then a click on empty space at (10, 280).
        act(lambda a: a.pointer_action.move_to_location(left + 12, top + 270))
        act(lambda a: a.pointer_action.move_to_location(left + 10, top + 280).pointer_down().pointer_up())
        # A press, release or click names its own button, as on a Swing canvas.
        clicks = [("mouseMoved", 0, "12, 270"), ("mouseMoved", 0, "10, 280"), ("mousePressed", 1024, "10, 280"),
                  ("mouseReleased", 1024, "10, 280"), ("mouseClicked", 1024, "10, 280")]
        p.until(lambda: seen() == last_of_each_run(clicks), lambda: "a move and a click: %s" % seen())

        # A drag from (30, 40) to (60, 75): drags carry the button held, and a drag is no click.
        act(lambda a: a.pointer_action.move_to_location(left + 30, top + 40).pointer_down()
            .move_to_location(left + 45, top + 50).move_to_location(left + 60, top + 75).pointer_up())
        drag = [("mouseMoved", 0, "30, 40"), ("mousePressed", 1024, "30, 40"), ("mouseDragged", 1024, "45, 50"),
                ("mouseDragged", 1024, "60, 75"), ("mouseReleased", 1024, "60, 75")]
        p.until(lambda: seen() == last_of_each_run(clicks + drag),
                lambda: "a drag: %s" % seen()[len(last_of_each_run(clicks)):])

        # The right button, and the left one with Shift held, which its release and click report too.
        act(lambda a: a.pointer_action.move_to_location(left + 5, top + 6).pointer_down(MouseButton.RIGHT)
            .pointer_up(MouseButton.RIGHT))
        act(lambda a: a.key_action.key_down(Keys.SHIFT))
        act(lambda a: a.pointer_action.pointer_down().pointer_up())
        act(lambda a: a.key_action.key_up(Keys.SHIFT))
        buttons = [("mouseMoved", 0, "5, 6"), ("mousePressed", 4096, "5, 6"), ("mouseReleased", 4096, "5, 6"),
                   ("mouseClicked", 4096, "5, 6"), ("mousePressed", 1088, "5, 6"), ("mouseReleased", 1088, "5, 6"),
                   ("mouseClicked", 1088, "5, 6")]
        p.until(lambda: seen() == last_of_each_run(clicks + drag + buttons),
                lambda: "other buttons: %s" % seen()[len(last_of_each_run(clicks + drag)):])
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


def frames_show_whole_in_the_page_at_their_rate_and_clicks_still_arrive(bin_dir):
    with kivpage.Program(bin_dir, "test-frames") as p:
        d = p.page()
        wait_for_frames(p, 5)
        canvas = by_css(d, "section.graphics canvas")

        def left_edge(picture, y, wanted):
            for x in range(picture.width):
                r, g, b = picture.pixel(x, y)[:3]
                if wanted(r, g, b):
                    return x
            return None

        # Whatever moment a picture of the page catches, the two bars stand one above the other.
        for _ in range(40):
            picture = png.read(canvas.screenshot_as_png)
            red = left_edge(picture, 65, lambda r, g, b: r > 200 and g < 80 and b < 80)
            blue = left_edge(picture, 135, lambda r, g, b: b > 200 and r < 80 and g < 80)
            check(red is not None and red == blue, "the bars of one frame: red at %s, blue at %s" % (red, blue))
        # A click between frames reaches the program, which takes it without waiting.
        canvas.click()
        p.until(lambda: "click 200 100\n" in p.errors(), "the click to reach the frame loop")
        # Never faster than the 50 frames a second the program asked for.
        p.until(lambda: len(re.findall(r"frames 25 took ([0-9.]+) ms", p.errors())) >= 4, "a hundred frames")
        for took in re.findall(r"frames 25 took ([0-9.]+) ms", p.errors()):
            check(float(took) >= 25 * 20 * 0.98, "25 frames of 20 ms took %s ms" % took)
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


def the_wheel_and_what_is_held_down_reach_a_program_that_asks(bin_dir):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
    from selenium.webdriver.common.keys import Keys

    with kivpage.Program(bin_dir, "test-polls_input") as p:
        d = p.page()
        wait_for_frames(p, 1)
        canvas = by_css(d, "section.graphics canvas")
        left, top = canvas_origin(p)
        seen = lambda: [line for line in p.errors().splitlines() if line.startswith(("mouse ", "wheel "))]

        def act(steps):
            a = ActionBuilder(d, duration=0)
            steps(a)
            a.perform()

        def then(line):
            p.until(lambda: seen()[-1:] == [line], lambda: "the program to see %r, not %s" % (line, seen()[-3:]))

        act(lambda a: a.pointer_action.move_to_location(left + 100, top + 80))
        then("mouse 100 80 left 0 a 0 arrow 0")
        act(lambda a: a.pointer_action.move_to_location(left + 150, top + 100))
        then("mouse 150 100 left 0 a 0 arrow 0")
        # The press also gives the canvas the keyboard.
        act(lambda a: a.pointer_action.pointer_down())
        then("mouse 150 100 left 1 a 0 arrow 0")
        act(lambda a: a.pointer_action.pointer_up())
        then("mouse 150 100 left 0 a 0 arrow 0")
        ActionChains(d).key_down("a").perform()
        then("mouse 150 100 left 0 a 1 arrow 0")
        ActionChains(d).key_down(Keys.ARROW_LEFT).perform()
        then("mouse 150 100 left 0 a 1 arrow 1")
        ActionChains(d).key_up("a").key_up(Keys.ARROW_LEFT).perform()
        then("mouse 150 100 left 0 a 0 arrow 0")
        # A browser scrolls 100 pixels for a notch of the wheel: two notches towards the person, one away.
        ActionChains(d).scroll_from_origin(ScrollOrigin.from_element(canvas), 0, 200).perform()
        p.until(lambda: "wheel 2" in seen(), lambda: "two notches of the wheel: %s" % seen()[-3:])
        ActionChains(d).scroll_from_origin(ScrollOrigin.from_element(canvas), 0, -100).perform()
        p.until(lambda: "wheel -1" in seen(), lambda: "one notch back: %s" % seen()[-3:])
        # A key held while the canvas loses the keyboard counts as let go.
        ActionChains(d).key_down("a").perform()
        then("mouse 150 100 left 0 a 1 arrow 0")
        d.execute_script("document.querySelector('section.graphics canvas').blur()")
        then("mouse 150 100 left 0 a 0 arrow 0")
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


def keys_and_every_interactor_reach_the_program_as_swing_events(bin_dir):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select

    log = tempfile.mktemp(prefix="kiv-replies-")
    with kivpage.Program(bin_dir, "gallery", env=kivpage.logging_env(log)) as p:
        d = p.page()
        wait_for_frames(p)
        canvas = by_css(d, "section.graphics canvas")
        canvas.click()
        keys = lambda: kivpage.events(log, "keyPressed", "keyReleased", "keyTyped")

        # Key events carry the modifiers held, the character typed and Swing's key code.
        ActionChains(d).send_keys("a").perform()
        typed_a = [("keyPressed", 0, "97, 65"), ("keyTyped", 0, "97, 0"), ("keyReleased", 0, "97, 65")]
        p.until(lambda: keys() == typed_a, lambda: "the key a: %s" % keys())
        ActionChains(d).key_down(Keys.SHIFT).send_keys("b").key_up(Keys.SHIFT).perform()
        ActionChains(d).send_keys(Keys.ARROW_LEFT, Keys.ENTER, "7").perform()
        more = [("keyPressed", 64, "0, 16"), ("keyPressed", 64, "66, 66"), ("keyTyped", 64, "66, 0"),
                ("keyReleased", 64, "66, 66"), ("keyReleased", 0, "0, 16"),
                ("keyPressed", 0, "0, 37"), ("keyReleased", 0, "0, 37"),
                ("keyPressed", 0, "10, 10"), ("keyTyped", 0, "10, 0"), ("keyReleased", 0, "10, 10"),
                ("keyPressed", 0, "55, 55"), ("keyTyped", 0, "55, 0"), ("keyReleased", 0, "55, 55")]
        p.until(lambda: keys() == typed_a + more, lambda: "Shift+B, the left arrow, Enter and 7: %s" % keys()[3:])

        # Every interactor fires its action command, and the program reads what the person set.
        def action_commands():
            return re.findall(r'^event:actionPerformed\("[^"]*", "([^"]*)", \d+\)$',
                              "\n".join(kivpage.logged_lines(log)), re.M)

        def answer_to(command):
            """What the program read back first after the last action of that command (the empty answer
            to its wait for events aside)."""
            lines = kivpage.logged_lines(log)
            last = max((i for i, line in enumerate(lines) if '", "%s", ' % command in line), default=None)
            if last is None:
                return None
            return next((line for line in lines[last:] if line.startswith("result:") and line != "result:"), None)

        field = by_css(d, "section.graphics input[type=text]")
        field.clear()
        field.send_keys("Hi there\n")
        p.until(lambda: action_commands() == ["say"] and answer_to("say") == "result:Hi there",
                "the text field's action and text")

        Select(by_css(d, "section.graphics select")).select_by_visible_text("Monospaced-italic-16")
        p.until(lambda: answer_to("font") == "result:Monospaced-italic-16", "the chooser's action and item")

        by_css(d, "section.graphics button.control").click()
        p.until(lambda: action_commands()[-1:] == ["shuffle"], "the button's action")

        by_css(d, "section.graphics label.control input").click()
        p.until(lambda: answer_to("run") == "result:false", "the check box's action and state")

        slider = by_css(d, "section.graphics input[type=range]")
        slider.send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        p.until(lambda: action_commands().count("speed") == 3 and answer_to("speed") == "result:7",
                "the slider's three steps to 7")
        check(action_commands() == ["say", "font", "shuffle", "run", "speed", "speed", "speed"],
              "each act fired one action: %s" % action_commands())
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


def closing_the_last_window_ends_the_program_with_status_zero(bin_dir):
    log = tempfile.mktemp(prefix="kiv-replies-")
    with kivpage.Program(bin_dir, "gallery", env=kivpage.logging_env(log)) as p:
        d = p.page()
        wait_for_frames(p)
        by_css(d, "section.graphics .close").click()
        check(p.exit_status() == 0, "the gallery ends with status 0")
        lines = kivpage.logged_lines(log)
        closed = [line for line in lines if line.startswith("event:windowClosed(")]
        check(len(closed) == 1, "one windowClosed: %s" % closed)
        check("event:lastWindowClosed" in lines, "and lastWindowClosed: %s" % lines[-5:])
        p.until(lambda: by_css(d, "#status").text == "The program has ended.", "the page to say the program ended")
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


def the_page_shows_a_control_as_the_program_sets_it(bin_dir):
    from selenium.webdriver.common.by import By

    log = tempfile.mktemp(prefix="kiv-replies-")
    with kivpage.Program(bin_dir, "colour-mixer", env=kivpage.logging_env(log)) as p:
        d = p.page()
        wait_for_frames(p, 1)

        def sliders():
            return [int(e.get_attribute("value"))
                    for e in d.find_elements(By.CSS_SELECTOR, "section.graphics input[type=range]")]

        p.until(lambda: sliders() == [255, 160, 0], lambda: "the sliders as the program made them: %s" % sliders())

        # "Random" sets each slider, and the program then reads the three values back to mix its colour.
        def read_back():
            lines = kivpage.logged_lines(log)
            click = max(i for i, line in enumerate(lines) if line.startswith("event:actionPerformed("))
            return [int(line[7:]) for line in lines[click:] if re.fullmatch(r"result:\d+", line)][:3]

        by_css(d, "section.graphics button.control").click()
        p.until(lambda: len(read_back()) == 3 and sliders() == read_back(),
                lambda: "the sliders %s to show what the program set: %s" % (sliders(), read_back()))
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


def every_kind_of_control_shows_what_the_program_sets_it_to(bin_dir):
    from selenium.webdriver.support.ui import Select

    with kivpage.Program(bin_dir, "test-sets_controls") as p:
        d = p.page()
        wait_for_frames(p, 1)

        def shown():
            return (int(by_css(d, "section.graphics input[type=range]").get_attribute("value")),
                    by_css(d, "section.graphics label.control input").is_selected(),
                    by_css(d, "section.graphics input[type=text]").get_attribute("value"),
                    Select(by_css(d, "section.graphics select")).first_selected_option.text)

        p.until(lambda: shown() == (10, False, "", "one"), lambda: "the controls as made: %s" % (shown(),))
        # Each click on Set makes the program call setValue, setSelected, setText and setSelectedItem.
        for clicks, expected in ((1, (35, True, "clicks: 1", "two")), (2, (60, False, "clicks: 2", "three")),
                                 (3, (85, True, "clicks: 3", "one"))):
            by_css(d, "section.graphics button.control").click()
            p.until(lambda: "set %d\n" % clicks in p.errors(), "the program's change number %d" % clicks)
            p.until(lambda: shown() == expected, lambda: "the page to show %s, not %s" % (expected, shown()))
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


def a_label_and_a_shape_in_a_region_show_there_in_the_page(bin_dir):
    with kivpage.Program(bin_dir, "test-region_label") as p:
        d = p.page()
        wait_for_frames(p, 1)
        label = lambda: by_css(d, "section.graphics span.control[data-kind=label]")
        p.until(lambda: label().text == "Score: 10", lambda: "the label's text as last set: " + label().text)
        check(label().value_of_css_property("color") == "rgba(255, 0, 0, 1)",
              "in its colour: " + label().value_of_css_property("color"))
        check(label().value_of_css_property("font-weight") == "700", "bold")
        check(label().value_of_css_property("font-size") == "24px", "24 pixels: " + label().value_of_css_property("font-size"))
        canvas = by_css(d, "section.graphics canvas")
        check(label().location["y"] + label().size["height"] <= canvas.location["y"], "above the canvas")
        swatch = by_css(d, "section.graphics img.control[data-kind=picture]")
        check(swatch.get_attribute("src").startswith("data:image/png;base64,"), "the rectangle as its picture")
        check(swatch.location["x"] >= canvas.location["x"] + canvas.size["width"], "right of the canvas")
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


# ---- Who the page lets in


def the_address_lets_in_one_browser_and_that_one_after_a_reload(bin_dir):
    import urllib.error
    import urllib.request

    with kivpage.Program(bin_dir, "word-ladder", env={"KIV_VIEW": "browser"}) as p:
        d = p.page()
        output = lambda: by_css(d, "#output").text
        p.until(lambda: "Enter the starting word" in output(), "the first prompt")
        # The address, as another user could read it off the first browser's command line.
        other = p.browser()
        other.get(p.address)
        refusal = by_css(other, "body").text
        check("open in another browser" in refusal, "a second browser is turned away: " + refusal)
        try:
            urllib.request.urlopen(p.address + "events", timeout=30)
            check(False, "a program with the address alone is let in")
        except urllib.error.HTTPError as refused:
            check(refused.code == 403, "a program with the address alone is refused: %d" % refused.code)
        d.refresh()
        p.until(lambda: by_css(d, "#status").text == "Running", "the first browser's page to connect again")
        p.until(lambda: "Enter the starting word" in output(), "the prompt again")
        line = by_css(d, "#line")
        for word in ("cat", "dog"):
            p.until(lambda: line.is_enabled(), "the console to wait for a line")
            line.send_keys(word + "\n")
        p.until(lambda: "Ladder found: cat -> cot -> dot -> dog" in output(), "the ladder, typed after the reload")
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


# ---- More pages than kiv.jar serves at once


def a_seventh_page_says_so_and_connects_once_another_closes(bin_dir):
    with kivpage.Program(bin_dir, "word-ladder", env={"KIV_VIEW": "browser"}) as p:
        d = p.page()
        first = d.current_window_handle
        status = lambda: by_css(d, "#status").text
        # Five more pages, as any client that has the address may open: with the first, as many as may be open.
        others = [kivpage.news_stream(p) for _ in range(5)]
        d.switch_to.new_window("tab")
        d.get(p.address)
        p.until(lambda: status().startswith("Too many pages of this program are open (6 at most)"),
                lambda: "the seventh page to say that it is one too many: " + status())
        time.sleep(3)
        check(status().startswith("Too many pages"), "it says so while the others stay: " + status())
        others.pop().close()
        p.until(lambda: status() == "Running", lambda: "the seventh page to connect: " + status())
        p.until(lambda: "Enter the starting word" in by_css(d, "#output").text, "the seventh page's console")
        d.switch_to.window(first)
        check(status() == "Running", "the first page is still connected: " + status())
        for s in others:
            s.close()
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


# ---- Windows that outlive the program, with no display


def ended_line(p):
    """The one line the terminal shows when the program has ended and its windows stay, once it has come."""
    p.until(lambda: kivpage.STAYS.search(p.errors()), "the terminal to say the windows stay")
    return kivpage.STAYS.search(p.errors()).group(0)


def shapes_page_opened_5_s_after_the_program_ended_shows_the_drawing(bin_dir):
    with kivpage.Program(bin_dir, "shapes", terminal=True) as p:
        line = ended_line(p)
        check("a page nobody opens closes after 10 minutes" in line, "the line says how long: " + line)
        time.sleep(5)
        check(p.process.poll() is None, "the program waits for its page: " + p.errors())
        d = p.page()
        wait_for_frames(p, 1)
        p.until(lambda: by_css(d, "#status").text == "The program has ended.", "the page to say the program ended")
        picture = png.read(by_css(d, "section.graphics canvas").screenshot_as_png)
        check((picture.width, picture.height) == (480, 390), "the canvas's size: %dx%d" % (picture.width,
                                                                                         picture.height))
        # Inside the red oval, the yellow round rectangle, the green triangle and the pink wall of the house.
        for (x, y), colour in (((80, 185), (255, 0, 0)), ((240, 55), (255, 255, 0)), ((80, 325), (0, 255, 0)),
                               ((380, 320), (255, 175, 175))):
            got = picture.pixel(x, y)
            check(max(abs(a - b) for a, b in zip(got, colour)) <= 8, "the pixel at %d, %d is %s, not %s"
                  % (x, y, got, colour))
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


def closing_the_window_of_a_program_that_ended_ends_it_and_its_back_end(bin_dir):
    with kivpage.Program(bin_dir, "shapes", terminal=True) as p:
        ended_line(p)
        back_end = kivpage.children(p.process.pid)
        check(len(back_end) == 1, "one back end runs: %s" % back_end)
        d = p.page()
        wait_for_frames(p, 1)
        p.until(lambda: by_css(d, "#status").text == "The program has ended.", "the page to say the program ended")
        by_css(d, "section.graphics .close").click()
        check(p.exit_status() == 0, "the program ends with status 0")
        check(not os.path.exists("/proc/%d" % back_end[0]), "the back end has ended too")
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


def page_final_frame_equals_the_picture_saved_at_the_end(bin_dir):
    from selenium.webdriver.common.action_chains import ActionChains

    folder = tempfile.mkdtemp(prefix="kiv-game-")
    with kivpage.Program(bin_dir, "test-game_over", env={"KIV_PICTURES": folder}) as p:
        d = p.page()
        wait_for_frames(p, 1)
        canvas = by_css(d, "section.graphics canvas")
        ActionChains(d).move_to_element_with_offset(canvas, 0, 0).click().perform()
        check(p.exit_status() == 0, "the game ends with status 0: " + p.errors())
        saved = png.read(open(os.path.join(folder, "Game.png"), "rb").read())
        p.until(lambda: by_css(d, "#status").text == "The program has ended.", "the page to say the program ended")
        shown = png.read(canvas.screenshot_as_png)
        off, largest = png.difference(shown, saved)
        print("the page's last frame: %.4f%% of the pixels differ from the picture, by %d at most" % (100 * off,
                                                                                                   largest))
        check(off <= MOST_PIXELS_OFF, "the page's last frame differs from the saved picture in %.2f%% of its pixels"
              % (100 * off))
        ball, start = shown.pixel(245, 155), shown.pixel(35, 35)
        check(ball[0] < 60 and ball[2] > 200 and min(start) > 200, "the ball stands where it ended: %s, %s"
              % (ball, start))
    shutil.rmtree(folder, ignore_errors=True)


def ended_or_zombie(pid):
    """Whether the process has ended (a zombie nobody has waited for yet counts)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


def ctrl_c_ends_a_program_whose_windows_stay_and_its_back_end(bin_dir):
    with kivpage.Program(bin_dir, "shapes", terminal=True) as p:
        ended_line(p)
        back_end = kivpage.children(p.process.pid)
        # Ctrl+C in a terminal interrupts the whole group of processes in the foreground.
        os.killpg(p.process.pid, signal.SIGINT)
        check(p.exit_status() == -signal.SIGINT, "the program ends as Ctrl+C ends a command")
        p.until(lambda: ended_or_zombie(back_end[0]), "the back end to end")


def a_person_answers_each_dialog_in_the_page_or_closes_it(bin_dir):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys

    with kivpage.Program(bin_dir, "test-dialogs") as p:
        d = p.page()
        answers = lambda: [line for line in p.errors().splitlines()
                           if line.split(" ")[0] in ("message", "confirm", "input", "option")]

        def asked(text):
            """The dialog the page shows, once it asks the text."""
            return p.until(lambda: by_css(d, "dialog.question[open]") if text in by_css(d, "dialog.question[open] .message").text
                           else None, "a dialog asking %r" % text)

        def click(dialog, label):
            next(b for b in dialog.find_elements(By.CSS_SELECTOR, ".buttons button") if b.text == label).click()

        def then(expected):
            p.until(lambda: answers() == expected, lambda: "the answers %s, not %s" % (expected, answers()))

        click(asked("Hello,\nthere"), "OK")
        then(["message"])
        click(asked("Are you sure?"), "Yes")
        click(asked("Are you sure?"), "No")
        asked("Are you sure?")
        ActionChains(d).send_keys(Keys.ESCAPE).perform()
        then(["message", "confirm 1", "confirm 0", "confirm 0"])
        field = asked("Who are you?").find_element(By.CSS_SELECTOR, "input")
        check(field.get_attribute("value") == "Bo", "the input's text to start with")
        field.send_keys(Keys.END, "b", Keys.ENTER)
        then(["message", "confirm 1", "confirm 0", "confirm 0", "input Bob"])
        click(asked("Who are you?"), "Cancel")
        click(asked("Your move?"), "Scissors")
        asked("Your move?").find_element(By.CSS_SELECTOR, ".close").click()
        then(["message", "confirm 1", "confirm 0", "confirm 0", "input Bob", "input ", "option Scissors", "option "])
        check(p.exit_status() == 0, "the program ends after its last dialog")
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


def a_sound_the_program_plays_plays_in_the_page_once_a_person_has_clicked_there(bin_dir):
    from selenium.webdriver.common.action_chains import ActionChains

    with kivpage.Program(bin_dir, "test-plays_sound", env={"KIV_TEST_CLICKS": "2"}) as p:
        d = p.page()
        wait_for_frames(p, 1)
        stats = lambda: (p.js("return window.kivStats.sounds"), p.js("return window.kivStats.soundsHeard"))
        # Moving the mouse over the page is not yet a click in it: Chromium lets the page play nothing, and
        # the page says why, once for both plays.
        canvas = by_css(d, "section.graphics canvas")
        ActionChains(d).move_to_element_with_offset(canvas, 10, 10).move_by_offset(5, 5).perform()
        p.until(lambda: "played 2\n" in p.errors(), "the program to play its sound twice")
        p.until(lambda: stats() == (2, 0), lambda: "both plays refused: %s" % (stats(),))
        p.until(lambda: "once you have clicked in it" in by_css(d, "#console").text, "the page's word why")
        check(by_css(d, "#console").text.count("The program plays sounds") == 1, "the page says it once")
        # After a click there, the page plays the program's sound each time.
        for played in (3, 4):
            by_css(d, "section.graphics button.control").click()
            p.until(lambda: "played %d\n" % played in p.errors(), "the program to play its sound on the click")
            p.until(lambda: stats() == (played, played - 2), lambda: "the page to play it: %s" % (stats(),))
        check(p.exit_status() == 0, "the program ends after the clicks")
        check("missing: createSound: Cannot open sound file no-such-sound.wav\n" in p.errors(),
              "the error of a sound whose file is not there: " + p.errors())
        check(kivpage.complaints(p.errors()) == [], "no complaints: " + p.errors())


# ---- The page against the table of the messages between it and kiv.jar


def page_messages_table():
    """The kinds of protocol/page-messages.tsv, by direction: news to the page, acts from it."""
    kinds = {"news": set(), "act": set()}
    with open(os.path.join(HERE, "..", "..", "protocol", "page-messages.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                direction, kind, _ = line.rstrip("\n").split("\t")
                kinds[direction].add(kind)
    return kinds


def page_handles_and_sends_the_kinds_of_the_table(bin_dir):
    table = page_messages_table()
    with kivpage.Program(bin_dir, "gallery") as p:
        p.page()
        handled = set(p.js("return Object.keys(handlers)"))
        source = p.js("return fetch('page.js').then(r => r.text())")
    # Every act goes out through send() as an object whose field t is written out: { t: 'mouse', ... }.
    sent = {m.group(2) for m in re.finditer(r"\bt:\s*(['\"])(\w+)\1", source)}
    check(handled == table["news"], "the news the page handles %s, the table's %s"
          % (sorted(handled), sorted(table["news"])))
    check(sent == table["act"], "the acts the page sends %s, the table's %s" % (sorted(sent), sorted(table["act"])))


TESTS = {f.__name__: f for f in (
    word_ladder_dialogue_is_typed_into_the_page,
    gallery_page_shows_the_pixels_of_the_swing_window,
    gallery_picture_saved_with_no_display_matches_the_swing_window,
    a_picture_the_program_saves_with_no_display_is_what_the_page_shows,
    a_pictures_pixels_set_by_the_program_show_in_the_page_and_save_as_they_show,
    mouse_reaches_the_program_as_swing_events,
    frames_show_whole_in_the_page_at_their_rate_and_clicks_still_arrive,
    the_wheel_and_what_is_held_down_reach_a_program_that_asks,
    keys_and_every_interactor_reach_the_program_as_swing_events,
    closing_the_last_window_ends_the_program_with_status_zero,
    the_page_shows_a_control_as_the_program_sets_it,
    every_kind_of_control_shows_what_the_program_sets_it_to,
    a_person_answers_each_dialog_in_the_page_or_closes_it,
    a_sound_the_program_plays_plays_in_the_page_once_a_person_has_clicked_there,
    a_label_and_a_shape_in_a_region_show_there_in_the_page,
    page_handles_and_sends_the_kinds_of_the_table,
    the_address_lets_in_one_browser_and_that_one_after_a_reload,
    a_seventh_page_says_so_and_connects_once_another_closes,
    shapes_page_opened_5_s_after_the_program_ended_shows_the_drawing,
    closing_the_window_of_a_program_that_ended_ends_it_and_its_back_end,
    page_final_frame_equals_the_picture_saved_at_the_end,
    ctrl_c_ends_a_program_whose_windows_stay_and_its_back_end,
)}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in TESTS:
        sys.exit("usage: browser_test.py BIN_DIR {" + "|".join(TESTS) + "}")
    kivpage.need_chromium()
    started = time.time()
    TESTS[sys.argv[2]](os.path.abspath(sys.argv[1]))
    print("passed in %.1f s" % (time.time() - started))
