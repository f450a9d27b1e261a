#!/usr/bin/env python3
"""quillmere.com in a console's place under wine: it runs quillmere.exe with the arguments as
typed, its output comes through, and its exit status is the program's; and both files as
Windows sees them (subsystem, version, icon, manifest)."""
import argparse
import glob
import os
import shutil
import subprocess
import sys
import time
import unittest
import xml.etree.ElementTree as ElementTree

import pefile  # Debian's python3-pefile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "batch"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import batch_cli  # noqa: E402

BIN_DIR = None
VERSION = None
SOURCE_DIR = None
INTERRUPTER = None

RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24
GUI, CONSOLE = 2, 3
ASM = "{urn:schemas-microsoft-com:asm.v1}"
ASM3 = "{urn:schemas-microsoft-com:asm.v3}"


def resources(pe, kind):
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == kind:
            return entry.directory.entries
    return []


def resource_data(pe, entry):
    """The bytes of a resource's one language."""
    data = entry.directory.entries[0].data.struct
    return pe.get_data(data.OffsetToData, data.Size)


class ExecutableFilesTest(unittest.TestCase):
    def load(self, name):
        pe = pefile.PE(os.path.join(BIN_DIR, name))
        self.addCleanup(pe.close)
        return pe

    def test_the_program_is_windowed_and_its_companion_a_console_program(self):
        for name, subsystem in [("quillmere.exe", GUI), ("quillmere.com", CONSOLE)]:
            with self.subTest(name=name):
                self.assertEqual(self.load(name).OPTIONAL_HEADER.Subsystem, subsystem)

    def test_version_resource_names_product_maker_and_version(self):
        for name in ["quillmere.exe", "quillmere.com"]:
            with self.subTest(name=name):
                pe = self.load(name)
                strings = {}
                for info in pe.FileInfo[0]:
                    for table in getattr(info, "StringTable", []):
                        strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
                self.assertEqual(strings.get("ProductName"), "Quillmere")
                self.assertEqual(strings.get("CompanyName"), "Pellwick")
                self.assertEqual(strings.get("ProductVersion"), VERSION)
                self.assertEqual(strings.get("FileVersion"), VERSION)
                self.assertEqual(strings.get("OriginalFilename"), name)
                fixed = pe.VS_FIXEDFILEINFO[0]
                numbers = [fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
                           fixed.FileVersionLS >> 16]
                self.assertEqual(".".join(map(str, numbers)), VERSION)

    def test_first_icon_group_is_the_programs_icon_in_every_size(self):
        pe = self.load("quillmere.exe")
        groups = resources(pe, RT_GROUP_ICON)
        self.assertTrue(groups, "no icon group")
        first = min(groups, key=lambda g: (g.id is None, g.id or 0, str(g.name)))
        group = resource_data(pe, first)
        count = int.from_bytes(group[4:6], "little")
        # Each entry: width, height (0 for 256), colours, reserved, planes, bits, size, icon id.
        sizes = sorted(group[6 + 14 * i] or 256 for i in range(count))
        self.assertEqual(sizes, [16, 24, 32, 48, 64, 128, 256])
        icon_ids = {int.from_bytes(group[6 + 14 * i + 12:6 + 14 * i + 14], "little")
                    for i in range(count)}
        self.assertEqual(icon_ids, {e.id for e in resources(pe, RT_ICON)})
        drawn = {}
        for size in [16, 256]:
            with open(os.path.join(SOURCE_DIR, "resources", "icons",
                                   f"quillmere-{size}.png"), "rb") as f:
                drawn[size] = f.read()
        images = [resource_data(pe, e) for e in resources(pe, RT_ICON)]
        for size, image in drawn.items():
            self.assertIn(image, images, f"the {size}-pixel drawing is not in the icon")

    def test_one_manifest_with_the_programs_settings(self):
        for name in ["quillmere.exe", "quillmere.com"]:
            with self.subTest(name=name):
                pe = self.load(name)
                manifests = resources(pe, RT_MANIFEST)
                self.assertEqual([m.id for m in manifests], [1])
                self.assertEqual(len(manifests[0].directory.entries), 1, "two manifests")
                root = ElementTree.fromstring(resource_data(pe, manifests[0]))
                settings = {element.tag.split("}")[1]: element.text.strip()
                            for element in root.iter() if "WindowsSettings" in element.tag}
                self.assertEqual(settings.get("activeCodePage"), "UTF-8")
                self.assertEqual(settings.get("longPathAware"), "true")
                self.assertEqual(settings.get("dpiAware"), "true/pm")
                self.assertEqual(settings.get("dpiAwareness").split(",")[0].strip(),
                                 "PerMonitorV2")
                controls = [identity.attrib for identity in root.iter(f"{ASM}assemblyIdentity")
                            if identity.get("name") == "Microsoft.Windows.Common-Controls"]
                self.assertEqual([c["version"] for c in controls], ["6.0.0.0"])
                level = root.find(f".//{ASM3}requestedExecutionLevel")
                self.assertEqual(level.get("level"), "asInvoker")


