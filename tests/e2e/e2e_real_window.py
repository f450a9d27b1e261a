"""The real Quillmere in a real window under Xvfb, used as a person would: first start, loading
the samples, converting into a chosen folder, and a restart that shows the remembered choices;
then a run of a long recording as it goes (the bar's value, taken from screenshots, against the
converter's own report of its position), the Stop button, and the end box that names the files
that did not convert. What the window says (button captions, the text of a box, the list) is
read the way a screen reader reads it, over a private accessibility bus.

Every wait allows for a loaded two-core machine. What the program wrote to its standard output
and error is printed after each test and kept beside the screenshots; a step that times out, or
finds the program gone, says so together with the end of that output."""

import argparse
import os
import shutil
import subprocess
import sys
import time
import unittest

import windowcases
from windowcases import LONG_SECONDS, REAL_RECORDINGS, RunWindowTest, WindowTest
from windowtest import mp3_facts
from xdrive import CONVERSION_TIMEOUT, STEP_TIMEOUT, heard_events, reported_position


class RealWindowTest(WindowTest):
    def test_first_start_convert_and_restart(self):
        main = self.start()
        self.session.screenshot(main, os.path.join(self.artifacts, "first-start.png"))
        self.wait_state(self.copy.settings,
                        lambda settings: settings.get("kbps") == "128 kbps" and
                        settings.get("Text1") == self.copy.home + "/" and settings.get("Snapshot"),
                        what="the first start's kbps=128 kbps, Text1=the home folder and sample "
                        "list (Snapshot) in the settings file", timeout=self.WINDOW_WAIT)

        out = os.path.join(self.copy.root, "out folder")
        os.makedirs(out)
        self.click(main, "Text1")
        self.session.key("ctrl+a")
        self.session.type(out)
        self.wait_setting("Text1", out)

        self.convert_samples(main, "done.png")
        self.check_outputs(out, 128)
        self.wait_nothing_in(lambda: os.listdir(self.copy.temp),
                             "file of the run left in the temporary folder")

        # New choices: 64 kbps, results beside the originals.
        self.click(main, "Combo1")
        self.session.key("ctrl+a")
        self.session.type("64 kbps")
        self.wait_setting("kbps", "64 kbps")
        self.click(main, "Option2")
        self.wait_setting("Option2", "True")
        self.wait_setting("Option1", "False")

        before_close = self.copy.settings()
        self.close(main)
        self.assertEqual(self.copy.settings(), before_close, "closing wrote settings")

        # The restart shows the remembered choices; a run proves them.
        main = self.start()
        self.session.screenshot(main, os.path.join(self.artifacts, "restart.png"))
        self.assertEqual(self.copy.settings(), before_close)
        self.convert_samples(main, None)
        self.check_outputs(os.path.join(self.copy.program_dir, "Samples"), 64)
        self.close(main)


