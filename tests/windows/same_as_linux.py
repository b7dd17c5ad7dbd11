#!/usr/bin/python3
"""The Windows build's programs under wine against the Linux build's, run the same way.

Each test runs a program of the Linux build and the same program of the Windows build under wine and holds
what a person sees to be the same: the dialogue on the plain terminal (NOCONSOLE=t), where the Windows
program ends each line it writes with a carriage return and a newline and is otherwise byte for byte the
same; the dialogue on a terminal without NOCONSOLE, where the Windows program, for which Windows' desktop is
always there, has its console in the back end, kiv.jar on Linux reached through the relay java.exe, which
shows it on the terminal, and the Linux program, with no display, has it on its own streams: the terminal
shows the same bytes, without a carriage return; the one-line errors of a missing back end and of a java
that is not kiv's; and the picture of the shapes example that kiv.jar saves.

    same_as_linux.py TEST LINUX_BIN WINDOWS_BIN RELAY_DIR WINE...

LINUX_BIN and WINDOWS_BIN are the two builds' bin folders, RELAY_DIR the folder of the relay, WINE the
command that runs a Windows program (env WINEPREFIX=... wine64). A test whose Linux build is not there is
skipped (77).
"""

import fcntl
import os
import pty
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import time

TIMEOUT = 120

# What a person types at each cue, in order, and the source text random-writer reads: a text whose every
# window has one successor, so that the text drawn from it is the same whatever the random numbers.
DIALOGUES = {
    "hello": [("What is your name? ", "Ada\n")],
    "word-ladder": [("(or nothing to quit): ", "cat\n"), ("ending word: ", "dog\n"),
                    ("(or nothing to quit): ", "code\n"), ("ending word: ", "data\n"),
                    ("(or nothing to quit): ", "\n")],
    "random-writer": [("source text: ", "source.txt\n"), ("order [1-10]: ", "11\n"),
                      ("order [1-10]: ", "2\n")],
}
SOURCE_TEXT = "abcd" * 600


class Builds:
    def __init__(self, args):
        self.linux_bin, self.windows_bin, relay, *self.wine = args
        self.relay = relay

    def linux(self, program):
        return [os.path.join(self.linux_bin, program)]

    def windows(self, program):
        return self.wine + [os.path.join(self.windows_bin, program + ".exe")]

    def environment(self, on_windows, home, **settings):
        """A person's environment without a display, in which each build finds its own java."""
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "NOCONSOLE", "PEXTRACE", "CPPFONT", "KIV_JAR", "KIV_VIEW", "JAVA_HOME")}
        env["HOME"] = home
        if on_windows:
            env["WINEPATH"] = "Z:" + self.relay
            env["WINEDEBUG"] = "-all"
        env.update(settings)
        return env


def run_with_pipes(command, env, cwd, typed):
    done = subprocess.run(command, input=typed.encode(), capture_output=True, env=env, cwd=cwd, timeout=TIMEOUT)
    return done.returncode, done.stdout, done.stderr


def lead_the_terminal():
    """In the child: the terminal becomes the controlling terminal of its session, whose leader is the
    program. Its end would hang the terminal up and so end the back end, which shares it, before its last
    words: the hang-up is ignored, which the program's children inherit."""
    signal.signal(signal.SIGHUP, signal.SIG_IGN)
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)


def run_on_terminal(command, env, cwd, answers):
    """Runs the command with a new pseudo-terminal as its controlling terminal, with echo and output
    processing off, types each answer once its cue has shown, and returns the status and the transcript,
    which goes on until every process that holds the terminal has let it go."""
    master, slave = pty.openpty()
    modes = termios.tcgetattr(slave)
    modes[1] &= ~termios.OPOST
    modes[3] &= ~termios.ECHO
    termios.tcsetattr(slave, termios.TCSANOW, modes)
    process = subprocess.Popen(command, stdin=slave, stdout=slave, stderr=subprocess.PIPE, env=env, cwd=cwd,
                               start_new_session=True, preexec_fn=lead_the_terminal)
    os.close(slave)
    transcript = b""
    seen = 0
    pending = list(answers)
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        ready, _, _ = select.select([master], [], [], 0.2)
        if ready:
            try:
                chunk = os.read(master, 65536)
            except OSError:  # every holder of the terminal has let it go
                break
            if not chunk:
                break
            transcript += chunk
        while pending and transcript.find(pending[0][0].encode(), seen) >= 0:
            seen = transcript.find(pending[0][0].encode(), seen) + len(pending[0][0])
            os.write(master, pending.pop(0)[1].encode())
    else:
        process.kill()
    os.close(master)
    errors = process.stderr.read()
    return process.wait(timeout=TIMEOUT), transcript, errors


