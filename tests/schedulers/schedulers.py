#!/usr/bin/env python3
"""quillmere --convert on real schedulers, as an archive of thousands of memos is converted:
GNU parallel running four parts of the archive side by side, and a one-node Slurm cluster of the
test's own running an array job, one task of which is cancelled half-way and the job submitted
again with --skip-done."""
import glob
import os
import shlex
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "batch"))
sys.path.insert(0, HERE)
import batch_cli  # noqa: E402
from archive_cli import ArchiveFixture, json_lines, results, skipped  # noqa: E402
from slurmcluster import SlurmCluster  # noqa: E402

MEMOS = 2000


def converted_lines(texts):
    """Every source named by a "converted" line of the outputs, as often as it is named."""
    sources = []
    for text in texts:
        sources += list(results(text)[0])
    return sources


class SchedulerTest(ArchiveFixture):
    def setUp(self):
        super().setUp()
        self.paths = self.archive(MEMOS, folders=40)

    def test_gnu_parallel_shares_an_archive_among_four_jobs(self):
        jobs = subprocess.run(
            ["parallel", "--will-cite", "--jobs", "4", "--results", self.path("jobs"),
             batch_cli.PROGRAM, "--convert", "--json", "--jobs", "1", "--shard", "{}/4",
             self.path("archive"), ":::", "1", "2", "3", "4"],
            env=self.env, capture_output=True, text=True, timeout=600)
        self.assertEqual(jobs.returncode, 0, jobs.stderr)
        taken = []
        for index in "1234":
            with open(os.path.join(self.path("jobs"), "1", index, "stdout"),
                      encoding="utf-8") as f:
                objects, counts = json_lines(f.read())
            self.assertEqual({o["status"] for o in objects}, {"converted"})
            self.assertEqual(counts["converted"], len(objects))
            taken += [o["source"] for o in objects]
        self.assertEqual(len(taken), len(set(taken)), "a file was converted twice")
        self.assertEqual(sorted(taken), sorted(self.paths))
        for path in self.paths:
            self.assertGreater(os.path.getsize(os.path.splitext(path)[0] + ".mp3"), 0, path)
        self.assertNothingLeft()

    def test_slurm_array_job_cancelled_and_submitted_again(self):
        cluster = SlurmCluster(tempfile.mkdtemp(prefix="slurm-", dir=self.work))
        self.addCleanup(cluster.stop)
        cluster.start()
        # An older MP3 of the user's beside every recording of the folder the cancelled task
        # is stopped in: what it did not convert must stay as it was.
        older = {}
        for path in self.paths:
            mp3 = os.path.splitext(path)[0] + ".mp3"
            older[mp3] = f"older MP3 of {os.path.basename(path)}".encode()
            with open(mp3, "wb") as f:
                f.write(older[mp3])
        script = self.path("convert.sh")
        with open(script, "w") as f:
            f.write("#!/bin/sh\nexec " + " ".join(shlex.quote(a) for a in [
                batch_cli.PROGRAM, "--convert", "--jobs", "1", "--shard", "auto"]) +
                    ' "$@" ' + shlex.quote(self.path("archive")) + "\n")
        os.chmod(script, 0o755)
        env = {k: v for k, v in self.env.items() if not k.startswith("SLURM_")}

        def submit(*extra):
            run = cluster.run("sbatch", "--parsable", "--array=1-4", "--cpus-per-task=1",
                              "-o", self.path("slurm-%A_%a.out"),
                              "-e", self.path("slurm-%A_%a.err"), script, *extra, env=env)
            self.assertEqual(run.returncode, 0, run.stderr + cluster.logs())
            return run.stdout.strip().split(";")[0]

        def wait_for(job, timeout=300):
            deadline = time.monotonic() + timeout
            while time.monotonic() < deadline:
                queue = cluster.run("squeue", "-h", "-j", job, "-o", "%i %t")
                if queue.returncode == 0 and not queue.stdout.strip():
                    return
                time.sleep(0.5)
            self.fail(f"job {job} did not end: {cluster.logs()}")

        def output(job, task):
            with open(self.path(f"slurm-{job}_{task}.out"), encoding="utf-8") as f:
                return f.read()

        first = submit()
        # Task 2 is cancelled once it has converted a few of its files.
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            if os.path.exists(self.path(f"slurm-{first}_2.out")) and \
                    len(results(output(first, 2))[0]) >= 20:
                break
            time.sleep(0.1)
        else:
            self.fail(f"task 2 converted too little: {cluster.logs()}")
        cancel = cluster.run("scancel", f"{first}_2")
        self.assertEqual(cancel.returncode, 0, cancel.stderr)
        wait_for(first)
        cancelled = output(first, 2)
        self.assertLess(len(results(cancelled)[0]), MEMOS // 4 - 50, "task 2 was not stopped early")
        # What the cancelled task did not convert is as it was: the user's older MP3.
        done_before = set(converted_lines(output(first, task) for task in (1, 2, 3, 4)))
        for path in set(self.paths) - done_before:
            mp3 = os.path.splitext(path)[0] + ".mp3"
            with open(mp3, "rb") as f:
                self.assertEqual(f.read(), older[mp3], path)

        second = submit("--skip-done")
        wait_for(second)
        again = [output(second, task) for task in (1, 2, 3, 4)]
        for task in (1, 2, 3, 4):
            with open(self.path(f"slurm-{second}_{task}.err"), encoding="utf-8") as f:
                self.assertIn(f"taking part {task} of 4", f.read())
        converted = converted_lines([output(first, task) for task in (1, 2, 3, 4)] + again)
        self.assertEqual(len(converted), len(set(converted)), "a file was converted twice")
        self.assertEqual(sorted(converted), sorted(self.paths))
        self.assertEqual(sorted(sum((skipped(text) for text in again), [])),
                         sorted(done_before))
        for path in self.paths:
            with open(os.path.splitext(path)[0] + ".mp3", "rb") as f:
                self.assertTrue(f.read(3) == b"ID3", path)
        self.assertEqual(glob.glob(self.path("archive", "*", ".quillmere-*")), [])
        self.assertNothingLeft()


if __name__ == "__main__":
    _, rest = batch_cli.configure()
    unittest.main(argv=[sys.argv[0], "-v", *rest])
