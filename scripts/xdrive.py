"""Drives a real X session for Quillmere: a private Xvfb, the program's windows, clicks, keys
and screenshots. Used by the end-to-end test and by the screenshot script.

The waits are sized for a loaded two-core machine, where a build or another test suite may run
beside the program: a window that takes a few seconds on an idle machine can take a minute
there."""

import ctypes
import ctypes.util
import os
import subprocess
import tempfile
import time

# How long to wait, at most, for the program's main window after its start, for a window or a
# setting that follows a click, and for a single command of the X tools.
WINDOW_TIMEOUT = 120
STEP_TIMEOUT = 60
TOOL_TIMEOUT = 60


class XSession:
    def __init__(self, width=1024, height=768):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        self.display = ":" + number.decode().strip()

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait(10)

    def env(self, **extra):
        environment = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        environment.update(extra)
        return environment

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env(),
                                capture_output=True, text=True, timeout=TOOL_TIMEOUT)
        if check and result.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
        return result.stdout.strip()

    def windows(self, name):
        """Visible windows whose title is exactly `name`, as (id, width, height)."""
        out = self.xdotool("search", "--onlyvisible", "--name", f"^{name}$", check=False)
        found = []
        for wid in out.split():
            geometry = self.xdotool("getwindowgeometry", "--shell", wid, check=False)
            values = dict(line.split("=", 1) for line in geometry.splitlines() if "=" in line)
            if "WIDTH" in values:
                found.append((int(wid), int(values["WIDTH"]), int(values["HEIGHT"])))
        return found

    def wait_for(self, condition, timeout=STEP_TIMEOUT, what="condition"):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.1)
        raise TimeoutError(f"timed out waiting for {what}")

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", window, x, y)
        time.sleep(0.1)
        self.xdotool("click", "1")
        time.sleep(0.2)

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", window, check=False)
        time.sleep(0.1)

    def key(self, *keys):
        self.xdotool("key", "--delay", "50", *keys)
        time.sleep(0.2)

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)
        time.sleep(0.2)

    def screenshot(self, window, path):
        subprocess.run(["import", "-window", str(window), path], env=self.env(), check=True,
                       timeout=TOOL_TIMEOUT)

    def close_window(self, window):
        """Asks the window to close as a window manager's close box would (WM_DELETE_WINDOW)."""
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        class XEvent(ctypes.Union):
            _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]

        display = x11.XOpenDisplay(self.display.encode())
        if not display:
            raise RuntimeError("cannot open the display")
        event = XEvent()
        event.client.type = 33  # ClientMessage
        event.client.window = window
        event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.client.format = 32
        event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        x11.XCloseDisplay(display)


class ProgramCopy:
    """The built program and its files copied into a folder of their own, with a fresh home,
    configuration and temporary folder, so a run touches nothing of the build or the user.
    What the program writes to its standard output and error goes to a log file of the copy
    (never to a pipe that nobody reads, which would stop the program once it is full)."""

    def __init__(self, bin_dir, temp_name="temp folder"):
        self.root = tempfile.mkdtemp(prefix="quillmere-e2e-")
        self.program_dir = os.path.join(self.root, "program")
        subprocess.run(["cp", "-a", bin_dir, self.program_dir], check=True)
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.root, "config")
        self.temp = os.path.join(self.root, temp_name)
        self.runtime = os.path.join(self.root, "runtime")
        for folder in (self.home, self.config, self.temp, self.runtime):
            os.makedirs(folder, mode=0o700)
        self.settings_file = os.path.join(self.config, "Pellwick.ini")
        self.log_file = os.path.join(self.root, "program output.log")
        self.starts = 0

    def start(self, session):
        self.starts += 1
        with open(self.log_file, "a", encoding="utf-8") as log:
            log.write(f"--- start {self.starts} of the program ---\n")
            log.flush()
            return subprocess.Popen(
                [os.path.join(self.program_dir, "quillmere")],
                env=session.env(HOME=self.home, XDG_CONFIG_HOME=self.config, TEMP=self.temp,
                                XDG_RUNTIME_DIR=self.runtime, LANG="C.UTF-8"),
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)

    def output(self):
        """Everything the program wrote to its standard output and error, all starts."""
        if not os.path.exists(self.log_file):
            return ""
        with open(self.log_file, encoding="utf-8", errors="replace") as log:
            return log.read()

    def settings(self):
        """The program's section of the settings file, as a dictionary."""
        values, section = {}, None
        if not os.path.exists(self.settings_file):
            return values
        with open(self.settings_file, encoding="utf-8", errors="replace") as file:
            for line in file:
                line = line.rstrip("\n")
                if line.startswith("["):
                    section = line.strip("[]")
                elif section == "Quillmere" and "=" in line:
                    key, value = line.split("=", 1)
                    values[key] = value
        return values


# Where the controls are inside the main window, in pixels (centre points).
CONTROLS = {
    "ListView1": (268, 92),
    "PushButton1": (136, 196),
    "PushButton": (400, 196),
    "PushButton4": (136, 230),
    "PushButton5": (400, 230),
    "Combo1": (200, 278),
    "Option1": (40, 334),
    "Text1": (240, 371),
    "PushButton7": (460, 374),
    "Option2": (40, 408),
    "PushButton2": (268, 448),
}
