"""The Windows program, quillmere.exe, in a real window under wine and Xvfb, used as a person
would: a fresh wine prefix, the samples loaded, converted into a chosen folder at a chosen
bitrate, the MP3s checked with Linux tools, and the choices found in the per-user registry,
also after a restart.

Wine starts slowly (a fresh prefix takes about 15 s, each start of the program several seconds),
and every wait allows for a loaded two-core machine. What the program and wine wrote to their
standard output and error is printed after the test and kept beside the screenshots."""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
from windowtest import WindowDriving  # noqa: E402
from xdrive import STEP_TIMEOUT, XSession, make_stand_in_opener  # noqa: E402

ARGS = None
WINE_TIMEOUT = 300
WINDOW_TIMEOUT = 180


def windows_path(path):
    """A Linux path as the Windows program sees it: wine's drive Z: is the Linux root."""
    return "Z:" + path.replace("/", "\\")


class WineProgram:
    """quillmere.exe with its files in a folder of its own, and a wine prefix made for the test.
    Without `bin_dir` the program comes later (an installer puts it into the prefix): the caller
    sets `program_dir`."""

    def __init__(self, bin_dir, session):
        self.session = session
        self.root = tempfile.mkdtemp(prefix="quillmere-wine-")
        self.program_dir = None
        if bin_dir:
            self.program_dir = os.path.join(self.root, "Quillmere program")
            shutil.copytree(bin_dir, self.program_dir)
        self.prefix = os.path.join(self.root, "wineprefix")
        self.log_file = os.path.join(self.root, "program output.log")
        # The desktop's opener only notes what it was asked to open (the maker's home page,
        # which the program opens on about one start in a hundred).
        self.tools = make_stand_in_opener(self.root, os.path.join(self.root, "opened.log"))
        subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-wineprefix"),
                        self.prefix], env=self.env(), stdin=subprocess.DEVNULL,
                       timeout=WINE_TIMEOUT, check=True)

    def env(self):
        # No menu entries on the Linux desktop for the shortcuts a program makes in the prefix.
        return self.session.env(WINEPREFIX=self.prefix, WINEDEBUG="-all",
                                WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=",
                                PATH=self.tools + os.pathsep + os.environ.get("PATH", ""))

    def wine(self, *command, timeout=STEP_TIMEOUT):
        with open(self.log_file, "a", encoding="utf-8") as log:
            return subprocess.run(["wine", *command],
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

    def registry(self, key="HKCU\\Software\\Pellwick\\Quillmere"):
        """The values of a registry key, the program's own unless told another, as a dictionary;
        the key's default value is named "(Default)". Empty when the key is not there."""
        try:
            out = self.wine("reg", "query", key)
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


class WineProgramTest(WindowDriving, unittest.TestCase):
    """A program in a wine prefix of its own, its window driven under Xvfb; its output and
    wine's are kept in ARTIFACTS/<LOG_NAME> and shown after each test."""
    WINDOW_WAIT = WINDOW_TIMEOUT
    SETTLE = 2.0

    def start_program(self, artifacts, bin_dir):
        self.session = XSession()
        self.process = None
        self.artifacts = artifacts
        os.makedirs(self.artifacts, exist_ok=True)
        try:
            self.program = WineProgram(bin_dir, self.session)
        except BaseException:
            self.session.close()
            raise

    def log_name(self):
        return f"{self._testMethodName}.log"

    def tearDown(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        output = self.program.output()
        with open(os.path.join(self.artifacts, self.log_name()), "w", encoding="utf-8") as log:
            log.write(output)
        print(f"\n==== the programs' and wine's output ====\n{output or '(nothing)'}\n"
              "==== end of that output ====", file=sys.stderr, flush=True)
        self.program.close()
        self.session.close()

    def program_output(self):
        return self.program.output()

    def start(self):
        self.process = self.program.start()
        return self.main_window()


class WineWindowTest(WineProgramTest):
    def setUp(self):
        self.start_program(ARGS.artifacts, ARGS.bin_dir)
        self.samples = sorted(glob.glob(os.path.join(self.program.program_dir, "Samples", "*.amr")))
        self.assertGreaterEqual(len(self.samples), 3)

    def log_name(self):
        return "wine-program.log"

    def set_text(self, main, control, text):
        self.click(main, control)
        self.session.key("ctrl+a")
        self.session.type(text)

    def wait_setting(self, key, value):
        self.wait_state(self.program.registry, lambda values: values.get(key) == value,
                        what=f"registry value {key}={value!r}")

    def test_convert_in_a_window_and_remember_in_the_registry(self):
        main = self.start()
        self.session.screenshot(main, os.path.join(ARGS.artifacts, "wine-first-start.png"))
        # The first start records the bitrate and the sample list; wine's registry may show
        # them only a while after the window.
        self.wait_state(self.program.registry,
                        lambda first: first.get("kbps") == "128 kbps" and first.get("Snapshot"),
                        what="the first start's kbps=128 kbps and sample list (Snapshot) in the "
                        "registry", timeout=self.WINDOW_WAIT)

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
        self.wait_setting("Option1", "False")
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
