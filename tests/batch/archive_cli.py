#!/usr/bin/env python3
"""quillmere --convert over an archive, as a cluster job runs it: lists of files, the parts one
job takes, and GNU parallel sharing an archive out among jobs."""
import json
import os
import shutil
import subprocess
import sys
import unittest
import wave
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import batch_cli  # noqa: E402
from batch_cli import BatchFixture  # noqa: E402
from audioformats import read_amr_frames  # noqa: E402


def results(stdout):
    """source -> result of each "converted" line, and the sources of the "failed" lines."""
    converted, failed = {}, []
    for line in stdout.splitlines():
        if line.startswith("converted ") and " -> " in line:
            source, result = line[len("converted "):].rsplit(" -> ", 1)
            converted[source] = result
        elif line.startswith("failed "):
            failed.append(line[len("failed "):].rsplit(": ", 1)[0])
    return converted, failed


def json_lines(stdout):
    """The file objects of --json's output, in order, and its last object's counts."""
    objects = [json.loads(line) for line in stdout.splitlines()]
    assert objects and set(objects[-1]) == {"counts"}, stdout
    return objects[:-1], objects[-1]["counts"]


class ArchiveFixture(BatchFixture):
    def short_memo(self, *parts, frames=10):
        """A memo of a fifth of a second, cut from a real recording: an archive of thousands
        converts in moments."""
        _, header, all_frames = read_amr_frames(batch_cli.RECORDINGS[0])
        target = self.path(*parts)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(header + b"".join(all_frames[:frames]))
        return target

    def archive(self, count, folders=7):
        """`count` memos spread over folders: archive/NN/memo N.amr."""
        first = self.short_memo("archive", "00", "memo 0.amr")
        paths = [first]
        for i in range(1, count):
            target = self.path("archive", f"{i % folders:02d}", f"memo {i}.amr")
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(first, target)
            paths.append(target)
        return paths


class FileListTest(ArchiveFixture):
    def test_list_forms(self):
        odd = ["plain.amr", "with space.amr", "-leading dash.amr", "Straße ü.amr", "a;b&c$d.amr"]
        for name in odd:
            self.short_memo("in", name)
        line_break = self.short_memo("in", "line\nbreak.amr")
        absolute = [self.path("in", name) for name in odd]
        relative = [os.path.join("in", name) for name in odd]
        missing = self.path("in", "gone.amr")
        cases = [
            # (name, list bytes, extra arguments, sources converted, sources failed)
            ("lines, absolute", "\n".join(absolute).encode() + b"\n", [], absolute, []),
            ("lines, relative to the current folder", "\r\n".join(relative).encode(), [],
             absolute, []),
            ("NUL-separated, a line break in a name",
             b"\0".join(p.encode() for p in absolute + [line_break]) + b"\0", ["--null"],
             absolute + [line_break], []),
            ("-0 for --null", b"\0".join(p.encode() for p in absolute), ["-0"], absolute, []),
            ("a missing entry fails alone", f"{absolute[0]}\n{missing}\n{absolute[1]}\n".encode(),
             [], absolute[:2], [missing]),
        ]
        for name, data, extra, converted, failed in cases:
            with self.subTest(name):
                for mp3 in [p for p in os.listdir(self.path("in")) if p.endswith(".mp3")]:
                    os.remove(self.path("in", mp3))
                listing = self.path("list.txt")
                with open(listing, "wb") as f:
                    f.write(data)
                run = self.run_batch("--files-from", listing, *extra, cwd=self.work)
                self.assertEqual(run.returncode, 1 if failed else 0, run.stdout + run.stderr)
                done, not_done = results(run.stdout)
                if "\n" in "".join(converted):
                    # A name with a line break is written escaped; count the lines instead.
                    self.assertEqual(len(done) + len(not_done), len(converted), run.stdout)
                else:
                    self.assertEqual(sorted(done), sorted(converted), run.stdout)
                self.assertEqual(not_done, failed, run.stdout)
                for source in converted:
                    self.assertTrue(os.path.exists(os.path.splitext(source)[0] + ".mp3"), source)
                self.assertIn(f"{len(converted)} converted, {len(failed)} failed", run.stdout)
        self.assertNothingLeft()

    def test_list_on_standard_input_beside_paths(self):
        a = self.short_memo("in", "a.amr")
        b = self.short_memo("in", "b.amr")
        run = subprocess.run([batch_cli.PROGRAM, "--convert", "--files-from", "-", b],
                             input=f"{a}\n".encode(), env=self.env, capture_output=True,
                             timeout=300)
        self.assertEqual(run.returncode, 0, run.stderr)
        done, _ = results(run.stdout.decode())
        self.assertEqual(sorted(done), [a, b])

    def test_usage_errors(self):
        memo = self.short_memo("in", "a.amr")
        cases = [
            (["--files-from", self.path("no-such-list.txt")], "no-such-list.txt"),
            (["--null", memo], "--null"),
            (["--shard", "5/4", memo], "5/4"),
            (["--shard", "1/2", "--output-folder", self.path("out"), memo], "--keep-folders"),
            (["--shard", "auto", memo], "scheduler"),
            (["--shard", "1/2", "--shard-count", "2", memo], "--shard-count"),
        ]
        for arguments, named in cases:
            with self.subTest(arguments=arguments):
                run = self.run_batch(*arguments)
                self.assertEqual(run.returncode, 2, run.stdout + run.stderr)
                self.assertIn(named, run.stderr)
                self.assertFalse(os.path.exists(self.path("in", "a.mp3")))


