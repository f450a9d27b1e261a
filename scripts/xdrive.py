"""Drives a real X session for Quillmere: a private Xvfb, the program's windows, clicks, keys
and screenshots, and, when asked for, what the window says as assistive technologies read it
(AT-SPI over a private D-Bus). Used by the end-to-end test and by the screenshot script.

The waits are sized for a loaded two-core machine, where a build or another test suite may run
beside the program: a window that takes a few seconds on an idle machine can take a minute
there."""

import configparser
import ctypes
import ctypes.util
import io
import json
import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import psutil  # Debian's python3-psutil
from PIL import Image  # Debian's python3-pil

from audioformats import SECONDS_PER_FRAME, read_amr_frames

# How long to wait, at most, for the program's main window after its start, for a window or a
# setting that follows a click, for a single command of the X tools, and for a run of a few
# recordings (or ten minutes of one) to end.
WINDOW_TIMEOUT = 120
STEP_TIMEOUT = 60
TOOL_TIMEOUT = 60
CONVERSION_TIMEOUT = 600


class XSession:
    """A private X display; with `accessible`, also a private D-Bus session on which the program
    publishes its widgets (their names, roles and values) the way a screen reader sees them."""

    def __init__(self, width=1024, height=768, accessible=False):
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
        self.bus = None
        self.bus_address = None
        self.bus_folder = None
        self.accessibility = None
        if accessible:
            try:
                self.start_bus()
            except BaseException:
                self.close()
                raise

    def start_bus(self):
        self.accessibility = Accessibility()
        # Its own process group, so the helpers the bus starts on demand (the accessibility bus
        # and its registry) end with it; its own runtime folder, where the accessibility bus
        # puts its socket (without one, it would go into the user's cache).
        self.bus_folder = tempfile.mkdtemp(prefix="quillmere-e2e-bus-")
        read_fd, write_fd = os.pipe()
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", f"--print-address={write_fd}"],
            pass_fds=(write_fd,),
            env=dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.bus_folder),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_fd)
        address = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not address.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("dbus-daemon did not start")
                address += chunk
        self.bus_address = address.decode().strip()
        self.accessibility.session_address = self.bus_address

    def close(self):
        if self.accessibility:
            self.accessibility.close()
        self.xvfb.terminate()
        self.xvfb.wait(10)
        if self.bus:
            # The whole group the bus leads, while its leader still holds the group's number.
            try:
                os.killpg(self.bus.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.bus.wait(10)
            except subprocess.TimeoutExpired:
                self.bus.kill()
                self.bus.wait(10)
        if self.bus_folder:
            shutil.rmtree(self.bus_folder, ignore_errors=True)

    def env(self, **extra):
        environment = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        if self.bus_address:
            environment.update(DBUS_SESSION_BUS_ADDRESS=self.bus_address,
                               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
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

    def picture(self, window):
        """The window as it is shown now."""
        data = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                              env=self.env(), check=True, capture_output=True,
                              timeout=TOOL_TIMEOUT).stdout
        return Picture(data)

    def bar_fill(self, window):
        """How much of the progress bar is filled, 0 to 1, as the screen shows it."""
        return bar_fill(self.picture(window))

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


def make_stand_in_opener(root, log):
    """A folder below `root` holding an `xdg-open` that only notes in `log` what it was asked
    to open; returns the folder, to put first on PATH. No blank in its path: Qt splits $BROWSER
    at blanks, and a start would then meet a "Launch failed" box in place of its window."""
    tools = os.path.join(root, "desktop-tools")
    os.makedirs(tools)
    opener = os.path.join(tools, "xdg-open")
    with open(opener, "w", encoding="utf-8") as file:
        file.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{log}"\n')
    os.chmod(opener, 0o755)
    return tools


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
        # On about one start in a hundred the program opens its maker's home page. A machine
        # without a browser would answer with an error box in place of the main window, so the
        # desktop's opener is one that only notes what it was asked to open.
        self.opened_log = os.path.join(self.root, "opened.log")
        self.tools = make_stand_in_opener(self.root, self.opened_log)

    def start(self, session, *paths):
        """Starts the program; `paths` are given on its command line, as a file manager would."""
        self.starts += 1
        with open(self.log_file, "a", encoding="utf-8") as log:
            log.write(f"--- start {self.starts} of the program ---\n")
            log.flush()
            return subprocess.Popen(
                [os.path.join(self.program_dir, "quillmere"), *paths],
                env=session.env(HOME=self.home, XDG_CONFIG_HOME=self.config, TEMP=self.temp,
                                XDG_RUNTIME_DIR=self.runtime, LANG="C.UTF-8",
                                PATH=self.tools + os.pathsep + os.environ.get("PATH", ""),
                                BROWSER=os.path.join(self.tools, "xdg-open")),
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)

    def output(self):
        """Everything the program wrote to its standard output and error, all starts, and what
        it asked the desktop to open."""
        text = ""
        if os.path.exists(self.log_file):
            with open(self.log_file, encoding="utf-8", errors="replace") as log:
                text = log.read()
        if os.path.exists(self.opened_log):
            with open(self.opened_log, encoding="utf-8", errors="replace") as log:
                text += "".join(f"(asked the desktop to open {line.rstrip()})\n" for line in log)
        return text

    def settings(self):
        """The program's section of the settings file, as a dictionary."""
        parser = configparser.ConfigParser(delimiters=("=",), interpolation=None, strict=False)
        parser.optionxform = str  # the keys as the program writes them
        parser.read(self.settings_file, encoding="utf-8")
        return dict(parser["Quillmere"]) if parser.has_section("Quillmere") else {}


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


# The progress bar inside the main window: left, top, width, height in pixels. Its border and
# the chunk's margin take two pixels on each side.
PROGRESS_BAR = (8, 470, 520, 27)


class Picture:
    """A picture of a window, as `import` takes it."""

    def __init__(self, data):
        self.image = Image.open(io.BytesIO(data)).convert("RGB")
        self.width, self.height = self.image.size

    def pixel(self, x, y):
        return self.image.getpixel((x, y))


def bar_fill(picture):
    """The filled share of the progress bar in a picture of the main window. The chunk is the
    only coloured part of the bar (its frame is grey, its face white, its text black), so the
    rightmost coloured pixel marks its end. Rows near the top and bottom edge stay clear of the
    text; the middle row counts too in case a glyph hides the end in one of them."""
    left, top, width, height = PROGRESS_BAR
    inner_left, inner_width = left + 2, width - 4
    end = None
    for y in (top + 5, top + height // 2, top + height - 6):
        for x in range(left + width - 1, left - 1, -1):
            r, g, b = picture.pixel(x, y)
            if max(r, g, b) - min(r, g, b) >= 40:
                end = x if end is None else max(end, x)
                break
    if end is None:
        return 0.0
    return min(1.0, (end - inner_left + 1) / inner_width)


def make_long_recording(source, target, seconds):
    """Writes a recording of at least `seconds`: the header of `source` once, then its frames
    over and over. Returns its length in seconds."""
    _, header, frames = read_amr_frames(source)
    repeats = math.ceil(seconds / (len(frames) * 0.02))
    with open(target, "wb") as file:
        file.write(header)
        body = b"".join(frames)
        for _ in range(repeats):
            file.write(body)
    return repeats * len(frames) * SECONDS_PER_FRAME


def programs_in(folder):
    """The running processes whose program file lies inside `folder`, as (pid, command line)."""
    inside = os.path.realpath(folder).rstrip("/") + "/"
    return [(process.pid, process.info["cmdline"])
            for process in psutil.process_iter(["exe", "cmdline"])
            if (process.info["exe"] or "").startswith(inside) and process.info["cmdline"]]


def reported_position(progress_file):
    """Where the converter says it is, in seconds, from its -progress report (0 before any)."""
    try:
        with open(progress_file, "rb") as file:
            text = file.read()
    except OSError:
        return None
    position = 0.0
    for line in text[:text.rfind(b"\n") + 1].splitlines():
        if line.startswith(b"out_time_us="):
            try:
                position = max(position, int(line.split(b"=", 1)[1]) / 1e6)
            except ValueError:
                pass
    return position


class Accessibility:
    """The program's widgets as a screen reader sees them: role, name, text, relations and the
    rest of every widget of every top-level window, read over the session's accessibility bus
    (AT-SPI) with Debian's pyatspi, and the events the program sends there. pyatspi holds one
    connection for the life of a process, so each session reads through a reader process of its
    own (this file run with --read-accessibility) and listens through listener processes (run
    with --listen-accessibility)."""

    def __init__(self):
        self.session_address = None
        self.reader = None
        self.listeners = []

    def helper_environment(self):
        environment = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.session_address)
        environment.pop("DISPLAY", None)  # the bus is the session's, never the display's
        return environment

    def connect(self):
        if self.reader is None:
            self.reader = subprocess.Popen(
                [sys.executable, os.path.abspath(__file__), "--read-accessibility"],
                env=self.helper_environment(), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                text=True)
        return self.reader

    def listen(self, event_type, log_path):
        """Starts recording every AT-SPI event of `event_type` (such as
        "object:property-change:accessible-description") into `log_path`, and returns once the
        listener is registered: a program started after that sends it these events from its
        start (one already running learns of it a moment later). It ends with the session."""
        with open(log_path, "w", encoding="utf-8") as log:
            listener = subprocess.Popen(
                [sys.executable, os.path.abspath(__file__), "--listen-accessibility", event_type],
                env=self.helper_environment(), stdout=log)
        self.listeners.append(listener)
        deadline = time.monotonic() + TOOL_TIMEOUT
        while not heard_events(log_path, with_start=True):
            if listener.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"the accessibility listener did not start (exit code "
                                   f"{listener.poll()})")
            time.sleep(0.1)

    def close(self):
        # A listener writes each event as it hears it, so there is nothing to finish.
        for listener in self.listeners:
            listener.kill()
            listener.wait()
        self.listeners = []
        if self.reader is None:
            return
        self.reader.stdin.close()
        try:
            self.reader.wait(TOOL_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.reader.kill()
            self.reader.wait()
        self.reader.stdout.close()
        self.reader = None

    def windows(self, depth=8):
        """Every top-level window of every program on the bus, each as the list of its widgets
        (dictionaries with role, name, description, whether it has the focus or shows, its state
        names, its extents on the screen as x, y, width, height, its text when it has one, its
        action names, its relations as [relation, target's role, target's name], and its
        parent's [role, name]), the window itself first. A window that goes away while it is
        read is left out."""
        reader = self.connect()
        reader.stdin.write(f"{depth}\n")
        reader.stdin.flush()
        answer = reader.stdout.readline()
        if not answer:
            raise RuntimeError(f"the accessibility reader ended (exit code {reader.wait()})")
        return json.loads(answer)

    def window_with(self, role):
        """The widgets of the first window that has a widget of `role`, or []."""
        for widgets in self.windows():
            if any(w["role"] == role for w in widgets):
                return widgets
        return []

    def windows_without(self, role):
        return [widgets for widgets in self.windows()
                if not any(w["role"] == role for w in widgets)]


def heard_events(log_path, with_start=False):
    """The events a listener recorded so far, each a dictionary with the event's type, the
    role, name and description of the widget it came from, and when it came ("at", on the
    clock of time.monotonic()), read as it arrived. The listener's
    first line only says it is registered."""
    with open(log_path, encoding="utf-8") as log:
        events = [json.loads(line) for line in log if line.endswith("\n")]
    return events if with_start else events[1:]


def use_accessibility_bus():
    """Points pyatspi at the session's accessibility bus: the session's bus launcher names it."""
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, Gio, GLib

    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
             | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    session = Gio.DBusConnection.new_for_address_sync(os.environ["DBUS_SESSION_BUS_ADDRESS"],
                                                      flags, None, None)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                              TOOL_TIMEOUT * 1000, None)
    session.close_sync(None)
    os.environ["AT_SPI_BUS_ADDRESS"] = reply.unpack()[0]
    Atspi.set_timeout(TOOL_TIMEOUT * 1000, TOOL_TIMEOUT * 1000)


