"""The command line under bad input, as a careful user tries it: every
failure exits non-zero with a message naming the file, line or input, and
leaves every file in its folder as it was, with no temporary file behind;
odd but valid targets are written as the user means."""
import os
import shutil
import signal
import stat
import subprocess
import tempfile
import time
import unittest
import zipfile

import openpyxl

from kanrobe import FAILED, KANROBE


def snapshot(folder):
    """Every entry under folder: its kind, mode and bytes (or link target)."""
    entries = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(root, name)
            info = os.lstat(path)
            if stat.S_ISLNK(info.st_mode):
                content = os.readlink(path)
            elif stat.S_ISREG(info.st_mode) and info.st_size < (1 << 20):
                with open(path, "rb") as f:
                    content = f.read()
            else:
                content = info.st_size
            entries[os.path.relpath(path, folder)] = (stat.S_IFMT(info.st_mode), stat.S_IMODE(info.st_mode), content)
    return entries


def as_user_without_rights():
    """The prefix that runs a program as a user other than root, or None."""
    if os.geteuid() != 0:
        return []
    setpriv = shutil.which("setpriv")
    return [setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"] if setpriv else None


class BadInput(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        os.chmod(self.dir, 0o755)  # another user may look in, not write
        self.settings = self.path("settings")
        os.mkdir(self.settings)
        self.good = self.path("good.kpl")
        self.kanrobe("--set", "Edit55=本社ビル", "--set", "Memo2=一行目\n二行目", "--save-as", self.good,
                     expect=0)
        os.remove(self.path("good[202471].bak"))
        with open(self.good, "rb") as f:
            self.good_lines = f.read().split(b"\r\n")

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, *names):
        return os.path.join(self.dir, *names)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def kanrobe(self, *args, expect=None, prefix=(), settings=True, timeout=60):
        command = [*prefix, KANROBE]
        if settings:
            command += ["--settings-dir", self.settings]
        if "--today" not in args and ("--export" in args or "--save-as" in args or "--save-settings" in args):
            command += ["--today", "2024/7/1"]
        result = subprocess.run([*command, *args], capture_output=True, text=True, timeout=timeout)
        if expect is not None:
            self.assertEqual(result.returncode, expect, result.stderr)
        return result

    def assert_fails_touching_nothing(self, args, code, message, prefix=()):
        before = snapshot(self.dir)
        result = self.kanrobe(*args, prefix=prefix)
        self.assertEqual(result.returncode, code, result.stderr)
        self.assertIn(message, result.stderr)
        self.assertEqual(snapshot(self.dir), before)
        return result

    def lines_with(self, index, value):
        lines = list(self.good_lines)
        lines[index] = value
        return b"\r\n".join(lines)

    def test_project_files_that_cannot_be_read(self):
        os.mkfifo(self.path("fifo.kpl"))
        os.mkdir(self.path("folder.kpl"))
        with open(self.path("huge.kpl"), "wb") as f:
            f.truncate((256 << 20) + 1)
        cases = [
            ("missing", "none.kpl", f"Cannot open {self.path('none.kpl')}: No such file or directory"),
            ("folder", "folder.kpl", f"Cannot open {self.path('folder.kpl')}: it is a folder, not a file"),
            ("FIFO", "fifo.kpl", f"Cannot open {self.path('fifo.kpl')}: it is not a regular file"),
            ("device", "/dev/zero", "Cannot open /dev/zero: it is not a regular file"),
            ("too large", "huge.kpl", f"Cannot open {self.path('huge.kpl')}: the file is larger than 256 MB"),
            ("empty", self.write("empty.kpl", b""), f"{self.path('empty.kpl')}: the file is empty"),
            ("truncated", self.write("short.kpl", b"".join(line + b"\r\n" for line in self.good_lines[:100])),
             f"{self.path('short.kpl')}: the file ends after line 100, before its last value"),
            ("bad count line", self.write("count.kpl", self.lines_with(255, b"x")),
             f"{self.path('count.kpl')}: line 256: \"x\" is not a whole number"),
            ("count line past the end", self.write("long.kpl", self.lines_with(255, b"99999")),
             f"{self.path('long.kpl')}: the file ends after line"),
        ]
        for what, name, message in cases:
            project = self.path(name)
            with self.subTest(what):  # exported, or saved over itself: nothing is written
                self.assert_fails_touching_nothing(["--export", self.path("out.xlsx"), project], 1, message)
                self.assert_fails_touching_nothing(["--save-as", project, project], 1, message)

    def test_project_file_the_user_may_not_read(self):
        prefix = as_user_without_rights()
        if prefix is None or subprocess.run([*prefix, KANROBE, "--version"], capture_output=True).returncode != 0:
            self.skipTest("no way to run the program as a user without rights")
        secret = self.write("secret.kpl", b"\r\n".join(self.good_lines))
        os.chmod(secret, 0o600)
        os.chmod(self.settings, 0o777)
        if os.geteuid() != 0:
            os.chmod(secret, 0)
        self.assert_fails_touching_nothing(["--save-as", secret, secret], 1,
                                           f"Cannot open {secret}: Permission denied", prefix=prefix)

    def test_an_output_never_replaces_an_input(self):
        """--export, --pdf and --save-as over the project file read, the
        settings file in use or the other output: refused before anything
        is written, the files compared as files."""
        self.kanrobe("--set", "Edit1=電設", "--save-settings", expect=0)
        ini = os.path.join(self.settings, "krb.ini")
        os.symlink("good.kpl", self.path("link.kpl"))
        os.link(self.good, self.path("hard.kpl"))
        os.symlink(ini, self.path("settings.kpl"))
        os.symlink("made-later.xlsx", self.path("dangling.xlsx"))
        good, out, job = self.good, self.path("out.xlsx"), self.path("job")
        project = "the project file being read"
        settings = "the settings file in use"
        workbook, pdf = "the workbook of --export", "the PDF of --pdf"
        saved, backup = "the project file of --save-as", "the backup of --save-as"
        cases = [  # arguments, the output, the file it would replace
            (["--export", good, good], (workbook, good), (project, good)),
            (["--pdf", good, good], (pdf, good), (project, good)),
            (["--set", "Edit55=x", "--save-as", good, good], (saved, good), (project, good)),
            (["--set", "Edit55=x", "--save-as", good[:-4], good], (saved, good), (project, good)),
            (["--export", self.path(".", "good.kpl"), good], (workbook, self.path(".", "good.kpl")), (project, good)),
            (["--export", self.path("link.kpl"), good], (workbook, self.path("link.kpl")), (project, good)),
            (["--export", good, self.path("link.kpl")], (workbook, good), (project, self.path("link.kpl"))),
            (["--export", self.path("hard.kpl"), good], (workbook, self.path("hard.kpl")), (project, good)),
            (["--export", ini], (workbook, ini), (settings, ini)),
            (["--save-settings", "--pdf", ini], (pdf, ini), (settings, ini)),
            (["--set", "Edit55=x", "--save-as", self.path("settings.kpl")], (saved, self.path("settings.kpl")),
             (settings, ini)),
            (["--export", out, "--pdf", out], (pdf, out), (workbook, out)),
            (["--export", self.path("dangling.xlsx"), "--pdf", self.path("made-later.xlsx")],
             (pdf, self.path("made-later.xlsx")), (workbook, self.path("dangling.xlsx"))),
            (["--set", "Edit55=x", "--save-as", job, "--export", job + "[202471].bak"],
             (workbook, job + "[202471].bak"), (backup, job + "[202471].bak")),
            (["--set", "Edit55=x", "--save-as", job, "--pdf", job + ".kpl"], (pdf, job + ".kpl"), (saved, job + ".kpl")),
        ]
        for args, (output, target), (what, other) in cases:
            with self.subTest(args):
                message = f"kanrobe: {output} ({target}) would replace {what} ({other}); nothing is written"
                result = self.assert_fails_touching_nothing(args, 1, message)
                self.assertEqual(result.stderr, message + "\n")

    def test_settings_file_that_cannot_be_read(self):
        good = self.kanrobe("--set", "Edit1=電設", "--set", "Memo25=最後", "--save-settings", expect=0)
        self.assertEqual(good.stderr, "")
        ini = os.path.join(self.settings, "krb.ini")
        with open(ini, "rb") as f:
            lines = f.read().split(b"\r\n")
        cases = [
            ("bad count line in block 1", b"\r\n".join(lines[:8] + [b"x"] + lines[9:]), "krb.ini: line 9:"),
            ("empty", b"", "krb.ini: the file is empty"),
            ("truncated", b"\r\n".join(lines[:4]), "krb.ini: the file ends after line 4"),
            ("garbage", bytes(range(256)) * 8, "krb.ini: "),
        ]
        for what, data, message in cases:
            with self.subTest(what):
                with open(ini, "wb") as f:
                    f.write(data)
                for args in (["--save-settings"], ["--export", self.path("out.xlsx"), self.good],
                             ["--set", "Edit55=x", "--save-as", self.path("job")]):
                    result = self.assert_fails_touching_nothing(args, 1, message)
                    self.assertEqual(result.stderr.count("krb.ini"), 1, result.stderr)  # said once

    def test_bad_usage(self):
        cases = [
            (["--today", "2026/2/30", "--save-settings"], "--today wants a real date"),
            (["--today", "0/1/1", "--save-settings"], "--today wants a real date"),
            (["--today", "-2026/1/1", "--save-settings"], "--today wants a real date"),
            (["--today", "+2026/1/1", "--save-settings"], "--today wants a real date"),
            (["--today", "2026/1/1x", "--save-settings"], "--today wants a real date"),
            (["--today", "2024/1/1"], "--today needs --export"),
            (["--set", "Edit55=x"], "--set needs --export, --pdf, --save-as, --save-settings or --check"),
            (["--set", "NoSuchInput=1", "--save-settings"], "no input named NoSuchInput"),
            (["--export", "a.xlsx", "--export", "b.xlsx"], "--export is given twice"),
            (["--export", ""], "--export needs a value"),
            (["-x"], "unknown option -x"),
            (["--version", "job.kpl"], "--version takes no other arguments"),
        ]
        for args, message in cases:
            with self.subTest(args):
                result = self.assert_fails_touching_nothing(args, 2, message)
                self.assertIn("usage: kanrobe", result.stderr)

    def test_help_version_and_inputs(self):
        for args in (["--help"], ["-h"], ["--export", "x.xlsx", "--help"]):
            result = self.kanrobe(*args, expect=0, settings=False)
            for option in ("--export", "--save-as", "--save-settings", "--set", "--settings-dir", "--today",
                           "--list-inputs", "--version", "Exit status", "krb.ini"):
                self.assertIn(option, result.stdout, args)
        self.assertRegex(self.kanrobe("--version", expect=0, settings=False).stdout, r"^kanrobe \d+\.\d+\n$")
        listed = [line.split("\t") for line in self.kanrobe("--list-inputs", expect=0, settings=False).stdout.splitlines()]
        rows = {row[0]: row[1:] for row in listed}
        self.assertEqual(rows["Edit55"], ["text", "工事情報", "工 事 名"])
        self.assertEqual(rows["ComboBox10"], ["list", "工事情報", "色No."])
        self.assertEqual(rows["CheckBox42"], ["box", "基本情報", "総則"])
        self.assertEqual(rows["Memo2"], ["lines", "設備概要書(1)", "その他設備用 1"])
        self.assertTrue(all(len(row) == 4 for row in listed))
        # Every input listed can be set.
        sets = [arg for row in listed for arg in ("--set", f"{row[0]}=1")]
        self.kanrobe(*sets, "--save-settings", expect=0)

    def test_a_failed_export_names_its_cause_and_keeps_the_old_workbook(self):
        self.write("out.xlsx", b"old workbook")
        cases = [
            ("ComboBox10=abc", 'sheet 1 "表紙": 色No. (ComboBox10) "abc": not a whole number'),
            ("Edit214=令和6年8月1日", '全体工程表 ( 開始日 段 ) (Edit214) "令和6年8月1日": not a date'),
            ("ComboBox96=abc", '全体工程表 ( 開始日 段 ) (ComboBox96) "abc": not a whole number'),
            ("Edit55=" + "長" * 40000, "工 事 名 (Edit55)"),
        ]
        for setting, cause in cases:
            with self.subTest(setting[:20]):
                result = self.assert_fails_touching_nothing(
                    ["--set", setting, "--export", self.path("out.xlsx")], 1, cause)
                self.assertEqual(result.stderr.splitlines()[0], FAILED)
                self.assertEqual(len(result.stderr.splitlines()), 2)

    def test_targets_that_are_no_regular_file(self):
        os.mkfifo(self.path("fifo.xlsx"))
        os.symlink("/dev/null", self.path("null.xlsx"))
        os.mkdir(self.path("folder.xlsx"))
        for name, message in (("fifo.xlsx", ": it is not a regular file"),
                              ("null.xlsx", " (a link to /dev/null): it is not a regular file"),
                              ("folder.xlsx", ": it is a folder")):
            with self.subTest(name):
                self.assert_fails_touching_nothing(["--export", self.path(name)], 1,
                                                   f"Cannot write {self.path(name)}{message}")

    def assert_workbook(self, path):
        self.assertEqual(openpyxl.load_workbook(path).sheetnames[0], "表紙")

    def assert_no_temporary_files(self):
        for root, _, files in os.walk(self.dir):
            self.assertEqual([f for f in files if f.startswith(".kanrobe-")], [], root)

    def test_targets_written_as_meant(self):
        # Names up to the file system's limit of 255 bytes.
        for length in (250, 255):
            name = "施" * ((length - 5) // 3) + "x" * ((length - 5) % 3) + ".xlsx"
            self.assertEqual(len(name.encode()), length)
            self.kanrobe("--export", self.path(name), expect=0)
            self.assert_workbook(self.path(name))
        # Through a symbolic link: the link stays, the file it names is replaced.
        os.mkdir(self.path("real"))
        self.write("real/plan.xlsx", b"old")
        os.symlink("real/plan.xlsx", self.path("link.xlsx"))
        self.kanrobe("--export", self.path("link.xlsx"), expect=0)
        self.assertTrue(os.path.islink(self.path("link.xlsx")))
        self.assert_workbook(self.path("real", "plan.xlsx"))
        # A private workbook stays private; so does a project file.
        self.write("private.xlsx", b"old")
        os.chmod(self.path("private.xlsx"), 0o600)
        self.kanrobe("--export", self.path("private.xlsx"), expect=0)
        self.assertEqual(stat.S_IMODE(os.stat(self.path("private.xlsx")).st_mode), 0o600)
        self.assert_workbook(self.path("private.xlsx"))
        self.assert_no_temporary_files()

    def test_an_ended_export_leaves_the_old_workbook(self):
        """SIGTERM or SIGINT while the workbook is being written: the old one
        stays and the temporary file goes."""
        for sig in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(sig.name):
                self.write("out.xlsx", b"old workbook")
                args = [KANROBE, "--settings-dir", self.settings, "--today", "2024/7/1", "--set", "ComboBox96=7",
                        "--export", self.path("out.xlsx")]
                for attempt in range(20):  # until the signal lands while the workbook is written
                    process = subprocess.Popen(args, stderr=subprocess.DEVNULL)
                    caught = False
                    while process.poll() is None and not caught:
                        caught = any(f.startswith(".kanrobe-") for f in os.listdir(self.dir))
                    if caught:
                        process.send_signal(sig)
                    process.wait(timeout=60)
                    self.assert_no_temporary_files()
                    with open(self.path("out.xlsx"), "rb") as f:
                        if f.read() == b"old workbook":
                            self.assertEqual(process.returncode, -sig)
                            break
                    self.assert_workbook(self.path("out.xlsx"))  # finished before the signal: whole
                    self.write("out.xlsx", b"old workbook")
                else:
                    self.fail("the signal never landed while the workbook was written")

    def test_full_disk(self):
        """A small in-memory disk in a mount namespace of its own."""
        unshare = shutil.which("unshare")
        disk = self.path("disk")
        os.mkdir(disk)
        script = ('mount -t tmpfs -o size=64k tmpfs "$1" && printf old > "$1/out.xlsx" && '
                  'printf old > "$1/job.kpl" || exit 77; shift; "$@"; echo "exit $?"; '
                  'ls -A "$DISK"; cat "$DISK/out.xlsx" "$DISK/job.kpl"')
        for target, args in (("out.xlsx", ["--export", os.path.join(disk, "out.xlsx")]),
                             ("job.kpl", ["--set", "Edit55=x", "--set", "Memo2=" + "\n".join(["x" * 1000] * 100),
                                          "--save-as", os.path.join(disk, "job.kpl")])):
            with self.subTest(target):
                command = [KANROBE, "--settings-dir", self.settings, "--today", "2024/7/1", *args]
                flags = ["--mount"] if os.geteuid() == 0 else ["--user", "--map-root-user", "--mount"]
                if not unshare:
                    self.skipTest("no unshare")
                result = subprocess.run([unshare, *flags, "sh", "-c", script, "sh", disk, *command],
                                        capture_output=True, text=True, timeout=60, env={**os.environ, "DISK": disk})
                if result.returncode == 77 or "exit" not in result.stdout:
                    self.skipTest("no mount namespace here: " + result.stderr)
                self.assertIn(f"kanrobe: Cannot write {os.path.join(disk, target)}: No space left on device",
                              result.stderr)
                self.assertEqual(result.stdout, "exit 1\njob.kpl\nout.xlsx\noldold")


if __name__ == "__main__":
    unittest.main()
