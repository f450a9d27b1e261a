"""The Windows program, quillmere.exe, in a real window under wine and Xvfb, used as a person
would: a fresh wine prefix, the samples loaded, converted into a chosen folder at a chosen
bitrate, the MP3s checked with Linux tools, and the choices found in the per-user registry,
also after a restart.

Wine starts slowly (a fresh prefix takes about 15 s, each start of the program several seconds),
and every wait allows for a loaded two-core machine. What the program and wine wrote to their
standard output and error is printed after the test and kept beside the screenshots."""

import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
from xdrive import CONTROLS, CONVERSION_TIMEOUT, STEP_TIMEOUT, XSession  # noqa: E402

ARGS = None
WINE_TIMEOUT = 300
WINDOW_TIMEOUT = 180


def mp3_facts(path):
    out = subprocess.run(
        ["ffprobe", "-v", "error", "-show_entries",
         "stream=codec_name,sample_rate,bit_rate:format=duration", "-of", "json", path],
        capture_output=True, text=True, check=True, timeout=120).stdout
    facts = json.loads(out)
    stream = facts["streams"][0]
    return (stream["codec_name"], int(stream["sample_rate"]), int(stream["bit_rate"]),
            float(facts["format"]["duration"]))


def windows_path(path):
    """A Linux path as the Windows program sees it: wine's drive Z: is the Linux root."""
    return "Z:" + path.replace("/", "\\")


class WineProgram:
    """quillmere.exe with its files in a folder of its own, and a wine prefix made for the test."""

    def __init__(self, bin_dir, session):
        self.session = session
        self.root = tempfile.mkdtemp(prefix="quillmere-wine-")
        self.program_dir = os.path.join(self.root, "Quillmere program")
        shutil.copytree(bin_dir, self.program_dir)
        self.prefix = os.path.join(self.root, "wineprefix")
        self.log_file = os.path.join(self.root, "program output.log")
        # The desktop's opener only notes what it was asked to open (the maker's home page,
        # which the program opens on about one start in a hundred).
        self.tools = os.path.join(self.root, "desktop tools")
        os.makedirs(self.tools)
        opener = os.path.join(self.tools, "xdg-open")
        with open(opener, "w", encoding="utf-8") as file:
            file.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{self.root}/opened.log"\n')
        os.chmod(opener, 0o755)
        self.wine("wineboot", "--init", timeout=WINE_TIMEOUT)

    def env(self):
        return self.session.env(WINEPREFIX=self.prefix, WINEDEBUG="-all",
                                WINEDLLOVERRIDES="mscoree,mshtml=",
                                PATH=self.tools + os.pathsep + os.environ.get("PATH", ""))

    def wine(self, *command, timeout=STEP_TIMEOUT):
        with open(self.log_file, "a", encoding="utf-8") as log:
            return subprocess.run(["wine", *command] if command[0] != "wineboot" else command,
                                  env=self.env(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                  stderr=log, text=True, encoding="utf-8", errors="replace",
                                  timeout=timeout, check=True).stdout

    def start(self):
        log = open(self.log_file, "a", encoding="utf-8")
        log.write("--- start of quillmere.exe ---\n")
        log.flush()
        process = subprocess.Popen(["wine", os.path.join(self.program_dir, "quillmere.exe")],
                                   cwd=self.program_dir, env=self.env(), stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT)
        log.close()
        return process

    def registry(self):
        """The values of the program's registry key, as a dictionary."""
        try:
            out = self.wine("reg", "query", "HKCU\\Software\\Pellwick\\Quillmere")
        except subprocess.CalledProcessError:
            return {}
        values = {}
        for line in out.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) >= 2 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2] if len(parts) == 3 else ""
        return values

    def output(self):
        text = ""
        for name in ("program output.log", "opened.log"):
            path = os.path.join(self.root, name)
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as file:
                    text += file.read()
        return text

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env(), check=False, timeout=60)
        shutil.rmtree(self.root, ignore_errors=True)


