#!/usr/bin/env python3
"""quillmere.exe --convert under wine, ended hard in the middle of long recordings, at random
moments of short ones and the moment a converter shows: its converters are in a job that ends
with it, so they go by themselves; each MP3 under a final name is the user's older one or a
complete new one, no source changes, and the next start clears the private folder it left.
And a copy that is still running holds the lock in its private folder: another copy started
over the same temporary folder clears a dead run's folder but leaves the live one's alone, and
the live copy converts every file. Seeded: the same seed makes the same choices."""
import argparse
import hashlib
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import psutil  # Debian's python3-psutil

import winerun

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "scripts"))
sys.path.insert(0, os.path.join(here, "..", "faults"))
from audioformats import sound_mp3_header  # noqa: E402
from nothing_left_running import long_recording, wait_until  # noqa: E402

PROGRAM = None
RECORDINGS = None
PREFIX = None
SEED = None

# Bounds for what must happen, never timings: wine on a busy machine may be slow to show it.
GONE_WITHIN = 90
APPEARS_WITHIN = 180
RUN_WITHIN = 900


def found_within(get, within, what):
    """What `get` returns once it is something, polled until then."""
    deadline = time.monotonic() + within
    while not (found := get()):
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: not within {within} s")
        time.sleep(0.05)
    return found


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class WineFaults(unittest.TestCase):
    def setUp(self):
        self.rng = random.Random(f"{SEED}:{self.id()}")
        self.work = tempfile.mkdtemp(prefix="quillmere-wine-faults-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.sources_dir = os.path.join(self.work, "in")
        self.out = os.path.join(self.work, "out")
        self.empty = os.path.join(self.work, "nothing")
        for folder in (self.sources_dir, self.out, self.empty):
            os.makedirs(folder)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.env = winerun.wine_env(env, PREFIX)
        self.addCleanup(self.end_strays)
        self.assertEqual(winerun.private_folders(PREFIX), [], "a test before left a folder")

    def end_strays(self):
        for process in winerun.converters(PREFIX) + \
                winerun.windows_processes(PREFIX, "quillmere.exe"):
            try:
                process.kill()
            except psutil.NoSuchProcess:
                pass

    def sources(self, count, minutes, first=0):
        made = []
        for i in range(first, first + count):
            target = os.path.join(self.sources_dir, f"memo {i}.amr")
            made.append(long_recording(self.rng.choice(RECORDINGS), target, minutes))
        return made

    def command(self, out, *arguments):
        return ["wine", PROGRAM, "--convert", "--output-folder", winerun.windows_path(out),
                *(winerun.windows_path(a) if a.startswith("/") else a for a in arguments)]

    def start(self, out, *arguments, log=None):
        output = open(log, "w") if log else subprocess.DEVNULL
        try:
            return subprocess.Popen(self.command(out, *arguments), env=self.env, stdout=output,
                                    stderr=subprocess.STDOUT)
        finally:
            if log:
                output.close()

    def the_program(self):
        """The one quillmere.exe of the prefix, and the Windows process number its private
        folder is named after."""
        found = found_within(lambda: winerun.windows_processes(PREFIX, "quillmere.exe"),
                             APPEARS_WITHIN, "quillmere.exe at work")
        self.assertEqual(len(found), 1, found)
        return found[0]

    def wait_for_converters(self, count):
        wait_until(lambda: len(winerun.converters(PREFIX)) >= count, APPEARS_WITHIN,
                   f"{count} converter(s) at work")

    def the_new_folder(self, before):
        folders = found_within(
            lambda: sorted(set(winerun.private_folders(PREFIX)) - set(before)), APPEARS_WITHIN,
            "the run's private folder")
        self.assertEqual(len(folders), 1, folders)
        return folders[0]

    def plant_older_mp3s(self, sources):
        older = {}
        for source in sources:
            if self.rng.random() < 0.5:
                result = os.path.join(self.out, os.path.basename(source)[:-4] + ".mp3")
                with open(result, "wb") as f:
                    f.write(b"an older MP3 the user keeps " + os.path.basename(result).encode())
                older[os.path.basename(result)] = digest(result)
        return older

    def kill(self, way, process, folder):
        if way == "SIGKILL":
            process.kill()
            return
        # The folder is named after the Windows process number: quillmere-<pid>-<random>.
        pid = re.match(r"quillmere-(\d+)-", folder).group(1)
        ended = subprocess.run(["wine", "taskkill", "/F", "/PID", pid], env=self.env,
                               capture_output=True, text=True, timeout=300)
        self.assertEqual(ended.returncode, 0, ended.stdout + ended.stderr)

    def check_results(self, older, complete=None):
        """Each MP3 under a final name is the user's older one or a complete new one, and no
        older one is gone. A killed run's hidden files may stand beside them."""
        complete = complete or {}
        for name in os.listdir(self.out):
            if name.startswith(".quillmere-"):
                continue  # a killed run's hidden file, cleared by the next start
            now = digest(os.path.join(self.out, name))
            self.assertIn(now, (older.get(name), complete.get(name)),
                          f"{name} is neither the older MP3 nor a complete new one")
        for name in older:
            self.assertTrue(os.path.exists(os.path.join(self.out, name)), f"{name} is gone")

    def next_start_clears(self):
        run = subprocess.run(self.command(self.out, self.empty), env=self.env,
                             capture_output=True, text=True, timeout=RUN_WITHIN)
        # A folder with nothing to convert is said and fails; the start clears leftovers still.
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("no recordings found in", run.stderr)
        self.assertEqual(winerun.private_folders(PREFIX), [])
        self.assertEqual([n for n in os.listdir(self.out) if n.startswith(".quillmere-")], [])

    def clear_results(self):
        for name in os.listdir(self.out):
            os.remove(os.path.join(self.out, name))

    def kill_mid_run(self, way, sources, jobs):
        """Starts a run over `sources`, kills it once `jobs` converters work, and returns the
        name of the private folder it leaves."""
        run = self.start(self.out, "--jobs", str(jobs), *sources)
        program = self.the_program()
        self.wait_for_converters(jobs)
        folder = self.the_new_folder([])
        # Held still, they cannot end by finishing their work: whatever ends them is their
        # program's end. Wine ends a stopped process all the same.
        for converter in winerun.converters(PREFIX):
            try:
                converter.suspend()
            except psutil.NoSuchProcess:
                pass  # it ended a moment ago
        time.sleep(self.rng.uniform(0, 1.0))
        self.kill(way, program, folder)
        run.wait(timeout=GONE_WITHIN)
        # Gone by themselves: nothing here ends them.
        wait_until(lambda: not winerun.converters(PREFIX), GONE_WITHIN,
                   "the killed program's converters gone")
        wait_until(lambda: not winerun.windows_processes(PREFIX, "quillmere.exe"), GONE_WITHIN,
                   "the killed program gone")
        return folder

    def test_a_killed_run_takes_its_converters_along_and_the_next_start_clears_it(self):
        # Each trial starts from what the one before left: the first failure ends the test.
        for trial, (way, jobs) in enumerate([("SIGKILL", 1), ("taskkill", 2), ("SIGKILL", 2)]):
            print(f"\ntrial {trial}: {way} with {jobs} converter(s) at work", end=" ", flush=True)
            # Long enough for the converters to be at work when the kill comes.
            sources = self.sources(jobs + 1, 20, first=10 * trial)
            before = {source: digest(source) for source in sources}
            older = self.plant_older_mp3s(sources)
            self.kill_mid_run(way, sources, jobs)
            self.assertEqual(len(winerun.private_folders(PREFIX)), 1)
            for source, expected in before.items():
                self.assertEqual(digest(source), expected, f"{source} changed")
            # None of the held converters finished: every MP3 there is an older one.
            self.check_results(older)
            self.next_start_clears()
            self.check_results(older)
            self.clear_results()

    def test_a_run_killed_at_any_moment_leaves_older_or_complete_mp3s(self):
        # Short recordings, so that a kill may come while a result is delivered.
        sources = [long_recording(self.rng.choice(RECORDINGS),
                                  os.path.join(self.sources_dir, f"short {i}.amr"), 0)
                   for i in range(4)]
        before = {source: digest(source) for source in sources}
        command = self.command(self.out, "--jobs", "2", *sources)
        complete = None
        for _ in range(2):
            began = time.monotonic()
            run = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                 timeout=RUN_WITHIN)
            took = time.monotonic() - began
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            made = {name: digest(os.path.join(self.out, name)) for name in os.listdir(self.out)}
            # The same recording gives the same bytes: what a complete result is, known.
            self.assertEqual(made, complete or made, "the converter is not repeatable")
            complete = made
        self.assertEqual(len(complete), len(sources))
        # At random moments, and the moment a converter shows, when it may be on its way
        # into the job still.
        moments = [self.rng.uniform(0, took * 1.1) for _ in range(4)] + [None] * 3
        for trial, delay in enumerate(moments):
            self.clear_results()
            older = self.plant_older_mp3s(sources)
            when = "as a converter shows" if delay is None else f"at {delay:.2f} s of {took:.2f} s"
            print(f"\ntrial {trial}: killed {when}", end=" ", flush=True)
            run = self.start(self.out, "--jobs", "2", *sources)
            if delay is None:
                wait_until(lambda: winerun.converters(PREFIX), APPEARS_WITHIN,
                           "a converter at work")
            else:
                time.sleep(delay)
            # The process started is quillmere.exe itself: wine's launcher becomes it.
            run.kill()
            run.wait(timeout=GONE_WITHIN)
            wait_until(lambda: not winerun.converters(PREFIX), GONE_WITHIN,
                       "the killed program's converters gone")
            for source, expected in before.items():
                self.assertEqual(digest(source), expected, f"{source} changed")
            self.check_results(older, complete)
            self.next_start_clears()
            self.check_results(older, complete)

    def test_a_live_copy_keeps_its_folder_while_a_dead_ones_is_cleared(self):
        dead = self.kill_mid_run("SIGKILL", self.sources(1, 30), 1)
        # Long enough to be at work still when the second copy has ended; then a short one.
        live_sources = self.sources(1, 60, first=1) + [long_recording(
            self.rng.choice(RECORDINGS), os.path.join(self.sources_dir, "short.amr"), 0)]
        log = os.path.join(self.work, "live.log")
        live = self.start(self.out, "--jobs", "1", *live_sources, log=log)
        self.wait_for_converters(1)
        live_folder = self.the_new_folder([dead])
        # The second copy, over the same temporary folder, converts a recording of its own.
        other_out = os.path.join(self.work, "other")
        os.makedirs(other_out)
        second = subprocess.run(self.command(other_out, self.sources(1, 0, first=5)[0]),
                                env=self.env, capture_output=True, text=True,
                                timeout=RUN_WITHIN)
        self.assertEqual(second.returncode, 0, second.stdout + second.stderr)
        self.assertEqual(os.listdir(other_out), ["memo 5.mp3"])
        self.assertEqual(winerun.private_folders(PREFIX), [live_folder],
                         "the dead run's folder is cleared, the live one's kept")
        self.assertIsNone(live.poll(), "the first copy ended before the second one did")
        live.wait(timeout=RUN_WITHIN)
        with open(log, encoding="utf-8", errors="replace") as f:
            said = f.read()
        self.assertEqual(live.returncode, 0, said)
        self.assertIn("2 converted, 0 failed", said.splitlines())
        for source in live_sources:
            result = os.path.join(self.out, os.path.basename(source)[:-4] + ".mp3")
            self.assertIsNotNone(sound_mp3_header(result), result)
        self.assertEqual(winerun.private_folders(PREFIX), [])


def main():
    global PROGRAM, RECORDINGS, PREFIX, SEED
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--recordings", required=True, nargs="+")
    parser.add_argument("--wine-prefix", required=True, help="made afresh here")
    parser.add_argument("--seed", type=int, default=20261214)
    args, rest = parser.parse_known_args()
    PROGRAM, RECORDINGS, SEED = args.program, args.recordings, args.seed
    PREFIX = winerun.make_prefix(args.wine_prefix)
    print(f"seed {SEED}", flush=True)
    try:
        tests = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False)
    finally:
        winerun.end_everything(PREFIX, os.environ)
    sys.exit(0 if tests.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
