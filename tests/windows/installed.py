#!/usr/bin/python3
"""The Windows packages, made by cpack from the Windows build, installed and used as a student would.

    installed.py BUILD SOURCE RELAY_DIR WINE...

BUILD is the Windows build folder, SOURCE kiv's sources (for the toolchain file and the stand-in back end),
RELAY_DIR the folder of the relay java.exe, WINE the command that runs a Windows program. The test makes
the zip and the installer, installs the installer silently under wine into a folder of its own, holds what
it installed to what the zip holds, runs the installed word-ladder.exe from an empty folder, and builds the
starter project, copied out of the installed tree, with the cross compiler against it and runs it under
wine, its back end the scripted stand-in behind the relay.
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

TIMEOUT = 300

# What a student finds in the installation, beside the uninstaller.
EXPECTED = [
    "bin/word-ladder.exe", "bin/random-writer.exe", "bin/lexicon-build.exe",
    "include/kiv/kiv.h", "include/kiv/windows.h", "include/kiv/core/version.h",
    "lib/libkiv.a", "lib/cmake/kiv/kivConfig.cmake", "lib/pkgconfig/kiv.pc",
    "share/kiv/kiv.jar", "share/kiv/kiv.jar.args", "share/kiv/EnglishWords.dat",
    "share/kiv/starter/CMakeLists.txt", "share/kiv/starter/main.cpp",
]


def complain(message):
    print(message)
    sys.exit(1)


def run(command, timeout=TIMEOUT, **options):
    done = subprocess.run(command, capture_output=True, timeout=timeout, **options)
    return done.returncode, done.stdout.decode(errors="replace"), done.stderr.decode(errors="replace")


def files_below(folder):
    return sorted(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
                  for root, _, names in os.walk(folder) for name in names)


def main():
    build, source, relay, *wine = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="kiv-installer-") as work:
        status, out, err = run([shutil.which("cpack"), "-G", "ZIP;NSIS", "--config", os.path.join(build, "CPackConfig.cmake"),
                                "-B", os.path.join(work, "packages")])
        if status != 0:
            complain(f"cpack failed:\n{out}\n{err}")
        installer = glob.glob(os.path.join(work, "packages", "kiv-*-win64.exe"))
        archive = glob.glob(os.path.join(work, "packages", "kiv-*-win64.zip"))
        if len(installer) != 1 or len(archive) != 1:
            complain(f"expected one installer and one zip, got {os.listdir(os.path.join(work, 'packages'))}")

        # /D takes a Windows folder; wine's drive Z: is the Linux root.
        prefix = os.path.join(work, "kiv")
        env = dict(os.environ, WINEDEBUG="-all")
        status, out, err = run(wine + [installer[0], "/S", "/D=Z:" + prefix.replace("/", "\\")], env=env)
        if status != 0:
            complain(f"the silent installation failed with {status}: {err}")
        installed = files_below(prefix)
        missing = [name for name in EXPECTED if name not in installed]
        if missing or any(name.startswith("usr/") for name in installed):
            complain(f"the installation lacks {missing} or has a usr level: {installed}")
        with zipfile.ZipFile(archive[0]) as packed:
            top = os.path.basename(archive[0])[:-len(".zip")] + "/"
            zipped = sorted(name[len(top):] for name in packed.namelist() if not name.endswith("/"))
        if [name for name in installed if name != "Uninstall.exe"] != zipped:
            complain(f"the zip and the installer differ:\n  zip:       {zipped}\n  installer: {installed}")
        print(f"installed {len(installed)} files, the zip's and the uninstaller")

        # word-ladder.exe finds its dictionary from where it is installed, wherever it is started.
        empty = os.path.join(work, "empty")
        os.makedirs(empty)
        status, out, err = run(wine + [os.path.join(prefix, "bin", "word-ladder.exe")], cwd=empty,
                               env=dict(env, NOCONSOLE="t"), input=b"cold\nwarm\n\n")
        if status != 0 or "Ladder found: cold -> " not in out or not out.rstrip().endswith("Goodbye!"):
            complain(f"word-ladder did not answer a ladder: {status}\n{out}\n{err}")
        print("word-ladder: " + next(line for line in out.splitlines() if "Ladder found" in line).split(": ", 1)[1])

        # The starter, copied out, built as a student of the installed kiv would build it.
        starter = os.path.join(work, "hello")
        shutil.copytree(os.path.join(prefix, "share", "kiv", "starter"), starter)
        toolchain = os.path.join(source, "cmake", "toolchains", "x86_64-w64-mingw32.cmake")
        for step in (["cmake", "-S", starter, "-B", os.path.join(starter, "build"), "-G", "Ninja",
                      "-DCMAKE_TOOLCHAIN_FILE=" + toolchain, "-Dkiv_DIR=" + os.path.join(prefix, "lib", "cmake", "kiv")],
                     ["cmake", "--build", os.path.join(starter, "build")]):
            status, out, err = run(step)
            if status != 0:
                complain(f"{' '.join(step)} failed:\n{out}\n{err}")
        hello = os.path.join(starter, "build", "hello.exe")
        stand_in = tempfile.mkdtemp(dir=work)
        # The name typed, the greeting measured as made and again in its own font, and the window closed.
        measured = ("expect GLabel.getGLabelSize(\nreply GDimension(120, 22)\n"
                    "expect GLabel.getFontAscent(\nreply 17\nexpect GLabel.getFontDescent(\nreply 5\n")
        with open(os.path.join(stand_in, "script"), "w") as script:
            script.write("expect PEXConsole.getLine()\nreply Ada\n" + measured + measured +
                         "expect GEvent.waitForEvent(\nsend event:windowClosed(\"0x1\", 5)\nreply \n")
        # Begins as a jar does, which the program checks before it starts java.
        with open(os.path.join(stand_in, "kiv.jar"), "wb") as jar:
            jar.write(b"PK\3\4 a placeholder for kiv.jar, which the stand-in never reads")
        status, out, err = run(wine + [hello], timeout=60, cwd=starter, env=dict(
            env, WINEPATH="Z:" + relay, KIV_RELAY_JAVA=os.path.join(source, "tests", "support", "fake-backend", "java"),
            KIV_FAKE_BACKEND=stand_in, KIV_JAR=os.path.join(stand_in, "kiv.jar"), HOME=stand_in))
        commands = open(os.path.join(stand_in, "commands")).read() if os.path.exists(os.path.join(stand_in, "commands")) else ""
        errors = open(os.path.join(stand_in, "errors")).read() if os.path.exists(os.path.join(stand_in, "errors")) else ""
        if status != 0 or errors or 'PEXConsole.print("Goodbye, Ada.")' not in commands:
            complain(f"the starter did not run: {status} {err}\n{errors}\n{commands}")
        print("the starter built against the installation and greeted Ada in its console")


if __name__ == "__main__":
    main()