class WineWindowTest(unittest.TestCase):
    def setUp(self):
        self.session = XSession()
        self.program = None
        self.process = None
        os.makedirs(ARGS.artifacts, exist_ok=True)
        try:
            self.program = WineProgram(ARGS.bin_dir, self.session)
        except BaseException:
            self.session.close()
            raise
        self.samples = sorted(glob.glob(os.path.join(self.program.program_dir, "Samples", "*.amr")))
        self.assertGreaterEqual(len(self.samples), 3)

    def tearDown(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        output = self.program.output()
        with open(os.path.join(ARGS.artifacts, "wine-program.log"), "w", encoding="utf-8") as log:
            log.write(output)
        print(f"\n==== the program's and wine's output ====\n{output or '(nothing)'}\n"
              "==== end of that output ====", file=sys.stderr, flush=True)
        self.program.close()
        self.session.close()

    def output_tail(self):
        return "\n".join(self.program.output().splitlines()[-40:])

    def wait(self, condition, timeout, what):
        def check():
            if self.process is not None and self.process.poll() is not None:
                self.fail(f"the program ended ({self.process.returncode}) while waiting for "
                          f"{what}\n{self.output_tail()}")
            return condition()
        try:
            return self.session.wait_for(check, timeout=timeout, what=what)
        except TimeoutError as error:
            self.fail(f"{error} ({timeout} s)\n{self.output_tail()}")

    def start(self):
        self.process = self.program.start()
        main = self.wait(
            lambda: [w for w in self.session.windows("Quillmere") if w[1:] == (536, 504)],
            timeout=WINDOW_TIMEOUT, what="the main window")[0][0]
        time.sleep(2.0)
        return main

    def dialogs(self, main):
        return [w[0] for w in self.session.windows("Quillmere") if w[0] != main]

    def answer_box(self, main, key, timeout=WINDOW_TIMEOUT, shot=None):
        box = self.wait(lambda: self.dialogs(main), timeout=timeout, what="a message box")[0]
        time.sleep(0.5)
        if shot:
            self.session.screenshot(box, os.path.join(ARGS.artifacts, shot))
        self.session.focus(box)
        self.session.key(key)
        self.wait(lambda: box not in self.dialogs(main), timeout=STEP_TIMEOUT,
                  what="the box to close")

    def click(self, main, control):
        self.session.click(main, *CONTROLS[control])

    def set_text(self, main, control, text):
        self.click(main, control)
        self.session.key("ctrl+a")
        self.session.type(text)

    def wait_setting(self, key, value):
        self.wait(lambda: self.program.registry().get(key) == value, timeout=STEP_TIMEOUT,
                  what=f"registry value {key}={value!r}")

    def close(self, main):
        self.session.close_window(main)
        try:
            self.assertEqual(self.process.wait(STEP_TIMEOUT), 0, self.output_tail())
        except subprocess.TimeoutExpired:
            self.fail(f"the program did not end within {STEP_TIMEOUT} s of closing its window\n"
                      f"{self.output_tail()}")

    def convert_samples(self, main, shot):
        self.click(main, "PushButton5")            # "Load Sample/Example Files"
        self.answer_box(main, "Escape")            # No: do not open the sample folder
        self.click(main, "PushButton2")            # "Start Converting"
        self.answer_box(main, "Return", timeout=CONVERSION_TIMEOUT, shot=shot)  # "Done."

    def check_outputs(self, folder, kbps):
        for sample in self.samples:
            name = os.path.splitext(os.path.basename(sample))[0] + ".mp3"
            mp3 = os.path.join(folder, name)
            self.assertTrue(os.path.isfile(mp3), f"missing {mp3}\n{self.output_tail()}")
            codec, rate, bitrate, duration = mp3_facts(mp3)
            self.assertEqual(codec, "mp3")
            self.assertIn(rate, (8000, 16000))
            self.assertEqual(bitrate, min(kbps, 64 if rate == 8000 else 160) * 1000, mp3)
            self.assertGreater(duration, 2.0)
        left = [name for name in os.listdir(folder) if name.startswith(".quillmere-")]
        self.assertEqual(left, [], "hidden files were left beside the results")

    def test_convert_in_a_window_and_remember_in_the_registry(self):
        main = self.start()
        self.session.screenshot(main, os.path.join(ARGS.artifacts, "wine-first-start.png"))
        first = self.program.registry()
        self.assertEqual(first.get("kbps"), "128 kbps", first)
        self.assertTrue(first.get("Snapshot"), f"the sample list was not recorded: {first}")

        out = os.path.join(self.program.root, "out folder")
        os.makedirs(out)
        self.set_text(main, "Text1", windows_path(out))
        self.wait_setting("Text1", windows_path(out))
        self.set_text(main, "Combo1", "64 kbps")
        self.wait_setting("kbps", "64 kbps")

        self.convert_samples(main, "wine-done.png")
        self.check_outputs(out, 64)
        self.session.screenshot(main, os.path.join(ARGS.artifacts, "wine-after-run.png"))

        self.click(main, "Option2")                # results beside the originals
        self.wait_setting("Option2", "True")
        self.assertEqual(self.program.registry().get("Option1"), "False")
        before_close = self.program.registry()
        self.close(main)

        # The restart reads the remembered choices back from the registry; a run proves them.
        main = self.start()
        self.assertEqual(self.program.registry(), before_close)
        self.convert_samples(main, None)
        self.check_outputs(os.path.join(self.program.program_dir, "Samples"), 64)
        self.close(main)


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--artifacts", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
