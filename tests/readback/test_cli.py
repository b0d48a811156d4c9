"""The headless command line as a user runs it: exit codes, the usage, and
the settings file it writes."""
import os
import tempfile
import unittest

from kanrobe import run


def kanrobe(*args):
    return run("kanrobe", *args, check=False)


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.settings = os.path.join(self.dir.name, "settings")
        os.mkdir(self.settings)

    def tearDown(self):
        self.dir.cleanup()

    def test_bad_usage_exits_2_with_the_usage(self):
        for args in (["--save-settings", "--set", "NoSuchInput=1"], ["--frobnicate"], ["--today", "tomorrow"],
                     ["--export"]):
            result = kanrobe("--settings-dir", self.settings, *args)
            self.assertEqual(result.returncode, 2, args)
            self.assertIn(b"usage: kanrobe", result.stderr, args)
        self.assertEqual(os.listdir(self.settings), [])

    def test_save_settings_writes_krb_ini_in_its_own_order(self):
        result = kanrobe("--settings-dir", self.settings, "--set", "Edit1=電設㈱", "--set", "Edit3=03-1111",
                         "--set", "Edit12=山田", "--set", "ComboBox10=41", "--set", "RadioButton2=1",
                         "--set", "Memo25=a\nb", "--set", "Edit29=東京電力", "--save-settings")
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(os.path.join(self.settings, "krb.ini"), "rb") as f:
            lines = f.read().decode("cp932").split("\r\n")
        self.assertEqual(lines.pop(), "")  # CR LF after the last line too
        self.assertEqual(lines[0], "電設㈱")
        self.assertEqual(lines[2:6], ["山田", "03-1111", "41", "1"])  # Edit12 before Edit3
        self.assertEqual(lines[-4:], ["1", "a", "b", "東京電力"])
        self.assertEqual(len(lines), 79 + 2)

    def test_failed_saves_exit_1_and_leave_nothing_behind(self):
        def save(value, target):
            return kanrobe("--settings-dir", self.settings, "--today", "2024/7/15", "--set", f"Edit55={value}",
                           "--save-as", os.path.join(self.dir.name, target))

        self.assertEqual(save("x", "job").returncode, 0)
        # The backup's name is taken by a folder: found before the main file is written, which stays.
        os.rmdir(self.settings)
        os.remove(os.path.join(self.dir.name, "job[2024715].bak"))
        os.mkdir(os.path.join(self.dir.name, "job[2024715].bak"))
        result = save("y", "job")
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"job[2024715].bak", result.stderr)
        with open(os.path.join(self.dir.name, "job.kpl"), "rb") as f:
            self.assertEqual(f.read().split(b"\r\n")[4], b"x")
        # A main file whose name is taken by a folder: nothing is written at all.
        os.mkdir(os.path.join(self.dir.name, "taken.kpl"))
        self.assertEqual(save("z", "taken.kpl").returncode, 1)
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["job.kpl", "job[2024715].bak", "taken.kpl"])
        self.assertEqual(os.listdir(os.path.join(self.dir.name, "taken.kpl")), [])

if __name__ == "__main__":
    unittest.main()
