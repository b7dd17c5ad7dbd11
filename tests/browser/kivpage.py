"""Runs a kiv program with no display and drives its web page in headless Chromium.

The program starts with DISPLAY unset and a HOME of its own (so no settings of the person running the tests
count), and prints the page's address as one line on its standard error; `Program.page()` opens that address
in a fresh Chromium through WebDriver. Everything here uses the system's Python and Debian's chromium,
chromium-driver and python3-selenium; `need_chromium()` exits with 77, the skip code CTest is told about,
where they are missing.
"""

import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
ADDRESS = re.compile(r"open (http://127\.0\.0\.1:\d+/[A-Za-z0-9_-]+/) in a browser")
# The line the terminal shows when the program has ended and its windows stay in the page.
STAYS = re.compile(r"The program has ended; its [a-z ]+ stay in the web page at http://127\.0\.0\.1:\d+/"
                   r"[A-Za-z0-9_-]+/ until you close them there or press Ctrl\+C here \(a page nobody opens "
                   r"closes after [^)]*\)\.")


def need_chromium():
    """Exits with the skip code unless Chromium, its driver and Selenium are all here."""
    missing = [tool for tool in ("chromium", "chromedriver") if shutil.which(tool) is None]
    try:
        import selenium  # noqa: F401
    except ImportError:
        missing.append("python3-selenium")
    if missing:
        print("skipped: needs " + ", ".join(missing))
        sys.exit(SKIP)


def chromium(width=1200, height=900):
    """A fresh headless Chromium, driven through WebDriver, whose window is that large."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--force-device-scale-factor=1", "--hide-scrollbars", "--window-size=%d,%d" % (width, height)):
        options.add_argument(flag)
    options.add_argument("--user-data-dir=" + tempfile.mkdtemp(prefix="kiv-chromium-"))
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


class Program:
    """A program from the build's bin folder, run as a student would run it, without a display: with its
    standard streams pipes, or, with terminal=True, all three a terminal of its own, whose lines (standard
    output's and standard error's together) errors() then gives."""

    def __init__(self, bin_dir, name, env=None, args=(), terminal=False):
        self.home = tempfile.mkdtemp(prefix="kiv-browser-home-")
        environment = {k: v for k, v in os.environ.items()
                       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "NOCONSOLE", "PEXTRACE", "KIV_VIEW", "KIV_PICTURES")}
        environment["HOME"] = self.home
        environment.update(env or {})
        self.err_lines = []
        self.out = []
        self._address = threading.Event()
        self.address = None
        command = [os.path.join(bin_dir, name), *args]
        if terminal:
            master, slave = pty.openpty()
            self.process = subprocess.Popen(command, cwd=bin_dir, env=environment, stdin=slave, stdout=slave,
                                            stderr=slave, start_new_session=True)
            os.close(slave)
            threading.Thread(target=self._read_terminal, args=(master,), daemon=True).start()
        else:
            self.process = subprocess.Popen(command, cwd=bin_dir, env=environment, stdin=subprocess.PIPE,
                                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
            threading.Thread(target=self._read_errors, daemon=True).start()
            threading.Thread(target=self._read_output, daemon=True).start()
        self.driver = None
        self.browsers = []

    def _error_line(self, text):
        self.err_lines.append(text)
        found = ADDRESS.search(text)
        if found and self.address is None:
            self.address = found.group(1)
            self._address.set()

    def _read_errors(self):
        for raw in self.process.stderr:
            self._error_line(raw.decode("utf-8", "replace"))

    def _read_terminal(self, master):
        """The terminal's lines, as they come, with the terminal's carriage returns taken out."""
        pending = b""
        while True:
            try:
                data = os.read(master, 4096)
            except OSError:  # every process has let go of the terminal
                data = b""
            if not data:
                break
            pending += data.replace(b"\r\n", b"\n")
            *lines, pending = pending.split(b"\n")
            for line in lines:
                self._error_line(line.decode("utf-8", "replace") + "\n")
        os.close(master)

    def _read_output(self):
        for raw in self.process.stdout:
            self.out.append(raw.decode("utf-8", "replace"))

    def errors(self):
        return "".join(self.err_lines)

    def wait_for_address(self, seconds=60):
        if not self._address.wait(seconds):
            raise AssertionError("no address on standard error: " + self.errors())
        return self.address

    def page(self, width=1200, height=900):
        """Opens the page in a fresh headless Chromium and waits until it is connected."""
        self.driver = self.browser(width, height)
        self.driver.get(self.wait_for_address())
        self.until(lambda: self.js("return document.getElementById('status').textContent") != "Connecting…",
                   "the page to connect")
        return self.driver

    def browser(self, width=1200, height=900):
        """A fresh headless Chromium, with a profile of its own, closed with the program."""
        driver = chromium(width, height)
        self.browsers.append(driver)
        return driver

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def until(self, condition, what, seconds=60):
        """Waits until the condition holds; fails the test, saying what was awaited (a text, or a function that
        tells it as things stand then), when it does not."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            try:
                value = condition()
                if value:
                    return value
            except Exception:  # the page may be between states
                pass
            time.sleep(0.05)
        if callable(what):
            what = what()
        raise AssertionError("timed out waiting for " + what + "; standard error: " + self.errors())

    def exit_status(self, seconds=60):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end; standard error: " + self.errors())

    def close(self):
        for driver in self.browsers:
            try:
                driver.quit()
            except Exception:
                pass
        if self.process.poll() is None:
            os.killpg(self.process.pid, 9)
            self.process.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def news_stream(program):
    """A connection to the program's stream of news, as one more page in the browser of program.page() (whose
    cookie it sends), once the server has greeted it."""
    import socket
    import urllib.parse

    address = urllib.parse.urlsplit(program.address)
    cookies = "; ".join("%s=%s" % (c["name"], c["value"]) for c in program.driver.get_cookies())
    s = socket.create_connection((address.hostname, address.port), timeout=30)
    s.sendall(("GET %sevents HTTP/1.1\r\nHost: %s\r\nCookie: %s\r\n\r\n"
               % (address.path, address.netloc, cookies)).encode("ascii"))
    received = b""
    while b'"kind":"hello"' not in received:
        more = s.recv(4096)
        if not more:
            raise AssertionError("the stream of news ended before its greeting: %r" % received)
        received += more
    return s


def children(pid):
    """The process ids of a process's children."""
    with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
        return [int(child) for child in f.read().split()]


def complaints(text):
    """The lines of a standard error that are kiv.jar's complaints."""
    return [line for line in text.splitlines() if line.startswith("kiv.jar: ")]


LOGGING_JAVA = os.path.join(os.path.dirname(os.path.realpath(__file__)), "logging-java")


def logging_env(log_path):
    """The environment that puts the logging java first on PATH, writing to log_path."""
    return {"PATH": LOGGING_JAVA + os.pathsep + os.environ.get("PATH", ""), "KIV_REPLY_LOG": log_path}


def logged_lines(log_path):
    """The lines kiv.jar wrote to the program, without their times."""
    try:
        with open(log_path, encoding="latin-1") as f:
            return [line.split(" ", 1)[1].rstrip("\n") for line in f if " " in line]
    except FileNotFoundError:
        return []


EVENT = re.compile(r'^event:(\w+)\("([^"]*)", (\d+), (-?\d+), (.*)\)$')


def events(log_path, *names):
    """The events of the given names the program was given, as (name, modifiers, the other arguments)."""
    found = []
    for line in logged_lines(log_path):
        m = EVENT.match(line)
        if m and m.group(1) in names:
            found.append((m.group(1), int(m.group(4)), m.group(5)))
    return found