def read_accessibility():
    """The reader process: for each depth it is sent, one line of JSON with the windows."""
    use_accessibility_bus()
    import pyatspi  # Debian's python3-pyatspi; only the sessions that read the window need it
    from gi.repository import GLib

    def extents(accessible):
        try:
            box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return [box.x, box.y, box.width, box.height]
        except (NotImplementedError, GLib.GError):
            return None

    def text(accessible):
        try:
            return accessible.queryText().getText(0, -1)
        except (NotImplementedError, GLib.GError):
            return None

    def actions(accessible):
        try:
            action = accessible.queryAction()
            return [action.getName(i) for i in range(action.nActions)]
        except (NotImplementedError, GLib.GError):
            return []

    def relations(accessible):
        found = []
        for relation in accessible.getRelationSet():
            kind = relation.getRelationType().value_nick
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                found.append([kind, target.getRoleName(), target.name or ""])
        return found

    def widgets(accessible, depth, parent=None):
        state = accessible.getState()
        nodes = [{"role": accessible.getRoleName(), "name": accessible.name or "",
                  "description": accessible.description or "",
                  "focused": state.contains(pyatspi.STATE_FOCUSED),
                  "showing": state.contains(pyatspi.STATE_SHOWING),
                  "states": sorted(s.value_nick for s in state.getStates()),
                  "extents": extents(accessible), "text": text(accessible),
                  "actions": actions(accessible), "relations": relations(accessible),
                  "parent": parent}]
        if depth > 0:
            for child in accessible:
                if child is not None:
                    nodes += widgets(child, depth - 1,
                                     [nodes[0]["role"], nodes[0]["name"]])
        return nodes

    def windows(depth):
        found = []
        try:
            applications = list(pyatspi.Registry.getDesktop(0))
        except GLib.GError:
            return found  # the registry is not up yet
        for application in applications:
            try:
                tops = list(application or [])
            except GLib.GError:
                continue  # ended meanwhile
            for window in tops:
                try:
                    found.append(widgets(window, depth))
                except GLib.GError:
                    continue
        return found

    for line in sys.stdin:
        print(json.dumps(windows(int(line))), flush=True)


def listen_accessibility(event_type):
    """The listener process: one line of JSON on standard output once it is registered, then one
    for each event of `event_type`, until it is killed."""
    use_accessibility_bus()
    import pyatspi
    from gi.repository import GLib

    def heard(event):
        try:
            source = [event.source.getRoleName(), event.source.name or "",
                      event.source.description or ""]
        except GLib.GError:
            source = [None, None, None]  # gone meanwhile
        role, name, description = source
        # The monotonic clock is the system's: the test reads the same one.
        print(json.dumps({"type": event.type, "role": role, "name": name,
                          "description": description, "at": time.monotonic()}), flush=True)

    pyatspi.Registry.registerEventListener(heard, event_type)
    print(json.dumps({"listening": event_type}), flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__" and sys.argv[1:] == ["--read-accessibility"]:
    read_accessibility()
elif __name__ == "__main__" and sys.argv[1:2] == ["--listen-accessibility"]:
    listen_accessibility(sys.argv[2])