def complain(message):
    print(message)
    sys.exit(1)


def expect_same(what, linux, windows):
    if linux == windows:
        return
    if isinstance(linux, bytes) and isinstance(windows, bytes):
        at = next((i for i in range(min(len(linux), len(windows))) if linux[i] != windows[i]), min(len(linux), len(windows)))
        complain(f"{what} differ from byte {at} on (Linux {len(linux)} bytes, Windows {len(windows)}):\n"
                 f"  Linux:   {linux[max(0, at - 40):at + 80]!r}\n  Windows: {windows[max(0, at - 40):at + 80]!r}")
    complain(f"{what} differ:\n  Linux:   {linux!r}\n  Windows: {windows!r}")


def with_windows_line_ends(text):
    return text.replace(b"\n", b"\r\n")


def each_dialogue(builds, work, run, **settings):
    """Runs each dialogue with both builds, each program from its own folder (random-writer from the one
    that holds its source text), and hands on, for each program, the Linux run and the Windows run, once
    the Linux one is known to have gone well: (status, what was shown, standard error) each."""
    for program, answers in DIALOGUES.items():
        results = []
        for on_windows in (False, True):
            command = builds.windows(program) if on_windows else builds.linux(program)
            cwd = work if program == "random-writer" else builds.windows_bin if on_windows else builds.linux_bin
            results.append(run(command, builds.environment(on_windows, work, **settings), cwd, answers))
        linux, windows = results
        if linux[0] != 0 or linux[2]:
            complain(f"{program} failed on Linux: {linux[0]} {linux[2]!r}")
        expect_same(f"{program}'s exit statuses", linux[0], windows[0])
        expect_same(f"{program}'s standard errors", linux[2], windows[2])
        yield program, linux[1], windows[1]


def dialogues_without_a_console(builds, work):
    typing = lambda command, env, cwd, answers: run_with_pipes(command, env, cwd, "".join(a for _, a in answers))
    for program, linux_out, out in each_dialogue(builds, work, typing, NOCONSOLE="t"):
        expect_same(f"{program}'s standard outputs, Windows' line ends apart", with_windows_line_ends(linux_out), out)
        print(f"{program}: {len(out)} bytes, the Linux build's with a carriage return before each newline")


def dialogues_in_the_console_through_the_relay(builds, work):
    for program, linux_shown, shown in each_dialogue(builds, work, run_on_terminal):
        expect_same(f"{program}'s consoles", linux_shown, shown)
        print(f"{program}: the console showed the same {len(shown)} bytes")


def the_back_end_missing(builds, work):
    """No java, a KIV_JAR that names no file or a file that is no jar, and no kiv.jar anywhere: the same one
    line on standard error, with Windows' line end, the folders of the message being the same folders by
    their two names. The Linux program is given a display, as Windows always has one, so that both start
    their back end at once (a display on another machine is taken on trust)."""
    lonely = os.path.join(work, "lonely")
    os.makedirs(lonely)
    shutil.copy(os.path.join(builds.linux_bin, "hello"), lonely)
    shutil.copy(os.path.join(builds.windows_bin, "hello.exe"), lonely)
    no_java = os.path.join(work, "no-java")
    os.makedirs(no_java)
    no_jar = os.path.join(work, "notes.jar")
    with open(no_jar, "w") as notes:
        notes.write("Notes for the lab, saved under the wrong name\n")
    cases = {
        "no java": ({"PATH": no_java}, None),
        "a KIV_JAR that names no file": ({"KIV_JAR": os.path.join(work, "missing.jar")}, None),
        "a KIV_JAR that names a file that is no jar": ({"KIV_JAR": no_jar}, None),
        "no kiv.jar anywhere": ({}, lonely),
    }
    for case, (settings, folder) in cases.items():
        results = []
        for on_windows in (False, True):
            env = builds.environment(on_windows, work, **settings)
            if not on_windows:
                env["DISPLAY"] = "elsewhere:0"
            if on_windows and "PATH" in settings:
                # Wine's own search path, which has no java.exe, without the relay's folder.
                del env["WINEPATH"]
                env["PATH"] = os.environ["PATH"]
            if on_windows:
                command = builds.wine + [os.path.join(folder or builds.windows_bin, "hello.exe")]
            else:
                command = [os.path.join(folder or builds.linux_bin, "hello")]
            results.append(run_with_pipes(command, env, work, ""))
        (linux_status, linux_out, linux_err), (status, out, err) = results
        if linux_status != 1 or not linux_err.startswith(b"Error: ") or linux_err.count(b"\n") != 1:
            complain(f"{case}: the Linux build did not end with one error line: {linux_status} {linux_err!r}")
        expect_same(f"{case}: the exit statuses", linux_status, status)
        expect_same(f"{case}: the standard outputs", linux_out, out)
        expect_same(f"{case}: the errors", with_windows_line_ends(linux_err), err.replace(b"Z:/", b"/"))
        print(f"{case}: {err!r}")