class ShardTest(ArchiveFixture):
    def test_parts_take_every_file_exactly_once(self):
        paths = self.archive(120)
        for count in (1, 3, 4):
            with self.subTest(count=count):
                for root, _, names in os.walk(self.path("archive")):
                    for name in names:
                        if name.endswith(".mp3"):
                            os.remove(os.path.join(root, name))
                taken = []
                for index in range(1, count + 1):
                    run = self.run_batch("--shard", f"{index}/{count}", self.path("archive"))
                    self.assertEqual(run.returncode, 0, run.stderr)
                    done, failed = results(run.stdout)
                    self.assertEqual(failed, [])
                    taken += list(done)
                self.assertEqual(sorted(taken), sorted(paths))

    def test_a_scheduler_names_the_part(self):
        paths = self.archive(40)
        taken = []
        # A stepped Slurm array (--array=1-7:2): tasks 1, 3, 5 and 7 are parts 1 to 4.
        for task in (1, 3, 5, 7):
            self.env.update(SLURM_ARRAY_TASK_ID=str(task), SLURM_ARRAY_TASK_MIN="1",
                            SLURM_ARRAY_TASK_STEP="2", SLURM_ARRAY_TASK_COUNT="4",
                            SLURM_ARRAY_JOB_ID="99")
            run = self.run_batch("--shard", "auto", self.path("archive"))
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertIn(f"part {(task + 1) // 2} of 4", run.stderr)
            taken += list(results(run.stdout)[0])
        self.assertEqual(sorted(taken), sorted(paths))
        for name in [n for n in self.env if n.startswith("SLURM_")]:
            del self.env[name]
        # A Kubernetes Indexed Job's pod with index 1 of 2; the count comes from the manifest.
        self.env["JOB_COMPLETION_INDEX"] = "1"
        run = self.run_batch("--shard", "auto", "--shard-count", "2", self.path("archive"))
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("part 2 of 2", run.stderr)


