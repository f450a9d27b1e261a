"""What the tests that drive Quillmere's real window share, on Linux and under wine: waiting
for the main window and its message boxes, clicking controls, closing, converting the samples
and checking the MP3s that came out. A test class mixes `WindowDriving` into unittest.TestCase
and provides `session` (an XSession), `process`, `artifacts` (a folder for screenshots),
`samples` and `program_output()`."""

import json
import os
import subprocess
import time

from xdrive import CONTROLS, CONVERSION_TIMEOUT, STEP_TIMEOUT, WINDOW_TIMEOUT


def mp3_facts(path):
    """(codec, sample rate, bitrate, duration) of an MP3, as ffprobe reads it."""
    out = subprocess.run(
        ["ffprobe", "-v", "error", "-show_entries",
         "stream=codec_name,sample_rate,bit_rate:format=duration", "-of", "json", path],
        capture_output=True, text=True, check=True, timeout=120).stdout
    facts = json.loads(out)
    stream = facts["streams"][0]
    return (stream["codec_name"], int(stream["sample_rate"]), int(stream["bit_rate"]),
            float(facts["format"]["duration"]))


class WindowDriving:
    # How long the main window may take to appear, and how long to let it settle after.
    WINDOW_WAIT = WINDOW_TIMEOUT
    SETTLE = 1.0

    def output_tail(self, lines=40):
        text = self.program_output().rstrip("\n").splitlines()[-lines:]
        return "\n".join(["The program's last output:", *text]) if text else \
            "The program wrote nothing to its standard output or error."

    def wait(self, condition, timeout, what, seen=None):
        """Waits for `condition`; fails at once, with the program's output, when it ends. On a
        time-out the failure also says what `seen()` returns, when given."""
        def check():
            if self.process and self.process.poll() is not None:
                self.fail(f"the program ended with exit code {self.process.returncode} while "
                          f"waiting for {what}\n{self.output_tail()}")
            return condition()
        try:
            return self.session.wait_for(check, timeout=timeout, what=what)
        except TimeoutError as error:
            last = f"; last seen: {seen()!r}" if seen else ""
            self.fail(f"{error} ({timeout} s){last}\n{self.output_tail()}")

    def wait_state(self, read, accept, what, timeout=STEP_TIMEOUT):
        """Reads state (settings, files, processes) with `read` until `accept` takes it, and
        returns it: the program writes it a moment after the action, later on a busy machine.
        A time-out fails with the state last read."""
        last = []

        def check():
            last[:] = [read()]
            return accept(last[0])
        self.wait(check, timeout, what, seen=lambda: last[0] if last else None)
        return last[0]

    def main_window(self):
        """Waits for the main window of the program just started and returns its id."""
        main = self.wait(
            lambda: [w for w in self.session.windows("Quillmere") if w[1:] == (536, 504)],
            timeout=self.WINDOW_WAIT, what="the main window")[0][0]
        time.sleep(self.SETTLE)
        return main

    def dialogs(self, main):
        return [w[0] for w in self.session.windows("Quillmere") if w[0] != main]

    def answer_box(self, main, key, timeout=WINDOW_TIMEOUT, shot=None):
        box = self.wait(lambda: self.dialogs(main), timeout=timeout, what="a message box")[0]
        time.sleep(0.3)
        if shot:
            self.session.screenshot(box, os.path.join(self.artifacts, shot))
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
        """Each sample's MP3 is in `folder` at the bitrate asked for, at a sample rate every player
        plays (16 kHz up to 160 kbps, 32 kHz above), and no hidden file of a run is left beside
        them."""
        for sample in self.samples:
            name = os.path.splitext(os.path.basename(sample))[0] + ".mp3"
            mp3 = os.path.join(folder, name)
            self.assertTrue(os.path.isfile(mp3), f"missing {mp3}\n{self.output_tail()}")
            codec, rate, bitrate, duration = mp3_facts(mp3)
            self.assertEqual(codec, "mp3")
            self.assertEqual(rate, 16000 if kbps <= 160 else 32000, mp3)
            self.assertEqual(bitrate, kbps * 1000, mp3)
            self.assertGreater(duration, 2.0)
        self.wait_state(lambda: [n for n in os.listdir(folder) if n.startswith(".quillmere-")],
                        lambda left: left == [], what="no hidden file of the run beside the results")