def a_java_that_is_not_kivs(builds, work):
    """A java that writes something else where kiv.jar says that it is ready, as another program named java
    would: the same one line on standard error, which names the java each build started (the one on Linux's
    PATH, and under wine the relay, which runs it), and the same status."""
    other = os.path.join(work, "other")
    os.makedirs(other)
    java = os.path.join(other, "java")
    with open(java, "w") as script:
        script.write("#!/bin/sh\necho 'Hello from another program'\nexec cat >/dev/null\n")
    os.chmod(java, 0o755)
    jar = os.path.join(work, "kiv.jar")
    with open(jar, "wb") as placeholder:
        placeholder.write(b"PK\3\4 a placeholder for kiv.jar, which this java never reads")
    results = []
    for on_windows in (False, True):
        if on_windows:
            env = builds.environment(True, work, KIV_JAR=jar, KIV_RELAY_JAVA=java)
        else:
            env = builds.environment(False, work, KIV_JAR=jar, PATH=other + ":" + os.environ["PATH"],
                                     DISPLAY="elsewhere:0")
        command = builds.windows("hello") if on_windows else builds.linux("hello")
        results.append(run_with_pipes(command, env, work, ""))
    (linux_status, linux_out, linux_err), (status, out, err) = results
    if linux_status != 1 or b"Hello from another program" not in linux_err or linux_err.count(b"\n") != 1:
        complain(f"the Linux build did not end with one error line: {linux_status} {linux_err!r}")
    # The program names the java it found as the folder on PATH and java.exe, joined by a backslash.
    relay_java = (builds.relay + "\\java.exe").encode()
    expect_same("the exit statuses", linux_status, status)
    expect_same("the standard outputs", linux_out, out)
    expect_same("the errors, each with its own java", with_windows_line_ends(linux_err.replace(java.encode(), b"JAVA")),
                err.replace(b"Z:/", b"/").replace(relay_java, b"JAVA"))
    print(f"{err!r}")


def pictures_in(folder, expected, seconds):
    """The pictures in the folder, once the names expected are all there: a program does not wait for its
    back end, which may still be saving when the program has ended (on Linux the back end holds the
    program's standard error open until it is done, which wine's relay does not)."""
    deadline = time.monotonic() + seconds
    while True:
        names = sorted(name for name in os.listdir(folder) if not name.startswith("."))
        if set(expected) <= set(names) or time.monotonic() > deadline:
            return {name: open(os.path.join(folder, name), "rb").read() for name in names}
        time.sleep(0.1)


def shapes_picture_through_the_relay(builds, work):
    pictures = []
    for on_windows in (False, True):
        folder = os.path.join(work, "windows" if on_windows else "linux")
        os.makedirs(folder)
        command = builds.windows("shapes") if on_windows else builds.linux("shapes")
        env = builds.environment(on_windows, work, KIV_PICTURES=folder, KIV_VIEW="swing")
        status, out, err = run_with_pipes(command, env, work, "")
        if status != 0 or err:
            complain(f"shapes failed {'under wine' if on_windows else 'on Linux'}: {status} {err!r}")
        pictures.append(pictures_in(folder, pictures[0] if pictures else [], 30))
    if not pictures[0]:
        complain("the Linux build saved no picture")
    expect_same("the pictures saved", sorted(pictures[0]), sorted(pictures[1]))
    for name in pictures[0]:
        if pictures[0][name] != pictures[1][name]:
            complain(f"{name} differs")
    print(f"the same pictures: {', '.join(pictures[0])}")


TESTS = {test.__name__: test for test in (dialogues_without_a_console, dialogues_in_the_console_through_the_relay,
                                           the_back_end_missing, a_java_that_is_not_kivs,
                                           shapes_picture_through_the_relay)}


def main():
    test, *args = sys.argv[1:]
    builds = Builds(args)
    if not os.path.isfile(os.path.join(builds.linux_bin, "hello")) or not os.path.isfile(
            os.path.join(builds.linux_bin, "kiv.jar")):
        print(f"skipped: no Linux build with kiv.jar in {builds.linux_bin}")
        sys.exit(77)
    with tempfile.TemporaryDirectory(prefix="kiv-windows-") as work:
        with open(os.path.join(work, "source.txt"), "w") as source:
            source.write(SOURCE_TEXT)
        TESTS[test](builds, work)


if __name__ == "__main__":
    main()