class ConsoleCompanionTest(batch_cli.BatchFixture):
    def setUp(self):
        super().setUp()
        self.assertTrue(batch_cli.WINE_PREFIX, "the companion runs under wine")

    def test_help_and_version_print_to_the_pipe(self):
        version = self.run_program("--version")
        self.assertEqual((version.returncode, version.stdout), (0, f"Quillmere {VERSION}\n"),
                         version.stderr)
        usage = self.run_program("--help")
        self.assertEqual(usage.returncode, 0, usage.stderr)
        self.assertTrue(usage.stdout.startswith("Usage: quillmere"), usage.stdout)
        self.assertIn("--convert", usage.stdout)

    def test_without_the_program_beside_it_it_says_so(self):
        alone = self.path("alone", "quillmere.com")
        os.makedirs(os.path.dirname(alone))
        shutil.copyfile(batch_cli.PROGRAM, alone)
        run = subprocess.run(["wine", alone, "--version"], env=self.env, capture_output=True,
                             text=True, encoding="utf-8", timeout=300)
        self.assertEqual(run.returncode, 126, run.stdout + run.stderr)
        self.assertIn(f"cannot start {self.shown(self.path('alone', 'quillmere.exe'))}: ",
                      run.stderr)
        self.assertEqual(run.stdout, "")

    def test_a_usage_error_ends_with_the_programs_status(self):
        run = self.run_program("--frobnicate")
        self.assertEqual(run.returncode, 2, run.stdout + run.stderr)
        self.assertIn("unknown option '--frobnicate'", run.stderr)

    def test_arguments_reach_the_program_as_given(self):
        # Spaces, a trailing backslash (which escapes a closing quote when arguments are quoted
        # again carelessly) and letters outside every ANSI code page.
        source = self.place(batch_cli.RECORDINGS[0], "my memos\u00e9\u8a18", "n\u00f8te 1.amr")
        folder = self.shown(os.path.dirname(source)) + "\\"
        run = self.run_batch("--output-folder", self.path("out put"), folder)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        result = self.path("out put", "n\u00f8te 1.mp3")
        self.assertEqual(run.stdout.splitlines(),
                         [f"converted {self.shown(source)} -> {self.shown(result)}",
                          "1 converted, 0 failed"])
        self.assertTrue(os.path.isfile(result))

    def test_a_quoted_wildcard_converts_every_match_in_name_order(self):
        placed = [self.place(batch_cli.RECORDINGS[i % len(batch_cli.RECORDINGS)], "dir", name)
                  for i, name in enumerate(["b memo.amr", "A.AMR", "c.Amr"])]
        self.place(batch_cli.RECORDINGS[0], "dir", "a.amr.bak")
        self.place(batch_cli.RECORDINGS[0], "dir", "sub", "d.amr")
        # As cmd.exe hands it on: quoted, relative, with the pattern itself.
        run = self.run_batch("--bitrate", "32", "dir\\*.amr", cwd=self.work)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        order = [placed[1], placed[0], placed[2]]
        self.assertEqual(run.stdout.splitlines(), [
            *(f"converted {self.shown(p)} -> {self.shown(os.path.splitext(p)[0])}.mp3"
              for p in order),
            "3 converted, 0 failed",
        ])
        self.assertEqual(sorted(os.listdir(self.path("dir"))),
                         ["A.AMR", "A.mp3", "a.amr.bak", "b memo.amr", "b memo.mp3", "c.Amr",
                          "c.mp3", "sub"])
        self.assertNothingLeft()

    def test_a_file_that_fails_gives_the_programs_failure_status(self):
        good = self.place(batch_cli.RECORDINGS[0], "dir", "good.amr")
        bad = self.path("dir", "bad.amr")
        with open(bad, "w") as f:
            f.write("not a recording\n")
        run = self.run_batch(self.shown(self.path("dir")) + "\\*.amr")
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        lines = run.stdout.splitlines()
        self.assertIn(f"converted {self.shown(good)} -> {self.shown(good[:-4])}.mp3", lines)
        self.assertTrue(any(line.startswith(f"failed {self.shown(bad)}: ") for line in lines),
                        lines)
        self.assertEqual(lines[-1], "1 converted, 1 failed")

    def test_a_pattern_that_matches_nothing_is_named_as_missing(self):
        self.place(batch_cli.RECORDINGS[0], "dir", "a.amr")
        run = self.run_batch("dir\\*.wav", cwd=self.work)
        self.assertEqual(run.returncode, 2, run.stdout + run.stderr)
        self.assertIn("dir\\*.wav does not exist", run.stderr)
        self.assertEqual(run.stdout, "")

    def test_ctrl_c_in_the_console_ends_the_run_with_its_status(self):
        # Ctrl+C reaches every program on the console: the companion stays to relay the status,
        # the program (on the console it joined) ends its run as it does on Linux.
        long_memo, older = self.long_memo_beside_an_older_mp3()
        trigger = self.path("press-ctrl-c")
        run = subprocess.Popen(["xvfb-run", "-a", "wine", "wineconsole", self.shown(INTERRUPTER),
                                self.shown(trigger), self.shown(batch_cli.PROGRAM), "--convert",
                                self.shown(long_memo)],
                               env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.addCleanup(lambda: run.poll() is None and run.kill())
        temp = os.path.join(batch_cli.WINE_PREFIX, "drive_c", "users", "*", "Temp", "quillmere-*")
        deadline = time.monotonic() + 180
        while not glob.glob(temp):
            self.assertIsNone(run.poll(), "the run ended before it was interrupted")
            self.assertLess(time.monotonic(), deadline, "the run never began")
            time.sleep(0.05)
        time.sleep(1.0)
        open(trigger, "w").close()
        _, err = run.communicate(timeout=180)
        self.assertEqual(run.returncode, 130, err)
        with open(older, "rb") as f:
            self.assertEqual(f.read(), b"the user's older MP3")
        self.assertEqual(sorted(os.listdir(self.path("in"))), ["long.amr", "long.mp3"])
        self.assertNothingLeft()

    def test_option_values_are_not_expanded(self):
        # An output folder named with a wildcard is a name, never a list of folders.
        self.place(batch_cli.RECORDINGS[0], "dir", "a.amr")
        os.makedirs(self.path("out1"))
        run = self.run_batch("--output-folder", "out*", "dir\\a.amr", cwd=self.work)
        self.assertNotEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(os.listdir(self.path("out1")), [])


def main():
    global BIN_DIR, VERSION, SOURCE_DIR, INTERRUPTER
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--interrupter", required=True)
    args, rest = batch_cli.configure(parser)
    BIN_DIR, VERSION, SOURCE_DIR = args.bin_dir, args.version, args.source_dir
    INTERRUPTER = args.interrupter
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
