"""Starts the built program in a private X session and saves a picture of its real window.
Usage: take-screenshot.py BIN_DIR [--scene list|running|failures] OUTPUT.png

  list      the main window with the sample recordings listed (the default)
  running   the main window during a run of a long recording: the bar part-way, naming the file,
            and the button reading "Stop"
  failures  the box at the end of a run in which two of three files did not convert

The recordings come from the program's own samples, so a fresh clone can make every picture.
The program sees ordinary folders, as on a user's machine: its home is /home/sam and the program
lies in /opt/quillmere, mounted there in a mount namespace of its own (unshare) over folders of
the picture's; where no namespace can be made, the folders are the temporary ones."""

import argparse
import glob
import os
import shutil
import subprocess
import time

from xdrive import (CONTROLS, CONVERSION_TIMEOUT, STEP_TIMEOUT, WINDOW_TIMEOUT, ProgramCopy,
                    XSession, make_long_recording)


# The folders the program sees in the pictures.
SHOWN_HOME = "/home/sam"
SHOWN_PROGRAM = "/opt/quillmere"


def namespaces_work():
    return subprocess.run(["unshare", "--mount", "true"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


class Scene:
    def __init__(self, bin_dir, accessible):
        self.session = XSession(accessible=accessible)
        self.copy = ProgramCopy(bin_dir)
        self.process = None
        self.mounted = namespaces_work()
        if self.mounted:
            # Folders of the picture's own, mounted on /home and /opt for the program only.
            self.homes = os.path.join(self.copy.root, "homes")
            self.opt = os.path.join(self.copy.root, "opt")
            os.makedirs(os.path.join(self.homes, os.path.basename(SHOWN_HOME)))
            os.makedirs(self.opt)
            os.rename(self.copy.program_dir, os.path.join(self.opt, "quillmere"))
            self.copy.program_dir = os.path.join(self.opt, "quillmere")
            self.home = os.path.join(self.homes, os.path.basename(SHOWN_HOME))
        else:
            self.home = self.copy.home
        self.samples = sorted(glob.glob(os.path.join(self.copy.program_dir, "Samples", "*.amr")))
        self.recordings = os.path.join(self.home, "Recordings")
        os.makedirs(self.recordings)

    def shown(self, path):
        """A path as the program sees it."""
        if not self.mounted:
            return path
        for real, seen in ((self.home, SHOWN_HOME), (self.copy.program_dir, SHOWN_PROGRAM)):
            if path == real or path.startswith(real + os.sep):
                return seen + path[len(real):]
        return path

    def launch(self, *paths):
        if not self.mounted:
            return self.copy.start(self.session, *paths)
        script = 'mount --bind "$1" /home && mount --bind "$2" /opt && shift 2 && exec "$@"'
        with open(self.copy.log_file, "a", encoding="utf-8") as log:
            return subprocess.Popen(
                ["unshare", "--mount", "sh", "-c", script, "sh", self.homes, self.opt,
                 SHOWN_PROGRAM + "/quillmere", *[self.shown(p) for p in paths]],
                env=self.session.env(HOME=SHOWN_HOME, XDG_CONFIG_HOME=self.copy.config,
                                     TEMP=self.copy.temp, XDG_RUNTIME_DIR=self.copy.runtime,
                                     LANG="C.UTF-8",
                                     PATH=self.copy.tools + os.pathsep + os.environ["PATH"],
                                     BROWSER=os.path.join(self.copy.tools, "xdg-open")),
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)

    def close(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.session.close()
        shutil.rmtree(self.copy.root, ignore_errors=True)

    def start(self, *paths):
        self.process = self.launch(*paths)
        main = self.session.wait_for(
            lambda: [w for w in self.session.windows("Quillmere") if w[1:] == (536, 504)],
            timeout=WINDOW_TIMEOUT, what="the main window")[0][0]
        if paths:
            # Listed once the window shows them, as a screen reader reads the list.
            def listed():
                names = [w["name"] for w in
                         self.session.accessibility.window_with("progress bar")]
                return all(any(n.endswith(os.path.basename(p)) for n in names) for p in paths)
            self.session.wait_for(listed, timeout=WINDOW_TIMEOUT, what="the files in the list")
        time.sleep(1.0)
        return main

    def dialogs(self, main):
        return [w[0] for w in self.session.windows("Quillmere") if w[0] != main]

    def end(self, main):
        """Closes the window as its close box would, which also ends a run going on."""
        self.session.close_window(main)
        try:
            self.process.wait(STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            pass

    def sample(self, word):
        return next(s for s in self.samples if word in os.path.basename(s))


def list_scene(scene, output):
    main = scene.start()
    scene.session.click(main, *CONTROLS["PushButton5"])
    box = scene.session.wait_for(lambda: scene.dialogs(main), what="the question box")[0]
    scene.session.focus(box)
    scene.session.key("Escape")
    time.sleep(0.5)
    scene.session.click(main, *CONTROLS["ListView1"])
    scene.session.xdotool("mousemove", "--window", main, 268, 448)
    time.sleep(0.5)
    scene.session.screenshot(main, output)


def running_scene(scene, output):
    interview = os.path.join(scene.recordings, "Interview, whole afternoon.amr")
    make_long_recording(scene.sample("Meeting notes"), interview, 1800)
    memo = os.path.join(scene.recordings, "Voice memo - shopping list.amr")
    shutil.copyfile(scene.sample("shopping list"), memo)
    main = scene.start(interview, memo)
    scene.session.click(main, *CONTROLS["PushButton2"])    # "Start Converting"
    # The pointer off the button, so it shows as it does to someone watching the bar.
    scene.session.xdotool("mousemove", "--window", main, 268, 300)
    scene.session.wait_for(lambda: 0.3 <= scene.session.bar_fill(main) <= 0.7,
                           timeout=CONVERSION_TIMEOUT, what="the bar part-way")
    scene.session.screenshot(main, output)
    scene.end(main)


def failures_scene(scene, output):
    good = os.path.join(scene.recordings, "Meeting notes.amr")
    shutil.copyfile(scene.sample("Meeting notes"), good)
    damaged = os.path.join(scene.recordings, "Minutes (damaged).amr")
    with open(damaged, "w", encoding="utf-8") as file:
        file.write("Typed minutes, saved under a recording's name.\n")
    gone = os.path.join(scene.recordings, "Call with the bank.amr")
    shutil.copyfile(scene.sample("Welcome"), gone)
    main = scene.start(good, damaged, gone)
    os.remove(gone)
    scene.session.click(main, *CONTROLS["PushButton2"])    # "Start Converting"
    box = scene.session.wait_for(lambda: scene.dialogs(main), timeout=CONVERSION_TIMEOUT,
                                 what="the end box")[0]
    time.sleep(0.5)
    scene.session.screenshot(box, output)
    scene.session.focus(box)
    scene.session.key("Return")
    time.sleep(0.5)
    scene.end(main)


SCENES = {"list": list_scene, "running": running_scene, "failures": failures_scene}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin_dir")
    parser.add_argument("output")
    parser.add_argument("--scene", choices=sorted(SCENES), default="list")
    args = parser.parse_args()
    output = os.path.abspath(args.output)
    os.makedirs(os.path.dirname(output), exist_ok=True)
    # The scenes with files on the command line wait for the list over the accessibility bus.
    scene = Scene(args.bin_dir, accessible=args.scene != "list")
    try:
        SCENES[args.scene](scene, output)
        print(output)
    finally:
        scene.close()


if __name__ == "__main__":
    main()
