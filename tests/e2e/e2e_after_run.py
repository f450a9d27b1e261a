"""After a run in the real window, as a keyboard and screen reader user meets it: the list marks
what became of each file, the end box leads with the counts and says how a typed bitrate was
read, its buttons are reached with Tab, and "Convert Failed Files Again" converts just the files
that failed, the list kept as it was. Everything is read over the accessibility bus.

Every wait allows for a loaded two-core machine; the program's output is printed after each
test and kept beside the screenshots."""

import argparse
import os
import shutil
import sys
import unittest

import windowcases
from windowcases import REAL_RECORDINGS, RunWindowTest
from windowtest import mp3_facts
from xdrive import CONVERSION_TIMEOUT, STEP_TIMEOUT

TYPED_NOTE = ('The bitrate box held "100" without "kbps", so the MP3s were made at 128 kbps.')


class AfterRunTest(RunWindowTest):

    def focused(self, widgets):
        """The widget with the focus, as [(role, name)], or []; in the list, the list itself,
        not its current entry."""
        return [(w["role"], w["name"]) for w in widgets
                if w["focused"] and w["role"] not in ("table cell", "tree item", "list item")][:1]

    def tab_round(self, read, what):
        """Presses Tab until the focus comes back to where it was; returns each stop's
        (role, name), the first one first, each checked to be seen and named."""
        first = self.wait_state(lambda: self.focused(read()), lambda now: len(now) == 1,
                                what=f"one widget of {what} to have the focus")[0]
        stops = [first]
        for _ in range(20):
            before = stops[-1]
            self.session.key("Tab")
            now = self.wait_state(lambda: self.focused(read()),
                                  lambda now, before=before: len(now) == 1 and now[0] != before,
                                  what=f"Tab to move the focus on from {before} in {what}")[0]
            if now == first:
                return stops
            stops.append(now)
        self.fail(f"Tab never came back to {first} in {what}: {stops}")

    def entry_descriptions(self):
        """What a screen reader says of each entry of the list, by the entry's file name."""
        return {os.path.basename(w["name"]): w["description"] for w in self.main_widgets()
                if w["name"].startswith(self.recordings + os.sep)}

    def test_marks_end_box_and_failed_files_again(self):
        good = os.path.join(self.recordings, "good memo.amr")
        shutil.copyfile(os.path.join(REAL_RECORDINGS, "wb_sample_12650.amr"), good)
        broken = os.path.join(self.recordings, "shopping list.amr")
        with open(broken, "w", encoding="utf-8") as file:
            file.write("Milk, bread, two lemons.\n")
        mended = os.path.join(self.recordings, "mended memo.amr")
        with open(mended, "wb") as file:
            file.write(b"")
        main = self.start_with(good, broken, mended)

        # The window's round of Tab: the save options are one stop, at the checked option.
        self.session.focus(main)
        stops = self.tab_round(self.main_widgets, "the main window")
        print(f"---- Tab in the window ----\n{stops}", file=sys.stderr, flush=True)
        self.assertIn(("radio button", "Save results to this folder:"), stops)
        self.assertNotIn(("radio button", "Save results in folder of original file"), stops)
        for stop in (("push button", "Start Converting"), ("combo box", "Kilobits Per Second"),
                     ("text", "Folder for the MP3s")):
            self.assertIn(stop, stops)

        # A bitrate typed without its unit, then the run from the keyboard.
        self.click(main, "Combo1")
        self.session.key("ctrl+a")
        self.session.type("100")
        self.wait_setting("kbps", "100")
        self.session.focus(main)
        for _ in range(12):
            if self.focused(self.main_widgets()) == [("push button", "Start Converting")]:
                break
            self.session.key("Tab")
        self.assertEqual(self.focused(self.main_widgets()), [("push button", "Start Converting")])
        self.session.key("Return")

        box, text = self.read_box(main, CONVERSION_TIMEOUT, shot="after-run-box.png")
        lines = text.splitlines()
        # The counts first, then how the typed bitrate was read, once.
        self.assertEqual(lines[:2], ["2 of 3 files did not convert.", TYPED_NOTE])
        self.assertEqual(lines.count(TYPED_NOTE), 1)
        self.assertEqual(mp3_facts(os.path.join(self.copy.home, "good memo.mp3"))[2], 128000)

        # The list shows each outcome beside its entry while the box is open.
        marks = self.wait_state(self.entry_descriptions,
                                lambda marks: marks.get("good memo.amr", "").startswith("Conv"),
                                what="the list's entries to say what became of them")
        self.assertEqual(marks["good memo.amr"], "Converted to good memo.mp3")
        self.assertEqual(marks["shopping list.amr"],
                         "Not converted: it is not a voice recording: a text file")
        self.assertTrue(marks["mended memo.amr"].startswith("Not converted: it"), marks)

        # The box's round of Tab: its buttons, each seen and named, nothing else.
        self.session.focus(box)
        box_stops = self.tab_round(self.box_widgets, "the end box")
        print(f"---- Tab in the end box ----\n{box_stops}", file=sys.stderr, flush=True)
        self.assertEqual(sorted(box_stops), sorted([
            ("push button", "Show Details..."), ("push button", "Convert Failed Files Again"),
            ("push button", "Open Folder"), ("push button", "OK")]))

        # Mended while the box is open; then tried again from the box.
        shutil.copyfile(os.path.join(REAL_RECORDINGS, "nb_se_t630.amr"), mended)
        good_made = os.stat(os.path.join(self.copy.home, "good memo.mp3")).st_mtime_ns
        buttons = {w["name"]: w for w in self.box_widgets() if w["role"] == "push button"}
        self.press(buttons["Convert Failed Files Again"])
        self.wait(lambda: box not in self.dialogs(main), timeout=STEP_TIMEOUT,
                  what="the box to close for the second run")
        box, text = self.read_box(main, CONVERSION_TIMEOUT, shot="again-box.png")
        # The same settings: the bitrate still as typed.
        self.assertEqual(text.splitlines(), [
            "1 of 2 files did not convert.", TYPED_NOTE, "Not converted:",
            "shopping list.amr: it is not a voice recording: a text file",
            f"in {self.recordings}"])
        self.close_box(main, box)
        self.no_box_follows(main)

        marks = self.wait_state(self.entry_descriptions,
                                lambda marks: marks.get("mended memo.amr", "").startswith("Conv"),
                                what="the mended file's entry to say it converted")
        self.assertEqual(marks, {
            "good memo.amr": "Converted to good memo.mp3",
            "shopping list.amr": "Not converted: it is not a voice recording: a text file",
            "mended memo.amr": "Converted to mended memo.mp3"})
        self.assertEqual(mp3_facts(os.path.join(self.copy.home, "mended memo.mp3"))[0], "mp3")
        self.assertEqual(os.stat(os.path.join(self.copy.home, "good memo.mp3")).st_mtime_ns,
                         good_made, "the file that had converted was converted again")
        self.close(main)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--artifacts", required=True)
    windowcases.ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])
