#!/usr/bin/env python3
"""What a run leaves when it ends in the worst ways: killed with kill -9 (its converters go with it
and the next start clears its folder), judged from another PID namespace (a live copy's folder is
never taken for a dead one's, and a dead copy's is cleared whatever its number names now), and cut
off by a closed pipe (the run ends as after SIGTERM: converters ended, private folder removed, exit
141). Seeded: the same seed makes the same choices."""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import psutil  # Debian's python3-psutil

PROGRAM = None
RECORDINGS = None
SEED = None

# Bounds for what must happen, never timings: a busy machine may be slow to show it.
GONE_WITHIN = 60
APPEARS_WITHIN = 120


def converters_in(folder):
    """Processes that run a program from below `folder`: the converters of the runs there."""
    inside = os.path.realpath(folder) + os.sep
    found = []
    for process in psutil.process_iter(["exe"]):
        if (process.info["exe"] or "").startswith(inside):
            found.append(process)
    return found


def said(run):
    """What a run started by NothingLeftRunning.start wrote to its error output."""
    with open(run.errors, encoding="utf-8", errors="replace") as errors:
        return errors.read()


def wait_until(condition, within, what):
    deadline = time.monotonic() + within
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: not within {within} s")
        time.sleep(0.05)


def long_recording(source, target, minutes):
    """A recording of about `minutes` made of `source`'s frames over and over: long enough for its
    converter to be at work whenever a trial strikes."""
    with open(source, "rb") as f:
        data = f.read()
    magic = b"#!AMR-WB\n" if data.startswith(b"#!AMR-WB\n") else b"#!AMR\n"
    body = data[len(magic):]
    frame_seconds = 0.02
    frames_per_copy = max(1, len(body) // 32)  # about: only the length's order matters
    copies = max(1, int(minutes * 60 / (frames_per_copy * frame_seconds)))
    with open(target, "wb") as f:
        f.write(magic + body * copies)
    return target


class NothingLeftRunning(unittest.TestCase):
    def setUp(self):
        self.rng = random.Random(f"{SEED}:{self.id()}")
        self.work = tempfile.mkdtemp(prefix="quillmere-left-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.temp = os.path.join(self.work, "temp")
        self.out = os.path.join(self.work, "out")
        self.empty = os.path.join(self.work, "nothing")
        for folder in (self.temp, self.out, self.empty, os.path.join(self.work, "home")):
            os.makedirs(folder)
        self.env = dict(os.environ, TEMP=self.temp, HOME=os.path.join(self.work, "home"))
        for name in ("XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.addCleanup(self.end_strays)

    def end_strays(self):
        for process in converters_in(self.temp):
            try:
                process.kill()
            except psutil.NoSuchProcess:
                pass

    def sources(self, count, minutes):
        folder = os.path.join(self.work, "in")
        os.makedirs(folder, exist_ok=True)
        made = []
        for i in range(count):
            base = self.rng.choice(RECORDINGS)
            made.append(long_recording(base, os.path.join(folder, f"memo {i}.amr"), minutes))
        return made

    def command(self, *arguments):
        return [PROGRAM, "--convert", "--output-folder", self.out, *arguments]

    def private_folders(self):
        return sorted(n for n in os.listdir(self.temp) if n.startswith("quillmere-"))

    def start(self, command):
        """Starts `command` in the background, its error output kept in a file of the test's
        (a pipe nobody reads could hold the program up)."""
        errors = tempfile.NamedTemporaryFile("w+", dir=self.work, prefix="stderr-", delete=False)
        self.addCleanup(errors.close)
        run = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=errors)
        run.errors = errors.name
        self.addCleanup(lambda: run.poll() is None and run.kill())
        return run

    def wait_for_converters(self, run, count=1):
        """Waits for `count` converters of `run`; a program that ends first fails the test with
        what it said."""
        def at_work():
            if run.poll() is not None:
                raise AssertionError(f"the program ended with {run.returncode} before "
                                     f"{count} converter(s) were at work: {said(run)!r}")
            return len(converters_in(self.temp)) >= count
        wait_until(at_work, APPEARS_WITHIN, f"{count} converter(s) at work")

    def next_start(self, *prefix):
        run = subprocess.run([*prefix, *self.command(self.empty)], env=self.env,
                             capture_output=True, text=True, timeout=300)
        # A folder with nothing to convert is said and fails; the start clears leftovers still.
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("no recordings found in", run.stderr)

    def namespaces_or_skip(self):
        try:
            probe = subprocess.run(["unshare", "--pid", "--fork", "true"], capture_output=True,
                                   timeout=60)
        except FileNotFoundError:
            self.skipTest("no unshare here")
        if probe.returncode != 0:
            self.skipTest("a PID namespace cannot be made here: " + probe.stderr.decode().strip())

    def test_kill_9_takes_the_converters_along(self):
        for trial in range(3):
            with self.subTest(trial=trial):
                jobs = self.rng.choice([1, 2, 3])
                run = self.start(self.command("--jobs", str(jobs), *self.sources(jobs + 1, 20)))
                self.wait_for_converters(run, jobs)
                # Held still, they cannot end by finishing their work: whatever ends them is
                # their program's end.
                for converter in converters_in(self.temp):
                    try:
                        converter.suspend()
                    except psutil.NoSuchProcess:
                        pass  # it ended a moment ago
                time.sleep(self.rng.uniform(0, 1.0))
                run.kill()
                run.wait(timeout=60)
                # Gone by themselves: nothing here ends them.
                wait_until(lambda: not converters_in(self.temp), GONE_WITHIN,
                           "the killed program's converters gone")
                self.assertEqual(len(self.private_folders()), 1)
                self.next_start()
                self.assertEqual(self.private_folders(), [])

    def test_a_live_copy_in_another_pid_namespace_keeps_its_folder(self):
        self.namespaces_or_skip()
        source = self.sources(1, 15)[0]
        live = self.start(self.command(source))
        self.wait_for_converters(live)
        folders = self.private_folders()
        self.assertEqual(len(folders), 1)
        # Its number means nothing, or another process, in the second copy's namespace.
        self.next_start("unshare", "--pid", "--fork")
        self.assertEqual(self.private_folders(), folders)
        self.assertEqual(live.wait(timeout=600), 0, said(live))
        self.assertTrue(os.path.exists(os.path.join(self.out, "memo 0.mp3")))
        self.assertEqual(self.private_folders(), [])

    def test_a_dead_copy_from_another_pid_namespace_is_cleared(self):
        self.namespaces_or_skip()
        source = self.sources(1, 15)[0]
        # Process 1 there: a number that always names a live process here.
        wrapper = self.start(["unshare", "--pid", "--fork", *self.command(source)])
        self.wait_for_converters(wrapper)
        folders = self.private_folders()
        self.assertEqual(len(folders), 1)
        self.assertTrue(folders[0].startswith("quillmere-1-"), folders)
        for child in psutil.Process(wrapper.pid).children():
            child.send_signal(signal.SIGKILL)
        wrapper.wait(timeout=60)
        wait_until(lambda: not converters_in(self.temp), GONE_WITHIN,
                   "the killed copy's converter gone")
        self.assertEqual(self.private_folders(), folders)
        self.next_start()
        self.assertEqual(self.private_folders(), [])

    def test_a_closed_pipe_ends_the_run_as_sigterm_does(self):
        jobs = self.rng.choice([2, 3])
        short = long_recording(self.rng.choice(RECORDINGS), os.path.join(self.work, "a.amr"), 0)
        longer = self.sources(jobs + 1, 20)
        run = subprocess.Popen(self.command("--jobs", str(jobs), short, *longer), env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # As `| head -1` does: one line read, then nobody reads any more.
        first = run.stdout.readline()
        self.assertTrue(first.startswith(b"converted "), first)
        run.stdout.close()
        self.assertTrue(converters_in(self.temp), "no converter was at work when the pipe closed")
        err = run.stderr.read().decode()
        run.stderr.close()
        run.wait(timeout=600)
        self.assertEqual(run.returncode, 141, err)
        self.assertIn("output closed", err)
        self.assertEqual(self.private_folders(), [])
        wait_until(lambda: not converters_in(self.temp), GONE_WITHIN, "the run's converters gone")


def run_suite(module, options=()):
    """Runs the tests of `module` with what the command line gives: the program, the recordings,
    a seed, and each of `options` (say "--converter"), every value set on the module under its
    name in capitals (PROGRAM, RECORDINGS, SEED, CONVERTER)."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--recordings", required=True, nargs="+")
    parser.add_argument("--seed", type=int, default=20261214)
    for option in options:
        parser.add_argument(option, required=True)
    args, rest = parser.parse_known_args()
    for name, value in vars(args).items():
        setattr(module, name.upper(), value)
    print(f"seed {args.seed}", flush=True)
    unittest.main(module=module, argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    run_suite(sys.modules[__name__])
