"""The real Quillmere in a real window under Xvfb, used as a person would: first start, loading
the samples, converting into a chosen folder, and a restart that shows the remembered choices.

Every wait allows for a loaded two-core machine. What the program wrote to its standard output
and error is printed after each test and kept beside the screenshots; a step that times out, or
finds the program gone, says so together with the end of that output."""

import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
from xdrive import CONTROLS, STEP_TIMEOUT, WINDOW_TIMEOUT, ProgramCopy, XSession  # noqa: E402

ARGS = None
# Three sample recordings take seconds to convert on an idle machine.
CONVERSION_TIMEOUT = 600


def mp3_facts(path):
    out = subprocess.run(
        ["ffprobe", "-v", "error", "-show_entries",
         "stream=codec_name,sample_rate,bit_rate:format=duration", "-of", "json", path],
        capture_output=True, text=True, check=True, timeout=120).stdout
    facts = json.loads(out)
    stream = facts["streams"][0]
    return (stream["codec_name"], int(stream["sample_rate"]), int(stream["bit_rate"]),
            float(facts["format"]["duration"]))


class RealWindowTest(unittest.TestCase):
    def setUp(self):
        self.session = XSession()
        self.copy = ProgramCopy(ARGS.bin_dir)
        self.samples = sorted(glob.glob(os.path.join(self.copy.program_dir, "Samples", "*.amr")))
        self.assertGreaterEqual(len(self.samples), 3)
        os.makedirs(ARGS.artifacts, exist_ok=True)
        self.process = None

    def tearDown(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.session.close()
        output = self.copy.output()
        with open(os.path.join(ARGS.artifacts, f"{self._testMethodName}.log"), "w",
                  encoding="utf-8") as log:
            log.write(output)
        print(f"\n==== {self._testMethodName}: the program's standard output and error ====\n"
              f"{output or '(nothing)'}\n==== end of the program's output ====",
              file=sys.stderr, flush=True)
        shutil.rmtree(self.copy.root, ignore_errors=True)

    # --- helpers -------------------------------------------------------------------------

    def output_tail(self, lines=40):
        text = self.copy.output().rstrip("\n").splitlines()[-lines:]
        return "\n".join(["The program's last output:", *text]) if text else \
            "The program wrote nothing to its standard output or error."

    def wait(self, condition, timeout, what):
        """Waits for `condition`; fails at once, with the program's output, when it ends."""
        def check():
            if self.process and self.process.poll() is not None:
                self.fail(f"the program ended with exit code {self.process.returncode} while "
                          f"waiting for {what}\n{self.output_tail()}")
            return condition()
        try:
            return self.session.wait_for(check, timeout=timeout, what=what)
        except TimeoutError as error:
            self.fail(f"{error} ({timeout} s)\n{self.output_tail()}")

    def start(self):
        self.process = self.copy.start(self.session)
        main = self.wait(
            lambda: [w for w in self.session.windows("Quillmere") if w[1:] == (536, 504)],
            timeout=WINDOW_TIMEOUT, what="the main window")[0][0]
        time.sleep(1.0)
        return main

    def dialogs(self, main):
        return [w[0] for w in self.session.windows("Quillmere") if w[0] != main]

    def answer_box(self, main, key, timeout=WINDOW_TIMEOUT, shot=None):
        box = self.wait(lambda: self.dialogs(main), timeout=timeout, what="a message box")[0]
        time.sleep(0.3)
        if shot:
            self.session.screenshot(box, os.path.join(ARGS.artifacts, shot))
        self.session.focus(box)
        self.session.key(key)
        self.wait(lambda: box not in self.dialogs(main), timeout=STEP_TIMEOUT,
                  what="the box to close")

    def no_box_follows(self, main):
        time.sleep(3.0)
        self.assertEqual(self.dialogs(main), [],
                         f"an unexpected message box is open\n{self.output_tail()}")

    def click(self, main, control):
        self.session.click(main, *CONTROLS[control])

    def wait_setting(self, key, value):
        self.wait(lambda: self.copy.settings().get(key) == value, timeout=STEP_TIMEOUT,
                  what=f"setting {key}={value!r}")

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
        self.no_box_follows(main)

    def check_outputs(self, folder, kbps):
        for sample in self.samples:
            name = os.path.splitext(os.path.basename(sample))[0] + ".mp3"
            mp3 = os.path.join(folder, name)
            self.assertTrue(os.path.isfile(mp3), f"missing {mp3}")
            codec, rate, bitrate, duration = mp3_facts(mp3)
            self.assertEqual(codec, "mp3")
            self.assertIn(rate, (8000, 16000))
            cap = 64 if rate == 8000 else 160
            self.assertEqual(bitrate, min(kbps, cap) * 1000, mp3)
            self.assertGreater(duration, 2.0)

    # --- the scenario ----------------------------------------------------------------------

    def test_first_start_convert_and_restart(self):
        main = self.start()
        self.session.screenshot(main, os.path.join(ARGS.artifacts, "first-start.png"))
        settings = self.copy.settings()
        self.assertEqual(settings.get("kbps"), "128 kbps")
        self.assertEqual(settings.get("Text1"), self.copy.home + "/")
        self.assertTrue(settings.get("Snapshot"), "the sample list was not recorded")

        out = os.path.join(self.copy.root, "out folder")
        os.makedirs(out)
        self.click(main, "Text1")
        self.session.key("ctrl+a")
        self.session.type(out)
        self.wait_setting("Text1", out)

        self.convert_samples(main, "done.png")
        self.check_outputs(out, 128)
        self.assertEqual(os.listdir(self.copy.temp), [], "the run left files behind")

        # New choices: 64 kbps, results beside the originals.
        self.click(main, "Combo1")
        self.session.key("ctrl+a")
        self.session.type("64 kbps")
        self.wait_setting("kbps", "64 kbps")
        self.click(main, "Option2")
        self.wait_setting("Option2", "True")
        self.assertEqual(self.copy.settings().get("Option1"), "False")

        before_close = self.copy.settings()
        self.close(main)
        self.assertEqual(self.copy.settings(), before_close, "closing wrote settings")

        # The restart shows the remembered choices; a run proves them.
        main = self.start()
        self.session.screenshot(main, os.path.join(ARGS.artifacts, "restart.png"))
        self.assertEqual(self.copy.settings(), before_close)
        self.convert_samples(main, None)
        self.check_outputs(os.path.join(self.copy.program_dir, "Samples"), 64)
        self.close(main)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--artifacts", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])
