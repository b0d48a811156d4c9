"""A save or a run writes all of its files or none: every target checked
before the first is written, the backup named after the document date inside
the job's folder under a safe name of its own, and a failure at the last
moment leaves no file of the run behind as though it had succeeded."""
import hashlib
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

from kanrobe import KANROBE, FAILED

JOB = "令和6年度 札幌市立北斗小学校校舎改築及び屋内運動場改修工事に伴う電気設備工事（第2期）"
UNSAFE = set('/\\:*?"<>|') | {chr(c) for c in range(32)} | {"\x7f"}

FAILING_SOFFICE = """#!/bin/sh
echo "Error: source file could not be loaded"
exit 1
"""


def snapshot(root):
    """Every path under root, and the MD5 of every file."""
    found = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root)
            if stat.S_ISREG(os.lstat(path).st_mode):
                with open(path, "rb") as f:
                    found[relative] = hashlib.md5(f.read()).hexdigest()
            else:
                found[relative] = stat.S_IFMT(os.lstat(path).st_mode)
    return found


class Saves(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        self.settings = os.path.join(self.root, "settings")
        self.project = os.path.join(self.root, "a", "b", "proj")
        os.makedirs(self.settings)
        os.makedirs(self.project)
        with open(os.path.join(self.project, "job.kpl"), "wb") as f:
            f.write(b"the job as it was\r\n")

    def kanrobe(self, *args, year="2024", month="7", day="15", env=None):
        sets = ["Edit55=" + JOB, "Edit59=北海道札幌市中央区北一条西五丁目2番地 北斗ビル建設用地内（旧駐車場）",
                "Edit90=" + year, "Edit91=" + month, "Edit92=" + day]
        return subprocess.run([KANROBE, "--settings-dir", self.settings, "--today", "2024/7/15",
                               *[a for s in sets for a in ("--set", s)], *args],
                              capture_output=True, text=True, timeout=300, env=env)

    def assert_whole_or_nothing(self, done, before, job):
        """Exit 0 with the job saved and one new backup beside it, or exit 1
        with a message and nothing changed; returns the backup's name."""
        after = snapshot(self.root)
        if done.returncode != 0:
            self.assertEqual(done.returncode, 1, done.stderr)
            self.assertTrue(done.stderr.startswith("kanrobe: "), done.stderr)
            self.assertEqual(after, before)
            return None
        job = os.path.relpath(job, self.root)
        new = sorted(set(after) - set(before) - {job})
        self.assertEqual(len(new), 1, new)
        backup = new[0]
        self.assertEqual(os.path.dirname(backup), os.path.dirname(job))
        self.assertEqual(after[backup], after[job])  # the same bytes
        name = os.path.basename(backup)
        self.assertTrue(name.endswith("].bak"), name)
        self.assertFalse(set(name) & UNSAFE, name)
        self.assertNotIn("..", name)
        self.assertLessEqual(len(name.encode()), 255)
        self.assertEqual({p: h for p, h in after.items() if p in before and p != job},
                         {p: h for p, h in before.items() if p != job})
        return name

    def test_every_date_saves_the_job_and_one_backup_inside_its_folder(self):
        os.mkdir(os.path.join(self.project, "job["))  # a folder a date could lead through
        cases = [  # year, month, day as typed, and the backup's name when there is one to know
            ("2026/12/18", "12", "18", "job[2026%2F12%2F181218].bak"),
            ("2024", "12", "18", "job[20241218].bak"),
            ("2024", "7", "15", "job[2024715].bak"),
            ("../x", "", "", "job[%2E%2E%2Fx].bak"),
            ("/../../../escaped", "", "", None),
            ("a\\b", "", "", "job[a%5Cb].bak"),
            ("x:y", "", "", "job[x%3Ay].bak"),
            ('*?"<>|', "", "", None),
            ("CON", "", "", "job[CON].bak"),
            ("あ" * 300, "", "", None),
        ]
        for year, month, day, expected in cases:
            with self.subTest(year=year[:20]):
                before = snapshot(self.root)
                done = self.kanrobe("--save-as", os.path.join(self.project, "job"), year=year, month=month, day=day)
                self.assertEqual(done.returncode, 0, done.stderr)
                name = self.assert_whole_or_nothing(done, before, os.path.join(self.project, "job.kpl"))
                if expected:
                    self.assertEqual(name, expected)

    def test_two_dates_that_shared_a_name_keep_a_backup_each(self):
        job = os.path.join(self.project, "job")
        self.assertEqual(self.kanrobe("--save-as", job, year="2024", month="1", day="11").returncode, 0)
        self.assertEqual(self.kanrobe("--save-as", job, year="2024", month="11", day="1").returncode, 0)
        self.assertEqual(sorted(os.listdir(self.project)), ["job.kpl", "job[20240111].bak", "job[20241101].bak"])

    def test_save_targets_are_written_whole_or_not_at_all(self):
        sub = os.path.join(self.project, "sub")
        os.mkdir(sub)
        with open(os.path.join(sub, "kpl"), "wb") as f:
            f.write(b"old\r\n")
        long_name = os.path.join(self.project, "n" * 245)
        with open(long_name + ".kpl", "wb") as f:
            f.write(b"old\r\n")
        os.mkdir(os.path.join(self.project, "job[2024715].bak"))
        os.mkfifo(os.path.join(self.project, "fifo[2024715].bak"))
        with open(os.path.join(self.project, "fifo.kpl"), "wb") as f:
            f.write(b"old\r\n")
        cases = [  # chosen path, the project file, whether it can succeed
            (os.path.join(sub, "kpl"), os.path.join(sub, "kpl"), True),  # its backup stays in sub
            (long_name, long_name + ".kpl", False),  # the backup's name is over 255 bytes
            (os.path.join(self.project, "job"), os.path.join(self.project, "job.kpl"), False),  # a folder there
            (os.path.join(self.project, "fifo"), os.path.join(self.project, "fifo.kpl"), False),  # a FIFO there
        ]
        for chosen, job, succeeds in cases:
            with self.subTest(chosen=os.path.basename(chosen)[:20]):
                before = snapshot(self.root)
                done = self.kanrobe("--save-as", chosen)
                self.assertEqual(done.returncode, 0 if succeeds else 1, done.stderr)
                self.assert_whole_or_nothing(done, before, job)
                if not succeeds:
                    self.assertIn("].bak", done.stderr)

    def test_an_unwritable_pdf_leaves_the_workbook_as_it_was(self):
        out = os.path.join(self.root, "out.xlsx")
        a_file = os.path.join(self.root, "a-file")
        open(a_file, "w").close()
        targets = [os.path.join(self.root, "missing", "plan.pdf"), self.project,
                   os.path.join(self.root, "p" * 300 + ".pdf"), os.path.join(a_file, "plan.pdf")]
        for old in (None, b"yesterday's workbook"):
            for pdf in targets:
                with self.subTest(old=old, pdf=pdf[-30:]):
                    if old is None and os.path.exists(out):
                        os.remove(out)
                    if old is not None:
                        with open(out, "wb") as f:
                            f.write(old)
                    before = snapshot(self.root)
                    done = self.kanrobe("--export", out, "--pdf", pdf)
                    self.assertEqual(done.returncode, 1, done.stderr)
                    self.assertIn(pdf, done.stderr)
                    self.assertEqual(snapshot(self.root), before)

    def test_a_pdf_failing_at_the_last_moment_puts_back_what_the_run_wrote(self):
        fake = os.path.join(self.root, "fake")
        os.mkdir(fake)
        with open(os.path.join(fake, "soffice"), "w") as f:
            f.write(FAILING_SOFFICE)
        os.chmod(os.path.join(fake, "soffice"), 0o755)
        env = dict(os.environ, PATH=fake + ":" + os.environ["PATH"], TMPDIR=self.root)
        out = os.path.join(self.root, "out.xlsx")
        with open(out, "wb") as f:
            f.write(b"yesterday's workbook")
        before = snapshot(self.root)
        done = self.kanrobe("--save-as", os.path.join(self.project, "job"), "--export", out,
                            "--pdf", os.path.join(self.root, "plan.pdf"), env=env)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("could not convert", done.stderr)
        self.assertIn("removed what the run had made: the backup of --save-as", done.stderr)
        self.assertIn("put back as it was: the workbook of --export", done.stderr)
        self.assertIn("the project file of --save-as", done.stderr)
        self.assertEqual(snapshot(self.root), before)

    def test_a_bad_settings_value_fails_before_the_job_is_written(self):
        self.assertEqual(self.kanrobe("--save-settings").returncode, 0)
        ini = os.path.join(self.settings, "krb.ini")
        with open(ini, "rb") as f:
            lines = f.read().split(b"\r\n")
        lines[4] = b"abc"  # the colour number
        with open(ini, "wb") as f:
            f.write(b"\r\n".join(lines))
        before = snapshot(self.root)
        out = os.path.join(self.root, "out.xlsx")
        done = self.kanrobe("--save-as", os.path.join(self.project, "job"), "--export", out)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertEqual(done.stderr.splitlines()[0], FAILED)
        self.assertIn(ini + ": line 5:", done.stderr)
        self.assertIn("ComboBox10", done.stderr)
        self.assertEqual(snapshot(self.root), before)

    def test_control_characters_in_a_bad_line_are_shown_escaped(self):
        job = os.path.join(self.project, "job")
        self.assertEqual(self.kanrobe("--save-as", job).returncode, 0)
        with open(job + ".kpl", "rb") as f:
            lines = f.read().split(b"\r\n")
        lines[255] = b"\x1b]0;owned\x07\x1b[2J"  # the first trade block's count line
        with open(job + ".kpl", "wb") as f:
            f.write(b"\r\n".join(lines))
        done = subprocess.run([KANROBE, "--settings-dir", self.settings, "--export",
                               os.path.join(self.root, "out.xlsx"), job + ".kpl"], capture_output=True, timeout=120)
        self.assertEqual(done.returncode, 1)
        self.assertIn(b"line 256", done.stderr)
        self.assertIn(b"\\x1b]0;owned\\x07\\x1b[2J", done.stderr)
        self.assertNotIn(b"\x1b", done.stderr)
        self.assertNotIn(b"\x07", done.stderr)


if __name__ == "__main__":
    unittest.main()
