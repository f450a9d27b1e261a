"""The Windows installer and the zip under wine, each in a fresh wine prefix, used as a person
would: the installer installs silently for the whole machine, the installed program converts the
samples in its window and recordings from a script, "Open with" offers it for recordings without
taking another program's place, and the silent uninstall removes what the installer put there
while the user's settings stay. The zip, unpacked anywhere, runs and converts.

Every wait allows for a loaded two-core machine; wine's own processes (the NSIS uninstaller
copies itself and starts the copy) are waited for through the wine server."""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_wine import WineProgramTest, windows_path  # noqa: E402
from windowtest import mp3_facts  # noqa: E402
from xdrive import STEP_TIMEOUT  # noqa: E402

ARGS = None
INSTALL_TIMEOUT = 600
CONVERT_TIMEOUT = 600
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillmere"
PROGID = "Quillmere.Recording"
SETTINGS_KEY = "HKCU\\Software\\Pellwick\\Quillmere"
# What must lie beside the program for it to start: Qt's DLLs and plugins and the compiler's
# runtime, as the build deploys them.
RUNTIME_FILES = ["Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "libstdc++-6.dll",
                 "libgcc_s_seh-1.dll", "libwinpthread-1.dll", "platforms/qwindows.dll",
                 "styles/qwindowsvistastyle.dll"]


