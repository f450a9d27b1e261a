#!/usr/bin/env python3
"""A temporary folder that fills up while the converters write: `quillmere --convert` names each
file with the system's reason ("the converter could not write its MP3 in the private folder: No
space left on device"), whatever the recording and however its converter ended, keeps the older
MP3, leaves no part of a new one, exits with status 1 and removes its private folder. And one too
full for the converter itself: the run says so and converts nothing. The folder is a small tmpfs,
which only root may mount; elsewhere the test skips, saying why."""
import errno
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave

sys.path.insert(0, os.path.dirname(__file__))
from nothing_left_running import (converters_in, long_recording, run_suite,  # noqa: E402
                                  wait_until)

PROGRAM = None
RECORDINGS = None

APPEARS_WITHIN = 120
NO_ROOM = os.strerror(errno.ENOSPC)
OLDER_MP3 = b"an MP3 of an earlier run"


def fill(folder):
    """Writes into `folder` until the file system has no room left."""
    with open(os.path.join(folder, "filler"), "wb", buffering=0) as filler:
        block = b"f" * (64 << 10)
        try:
            while True:
                filler.write(block)
        except OSError as e:
            if e.errno != errno.ENOSPC:
                raise
        # The last blocks' worth, a byte at a time: not even a frame's room is left.
        try:
            while True:
                filler.write(b"f")
        except OSError as e:
            if e.errno != errno.ENOSPC:
                raise


def wav_recording(target, minutes):
    """A WAV file of `minutes` of a quiet ramp, 8 kHz, 16 bits."""
    with wave.open(target, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(8000)
        second = b"".join((i % 200 - 100).to_bytes(2, "little", signed=True)
                          for i in range(8000))
        w.writeframes(second * int(minutes * 60))
    return target


class FullTemp(unittest.TestCase):
    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest("only root may mount the small tmpfs this needs")
        self.work = tempfile.mkdtemp(prefix="quillmere-full-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.temp = os.path.join(self.work, "temp")
        self.out = os.path.join(self.work, "out")
        self.into = os.path.join(self.work, "in")
        for folder in (self.temp, self.out, self.into, os.path.join(self.work, "home")):
            os.makedirs(folder)
        self.env = dict(os.environ, TEMP=self.temp, HOME=os.path.join(self.work, "home"))
        for name in ("XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)

    def mount(self, size):
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs",
                                  self.temp], capture_output=True, text=True)
        if mounted.returncode != 0:
            self.skipTest("cannot mount a tmpfs here: " + mounted.stderr.strip())
        self.addCleanup(subprocess.run, ["umount", "-l", self.temp], check=False)

    def command(self, *arguments):
        return [PROGRAM, "--convert", "--output-folder", self.out, *arguments]

    def leftovers(self):
        return sorted(n for n in os.listdir(self.temp) if n != "filler")

    def test_a_temp_folder_that_fills_while_the_converters_write(self):
        self.mount("64m")
        amr = long_recording(RECORDINGS[0], os.path.join(self.into, "memo.amr"), 20)
        wav = wav_recording(os.path.join(self.into, "dictation.wav"), 20)
        with open(os.path.join(self.out, "memo.mp3"), "wb") as older:
            older.write(OLDER_MP3)
        errors = tempfile.TemporaryFile("w+", dir=self.work)
        self.addCleanup(errors.close)
        run = subprocess.Popen(self.command("--jobs", "2", amr, wav), env=self.env,
                               stdout=subprocess.PIPE, stderr=errors, text=True)
        self.addCleanup(lambda: run.poll() is None and run.kill())

        def both_at_work():
            if run.poll() is not None:
                errors.seek(0)
                raise AssertionError(f"the program ended with {run.returncode} before its "
                                     f"converters were at work: {errors.read()!r}")
            return len(converters_in(self.temp)) >= 2
        wait_until(both_at_work, APPEARS_WITHIN, "two converters at work")
        # Both recordings are staged and both converters written: what fills now is their MP3s'.
        # Held still meanwhile, neither can finish before the folder is full.
        converters = converters_in(self.temp)
        for converter in converters:
            converter.suspend()
        fill(self.temp)
        for converter in converters:
            converter.resume()
        self.assertEqual(len(converters), 2, "a converter ended before the folder was full")
        out, _ = run.communicate(timeout=600)
        errors.seek(0)
        said = errors.read()

        reason = "the converter could not write its MP3 in the private folder: " + NO_ROOM
        self.assertEqual(out.splitlines(), [
            f"failed {amr}: {reason}; the earlier MP3 was kept",
            f"failed {wav}: {reason}",
            "0 converted, 2 failed",
        ], said)
        self.assertEqual(run.returncode, 1)
        with open(os.path.join(self.out, "memo.mp3"), "rb") as older:
            self.assertEqual(older.read(), OLDER_MP3)
        self.assertEqual(sorted(os.listdir(self.out)), ["memo.mp3"])
        self.assertEqual(self.leftovers(), [])

    def test_a_temp_folder_too_full_for_the_converter(self):
        self.mount("1m")
        amr = long_recording(RECORDINGS[0], os.path.join(self.into, "memo.amr"), 0)
        run = subprocess.run(self.command(amr), env=self.env, capture_output=True, text=True,
                             timeout=300)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("Cannot write the converter in the private folder", run.stderr)
        self.assertIn(f": {NO_ROOM}. Nothing was converted.", run.stderr)
        self.assertEqual(os.listdir(self.out), [])
        self.assertEqual(self.leftovers(), [])


if __name__ == "__main__":
    run_suite(sys.modules[__name__])
