#!/usr/bin/env python3
"""Kills the program, or one of its converters, at random moments of real batch runs and checks
after every trial what a user must always be able to count on: every source is intact, every
older MP3 is either untouched or replaced by a complete new one, no half-written file stands under
a final name, a killed program's converters end with it, and the next start clears whatever the
killed run left behind."""
import argparse
import hashlib
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import psutil  # Debian's python3-psutil


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def processes_running_from(folder):
    """Converters left running from a killed run's private folder."""
    return [process for process in psutil.process_iter(["exe"])
            if (process.info["exe"] or "").startswith(folder)]


def converters_gone(folder, timeout=60):
    """Waits until no converter runs from a killed run's private folder: they end with their
    program, by themselves. A killed one takes a moment to go, and one that its program was
    starting when it died appears a moment later, both later on a busy machine: none may be seen
    for half a second, within a generous bound."""
    deadline = time.monotonic() + timeout
    quiet_since = time.monotonic()
    while time.monotonic() - quiet_since < 0.5:
        left = processes_running_from(folder)
        if left:
            if time.monotonic() > deadline:
                for process in left:
                    try:
                        process.kill()
                    except psutil.NoSuchProcess:
                        pass  # gone meanwhile
                sys.exit(f"converters still run from {folder} {timeout} s after their program "
                         f"was killed: {[process.pid for process in left]}")
            quiet_since = time.monotonic()
        time.sleep(0.05)


class Trials:
    def __init__(self, program, recordings, work):
        self.program = program
        self.work = work
        self.sources_dir = os.path.join(work, "in")
        self.out = os.path.join(work, "out")
        self.temp = os.path.join(work, "temp")
        self.env = dict(os.environ, TEMP=self.temp, HOME=os.path.join(work, "home"))
        self.env.pop("XDG_RUNTIME_DIR", None)
        self.env.pop("XDG_CACHE_HOME", None)
        for folder in (self.sources_dir, self.out, self.temp, self.env["HOME"]):
            os.makedirs(folder, exist_ok=True)
        self.sources = []
        for i, recording in enumerate(recordings):
            target = os.path.join(self.sources_dir, f"memo {i:02d}.amr")
            shutil.copyfile(recording, target)
            self.sources.append(target)
        self.source_digests = {s: digest(s) for s in self.sources}
        self.results = [os.path.join(self.out, os.path.basename(s)[:-4] + ".mp3")
                        for s in self.sources]
        self.complete = {}
        self.older = {}

    def command(self, jobs=2):
        return [self.program, "--convert", "--output-folder", self.out, "--jobs", str(jobs),
                *self.sources]

    def start(self):
        return subprocess.Popen(self.command(), env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE)

    def reference_run(self):
        """One whole run: the MP3s every complete result must equal, and the run's length."""
        began = time.monotonic()
        run = subprocess.run(self.command(), env=self.env, capture_output=True, timeout=600)
        took = time.monotonic() - began
        if run.returncode != 0:
            sys.exit(f"reference run failed ({run.returncode}):\n{run.stdout.decode()}"
                     f"{run.stderr.decode()}")
        for result in self.results:
            self.complete[result] = digest(result)
        # The converter gives the same bytes for the same input: a second run proves it.
        subprocess.run(self.command(), env=self.env, capture_output=True, timeout=600, check=True)
        for result in self.results:
            if digest(result) != self.complete[result]:
                sys.exit(f"the converter is not repeatable on {result}")
        return took

    def plant_older_mp3s(self, rng):
        """Before each trial: some results are older MP3s of the user's, some are absent."""
        self.older = {}
        for result in self.results:
            if os.path.exists(result):
                os.remove(result)
            if rng.random() < 0.6:
                with open(result, "wb") as f:
                    f.write(b"an older MP3 the user keeps " + os.path.basename(result).encode())
                self.older[result] = digest(result)

    def leftovers(self):
        hidden = [n for n in os.listdir(self.out) if n.startswith(".quillmere-")]
        private = [n for n in os.listdir(self.temp) if n.startswith("quillmere-")]
        return hidden, private

    def check(self, label):
        problems = []
        for source, expected in self.source_digests.items():
            if not os.path.exists(source) or digest(source) != expected:
                problems.append(f"source changed: {source}")
        for name in os.listdir(self.out):
            path = os.path.join(self.out, name)
            if name.startswith(".quillmere-"):
                continue  # a killed run's hidden file, cleared by the next start
            if path not in self.complete:
                problems.append(f"unexpected file under a final name: {name}")
                continue
            now = digest(path)
            if now != self.complete[path] and now != self.older.get(path):
                problems.append(f"{name} is neither the older MP3 nor a complete new one")
        for result, older in self.older.items():
            if not os.path.exists(result):
                problems.append(f"the older {os.path.basename(result)} is gone")
        if problems:
            sys.exit(f"{label}:\n  " + "\n  ".join(problems))

    def next_start_clears(self, label):
        empty = os.path.join(self.work, "nothing")
        os.makedirs(empty, exist_ok=True)
        subprocess.run([self.program, "--convert", empty], env=self.env, capture_output=True,
                       timeout=120)
        hidden, private = self.leftovers()
        if hidden or private:
            sys.exit(f"{label}: the next start left {hidden + private}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--recordings", required=True, nargs="+")
    parser.add_argument("--trials", type=int, default=40)
    parser.add_argument("--seed", type=int, default=20261213)
    args = parser.parse_args()
    print(f"seed {args.seed}, {args.trials} trials", flush=True)
    rng = random.Random(args.seed)

    work = tempfile.mkdtemp(prefix="quillmere-faults-")
    try:
        trials = Trials(args.program, args.recordings, work)
        took = trials.reference_run()
        print(f"a whole run takes {took:.2f} s", flush=True)
        kinds = {"program": 0, "converter": 0}
        for trial in range(args.trials):
            trials.plant_older_mp3s(rng)
            kill_program = trial % 3 != 2
            delay = rng.uniform(0, took * 1.1)
            label = f"trial {trial} ({'program' if kill_program else 'converter'} at {delay:.3f} s)"
            run = trials.start()
            time.sleep(delay)
            if kill_program:
                run.kill()
                run.wait(timeout=60)
                converters_gone(trials.temp)
                kinds["program"] += 1
                trials.check(label)
            else:
                try:
                    victims = psutil.Process(run.pid).children()
                except psutil.NoSuchProcess:
                    victims = []  # the run ended on its own already
                killed = False
                if victims:
                    try:
                        rng.choice(victims).kill()
                        killed = True
                        kinds["converter"] += 1
                    except psutil.NoSuchProcess:
                        pass  # it ended on its own a moment ago

                out, err = run.communicate(timeout=300)
                trials.check(label)
                lines = out.decode().splitlines()
                if killed and run.returncode not in (0, 1):
                    sys.exit(f"{label}: exit {run.returncode}\n{out.decode()}{err.decode()}")
                # Named by the signal that ended it, in the system's words.
                stopped = "the converter stopped: " + signal.strsignal(signal.SIGKILL)
                if killed and run.returncode == 1 and not any(stopped in line for line in lines):
                    sys.exit(f"{label}: a failure without its reason:\n{out.decode()}")
                hidden, private = trials.leftovers()
                if hidden or private:
                    sys.exit(f"{label}: a run that ended left {hidden + private}")
            trials.next_start_clears(label)
        print(f"{args.trials} trials: program killed {kinds['program']} times, a converter "
              f"{kinds['converter']} times; every promise held", flush=True)
        print(f"{args.trials} passed, 0 failed")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
