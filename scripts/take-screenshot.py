"""Starts the built program in a private X session, loads the samples and saves a screenshot of
the main window. Usage: take-screenshot.py BIN_DIR OUTPUT.png"""

import os
import shutil
import sys
import time

from xdrive import CONTROLS, ProgramCopy, XSession


def main():
    bin_dir, output = sys.argv[1], os.path.abspath(sys.argv[2])
    session = XSession()
    copy = ProgramCopy(bin_dir)
    process = copy.start(session)
    try:
        main_window = session.wait_for(
            lambda: [w for w in session.windows("Quillmere") if w[1:] == (536, 504)],
            what="the main window")[0][0]
        time.sleep(1.0)
        session.click(main_window, *CONTROLS["PushButton5"])
        box = session.wait_for(
            lambda: [w[0] for w in session.windows("Quillmere") if w[0] != main_window],
            what="the question box")[0]
        session.focus(box)
        session.key("Escape")
        time.sleep(0.5)
        session.click(main_window, *CONTROLS["ListView1"])
        session.xdotool("mousemove", "--window", main_window, 268, 448)
        time.sleep(0.5)
        os.makedirs(os.path.dirname(output), exist_ok=True)
        session.screenshot(main_window, output)
        print(output)
    finally:
        process.kill()
        process.wait()
        session.close()
        shutil.rmtree(copy.root, ignore_errors=True)


if __name__ == "__main__":
    main()
