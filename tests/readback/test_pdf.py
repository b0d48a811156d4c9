"""kanrobe --pdf as a user runs it: a PDF written through LibreOffice with
nothing left behind, and every failure (LibreOffice missing, a target that
cannot be written, a failed conversion) an exit 1 with a message that names
the cause, an earlier PDF at the target kept as it was."""
import os
import shutil
import stat
import subprocess
import signal
import tempfile
import time
import unittest

from kanrobe import KANROBE, ticked

OLD_PDF = b"%PDF-1.4 the PDF of yesterday"

# Stands in for LibreOffice: says something, leaves half a PDF and fails.
FAILING_SOFFICE = """#!/bin/sh
while [ $# -gt 0 ]; do [ "$1" = --outdir ] && out=$2; shift; done
printf '%%PDF-1.4 half' > "$out/document.pdf"
echo "Error: source file could not be loaded"
exit 1
"""


# Stands in for a LibreOffice that takes its time.
SLOW_SOFFICE = """#!/bin/sh
sleep 60
"""


class PdfCommand(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        os.chmod(self.dir, 0o755)
        self.tmp = os.path.join(self.dir, "tmp")  # TMPDIR: the private folders go here
        os.mkdir(self.tmp)
        self.pdf = os.path.join(self.dir, "plan.pdf")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def kanrobe(self, *args, path=None, user=None, run=subprocess.run, **kwargs):
        env = dict(os.environ, TMPDIR=self.tmp)
        if path is not None:
            env["PATH"] = path
        prefix = ["setpriv", "--reuid", str(user), "--regid", str(user), "--clear-groups"] if user else []
        sets = [arg for value in ["Edit55=北斗ビル", *ticked()] for arg in ("--set", value)]
        return run(prefix + [KANROBE, "--settings-dir", self.dir, "--today", "2024/7/15", *sets, *args],
                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env, **kwargs)

    def fake_soffice(self, script):
        """A PATH whose soffice is the given script."""
        fake = tempfile.mkdtemp()
        with open(os.path.join(fake, "soffice"), "w") as f:
            f.write(script)
        os.chmod(os.path.join(fake, "soffice"), 0o755)
        self.addCleanup(shutil.rmtree, fake)
        return fake + ":" + os.environ["PATH"]

    def write_old_pdf(self):
        with open(self.pdf, "wb") as f:
            f.write(OLD_PDF)

    def assert_old_pdf_kept(self):
        with open(self.pdf, "rb") as f:
            self.assertEqual(f.read(), OLD_PDF)
        self.assertEqual(sorted(os.listdir(self.dir)), ["plan.pdf", "tmp"])
        self.assertEqual(os.listdir(self.tmp), [])

    def test_writes_the_pdf_and_removes_its_private_folder(self):
        self.write_old_pdf()
        done = self.kanrobe("--pdf", self.pdf, timeout=600)  # no chapter ticked: the cover and the contents
        self.assertEqual(done.returncode, 0, done.stderr)
        info = subprocess.run(["pdfinfo", self.pdf], capture_output=True, text=True, check=True).stdout
        self.assertIn("Pages:           2", info)
        text = subprocess.run(["pdftotext", self.pdf, "-"], capture_output=True, text=True, check=True).stdout
        self.assertIn("北斗ビル", text)
        self.assertEqual(sorted(os.listdir(self.dir)), ["plan.pdf", "tmp"])  # no workbook beside it
        self.assertEqual(os.listdir(self.tmp), [])

    def test_without_libreoffice_exits_1_naming_the_package(self):
        self.write_old_pdf()
        empty = os.path.join(self.dir, "empty")
        os.mkdir(empty)
        done = self.kanrobe("--pdf", self.pdf, path=empty, timeout=600)
        os.rmdir(empty)
        self.assertEqual(done.returncode, 1)
        self.assertIn("libreoffice-calc-nogui", done.stderr)
        self.assert_old_pdf_kept()

    def test_a_failed_conversion_exits_1_and_keeps_the_old_pdf(self):
        self.write_old_pdf()
        done = self.kanrobe("--pdf", self.pdf, path=self.fake_soffice(FAILING_SOFFICE), timeout=600)
        self.assertEqual(done.returncode, 1)
        self.assertIn("could not convert", done.stderr)
        self.assertIn("source file could not be loaded", done.stderr)  # LibreOffice's own words
        self.assertIn("libreoffice-calc-nogui", done.stderr)
        self.assert_old_pdf_kept()

    def test_ctrl_c_ends_libreoffice_and_leaves_nothing_behind(self):
        self.write_old_pdf()
        running = self.kanrobe("--pdf", self.pdf, path=self.fake_soffice(SLOW_SOFFICE), run=subprocess.Popen)
        time.sleep(2)
        running.send_signal(signal.SIGINT)
        _, stderr = running.communicate(timeout=30)
        self.assertEqual(running.returncode, 1)
        self.assertIn("stopped", stderr)
        self.assert_old_pdf_kept()

    def test_a_target_that_cannot_be_written_exits_1_before_anything_is_written(self):
        locked = os.path.join(self.dir, "locked")
        os.mkdir(locked)
        os.chmod(locked, stat.S_IRUSR | stat.S_IXUSR | stat.S_IRGRP | stat.S_IXGRP | stat.S_IROTH | stat.S_IXOTH)
        os.chmod(self.tmp, 0o777)
        a_file = os.path.join(self.dir, "a-file")
        open(a_file, "w").close()
        cases = [("no such folder", os.path.join(self.dir, "missing", "plan.pdf"), None),
                 ("a file for a folder", os.path.join(a_file, "plan.pdf"), None),
                 ("a folder for the PDF", self.tmp, None),
                 ("a folder without write permission", os.path.join(locked, "plan.pdf"),
                  65534 if os.geteuid() == 0 else None)]  # root writes anywhere: run as nobody
        for why, target, user in cases:
            with self.subTest(why):
                done = self.kanrobe("--pdf", target, user=user, timeout=600)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertIn("cannot write " + target, done.stderr)
        self.assertEqual(os.listdir(locked), [])
        self.assertEqual(os.listdir(self.tmp), [])


if __name__ == "__main__":
    unittest.main()
