"""What the tests that run quillmere.exe under wine from a script share: a fresh prefix of the
test's own, paths in the program's spelling, its temporary folder, and the Linux processes that
are its Windows processes (a converter, the program itself), told apart from those of other
prefixes on the same machine."""
import glob
import os
import shutil
import subprocess

import psutil  # Debian's python3-psutil

MAKE_PREFIX = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-wineprefix")
# No Mono or Gecko installer: the program needs neither; and none of wine's own chatter.
QUIET = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}


def make_prefix(prefix):
    """A fresh prefix at `prefix`, whatever stood there before; returns its absolute path."""
    prefix = os.path.abspath(prefix)
    shutil.rmtree(prefix, ignore_errors=True)
    subprocess.run([MAKE_PREFIX, prefix], check=True, timeout=600)
    return prefix


def wine_env(env, prefix):
    return dict(env, WINEPREFIX=prefix, **QUIET)


def windows_path(path):
    """A Linux path as the Windows program names it: wine's drive Z: is the Linux root."""
    return "Z:" + path.replace("/", "\\")


def temp_folders(prefix):
    """Where the program keeps its private folders: wine gives its programs the TEMP of the
    prefix's user, whatever Linux's says."""
    return glob.glob(os.path.join(prefix, "drive_c", "users", "*", "Temp"))


def private_folders(prefix):
    """The names of the runs' private folders in the prefix's temporary folder."""
    return sorted(os.path.basename(path) for folder in temp_folders(prefix)
                  for path in glob.glob(os.path.join(folder, "quillmere-*")))


def windows_processes(prefix, name):
    """The live processes of `prefix` that run the Windows program `name` (say "ffmpeg.exe").
    Wine shows a Windows process under its program's name, and each keeps the prefix it was
    started in among its variables."""
    found = []
    for process in psutil.process_iter(["name", "status"]):
        if (process.info["name"] or "").lower() != name.lower() or \
                process.info["status"] == psutil.STATUS_ZOMBIE:
            continue
        try:
            if process.environ().get("WINEPREFIX") == prefix:
                found.append(process)
        except (psutil.NoSuchProcess, psutil.AccessDenied):
            pass  # gone meanwhile
    return found


def converters(prefix):
    """The converters at work in `prefix`: each runs from a run's private folder."""
    found = []
    for process in windows_processes(prefix, "ffmpeg.exe"):
        try:
            image = process.cmdline()[0] if process.cmdline() else ""
        except psutil.NoSuchProcess:
            continue
        if "\\quillmere-" in image.lower():
            found.append(process)
    return found


def end_everything(prefix, env):
    """Ends every process of the prefix, wine's own among them, so that nothing outlives a
    test."""
    subprocess.run(["wineserver", "-k"], env=wine_env(env, prefix), check=False, timeout=120)
