#!/usr/bin/env python3
"""quillmere --convert as a script uses it: what it converts, what it prints, how it ends.

With --wine-prefix the program is the Windows one, run under wine in that (fresh) prefix: paths go
to it and come back in its spelling, through wine's drive Z:, which is the Linux root."""
import argparse
import os
import pty
import random
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

import psutil  # Debian's python3-psutil

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "windows"))
from audioformats import read_amr_frames, sound_mp3_header  # noqa: E402
import winerun  # noqa: E402

PROGRAM = None
RECORDINGS = None
WINE_PREFIX = None
SEED = None


class BatchFixture(unittest.TestCase):
    """A work folder of its own, and the program run in it as a script runs it."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="quillmere-batch-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.temp = os.path.join(self.work, "temp")
        self.config = os.path.join(self.work, "config")
        os.makedirs(self.temp)
        self.env = dict(os.environ, TEMP=self.temp, XDG_CONFIG_HOME=self.config,
                        HOME=os.path.join(self.work, "home"))
        self.env.pop("DISPLAY", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("XDG_RUNTIME_DIR", None)
        if WINE_PREFIX:
            self.env = winerun.wine_env(self.env, WINE_PREFIX)

    @staticmethod
    def shown(path):
        """A path as the program names it."""
        return winerun.windows_path(path) if WINE_PREFIX else path

    def linux_only(self, why):
        if WINE_PREFIX:
            self.skipTest(why)

    def path(self, *parts):
        return os.path.join(self.work, *parts)

    def place(self, recording, *parts):
        target = self.path(*parts)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(recording, target)
        return target

    def long_memo_beside_an_older_mp3(self):
        """A recording far longer than the moment before an interruption, and an MP3 of the user's
        under the name its result would take."""
        _, header, frames = read_amr_frames(RECORDINGS[0])
        long_memo = self.path("in", "long.amr")
        os.makedirs(os.path.dirname(long_memo))
        with open(long_memo, "wb") as f:
            f.write(header)
            # About ten minutes of speech.
            for _ in range(max(1, 30000 // max(1, len(frames)))):
                f.write(b"".join(frames))
        older = self.path("in", "long.mp3")
        with open(older, "wb") as f:
            f.write(b"the user's older MP3")
        return long_memo, older

    def run_program(self, *arguments, timeout=300, cwd=None):
        command = [PROGRAM, *(self.shown(a) if a.startswith("/") else a for a in arguments)]
        if WINE_PREFIX:
            command.insert(0, "wine")
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              encoding="utf-8", timeout=timeout, cwd=cwd)

    def run_batch(self, *arguments, timeout=300, cwd=None):
        return self.run_program("--convert", *arguments, timeout=timeout, cwd=cwd)

    def assertNothingLeft(self):
        if WINE_PREFIX:
            self.assertEqual(winerun.private_folders(WINE_PREFIX), [])
            query = subprocess.run(["wine", "reg", "query", "HKCU\\Software\\Pellwick"],
                                   env=self.env, capture_output=True, timeout=300)
            self.assertNotEqual(query.returncode, 0, "the window's settings were written")
            return
        self.assertEqual([n for n in os.listdir(self.temp) if n.startswith("quillmere-")], [])
        self.assertFalse(os.path.exists(self.config), "the window's settings were written")


class BatchConversionTest(BatchFixture):
    def test_usage_errors_name_what_is_wrong(self):
        recording = self.place(RECORDINGS[0], "in", "a.amr")
        cases = [
            (["--frobnicate", recording], "--frobnicate"),
            (["--jobs", "0", recording], "--jobs"),
            (["--bitrate", "fast", recording], "--bitrate"),
            (["--output-folder", self.path("in", "a.amr", "out"), recording],
             self.path("in", "a.amr", "out")),
            (["--keep-folders", recording], "--keep-folders"),
            ([self.path("missing.amr")], self.path("missing.amr")),
            ([], "no file or folder"),
            (["--extension"], "--extension"),
        ]
        for arguments, named in cases:
            with self.subTest(arguments=arguments):
                run = self.run_batch(*arguments)
                self.assertEqual(run.returncode, 2, run.stderr)
                self.assertIn(self.shown(named) if named.startswith("/") else named, run.stderr)
                self.assertEqual(run.stdout, "")
        self.assertFalse(os.path.exists(self.path("in", "a.mp3")))

    def test_a_folder_tree_converts_beside_the_sources_in_list_order(self):
        first = self.place(RECORDINGS[0], "tree", "a memo.amr")
        second = self.place(RECORDINGS[1 % len(RECORDINGS)], "tree", "sub", "b.AMR")
        self.place(RECORDINGS[0], "tree", "notes.txt")
        run = self.run_batch(self.path("tree"))
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        shown = self.shown
        self.assertEqual(run.stdout.splitlines(), [
            f"converted {shown(first)} -> {shown(first[:-4])}.mp3",
            f"converted {shown(second)} -> {shown(second[:-4])}.mp3",
            "2 converted, 0 failed",
        ])
        self.assertNotIn("\r", run.stderr, "progress goes to a terminal only")
        self.assertFalse(os.path.exists(self.path("tree", "notes.mp3")))
        self.assertNothingLeft()

    def test_a_folder_gives_every_kind_of_recording_unless_told_one_extension(self):
        # The content decides how a file is read; the name only whether a folder's file is taken.
        names = ["a.amr", "b.awb", "c.3gp", "d.M4A", "e.opus", "f.wav"]
        placed = [self.place(RECORDINGS[0], "mixed", name) for name in names]
        self.place(RECORDINGS[0], "mixed", "notes.txt")
        os.makedirs(self.path("out"))
        os.makedirs(self.path("out2"))
        run = self.run_batch("--output-folder", self.path("out"), self.path("mixed"))
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(len(run.stdout.splitlines()), len(names) + 1, run.stdout)
        self.assertEqual(run.stdout.splitlines()[-1], f"{len(names)} converted, 0 failed")
        for source in placed:
            self.assertIn(f"converted {self.shown(source)}", run.stdout)
        narrowed = self.run_batch("--output-folder", self.path("out2"), "--extension", "awb",
                                  self.path("mixed"))
        self.assertEqual(narrowed.stdout.splitlines()[-1], "1 converted, 0 failed")

    def test_the_sound_track_it_can_decode_is_taken(self):
        # As the iPhone's .qta memos: a track no decoder here reads comes first; and a 3GP of
        # pictures alone holds no sound.
        memo = self.path("in", "memo.qta")
        pictures = self.path("in", "clip.3gp")
        os.makedirs(self.path("in"))
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                        "sine=frequency=300:duration=2.5", "-map", "0:a", "-map", "0:a",
                        "-c:a:0", "alac", "-c:a:1", "aac", "-f", "mov", memo], check=True)
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                        "color=c=gray:s=176x144:r=5:d=1", "-c:v", "h263", pictures], check=True)
        # A recording of silence is a recording.
        silence = self.path("in", "quiet.m4a")
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                        "anullsrc=sample_rate=16000:channel_layout=mono", "-t", "3", "-c:a", "aac",
                        silence], check=True)
        run = self.run_batch(memo, pictures, silence)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn(f"converted {self.shown(silence)} -> {self.shown(silence[:-4])}.mp3",
                      run.stdout.splitlines())
        lines = run.stdout.splitlines()
        self.assertIn(f"converted {self.shown(memo)} -> {self.shown(memo[:-4])}.mp3", lines)
        self.assertIn(f"failed {self.shown(pictures)}: it holds no sound", lines)
        self.assertIsNotNone(sound_mp3_header(memo[:-4] + ".mp3"))

    def test_two_runs_over_one_folder_give_one_result_per_recording(self):
        # Whichever finishes first, each recording ends with the one name either run gives it;
        # a result of the other run is an older MP3 to replace, never a name to avoid. Each
        # round staggers the second start and the number of converters as its seed says.
        rng = random.Random(f"{SEED}:two-runs")
        names = [f"memo {i}.amr" for i in range(6)] + ["sub/memo 0.amr"]
        for i, name in enumerate(names):
            self.place(RECORDINGS[i % len(RECORDINGS)], "tree", *name.split("/"))
        expected = sorted(name[:-4] + ".mp3" for name in names)
        for round in range(4):
            jobs = [rng.choice([1, 2, 3]) for _ in range(2)]
            stagger = rng.uniform(0, 1.0)
            with self.subTest(round=round + 1, jobs=jobs, stagger=f"{stagger:.2f} s"):
                runs = []
                for count in jobs:
                    command = [PROGRAM, "--convert", "--jobs", str(count),
                               self.shown(self.path("tree"))]
                    if WINE_PREFIX:
                        command.insert(0, "wine")
                    runs.append(subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE,
                                                 stderr=subprocess.PIPE, text=True))
                    time.sleep(stagger)
                for run in runs:
                    out, err = run.communicate(timeout=600)
                    self.assertEqual(run.returncode, 0, out + err)
                    self.assertEqual(out.splitlines()[-1], f"{len(names)} converted, 0 failed")
                made = sorted(os.path.relpath(os.path.join(folder, name), self.path("tree"))
                              for folder, _, files in os.walk(self.path("tree"))
                              for name in files if name.endswith(".mp3"))
                self.assertEqual(made, expected)
                for name in made:
                    self.assertIsNotNone(sound_mp3_header(self.path("tree", name)), name)
        self.assertNothingLeft()

    def test_a_folder_without_recordings_is_said_and_fails(self):
        self.place(RECORDINGS[0], "empty", "notes.txt")
        run = self.run_batch(self.path("empty"))
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn(f"quillmere: no recordings found in {self.shown(self.path('empty'))}",
                      run.stderr)
        self.assertEqual(run.stdout.splitlines(), ["0 converted, 0 failed"])

    def test_every_extension_and_failures_are_named(self):
        good = self.place(RECORDINGS[0], "tree", "good.amr")
        text = self.path("tree", "notes.txt")
        with open(text, "w") as f:
            f.write("not a recording\n")
        run = self.run_batch("--extension", "*", self.path("tree"))
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        lines = run.stdout.splitlines()
        shown = self.shown
        self.assertIn(f"converted {shown(good)} -> {shown(good[:-4])}.mp3", lines)
        self.assertIn(f"failed {shown(text)}: it is not a voice recording: a text file", lines)
        self.assertEqual(lines[-1], "1 converted, 1 failed")
        self.assertNothingLeft()

    def test_what_a_folder_leaves_out_is_named(self):
        good = self.place(RECORDINGS[0], "tree", "good.amr")
        self.place(RECORDINGS[0], "tree", "~lock.amr")
        cases = [("~lock.amr", 'a name starting with "~" is a temporary or lock file\'s')]
        if not WINE_PREFIX:
            # Windows hands every name over as text; Linux gives bytes that may be none.
            odd = os.fsdecode(os.path.join(os.fsencode(self.path("tree")), b"odd-\xff.amr"))
            shutil.copyfile(RECORDINGS[0], odd)
            cases.append(("odd-\ufffd.amr", "its name is not valid text, so it cannot be "
                                             "opened by that name"))
        run = self.run_batch(self.path("tree"))
        odd_ones = len(cases) - 1
        self.assertEqual(run.returncode, 1 if odd_ones else 0, run.stdout + run.stderr)
        lines = run.stdout.splitlines()
        self.assertEqual(lines, [f"converted {self.shown(good)} -> {self.shown(good[:-4])}.mp3",
                                 f"1 converted, {odd_ones} failed"])
        for name, why in cases:
            with self.subTest(name=name):
                self.assertIn(f"quillmere: left out {self.shown(self.path('tree', name))}: {why}",
                              run.stderr)
        self.assertFalse(os.path.exists(self.path("tree", "~lock.mp3")))

    def deep_recording(self, folder, at_least):
        """A recording below `folder` whose path is longer than `at_least` bytes, made through
        open folders, since no path that long can be handed to the system."""
        top = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
        fd, length, parts = top, len(os.fsencode(folder)), []
        while length <= at_least:
            name = "d" * 200
            os.mkdir(name, dir_fd=fd)
            inner = os.open(name, os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
            if fd != top:
                os.close(fd)
            fd, length = inner, length + 1 + len(name)
            parts.append(name)
        with open(RECORDINGS[0], "rb") as f:
            data = f.read()
        out = os.open("memo.amr", os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=fd)
        os.write(out, data)
        os.close(out)
        os.close(fd)
        os.close(top)
        return os.path.join(folder, *parts, "memo.amr")

    def test_what_a_folder_holds_that_is_no_file_is_named_and_fails(self):
        self.linux_only("pipes, devices, sockets and byte names are the Linux file system's")
        import socket
        tree = self.path("tree")
        good = self.place(RECORDINGS[0], "tree", "good.amr")
        os.mkfifo(os.path.join(tree, "pipe.amr"))
        os.symlink("/dev/null", os.path.join(tree, "null.amr"))
        os.symlink("/dev/zero", os.path.join(tree, "zero.amr"))
        os.symlink(os.path.join(tree, "missing.amr"), os.path.join(tree, "gone.amr"))
        unix = socket.socket(socket.AF_UNIX)
        unix.bind(os.path.join(tree, "sock.amr"))
        self.addCleanup(unix.close)
        odd = os.path.join(os.fsencode(tree), b"odd-\xff", b"inner.amr")
        os.makedirs(os.path.dirname(odd))
        shutil.copyfile(RECORDINGS[0], odd)
        deep = self.deep_recording(tree, 4096)
        cases = [
            ("pipe.amr", "it is a named pipe, not a file"),
            ("null.amr", "it is a link to a device, not to a file"),
            ("zero.amr", "it is a link to a device, not to a file"),
            ("gone.amr", "it is a link that leads nowhere"),
            ("sock.amr", "it is a socket, not a file"),
            ("odd-\ufffd/inner.amr", "the name of a folder above it is not valid text, so it "
                                     "cannot be opened by that name"),
            (os.path.relpath(deep, tree), "its path is longer than the system takes (4096 bytes)"),
        ]
        try:
            os.mknod(os.path.join(tree, "device.amr"), 0o600 | stat.S_IFCHR, os.makedev(1, 3))
            cases.append(("device.amr", "it is a device, not a file"))
        except PermissionError:
            pass  # a container may forbid device nodes; the links to devices stand for them
        run = self.run_batch(tree)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertEqual(run.stdout.splitlines(), [
            f"converted {good} -> {good[:-4]}.mp3", f"1 converted, {len(cases)} failed"])
        for name, why in cases:
            with self.subTest(name=name[:40]):
                self.assertIn(f"quillmere: left out {os.path.join(tree, name)}: {why}\n",
                              run.stderr)
        self.assertEqual(run.stderr.count("left out"), len(cases), run.stderr)
        self.assertNothingLeft()
        # A folder whose only recording lies below a name that is no text has one all the same.
        os.remove(good)
        for name, _ in cases[:5]:
            os.remove(os.path.join(tree, name))
        shutil.rmtree(os.path.join(tree, "d" * 200))
        run = self.run_batch(tree)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertNotIn("no recordings found", run.stderr)
        self.assertIn(f"left out {os.path.join(tree, cases[5][0])}", run.stderr)

    def test_names_with_control_characters_are_written_escaped(self):
        self.linux_only("Windows keeps no control characters in names")
        names = [
            ("line\nbreak.amr", "line\\nbreak"),
            ("tab\tand\rreturn.amr", "tab\\tand\\rreturn"),
            ("colour\x1b[31m.amr", "colour\\x1b[31m"),
            ("c1\u009bdel\x7f.amr", "c1\\u009bdel\\x7f"),
            ("back\\slash\n.amr", "back\\\\slash\\n"),
            ("back\\slash only.amr", "back\\slash only"),
            ("sub\nfolder/inner.amr", "sub\\nfolder/inner"),
        ]
        for name, _ in names:
            self.place(RECORDINGS[0], "tree", *name.split("/"))
        run = self.run_batch("--jobs", "2", self.path("tree"))
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        lines = run.stdout.splitlines()
        self.assertEqual(len(lines), len(names) + 1, run.stdout)
        for name, written in names:
            with self.subTest(name=name):
                shown = self.path("tree", written)
                self.assertIn(f"converted {shown}.amr -> {shown}.mp3", lines)
                self.assertTrue(os.path.exists(self.path("tree", name[:-4] + ".mp3")))

    def test_output_that_takes_no_more_ends_the_run_with_an_error(self):
        self.linux_only("/dev/full is Linux's")
        sources = [self.place(RECORDINGS[0], "in", f"memo {i}.amr") for i in range(3)]
        with open("/dev/full", "w") as full:
            run = subprocess.run([PROGRAM, "--convert", "--jobs", "1", *sources], env=self.env,
                                 stdout=full, stderr=subprocess.PIPE, text=True, timeout=300)
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertIn("quillmere: standard output cannot be written: No space left on device",
                      run.stderr)
        self.assertNothingLeft()

    def test_folders_made_for_a_result_that_failed_are_taken_away(self):
        self.linux_only("the length of a path that Linux refuses")
        self.place(RECORDINGS[0], "tree", "sub", "memo.amr")
        # The result's name fits in the longest path, its hidden file beside it does not.
        out = self.path("out")
        room = 4095 - len(os.fsencode(out)) - len("/sub/memo.mp3")
        while room > 0:
            part = "p" * min(200, room - 1)
            if not part:
                break
            out = os.path.join(out, part)
            room -= len(part) + 1
        run = self.run_batch("--keep-folders", "--output-folder", out, self.path("tree"))
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("File name too long", run.stdout)
        self.assertEqual(os.listdir(out), [])

    def test_a_name_that_is_no_text_on_the_command_line_is_one_failed_file(self):
        self.linux_only("Windows hands every name over as text")
        good = self.place(RECORDINGS[0], "in", "good.amr")
        odd = os.fsdecode(os.path.join(os.fsencode(self.path("in")), b"odd-\xff.amr"))
        shutil.copyfile(RECORDINGS[0], odd)
        shown_odd = self.path("in", "odd-\ufffd.amr")
        run = self.run_batch(odd, good)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertEqual(run.stdout.splitlines(), [
            f"failed {shown_odd}: its name has characters the system cannot use",
            f"converted {good} -> {good[:-4]}.mp3",
            "1 converted, 1 failed",
        ])
        self.assertNothingLeft()

    def test_one_output_folder_keeps_both_results_of_one_name(self):
        out = self.path("out")
        os.makedirs(out)
        x = self.place(RECORDINGS[0], "x", "memo.amr")
        y = self.place(RECORDINGS[1 % len(RECORDINGS)], "y", "memo.amr")
        run = self.run_batch("--output-folder", out, "--bitrate", "32", "--jobs", "1", x, y)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(sorted(os.listdir(out)), ["memo (2).mp3", "memo.mp3"])
        second = self.shown(os.path.join(out, "memo (2).mp3"))
        self.assertIn(f"converted {self.shown(y)} -> {second}", run.stdout.splitlines())
        header = sound_mp3_header(os.path.join(out, "memo.mp3"))
        self.assertIsNotNone(header, "memo.mp3 has no MP3 frame with sound")
        self.assertEqual(header.kbps, 32)

    def test_the_same_list_again_gives_the_same_names(self):
        out = self.path("out")
        sources = [self.place(RECORDINGS[i % len(RECORDINGS)], folder, "memo.amr")
                   for i, folder in enumerate(["x", "y", "z"])]
        in_list_order = ["memo.mp3", "memo (2).mp3", "memo (3).mp3"]
        names = sorted(in_list_order)
        expected = [f"converted {self.shown(source)} -> {self.shown(os.path.join(out, name))}"
                    for source, name in zip(sources, in_list_order)] + ["3 converted, 0 failed"]
        os.makedirs(out)
        for round in range(2):
            with self.subTest(round=round + 1):
                before = {name: os.stat(os.path.join(out, name)).st_ino
                          for name in os.listdir(out)}
                run = self.run_batch("--output-folder", out, "--jobs", "2", *sources)
                self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                self.assertEqual(run.stdout.splitlines(), expected)
                self.assertEqual(sorted(os.listdir(out)), names)
                for name in before:
                    # Replaced by a new file, not written over.
                    self.assertNotEqual(os.stat(os.path.join(out, name)).st_ino, before[name])

    def test_keep_folders_puts_each_mp3_where_its_recording_lies(self):
        tree = ["memo.amr", os.path.join("a", "memo.amr"), os.path.join("b", "memo.amr"),
                os.path.join("a", "c", "memo.amr")]
        for i, name in enumerate(tree):
            self.place(RECORDINGS[i % len(RECORDINGS)], "tree", name)
        loose = self.place(RECORDINGS[0], "loose", "single.amr")
        out = self.path("out", "archive")
        run = self.run_batch("--keep-folders", "--output-folder", out, self.path("tree"), loose)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn(f"made the output folder {self.shown(out)}", run.stderr)
        made = sorted(os.path.relpath(os.path.join(folder, name), out)
                      for folder, _, names in os.walk(out) for name in names)
        self.assertEqual(made, sorted([n[:-4] + ".mp3" for n in tree] + ["single.mp3"]))
        for name in made:
            header = sound_mp3_header(os.path.join(out, name))
            self.assertIsNotNone(header, name)
            self.assertEqual(header.kbps, 128)
        self.assertNotIn("another name", run.stdout + run.stderr)
        self.assertNothingLeft()

    def test_an_output_folder_that_cannot_be_made_is_a_usage_error(self):
        self.linux_only("wine grants every right, so a folder it may not make cannot be set up")
        # As an ordinary user, who may not make a folder in root's: run as "nobody".
        os.chmod(self.work, 0o755)
        recording = self.place(RECORDINGS[0], "in", "a.amr")
        os.chmod(self.path("in"), 0o755)
        os.chmod(recording, 0o644)
        locked = self.path("locked")
        os.makedirs(locked, mode=0o755)
        wanted = os.path.join(locked, "new", "MP3")
        command = [PROGRAM, "--convert", "--output-folder", wanted, recording]
        if os.getuid() == 0:
            command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                       *command]
        run = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=300)
        self.assertEqual(run.returncode, 2, run.stdout + run.stderr)
        self.assertIn(wanted, run.stderr)
        self.assertIn("Permission denied", run.stderr)
        self.assertEqual(run.stdout, "")
        self.assertEqual(os.listdir(locked), [])
        self.assertFalse(os.path.exists(self.path("in", "a.mp3")))

    def test_names_that_differ_in_case_alone_keep_both_results_where_case_is_ignored(self):
        # Windows takes "Memo.mp3" and "memo.mp3" for one file; Linux for two.
        out = self.path("out")
        os.makedirs(out)
        x = self.place(RECORDINGS[0], "x", "Memo.amr")
        y = self.place(RECORDINGS[1 % len(RECORDINGS)], "y", "memo.amr")
        run = self.run_batch("--output-folder", out, "--jobs", "2", x, y)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        expected = ["Memo.mp3", "memo (2).mp3"] if WINE_PREFIX else ["Memo.mp3", "memo.mp3"]
        self.assertEqual(sorted(os.listdir(out)), expected)
        for name in expected:
            self.assertGreater(os.path.getsize(os.path.join(out, name)), 0)

    def test_progress_shows_on_a_terminal(self):
        self.linux_only("wine gives a Windows program no console for a Linux terminal")
        source = self.place(RECORDINGS[0], "in", "a.amr")
        controller, terminal = pty.openpty()
        run = subprocess.Popen([PROGRAM, "--convert", source], env=self.env,
                               stdout=subprocess.PIPE, stderr=terminal)
        os.close(terminal)
        shown = b""
        while True:
            try:
                chunk = os.read(controller, 4096)
            except OSError:
                break
            if not chunk:
                break
            shown += chunk
        run.wait(timeout=300)
        os.close(controller)
        self.assertEqual(run.returncode, 0)
        self.assertIn(b"[1/1]", shown)
        self.assertIn(b"a.amr", shown)

    def test_ctrl_c_ends_every_converter_and_keeps_the_older_mp3(self):
        self.linux_only("wine turns no Linux signal into a console's Ctrl-C")
        long_memo, older = self.long_memo_beside_an_older_mp3()
        run = subprocess.Popen([PROGRAM, "--convert", long_memo], env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # Interrupted once its private folder is there, that is once the run has begun.
        deadline = time.monotonic() + 120
        while not any(n.startswith("quillmere-") for n in os.listdir(self.temp)):
            if run.poll() is not None or time.monotonic() > deadline:
                run.kill()
                out, err = run.communicate()
                self.fail(f"no private folder in {self.temp} (it holds {os.listdir(self.temp)}) "
                          f"while the program ran (exit {run.returncode}): "
                          f"{out.decode()}{err.decode()}")
            time.sleep(0.05)
        time.sleep(1.0)
        run.send_signal(signal.SIGINT)
        out, err = run.communicate(timeout=60)
        self.assertEqual(run.returncode, 130, out.decode() + err.decode())
        self.assertIn(b"interrupted", err)
        with open(older, "rb") as f:
            self.assertEqual(f.read(), b"the user's older MP3")
        self.assertEqual(sorted(os.listdir(self.path("in"))), ["long.amr", "long.mp3"])
        self.assertNothingLeft()
        converters = []
        for process in psutil.process_iter(["exe"]):
            if process.info["exe"] and self.temp in process.info["exe"]:
                converters.append(process.pid)
        self.assertEqual(converters, [])


def configure(parser=None):
    """Reads the program, the recordings, the seed and the wine prefix from the command line (making
    the prefix afresh); gives the parsed arguments and what is left for unittest."""
    global PROGRAM, RECORDINGS, WINE_PREFIX, SEED
    parser = parser or argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--recordings", nargs="+", required=True)
    parser.add_argument("--wine-prefix", help="run the Windows program under wine, in a fresh "
                        "prefix made here")
    parser.add_argument("--seed", type=int, default=20261213)
    args, rest = parser.parse_known_args()
    PROGRAM, RECORDINGS, SEED = args.program, args.recordings, args.seed
    print(f"seed {SEED}", flush=True)
    if args.wine_prefix:
        WINE_PREFIX = winerun.make_prefix(args.wine_prefix)
    return args, rest


def main():
    _, rest = configure()
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
