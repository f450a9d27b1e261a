#!/usr/bin/env python3
"""What another process may do to a run's files while it goes on: put a FIFO where a recording
was (the run never waits on it), read a private MP3 while it is replaced (never readable by one
who could not read the older one), put a link where a result has just been put (nothing is made
where it leads), and keep hidden files from being removed (they are named). Needs root, as CI
runs: the reader is "nobody", the undeletable folder is made with chattr +a. Seeded: the same
seed makes the same choices."""
import os
import random
import shutil
import stat
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from nothing_left_running import run_suite  # noqa: E402

PROGRAM = None
RECORDINGS = None
SEED = None

# A bound for a run that would hang, never a timing goal: a busy machine may be slow.
HANG_BOUND = 300


class RaceFixture(unittest.TestCase):
    def setUp(self):
        self.rng = random.Random(f"{SEED}:{self.id()}")
        self.work = tempfile.mkdtemp(prefix="quillmere-races-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        os.chmod(self.work, 0o755)
        self.temp = os.path.join(self.work, "temp")
        os.makedirs(self.temp)
        os.makedirs(os.path.join(self.work, "home"))
        self.env = dict(os.environ, TEMP=self.temp, HOME=os.path.join(self.work, "home"),
                        XDG_CONFIG_HOME=os.path.join(self.work, "config"))
        for name in ("XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)

    def path(self, *parts):
        return os.path.join(self.work, *parts)

    def folder(self, *parts, mode=0o755):
        folder = self.path(*parts)
        os.makedirs(folder, exist_ok=True)
        os.chmod(folder, mode)
        return folder

    def convert(self, *arguments):
        """One run to its end; a run that hangs fails the test instead of blocking it."""
        try:
            return subprocess.run([PROGRAM, "--convert", *arguments], env=self.env,
                                  capture_output=True, text=True, timeout=HANG_BOUND)
        except subprocess.TimeoutExpired as hung:
            self.fail(f"the run hung: {hung}")

    def in_background(self, work):
        """Runs `work(stop)` in a thread until the test part ends; `stop` is an Event."""
        stop = threading.Event()
        thread = threading.Thread(target=work, args=(stop,), daemon=True)
        thread.start()

        def end():
            stop.set()
            thread.join(timeout=60)
        self.addCleanup(end)
        return end


class RacesAndModes(RaceFixture):
    def test_a_fifo_put_in_place_of_a_recording_never_blocks_the_run(self):
        folder = self.folder("in")
        memo = os.path.join(folder, "memo.amr")
        shutil.copyfile(RECORDINGS[0], memo)
        spare = os.path.join(folder, "spare.bin")
        fifo = os.path.join(folder, "fifo.bin")
        rng = self.rng

        def swap(stop):
            # The recording and a FIFO take turns under its name, as fast as renames go.
            while not stop.is_set():
                shutil.copyfile(RECORDINGS[0], spare)
                os.mkfifo(fifo)
                os.rename(fifo, memo)
                time.sleep(rng.uniform(0, 0.002))
                os.rename(spare, memo)
                time.sleep(rng.uniform(0, 0.002))
        end = self.in_background(swap)
        outcomes = {}
        # Every item opens the recording once: one run reads it many times.
        for _ in range(6):
            run = self.convert("--output-folder", self.folder("out"), *[memo] * 12)
            self.assertIn(run.returncode, (0, 1), run.stdout + run.stderr)
            for line in run.stdout.splitlines()[:-1]:
                reason = line.split(": ", 1)[1] if line.startswith("failed ") else "converted"
                # An earlier run's result stands under the name: it is kept, and said so.
                reason = reason.removesuffix("; the earlier MP3 was kept")
                outcomes[reason] = outcomes.get(reason, 0) + 1
        end()
        # The FIFO is refused whenever it is what the name holds, by the look at the name or by
        # the open file itself; the recording converts.
        self.assertLessEqual(set(outcomes), {"converted", "it is not a regular file"}, outcomes)
        print(f"outcomes: {outcomes}", file=sys.stderr)
        self.assertEqual(os.listdir(self.temp), [])

    def test_a_private_mp3_is_never_readable_by_others_while_it_is_replaced(self):
        folder = self.folder("in")
        memo = os.path.join(folder, "memo.amr")
        shutil.copyfile(RECORDINGS[0], memo)
        os.chmod(memo, 0o600)
        older = os.path.join(folder, "memo.mp3")
        with open(older, "wb") as f:
            f.write(b"the user's private MP3")
        os.chmod(older, 0o600)
        # "nobody" tries every name in the folder, over and over, and says what it could open.
        poll = ("import os, sys\n"
                "folder, seen = sys.argv[1], set()\n"
                "while not os.path.exists(os.path.join(folder, '..', 'stop')):\n"
                "    for name in os.listdir(folder):\n"
                "        try:\n"
                "            with open(os.path.join(folder, name), 'rb') as f:\n"
                "                f.read(1)\n"
                "            if name not in seen:\n"
                "                seen.add(name); print(name, flush=True)\n"
                "        except OSError:\n"
                "            pass\n")
        reader = subprocess.Popen(["runuser", "-u", "nobody", "--", sys.executable, "-c", poll,
                                   folder], stdout=subprocess.PIPE, text=True)
        self.addCleanup(reader.kill)
        for _ in range(8):
            run = self.convert(memo)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        with open(self.path("stop"), "w"):
            pass
        read, _ = reader.communicate(timeout=HANG_BOUND)
        self.assertEqual(read.split(), [], "nobody could read these files of the folder")
        mode = os.lstat(older)
        self.assertEqual(stat.S_IMODE(mode.st_mode), 0o600)
        with open(older, "rb") as f:
            self.assertNotEqual(f.read(), b"the user's private MP3")
        # The MP3 is dated like its recording, set while it was still open.
        self.assertEqual(int(mode.st_mtime), int(os.stat(memo).st_mtime))

    def test_a_link_put_in_place_of_a_result_makes_nothing_where_it_leads(self):
        sources = self.folder("in")
        memos = []
        for i in range(4):
            memo = os.path.join(sources, f"memo {i}.amr")
            shutil.copyfile(RECORDINGS[i % len(RECORDINGS)], memo)
            memos.append(memo)
        out = self.folder("out")
        outside = self.folder("outside")
        link = os.path.join(self.work, "link")

        def swap(stop):
            # Each result, the moment it stands, becomes a link to a file outside that does not
            # exist: whatever opens the result by its name from then on makes that file.
            while not stop.is_set():
                for name in os.listdir(out):
                    if name.endswith(".mp3") and not os.path.islink(os.path.join(out, name)):
                        try:
                            os.symlink(os.path.join(outside, name), link)
                            os.rename(link, os.path.join(out, name))
                        except OSError:
                            pass
        end = self.in_background(swap)
        for _ in range(6):
            run = self.convert("--output-folder", out, "--jobs", "2", *memos)
            self.assertIn(run.returncode, (0, 1), run.stdout + run.stderr)
        end()
        self.assertEqual(os.listdir(outside), [])

    def test_hidden_files_that_cannot_be_removed_are_named(self):
        memo = os.path.join(self.folder("in"), "memo.amr")
        shutil.copyfile(RECORDINGS[0], memo)
        out = self.folder("out")
        # An append-only folder takes new files but lets none go, renamed or removed.
        try:
            subprocess.run(["chattr", "+a", out], check=True, capture_output=True)
        except (OSError, subprocess.CalledProcessError) as refused:
            self.fail(f"chattr +a is refused here: {refused}")
        self.addCleanup(subprocess.run, ["chattr", "-a", out])
        run = self.convert("--output-folder", out, memo)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        hidden = [name for name in os.listdir(out) if name.endswith(".part")]
        self.assertEqual(len(hidden), 1, os.listdir(out))
        lines = run.stdout.splitlines()
        self.assertEqual(len(lines), 2, run.stdout)
        self.assertTrue(lines[0].startswith(f"failed {memo}: the MP3 cannot be written: "),
                        lines[0])
        self.assertIn(f"the hidden file {os.path.join(out, hidden[0])} could not be removed",
                      lines[0])


if __name__ == "__main__":
    run_suite(sys.modules[__name__])
