#!/usr/bin/python3
"""The manual as a reader uses it: the html that the docs target builds, opened from its files in headless
Chromium (skipped, with 77, where Chromium is missing).

Usage: manual_test.py HTML_FOLDER TEST
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.realpath(__file__))), "browser"))
import kivpage  # noqa: E402


def search(driver, words):
    """Types the words into the search box, as a reader does, and returns the results shown: (phrase,
    entry, page) for each, once they stop changing."""
    from selenium.webdriver.common.by import By

    box = driver.find_element(By.ID, "MSearchField")
    box.clear()
    box.send_keys(words)
    shown = None
    deadline = time.time() + 30
    while time.time() < deadline:
        time.sleep(0.5)
        driver.switch_to.frame("MSearchResults")
        results = []
        for result in driver.find_elements(By.CSS_SELECTOR, "div.SRResult"):
            if result.is_displayed():
                link = result.find_element(By.CSS_SELECTOR, "a.SRSymbol")
                scope = result.find_elements(By.CSS_SELECTOR, "span.SRScope")
                results.append((link.text, scope[0].text if scope else "",
                                link.get_attribute("href").rsplit("/", 1)[-1]))
        driver.switch_to.default_content()
        if results and results == shown:
            return results
        shown = results
    return shown or []


def searching_a_topic_word_finds_its_entry(html):
    kivpage.need_chromium()
    driver = kivpage.chromium()
    try:
        driver.get("file://" + os.path.join(html, "index.html"))
        # A word of a topic's phrase, anywhere in it, finds the phrase and the entry it leads to.
        for words, phrase, entry, page in (
                ("circle", "draw a circle or an oval", "GOval", "classGOval.html"),
                ("Circle", "draw a circle or an oval", "GOval", "classGOval.html"),
                ("click", "react to a click", "GMouseEvent", "classGMouseEvent.html"),
                ("read a num", "read a number", "getInteger()", None),
                ("remember", "remember things by name", "Map", "classMap.html"),
                ("wait", "wait", "pause()", None)):
            results = search(driver, words)
            found = [r for r in results if r[0] == phrase and r[1] == entry and (page is None or r[2] == page)]
            if not found:
                sys.exit("searching %r shows %r, not %r leading to %s" % (words, results, phrase, entry))
        # The result opens the entry's page, which opens with its example.
        search(driver, "circle")
        from selenium.webdriver.common.by import By
        driver.switch_to.frame("MSearchResults")
        driver.find_element(By.LINK_TEXT, "draw a circle or an oval").click()
        driver.switch_to.default_content()
        time.sleep(1)
        if not driver.current_url.endswith("/classGOval.html"):
            sys.exit("the result opened %s, not GOval's page" % driver.current_url)
        if 'src="GOval.png"' not in driver.page_source or "programMain" not in driver.page_source:
            sys.exit("GOval's page does not show its example and its picture")
    finally:
        driver.quit()


TESTS = {f.__name__: f for f in (searching_a_topic_word_finds_its_entry,)}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in TESTS:
        sys.exit(__doc__)
    TESTS[sys.argv[2]](os.path.abspath(sys.argv[1]))
