#!/usr/bin/env python3
"""One "Start Converting" in the real window under a private Xvfb, timed by the program itself:
from its click handler to the showing of its end box, as it notes them in the file that
QUILLMERE_MOMENT_LOG names (a poller outside would add its own delay). Prints the seconds.

Usage: window-run.py BIN_DIR OUTPUT_FOLDER RECORDING...
The program's copy has its own home, settings and temporary folder; it converts the recordings
at 64 kbps into OUTPUT_FOLDER, which must be empty."""

import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
from xdrive import (CONTROLS, CONVERSION_TIMEOUT, STEP_TIMEOUT, WINDOW_TIMEOUT,  # noqa: E402
                    ProgramCopy, XSession)


def moments(path):
    """The moments noted so far, by name, in nanoseconds of the monotonic clock."""
    found = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as log:
            for line in log:
                what, _, when = line.rpartition(" ")
                found[what] = int(when)
    return found


def main():
    bin_dir, out, recordings = sys.argv[1], sys.argv[2], sys.argv[3:]
    copy = ProgramCopy(bin_dir)
    log = os.path.join(copy.root, "moments.log")
    with open(copy.settings_file, "w", encoding="utf-8") as settings:
        settings.write(f"[Quillmere]\nkbps=64 kbps\nOption1=True\nOption2=False\nText1={out}/\n")
    os.environ["QUILLMERE_MOMENT_LOG"] = log
    session = XSession()
    process = None
    try:
        process = copy.start(session, *recordings)
        main_window = session.wait_for(
            lambda: [w for w in session.windows("Quillmere") if w[1:] == (536, 504)],
            timeout=WINDOW_TIMEOUT, what="the main window")[0][0]
        # The files given arrive once the window is up; a quiet moment lets the list fill.
        time.sleep(2.0)
        session.click(main_window, *CONTROLS["PushButton2"])
        noted = session.wait_for(lambda: "details-box-shown" in moments(log) and moments(log),
                                 timeout=CONVERSION_TIMEOUT, what="the end box")
        if "start-click" not in noted:
            raise RuntimeError("the program noted no click on Start Converting")
        made = [name for name in os.listdir(out) if name.endswith(".mp3")]
        if len(made) != len(recordings):
            raise RuntimeError(f"{len(made)} MP3s for {len(recordings)} recordings\n"
                               f"{copy.output()}")
        box = [w[0] for w in session.windows("Quillmere") if w[0] != main_window]
        if box:
            session.focus(box[0])
            session.key("Return")
        session.close_window(main_window)
        process.wait(STEP_TIMEOUT)
        print(f"{(noted['details-box-shown'] - noted['start-click']) / 1e9:.3f}")
    finally:
        if process and process.poll() is None:
            process.kill()
            process.wait()
        session.close()
        shutil.rmtree(copy.root, ignore_errors=True)


if __name__ == "__main__":
    main()
