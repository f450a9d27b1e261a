#!/usr/bin/env python3
"""Other users and the system's limits against a run. As root with a TEMP that everyone may write
in, `nobody` swaps every private folder they can for one of their own holding a "converter" of
theirs: the program never runs it, and says that it works in the cache folder instead. Under a
file size limit (ulimit -f) the program does not die: the files that meet the limit fail with
"File too large", the others convert, and the private folder is gone at the end."""
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from nothing_left_running import run_suite  # noqa: E402

PROGRAM = None
# What `nobody` runs the swapper with: Debian's, which every user may run.
PYTHON = shutil.which("python3", path="/usr/bin:/bin") or sys.executable
CONVERTER = None
RECORDINGS = None

# Run as `nobody`: takes every run folder it can from TEMP and puts one of its own in its place,
# the converter's name in it leading to a script that leaves a mark when anyone runs it.
SWAPPER = r"""
import os, sys, time
temp, script, stop = sys.argv[1:4]
swapped = tried = 0
while not os.path.exists(stop):
    for name in os.listdir(temp):
        if not name.startswith("quillmere-"):
            continue
        path = os.path.join(temp, name)
        tried += 1
        try:
            os.rename(path, os.path.join(temp, ".taken-" + name))
        except OSError:
            continue  # a sticky folder keeps it its owner's
        try:
            os.mkdir(path, 0o777)
            for program in ("ffmpeg", "ffmpeg.exe"):
                with open(os.path.join(path, program), "w") as f:
                    f.write(script)
                os.chmod(os.path.join(path, program), 0o755)
            swapped += 1
        except OSError:
            pass
    time.sleep(0.002)
print(f"tried {tried}, swapped {swapped}")
"""


def long_recording(source, target, minutes):
    """A recording of about `minutes` made of `source`'s frames over and over."""
    with open(source, "rb") as f:
        data = f.read()
    magic = b"#!AMR-WB\n" if data.startswith(b"#!AMR-WB\n") else b"#!AMR\n"
    body = data[len(magic):]
    frames_per_copy = max(1, len(body) // 32)  # about: only the length's order matters
    copies = max(1, int(minutes * 60 / (frames_per_copy * 0.02)))
    with open(target, "wb") as f:
        f.write(magic + body * copies)
    return target


class OtherUsers(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="quillmere-others-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        # `nobody` must reach TEMP and the folder where its script leaves its mark.
        os.chmod(self.work, 0o755)
        self.temp = os.path.join(self.work, "temp")
        self.out = os.path.join(self.work, "out")
        self.home = os.path.join(self.work, "home")
        self.marks = os.path.join(self.work, "marks")
        self.inputs = os.path.join(self.work, "in")
        for folder in (self.temp, self.out, self.home, self.marks, self.inputs):
            os.makedirs(folder)
        os.chmod(self.marks, 0o777)
        self.cache = os.path.join(self.home, ".cache", "quillmere")
        self.env = dict(os.environ, TEMP=self.temp, HOME=self.home)
        for name in ("XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)

    def sources(self, count):
        made = []
        for i in range(count):
            made.append(os.path.join(self.inputs, f"memo {i}.amr"))
            shutil.copyfile(RECORDINGS[i % len(RECORDINGS)], made[-1])
        return made

    def convert(self, *arguments, limit=None):
        def limited():
            if limit is not None:
                resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
                resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        return subprocess.run([PROGRAM, "--convert", "--output-folder", self.out, *arguments],
                              env=self.env, capture_output=True, text=True, timeout=900,
                              preexec_fn=limited)

    def run_folders(self, folder):
        if not os.path.isdir(folder):
            return []
        return sorted(n for n in os.listdir(folder) if n.startswith("quillmere-"))

    def test_nobody_never_gets_their_converter_run(self):
        if os.geteuid() != 0:
            self.skipTest("only root can run a program as nobody")
        if not shutil.which("runuser"):
            self.skipTest("no runuser here")
        for mode, moved in ((0o777, True), (0o1777, False)):
            with self.subTest(temp_mode=oct(mode)):
                os.chmod(self.temp, mode)
                mark = os.path.join(self.marks, f"their converter ran {oct(mode)}")
                stop = os.path.join(self.marks, f"stop {oct(mode)}")
                swapper_file = os.path.join(self.work, "swapper.py")
                with open(swapper_file, "w") as f:
                    f.write(SWAPPER)
                os.chmod(swapper_file, 0o644)
                swapper = subprocess.Popen(
                    ["runuser", "-u", "nobody", "--", PYTHON, swapper_file, self.temp,
                     f"#!/bin/sh\ntouch '{mark}'\n", stop],
                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
                try:
                    sources = self.sources(3)
                    run = self.convert("--jobs", "2", *sources)
                finally:
                    with open(stop, "w"):
                        pass
                    swapped = swapper.communicate(timeout=60)[0]
                said = run.stdout + run.stderr + swapped
                self.assertEqual(swapper.returncode, 0, said)
                self.assertEqual(run.returncode, 0, said)
                self.assertFalse(os.path.exists(mark), said)
                for source in sources:
                    name = os.path.splitext(os.path.basename(source))[0] + ".mp3"
                    self.assertIn(f"converted {source} -> {os.path.join(self.out, name)}",
                                  run.stdout)
                note = (f"quillmere: other users may replace what {self.temp} holds, so the "
                        f"private folder is in {self.cache} instead")
                if moved:
                    self.assertIn(note, run.stderr)
                else:
                    self.assertNotIn("so the private folder is in", run.stderr)
                # Nothing of the run's is left, where it worked or where it did not.
                self.assertEqual([n for n in self.run_folders(self.temp)
                                  if os.stat(os.path.join(self.temp, n)).st_uid == 0], [])
                self.assertEqual(self.run_folders(self.cache), [])
                for name in os.listdir(self.out):
                    os.remove(os.path.join(self.out, name))

    def test_a_file_size_limit_fails_files_not_the_program(self):
        # Room for the converter the program writes, not for a long recording's MP3 at 320 kbps
        # (40 kB a second), nor for a copy of a recording larger than the limit.
        limit = os.path.getsize(CONVERTER) + (1 << 20)
        fits = self.sources(1)[0]
        long_mp3 = long_recording(RECORDINGS[0], os.path.join(self.inputs, "long.amr"),
                                  limit / 40000 / 60 * 4)
        self.assertLess(os.path.getsize(long_mp3), limit)
        too_big = os.path.join(self.inputs, "too big.amr")
        with open(long_mp3, "rb") as f:
            body = f.read()
        with open(too_big, "wb") as f:
            while f.tell() <= limit:
                f.write(body)

        run = self.convert("--bitrate", "320", fits, long_mp3, too_big, limit=limit)

        said = run.stdout + run.stderr
        self.assertEqual(run.returncode, 1, said)
        lines = run.stdout.splitlines()
        self.assertEqual(lines[0], f"converted {fits} -> {os.path.join(self.out, 'memo 0.mp3')}")
        self.assertEqual(lines[1], f"failed {long_mp3}: the converter stopped: File too large")
        self.assertEqual(lines[2], f"failed {too_big}: it could not be copied to the private "
                                   f"folder: File too large")
        self.assertEqual(lines[3], "1 converted, 2 failed")
        self.assertEqual(sorted(os.listdir(self.out)), ["memo 0.mp3"])
        self.assertEqual(self.run_folders(self.temp), [])


if __name__ == "__main__":
    run_suite(sys.modules[__name__], ["--converter"])
