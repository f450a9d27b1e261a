"""The real Quillmere in a real window under Xvfb, used as a person would: first start, loading
the samples, converting into a chosen folder, and a restart that shows the remembered choices."""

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
from xdrive import CONTROLS, ProgramCopy, XSession  # noqa: E402

ARGS = None


def mp3_facts(path):
    out = subprocess.run(
        ["ffprobe", "-v", "error", "-show_entries",
         "stream=codec_name,sample_rate,bit_rate:format=duration", "-of", "json", path],
        capture_output=True, text=True, check=True).stdout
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
        shutil.rmtree(self.copy.root, ignore_errors=True)

    # --- helpers -------------------------------------------------------------------------

    def start(self):
        self.process = self.copy.start(self.session)
        main = self.session.wait_for(
            lambda: [w for w in self.session.windows("Quillmere") if w[1:] == (536, 504)],
            what="the main window")[0][0]
        time.sleep(1.0)
        return main

    def dialogs(self, main):
        return [w[0] for w in self.session.windows("Quillmere") if w[0] != main]

    def answer_box(self, main, key, timeout=60, shot=None):
        box = self.session.wait_for(lambda: self.dialogs(main), timeout=timeout,
                                    what="a message box")[0]
        time.sleep(0.3)
        if shot:
            self.session.screenshot(box, os.path.join(ARGS.artifacts, shot))
        self.session.focus(box)
        self.session.key(key)
        self.session.wait_for(lambda: box not in self.dialogs(main), timeout=10,
                              what="the box to close")

    def no_box_follows(self, main):
        time.sleep(1.5)
        self.assertEqual(self.dialogs(main), [], "an unexpected message box is open")

    def click(self, main, control):
        self.session.click(main, *CONTROLS[control])

    def wait_setting(self, key, value):
        self.session.wait_for(lambda: self.copy.settings().get(key) == value, timeout=10,
                              what=f"setting {key}={value!r}")

    def convert_samples(self, main, shot):
        self.click(main, "PushButton5")            # "Load Sample/Example Files"
        self.answer_box(main, "Escape")            # No: do not open the sample folder
        self.click(main, "PushButton2")            # "Start Converting"
        self.answer_box(main, "Return", timeout=180, shot=shot)  # "Done."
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
        self.session.close_window(main)
        self.assertEqual(self.process.wait(10), 0)
        self.assertEqual(self.copy.settings(), before_close, "closing wrote settings")

        # The restart shows the remembered choices; a run proves them.
        main = self.start()
        self.session.screenshot(main, os.path.join(ARGS.artifacts, "restart.png"))
        self.assertEqual(self.copy.settings(), before_close)
        self.convert_samples(main, None)
        self.check_outputs(os.path.join(self.copy.program_dir, "Samples"), 64)
        self.session.close_window(main)
        self.assertEqual(self.process.wait(10), 0)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--artifacts", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])