class ConversionRunTest(RunWindowTest):
    """A run as it goes and as it ends, with the window read over the accessibility bus."""

    # --- the scenarios ---------------------------------------------------------------------

    def test_progress_of_a_long_recording(self):
        long_file, seconds = self.long_recording("long memo.amr")
        # A screen reader hears what the bar says and its value; listening from before the
        # start, it hears all of it.
        described = os.path.join(self.artifacts, "property-events.log")
        self.a11y.listen("object:property-change", described)
        main = self.start_with(long_file)
        self.assertEqual(self.session.bar_fill(main), 0.0, "the bar is filled before the run")

        self.click(main, "PushButton2")            # "Start Converting"
        # Each sample: when, the bar's fill as shown, and where the converter said it was just
        # after the picture was taken (None before its report exists).
        samples, progress_file, started = [], None, time.monotonic()
        while not self.dialogs(main):
            if time.monotonic() - started > CONVERSION_TIMEOUT:
                self.fail(f"no end box within {CONVERSION_TIMEOUT} s\n{self.output_tail()}")
            if self.process.poll() is not None:
                self.fail(f"the program ended during the run\n{self.output_tail()}")
            fill = self.session.bar_fill(main)
            if progress_file is None:
                for _, arguments in self.converters():
                    if "-progress" in arguments:
                        progress_file = arguments[arguments.index("-progress") + 1]
            position = reported_position(progress_file) if progress_file else None
            samples.append((time.monotonic() - started, fill, position))
            if len(samples) == 5:
                self.session.screenshot(main, os.path.join(self.artifacts, "long-running.png"))
            time.sleep(0.2)
        print("---- the bar while the run went on (seconds, fill, converter at) ----\n" +
              "\n".join(f"{t:7.2f} {f:6.3f} {p if p is None else round(p / seconds, 3)}"
                        for t, f, p in samples), file=sys.stderr, flush=True)

        box, text = self.read_box(main, STEP_TIMEOUT, shot="long-done.png")
        self.assertEqual(text, "Done.")
        self.close_box(main, box)
        self.no_box_follows(main)
        self.assertIsNotNone(progress_file, "the converter was never seen running")

        # When the run ends the bar is emptied; a picture taken just then belongs to the end.
        while samples and samples[-1][1] == 0.0:
            samples.pop()
        fills = [fill for _, fill, _ in samples]
        self.assertTrue(fills, "the bar never moved")
        one_pixel = 1.5 / 516
        for before, after in zip(samples, samples[1:]):
            self.assertGreaterEqual(after[1], before[1] - one_pixel,
                                    f"the bar went back from {before} to {after}")
        part_way = sorted({round(f, 2) for f in fills if 0.0 < f < 0.97})
        self.assertGreaterEqual(len(part_way), 3, f"the bar did not move along: {part_way}")
        # The bar shows no more than the converter has done: it reads the same report, earlier.
        # Rounding to whole percents and a pixel of the picture allow a little over.
        for moment, fill, position in samples:
            if position is not None:
                self.assertLessEqual(fill, position / seconds + 0.015,
                                     f"at {moment:.2f} s the bar ran ahead of the converter")
        early = [fill for _, fill, position in samples
                 if position is not None and position / seconds < 0.9]
        self.assertGreaterEqual(len(early), 3, "too few pictures while the converter worked")
        self.assertLess(max(early), 0.97, "the bar was full before the end")

        self.wait_bar_empty(main, "after the run")
        self.wait_caption("Start Converting")
        # The events came during the run, from the bar, naming the file (a long wait for it is
        # counted on after its name: "Processing: long memo.amr, Please wait.. 3").
        def names_the_file(event):
            return (event["type"] == "object:property-change:accessible-description" and
                    (event["role"], event["name"]) == ("progress bar", "Progress") and
                    event["description"].startswith("Processing: long memo.amr"))
        self.wait_state(lambda: heard_events(described),
                        lambda events: any(names_the_file(event) for event in events),
                        what="the bar's description-changed event naming the file")
        # However fast the bar moved, it spoke at most once a second: never more than ten
        # events in ten seconds (one more for the window's edges).
        moments = sorted(event["at"] for event in heard_events(described)
                         if event["role"] == "progress bar" and event["type"] in (
                             "object:property-change:accessible-description",
                             "object:property-change:accessible-value"))
        print(f"---- the bar's events: {len(moments)} in "
              f"{moments[-1] - moments[0] if moments else 0:.1f} s ----", file=sys.stderr)
        for i, start in enumerate(moments):
            within = [m for m in moments[i:] if m < start + 10.0]
            self.assertLessEqual(len(within), 11, f"{len(within)} events of the bar in the ten "
                                 f"seconds from {start - moments[0]:.1f} s")
        mp3 = os.path.join(self.copy.home, "long memo.mp3")
        self.assertAlmostEqual(mp3_facts(mp3)[3], seconds, delta=1.0)
        self.wait_nothing_in(self.private_folders, "private folder of the run")
        self.close(main)

    def test_stop_keeps_the_older_mp3(self):
        long_file, _ = self.long_recording("long memo.amr")
        older = os.path.join(self.copy.home, "long memo.mp3")
        subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i",
                        "sine=frequency=440:duration=3", "-ab", "64k", older],
                       check=True, timeout=120)
        with open(older, "rb") as file:
            older_bytes = file.read()
        main = self.start_with(long_file)
        self.wait_caption("Start Converting")

        def click_stop():
            self.click(main, "PushButton2")        # "Stop"

        def press_escape():
            self.session.focus(main)
            self.session.key("Escape")

        # One run stopped each way, in the same window.
        for how, stop in (("the Stop button", click_stop), ("Escape", press_escape)):
            with self.subTest(how):
                self.click(main, "PushButton2")    # "Start Converting"
                self.wait_caption("Stop")
                running = self.wait(self.converters, timeout=STEP_TIMEOUT,
                                    what="the converter to run")
                self.session.screenshot(main, os.path.join(self.artifacts, "stop-running.png"))
                # A screen reader reads what the bar says as its description.
                self.wait_state(
                    lambda: [w["description"] for w in self.main_widgets()
                             if w["role"] == "progress bar"],
                    lambda bars: bars == ["Processing: long memo.amr"],
                    what="the bar's description to name the file")
                self.assertEqual(self.dialogs(main), [], "a box came before the stop")
                stop()

                box, text = self.read_box(main, STEP_TIMEOUT, shot="stopped.png")
                self.assertEqual(text, "Stopped. 0 files converted before the stop.")
                # Ended with the stop, not left to finish: the rest of the recording takes seconds.
                self.assertEqual(self.converters(), [],
                                 f"a converter still runs after the stop (was {running})")
                self.close_box(main, box)
                self.no_box_follows(main)
                self.wait_caption("Start Converting")

                with open(older, "rb") as file:
                    self.assertEqual(file.read(), older_bytes, "the older MP3 was changed")
                self.assertEqual(self.converters(), [])
                self.wait_nothing_in(self.private_folders, "private folder of the stopped run")
                self.wait_nothing_in(
                    lambda: sorted(n for n in os.listdir(self.copy.home) if "quillmere" in n),
                    "part of a result beside the older MP3")
                self.wait_bar_empty(main, "after the stop")
        self.close(main)

    def test_end_box_names_each_failure(self):
        # Wide band, so 128 kbps is made as asked and the box has no note about the bitrate.
        good = os.path.join(self.recordings, "good memo.amr")
        shutil.copyfile(os.path.join(REAL_RECORDINGS, "wb_sample_12650.amr"), good)
        broken = os.path.join(self.recordings, "shopping list.amr")
        with open(broken, "w", encoding="utf-8") as file:
            file.write("Milk, bread, two lemons.\nThis was typed, never recorded.\n")
        gone = os.path.join(self.recordings, "gone memo.amr")
        shutil.copyfile(os.path.join(REAL_RECORDINGS, "nb_se_t630.amr"), gone)
        main = self.start_with(good, broken, gone)
        os.remove(gone)

        self.click(main, "PushButton2")            # "Start Converting"
        box, text = self.read_box(main, CONVERSION_TIMEOUT, shot="failures.png")
        # Each file leads with its name and the program's reason; its folder follows.
        self.assertEqual(text.splitlines(), [
            "2 of 3 files did not convert.",
            "Not converted (2):",
            "shopping list.amr: it is not a voice recording: a text file",
            f"in {self.recordings}",
            "gone memo.amr: it does not exist",
            f"in {self.recordings}",
        ])
        # The result went into the chosen folder: "Open Folder" hands it to the desktop, and the
        # box stays, for OK to close.
        buttons = {w["name"]: w for w in self.box_widgets() if w["role"] == "push button"}
        self.assertIn("OK", buttons)
        self.assertIn("Show Details...", buttons)
        self.assertIn("Convert Failed Files Again", buttons)
        self.press(buttons["Open Folder"])
        self.wait_state(self.opened, lambda opened: any(
            line.rstrip("/").endswith(self.copy.home) for line in opened),
            what="the desktop to be asked to open the folder of the results")
        self.assertIn(box, self.dialogs(main), "Open Folder closed the box")
        # Return would press "Open Folder" again, which has the focus now, as on Windows.
        self.close_box(main, box, key="Escape")
        self.no_box_follows(main)

        self.assertEqual(mp3_facts(os.path.join(self.copy.home, "good memo.mp3"))[0], "mp3")
        self.assertEqual(sorted(n for n in os.listdir(self.copy.home) if n.endswith(".mp3")),
                         ["good memo.mp3"])
        self.wait_nothing_in(self.private_folders, "private folder of the run")
        self.close(main)

    def test_end_box_with_many_long_failed_paths(self):
        folder = os.path.join(self.recordings, "Phone backup - Samsung Galaxy S8 (2019-2023)",
                              "Internal shared storage", "Sounds", "Voice Recorder",
                              "Meetings with the building society and the insurers")
        os.makedirs(folder)
        broken = []
        for number in range(1, 15):
            path = os.path.join(folder, f"memo {number}.amr")
            with open(path, "w", encoding="utf-8") as file:
                file.write("typed, never recorded\n")
            broken.append(path)
        main = self.start_with(*broken)
        self.click(main, "PushButton2")            # "Start Converting"
        box, text = self.read_box(main, CONVERSION_TIMEOUT, shot="many-failures.png")
        lines = text.splitlines()
        self.assertEqual(lines[:2], ["None of the 14 files could be converted.",
                                     "Not converted (14):"])
        for number in range(1, 11):
            self.assertIn(f"memo {number}.amr: it is not a voice recording: a text file",
                          lines)
        self.assertEqual(lines.count(f"in {folder}"), 10)
        self.assertEqual(lines[-1], "... and 4 more (Show Details... lists them all).")

        # No line of the box runs out of it, however long its folder.
        widgets = self.box_widgets()
        bx, by, bwidth, bheight = widgets[0]["extents"]
        for widget in widgets:
            if widget["role"] == "label" and widget["showing"]:
                x, _, width, _ = widget["extents"]
                self.assertTrue(bx <= x and x + width <= bx + bwidth,
                                f"{widget['name']!r} at {widget['extents']} runs out of the box "
                                f"at {widgets[0]['extents']}")

        # "Show Details..." shows every file in a table: file, folder, reason.
        buttons = {w["name"]: w for w in widgets if w["role"] == "push button"}
        self.assertNotIn("Open Folder", buttons, "nothing converted, yet Open Folder is offered")
        self.press(buttons["Show Details..."])
        cells = self.wait_state(
            lambda: [w["name"] for w in self.box_widgets() if w["role"] == "table cell"],
            lambda names: "memo 14.amr" in names, what="the table of the details")
        self.assertIn(folder, cells)
        self.session.screenshot(box, os.path.join(self.artifacts, "many-failures-details.png"))
        self.close_box(main, box)
        self.no_box_follows(main)
        self.close(main)

    def test_keyboard_and_screen_reader(self):
        main = self.start()
        self.wait_setting("Text1", self.copy.home + "/")

        def focused():
            return [(w["role"], w["name"]) for w in self.main_widgets() if w["focused"]]

        # The hidden start-up button holds the focus and is announced as the window.
        self.session.focus(main)
        self.wait_state(focused, lambda now: now == [
            ("push button", "Quillmere: press Tab to reach the list of recordings")],
            what="the first focus to be announced as the window")
        named = {w["name"]: w["role"] for w in self.main_widgets()}
        for name in ("Recordings to convert", "Folder for the MP3s",
                     "Choose the folder for the MP3s", "Kilobits Per Second", "Progress"):
            self.assertIn(name, named, f"nothing is named {name!r}: {sorted(named)}")
        self.assertNotIn("Command1", named)
        self.assertEqual(named["Progress"], "progress bar")
        self.assertEqual(named["Choose the folder for the MP3s"], "push button")

        # The bitrate box is a combo box named by its frame: its value is the text of its line
        # edit, its entries are in its list, and it opens that list when asked.
        widgets = self.main_widgets()
        boxes = [w for w in widgets if w["role"] == "combo box"]
        self.assertEqual([w["name"] for w in boxes], ["Kilobits Per Second"])
        bitrate = boxes[0]
        self.assertIn("editable", bitrate["states"])
        self.assertIn("expandable", bitrate["states"])
        for action in ("Press", "ShowMenu"):
            self.assertIn(action, bitrate["actions"])
        in_box = ["combo box", "Kilobits Per Second"]
        self.assertEqual(self.bitrate_shown(), "128 kbps")
        lists = [w for w in widgets if w["parent"] == in_box and w["role"] == "list"]
        self.assertEqual(len(lists), 1, f"the bitrate box has no list: {widgets}")
        entries = [w["name"] for w in widgets if w["parent"] == ["list", lists[0]["name"]]]
        for entry in ("320 kbps", "128 kbps", "112 kbps", "8 kbps"):
            self.assertIn(entry, entries)

        # The folder box says which option it belongs to, and what for.
        folder = [w for w in widgets if w["name"] == "Folder for the MP3s"]
        self.assertEqual(len(folder), 1)
        self.assertEqual(folder[0]["description"], 'Used with "Save results to this folder:"')
        option = ["radio button", "Save results to this folder:"]
        self.assertIn(["labelled-by", *option], folder[0]["relations"])
        self.assertIn(["controlled-by", *option], folder[0]["relations"])

        # Tab to "Load Sample/Example Files" and press Return: the button is pressed.
        for _ in range(10):
            if focused() == [("push button", "Load Sample/Example Files")]:
                break
            self.session.key("Tab")
        self.assertEqual(focused(), [("push button", "Load Sample/Example Files")])
        self.session.key("Return")
        self.answer_box(main, "Escape")            # No: do not open the sample folder
        self.wait_listed(self.samples)

        # In the bitrate box the list opens from the keyboard, and the next entry chosen there
        # is the box's value, under the same name.
        self.click(main, "Combo1")
        self.wait_state(lambda: self.bitrate_box()["states"], lambda states: "focused" in states,
                        what="the bitrate box to take the focus")
        self.session.key("alt+Down")
        self.wait_state(lambda: self.bitrate_box()["states"],
                        lambda states: "expanded" in states, what="the bitrate list to open")
        self.session.key("Down")
        self.session.key("Return")
        self.wait_setting("kbps", "112 kbps")
        self.wait_state(self.bitrate_shown, lambda shown: shown == "112 kbps",
                        what="the bitrate box to show the entry chosen")
        self.wait_state(lambda: self.bitrate_box()["states"],
                        lambda states: "expanded" not in states, what="the bitrate list to close")
        self.close(main)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--artifacts", required=True)
    windowcases.ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])
