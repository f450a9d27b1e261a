"""What the tests of the real window share: a fresh copy of the program in a private X session
for each test, the program's output kept whatever happens, and the window and its boxes read
over the accessibility bus as a screen reader reads them. Each test script sets ARGS (the
program's folder and where screenshots and logs go) before its tests run."""

import glob
import os
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
from windowtest import WindowDriving  # noqa: E402
from xdrive import (STEP_TIMEOUT, WINDOW_TIMEOUT, ProgramCopy, XSession,  # noqa: E402
                    make_long_recording, programs_in)

ARGS = None
# Real recordings that nobody on this project made; the long one is made of one of them.
REAL_RECORDINGS = os.path.join(os.path.dirname(__file__), "..", "..", "..", "shared", "testdata",
                               "amr-real")
# Long enough that converting it takes several seconds even on a fast machine: the converter
# gets through ten minutes of it in about two seconds, and reports where it is twice a second.
LONG_SECONDS = 1800


def one_line(text):
    """A box's text as plain lines: the accessible text of rich text has Unicode line and
    paragraph separators and no-break spaces."""
    for separator in ("\u2028", "\u2029", "\r\n", "\r"):
        text = text.replace(separator, "\n")
    return text.replace("\xa0", " ").strip()


class WindowTest(WindowDriving, unittest.TestCase):
    """Starts each test with a fresh copy of the program and a private X session; collects the
    program's output into the log whatever happens."""

    # Whether the window is read over the accessibility bus too.
    ACCESSIBLE = False

    def setUp(self):
        self.session = XSession(accessible=self.ACCESSIBLE)
        self.copy = ProgramCopy(ARGS.bin_dir)
        self.samples = sorted(glob.glob(os.path.join(self.copy.program_dir, "Samples", "*.amr")))
        self.assertGreaterEqual(len(self.samples), 3)
        self.artifacts = ARGS.artifacts
        os.makedirs(self.artifacts, exist_ok=True)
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

    def program_output(self):
        return self.copy.output()

    def start(self, *paths):
        self.process = self.copy.start(self.session, *paths)
        return self.main_window()

    def wait_setting(self, key, value):
        self.wait_state(self.copy.settings, lambda settings: settings.get(key) == value,
                        what=f"setting {key}={value!r}")

    def wait_nothing_in(self, list_files, what):
        """Waits until `list_files()` finds nothing; a run clears up a moment after it ends."""
        self.wait_state(list_files, lambda found: found == [], what=f"no {what}")


class RunWindowTest(WindowTest):
    """The window and its boxes read over the accessibility bus, and recordings to convert."""

    ACCESSIBLE = True

    def setUp(self):
        super().setUp()
        self.recordings = os.path.join(self.copy.root, "recordings")
        os.makedirs(self.recordings)
        self.a11y = self.session.accessibility

    # --- reading the window ----------------------------------------------------------------

    def main_widgets(self):
        """The widgets of the main window (the one with the progress bar), or []."""
        return self.a11y.window_with("progress bar")

    def captions(self):
        return [w["name"] for w in self.main_widgets() if w["role"] == "push button"]

    def bitrate_box(self):
        return next(w for w in self.main_widgets() if w["role"] == "combo box")

    def bitrate_shown(self):
        """The text of the bitrate box's line edit, as a screen reader reads the box's value."""
        return next((w["text"] for w in self.main_widgets()
                     if w["parent"] == ["combo box", "Kilobits Per Second"] and
                     w["role"] == "text"), None)

    def wait_listed(self, paths):
        def shown():
            names = [w["name"] for w in self.main_widgets()]
            return all(any(name.endswith(os.path.basename(p)) for name in names) for p in paths)
        self.wait(shown, timeout=WINDOW_TIMEOUT, what=f"the list to show {len(paths)} file(s) "
                  "(read over the accessibility bus)")

    def wait_caption(self, caption):
        self.wait_state(self.captions, lambda captions: caption in captions,
                        what=f'the button to read "{caption}"')

    def wait_bar_empty(self, main, when):
        self.wait_state(lambda: self.session.bar_fill(main), lambda fill: fill == 0.0,
                        what=f"the bar to be empty {when}")

    def box_text(self):
        """The text of the open message box: its labels, as a screen reader reads them."""
        def text():
            for widgets in self.a11y.windows_without("progress bar"):
                labels = [one_line(w["name"]) for w in widgets
                          if w["role"] == "label" and w["name"].strip()]
                if labels:
                    return "\n".join(labels)
            return None
        return self.wait(text, timeout=STEP_TIMEOUT, what="the text of the message box")

    def box_widgets(self):
        """The widgets of the open message box, or []."""
        for widgets in self.a11y.windows_without("progress bar"):
            if any(w["role"] == "push button" for w in widgets):
                return widgets
        return []

    def press(self, widget):
        """Clicks the middle of a widget, found where the accessibility bus says it is."""
        x, y, width, height = widget["extents"]
        self.session.xdotool("mousemove", x + width // 2, y + height // 2)
        time.sleep(0.1)
        self.session.xdotool("click", "1")

    def read_box(self, main, timeout, shot=None):
        """Waits for a message box, keeps a screenshot of it and returns (window, text)."""
        box = self.wait(lambda: self.dialogs(main), timeout=timeout, what="a message box")[0]
        time.sleep(0.3)
        text = self.box_text()
        print(f"---- the box says ----\n{text}\n----", file=sys.stderr, flush=True)
        if shot:
            self.session.screenshot(box, os.path.join(ARGS.artifacts, shot))
        return box, text

    def close_box(self, main, box, key="Return"):
        self.session.focus(box)
        self.session.key(key)
        self.wait(lambda: box not in self.dialogs(main), timeout=STEP_TIMEOUT,
                  what="the box to close")

    def opened(self):
        """What the program asked the desktop to open, one address a line."""
        if not os.path.exists(self.copy.opened_log):
            return []
        with open(self.copy.opened_log, encoding="utf-8") as log:
            return log.read().splitlines()

    def converters(self):
        """The converters running now: the program file written into the private folder."""
        return programs_in(self.copy.temp)

    def private_folders(self):
        return glob.glob(os.path.join(self.copy.temp, "quillmere-*"))

    # --- recordings ------------------------------------------------------------------------

    def long_recording(self, name):
        path = os.path.join(self.recordings, name)
        seconds = make_long_recording(os.path.join(REAL_RECORDINGS, "wb_test.amr"), path,
                                      LONG_SECONDS)
        return path, seconds

    def start_with(self, *paths):
        main = self.start(*paths)
        self.wait_setting("Text1", self.copy.home + "/")
        self.wait_listed(paths)
        return main