class PackageWineTest(WineProgramTest):
    def setUp(self):
        self.start_program(ARGS.artifacts, None)
        self.drive_c = os.path.join(self.program.prefix, "drive_c")
        self.installed = os.path.join(self.drive_c, "Program Files", "Quillmere")
        self.samples = []

    def wine_settled(self):
        """Waits until every process in the prefix has ended (the wine server then ends too)."""
        subprocess.run(["wineserver", "--wait"], env=self.program.env(), stdin=subprocess.DEVNULL,
                       timeout=INSTALL_TIMEOUT, check=True)

    def key_exists(self, key):
        return subprocess.run(["wine", "reg", "query", key], env=self.program.env(),
                              stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=STEP_TIMEOUT).returncode == 0

    def convert_from_a_script(self, folder):
        """quillmere.com --convert, as a script in a console runs it, on the recordings a
        wildcard names and on a folder without any: the MP3s and the exit status a script goes
        by."""
        recordings = os.path.join(self.program.root, "recordings")
        empty = os.path.join(self.program.root, "nothing here")
        os.makedirs(recordings)
        os.makedirs(empty)
        for recording in ARGS.recordings:
            shutil.copy(recording, recordings)
        cases = [
            ("the recordings a wildcard names", windows_path(recordings) + "\\*.amr", 0),
            ("a folder without recordings", windows_path(empty), 1),
        ]
        console = os.path.join(folder, "quillmere.com")
        for what, argument, status in cases:
            with self.subTest(what):
                run = subprocess.run(["wine", console, "--convert", argument],
                                     env=self.program.env(), stdin=subprocess.DEVNULL,
                                     capture_output=True, text=True, errors="replace",
                                     timeout=CONVERT_TIMEOUT)
                self.assertEqual(run.returncode, status, run.stdout + run.stderr)
        for recording in ARGS.recordings:
            mp3 = os.path.join(recordings,
                               os.path.splitext(os.path.basename(recording))[0] + ".mp3")
            self.assertTrue(os.path.isfile(mp3), mp3)
            self.assertEqual(mp3_facts(mp3)[0], "mp3")
        self.assertEqual(os.listdir(empty), [])

    def test_the_installer_installs_for_the_machine_and_the_uninstaller_removes_it(self):
        # Another program opens .amr files; installing and removing Quillmere leaves that so.
        self.program.wine("reg", "add", "HKLM\\Software\\Classes\\.amr", "/ve", "/d",
                          "Other.Player", "/f")
        self.program.wine(windows_path(ARGS.installer), "/S", timeout=INSTALL_TIMEOUT)
        self.wine_settled()

        for name in ["quillmere.exe", "quillmere.com", "LICENSE.txt", "Uninstall.exe",
                     *RUNTIME_FILES]:
            self.assertTrue(os.path.isfile(os.path.join(self.installed, name)), name)
        self.samples = sorted(glob.glob(os.path.join(self.installed, "Samples", "*.amr")))
        self.assertGreaterEqual(len(self.samples), 3)
        start_menu = os.path.join(self.drive_c, "ProgramData", "Microsoft", "Windows",
                                  "Start Menu", "Programs", "Quillmere")
        self.assertTrue(os.path.isfile(os.path.join(start_menu, "Quillmere.lnk")))

        entry = self.program.registry(UNINSTALL_KEY)
        program_path = "C:\\Program Files\\Quillmere\\quillmere.exe"
        self.assertEqual(entry.get("DisplayName"), "Quillmere")
        self.assertEqual(entry.get("DisplayVersion"), ARGS.version)
        self.assertEqual(entry.get("Publisher"), "Pellwick")
        self.assertEqual(entry.get("DisplayIcon"), program_path)
        # In KiB: Qt's DLLs alone are several MiB.
        self.assertGreater(int(entry.get("EstimatedSize", "0"), 16), 5 * 1024)

        for extension in ("amr", "awb", "3gp", "wav"):
            with self.subTest(extension=extension):
                offered = self.program.registry(
                    f"HKLM\\Software\\Classes\\.{extension}\\OpenWithProgids")
                self.assertIn(PROGID, offered)
        self.assertEqual(self.program.registry("HKLM\\Software\\Classes\\.amr").get("(Default)"),
                         "Other.Player")
        command = self.program.registry(f"HKLM\\Software\\Classes\\{PROGID}\\shell\\open\\command")
        self.assertEqual(command.get("(Default)"), f'"{program_path}" -- "%1"')

        # The installed program, started as from its shortcut, converts the samples in its window.
        self.program.program_dir = self.installed
        main = self.start()
        out = os.path.join(self.program.root, "out folder")
        os.makedirs(out)
        self.click(main, "Text1")
        self.session.key("ctrl+a")
        self.session.type(windows_path(out))
        self.wait_state(self.program.registry, lambda v: v.get("Text1") == windows_path(out),
                        what="the output folder in the registry")
        self.convert_samples(main, "installed-done.png")
        self.check_outputs(out, 128)
        self.close(main)
        self.process = None

        # Wine ends its own processes of the prefix (the desktop, its services) a while after
        # the last program has ended; a program started meanwhile may fail to start its child
        # ("Internal error"), which no Windows machine does.
        self.wine_settled()
        self.convert_from_a_script(self.installed)

        # The user's settings, written before the removal, outlive it, and so does an MP3 made
        # beside the samples (in the program's folder, where only an administrator writes).
        self.program.wine("reg", "add", SETTINGS_KEY, "/v", "Kept", "/d", "yes", "/f")
        beside = os.path.join(self.installed, "Samples", "mine.mp3")
        with open(beside, "wb") as mp3:
            mp3.write(b"the user's MP3")
        self.wine_settled()
        self.program.wine(windows_path(os.path.join(self.installed, "Uninstall.exe")), "/S",
                          timeout=INSTALL_TIMEOUT)
        self.wine_settled()

        left = [os.path.relpath(os.path.join(folder, name), self.installed)
                for folder, _, names in os.walk(self.installed) for name in names]
        self.assertEqual(left, [os.path.join("Samples", "mine.mp3")])
        with open(beside, "rb") as mp3:
            self.assertEqual(mp3.read(), b"the user's MP3")
        self.assertFalse(os.path.exists(start_menu))
        for key in (UNINSTALL_KEY, f"HKLM\\Software\\Classes\\{PROGID}",
                    "HKLM\\Software\\Classes\\Applications\\quillmere.exe",
                    "HKLM\\Software\\Classes\\.wav", "HKLM\\Software\\Pellwick"):
            self.assertFalse(self.key_exists(key), key)
        self.assertNotIn(PROGID, self.program.registry(
            "HKLM\\Software\\Classes\\.amr\\OpenWithProgids"))
        self.assertEqual(self.program.registry("HKLM\\Software\\Classes\\.amr").get("(Default)"),
                         "Other.Player")
        self.assertEqual(self.program.registry().get("Kept"), "yes")
        self.assertEqual(len(glob.glob(os.path.join(out, "*.mp3"))), len(self.samples))

    def test_the_zip_unpacked_anywhere_runs_and_converts(self):
        unpacked = os.path.join(self.program.root, "unpacked here")
        with zipfile.ZipFile(ARGS.zip) as archive:
            archive.extractall(unpacked)
        folders = os.listdir(unpacked)
        self.assertEqual(len(folders), 1, folders)
        folder = os.path.join(unpacked, folders[0])
        for name in ["quillmere.exe", "quillmere.com", "LICENSE.txt", *RUNTIME_FILES]:
            self.assertTrue(os.path.isfile(os.path.join(folder, name)), name)
        self.convert_from_a_script(folder)

        # The window starts from the unpacked folder, with Qt's platform plugin beside it.
        self.program.program_dir = folder
        main = self.start()
        self.close(main)
        self.process = None


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--installer", required=True)
    parser.add_argument("--zip", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--recordings", nargs="+", required=True)
    parser.add_argument("--artifacts", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