class JsonLinesTest(ArchiveFixture):
    FIELDS = {"source", "result", "status", "reason", "text", "bitrate", "seconds", "kbps",
              "sample_rate", "bytes"}

    def wav(self, name, seconds, keep=1.0):
        """A WAV of `seconds` of a tone whose header promises all of it, cut to `keep` of it."""
        path = self.path("in", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        rate = 8000
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(b"".join(int(8000 * ((i // 20) % 2 * 2 - 1)).to_bytes(2, "little",
                                                                                  signed=True)
                                   for i in range(int(seconds * rate))))
        if keep < 1.0:
            os.truncate(path, int(os.path.getsize(path) * keep))
        return path

    def test_each_status_in_json(self):
        memo = self.short_memo("in", "memo.amr", frames=100)
        partial = self.wav("cut.wav", 6, keep=0.3)
        empty = self.path("in", "empty.amr")
        open(empty, "wb").close()
        if not batch_cli.WINE_PREFIX:
            os.mkfifo(self.path("in", "pipe.amr"))
        missing = self.path("gone.amr")
        listing = self.path("list.txt")
        with open(listing, "w", encoding="utf-8") as f:
            f.write(missing + "\n")

        run = self.run_batch("--json", "--files-from", listing, self.path("in"))
        self.assertEqual(run.returncode, 1, run.stderr)
        objects, counts = json_lines(run.stdout)
        for found in objects:
            self.assertEqual(set(found) - self.FIELDS, set(), found)
        by_source = {o["source"]: o for o in objects}
        expected = {
            memo: ("converted", None),
            partial: ("partial", "partial"),
            empty: ("failed", "empty"),
            missing: ("failed", "does-not-exist"),
        }
        if not batch_cli.WINE_PREFIX:
            expected[self.path("in", "pipe.amr")] = ("failed", "not-regular-file")
        self.assertEqual({s: (o["status"], o["reason"]) for s, o in by_source.items()},
                         {self.shown(k): v for k, v in expected.items()})
        self.assertEqual(len(objects), len(by_source), "a file named twice")

        made = by_source[self.shown(memo)]
        self.assertEqual(made["result"], self.shown(os.path.splitext(memo)[0] + ".mp3"))
        self.assertAlmostEqual(made["seconds"], 2.0, delta=0.1)
        self.assertEqual((made["bitrate"], made["kbps"]), (128, 128))
        self.assertEqual(made["bytes"], os.path.getsize(os.path.splitext(memo)[0] + ".mp3"))
        self.assertGreater(made["sample_rate"], 0)
        self.assertIsNone(made["text"])
        cut = by_source[self.shown(partial)]
        self.assertLess(cut["seconds"], 2.5)
        self.assertIn("only", cut["text"])
        self.assertIsNone(by_source[self.shown(missing)]["result"])
        self.assertEqual(counts, {"converted": 1, "partial": 1,
                                  "failed": len(expected) - 1, "skipped": 0})

        again = self.run_batch("--json", "--skip-done", memo)
        self.assertEqual(again.returncode, 0, again.stderr)
        objects, counts = json_lines(again.stdout)
        self.assertEqual([(o["status"], o["reason"]) for o in objects],
                         [("skipped", "already-converted")])
        self.assertEqual(counts, {"converted": 0, "partial": 0, "failed": 0, "skipped": 1})


def translation(language, context, source):
    """What the program's translation for `language` says for `source`."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                        "translations", f"quillmere_{language}.ts")
    for found in ElementTree.parse(path).getroot().iter("context"):
        if found.findtext("name") != context:
            continue
        for message in found.iter("message"):
            if message.findtext("source") == source:
                return message.findtext("translation")
    raise KeyError(source)


class LanguageTest(ArchiveFixture):
    def test_the_words_follow_the_language_and_what_scripts_read_does_not(self):
        memo = self.short_memo("in", "memo.amr")
        empty = self.path("in", "empty.amr")
        open(empty, "wb").close()
        is_empty = translation("de", "OutcomeWords", "it is empty")
        self.assertNotEqual(is_empty, "it is empty")

        run = self.run_batch("--language", "de", memo, empty)
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertEqual(run.stdout.splitlines(), [
            f"converted {self.shown(memo)} -> {self.shown(os.path.splitext(memo)[0] + '.mp3')}",
            f"failed {self.shown(empty)}: {is_empty}",
            "1 converted, 1 failed",
        ])
        objects, counts = json_lines(
            self.run_batch("--json", "--language=de", empty).stdout)
        self.assertEqual([(o["status"], o["reason"], o["text"]) for o in objects],
                         [("failed", "empty", is_empty)])
        self.assertEqual(counts["failed"], 1)

        usage = self.run_batch("--language", "de", "--jobs", "0", memo)
        self.assertEqual(usage.returncode, 2)
        self.assertIn(translation("de", "BatchConversion", "Try 'quillmere --help'."),
                      usage.stderr)


def skipped(stdout):
    """The sources of the "skipped" lines."""
    return [line[len("skipped "):].rsplit(" -> ", 1)[0] for line in stdout.splitlines()
            if line.startswith("skipped ")]


class SkipDoneTest(ArchiveFixture):
    def stamp(self, path):
        info = os.stat(path)
        return info.st_ino, info.st_mtime_ns, info.st_size

    def test_a_job_started_again_converts_only_what_is_missing(self):
        paths = self.archive(30, folders=3)
        first = self.run_batch("--shard", "1/2", self.path("archive"))
        self.assertEqual(first.returncode, 0, first.stderr)
        done = sorted(results(first.stdout)[0])
        self.assertTrue(0 < len(done) < len(paths))
        stamps = {p: self.stamp(os.path.splitext(p)[0] + ".mp3") for p in done}

        again = self.run_batch("--skip-done", self.path("archive"))
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertEqual(sorted(skipped(again.stdout)), done)
        self.assertEqual(sorted(results(again.stdout)[0]), sorted(set(paths) - set(done)))
        self.assertIn(f"{len(paths) - len(done)} converted, 0 failed, {len(done)} skipped",
                      again.stdout)
        for source, stamp in stamps.items():
            self.assertEqual(self.stamp(os.path.splitext(source)[0] + ".mp3"), stamp, source)

        # Everything done: nothing converts.
        third = self.run_batch("--skip-done", self.path("archive"))
        self.assertEqual(third.returncode, 0, third.stderr)
        self.assertEqual(sorted(skipped(third.stdout)), sorted(paths))
        self.assertNothingLeft()

    def test_what_is_not_done(self):
        memo = self.short_memo("in", "memo.amr")
        mp3 = self.path("in", "memo.mp3")

        def converts_again(*arguments):
            run = self.run_batch("--skip-done", *arguments, memo)
            self.assertEqual(run.returncode, 0, run.stderr)
            return list(results(run.stdout)[0]) == [memo]

        self.assertTrue(converts_again(), "a recording without an MP3")
        self.assertFalse(converts_again(), "the MP3 just made")
        with self.subTest("another bitrate"):
            self.assertTrue(converts_again("--bitrate", "64"))
            self.assertFalse(converts_again("--bitrate", "64"))
        with self.subTest("the recording changed since"):
            os.utime(memo, (1_600_000_000, 1_600_000_000))
            self.assertTrue(converts_again("--bitrate", "64"))
        with self.subTest("an MP3 not marked whole"):
            with open(mp3, "rb") as f:
                data = f.read()
            self.assertEqual(data.count(b" whole=1"), 1)
            with open(mp3, "wb") as f:
                f.write(data.replace(b" whole=1", b" whole=0"))
            self.assertTrue(converts_again("--bitrate", "64"))
        with self.subTest("an MP3 of the user's own"):
            with open(mp3, "wb") as f:
                f.write(b"the user's older MP3")
            self.assertTrue(converts_again("--bitrate", "64"))

    def test_numbered_results_are_known_again(self):
        a = self.short_memo("x", "memo.amr")
        b = self.short_memo("y", "memo.amr", frames=20)
        out = self.path("out")
        first = self.run_batch("--output-folder", out, a, b)
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertEqual(results(first.stdout)[0],
                         {a: os.path.join(out, "memo.mp3"), b: os.path.join(out, "memo (2).mp3")})
        again = self.run_batch("--skip-done", "--output-folder", out, a, b)
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertEqual(skipped(again.stdout), [a, b])
        # The list in the other order gives each recording the other name: both convert again,
        # and each MP3 ends up made from the recording it is named for.
        swapped = self.run_batch("--skip-done", "--output-folder", out, b, a)
        self.assertEqual(swapped.returncode, 0, swapped.stderr)
        self.assertEqual(results(swapped.stdout)[0],
                         {b: os.path.join(out, "memo.mp3"), a: os.path.join(out, "memo (2).mp3")})
        again = self.run_batch("--skip-done", "--output-folder", out, b, a)
        self.assertEqual(skipped(again.stdout), [b, a])


if __name__ == "__main__":
    _, rest = batch_cli.configure()
    unittest.main(argv=[sys.argv[0], "-v", *rest])
