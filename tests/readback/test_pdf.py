"""kanrobe --pdf as a user runs it: a PDF drawn by Kanrobe itself, with no
display and no office suite, the plan's fonts embedded and its text
searchable; and every failure (a target that cannot be written, a font that
cannot be found) an exit 1 with a message that names the cause, an earlier
PDF at the target and the workbook kept as they were."""
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

from kanrobe import BIN, KANROBE, ticked

OLD_PDF = b"%PDF-1.4 the PDF of yesterday"


class PdfCommand(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        os.chmod(self.dir, 0o755)
        self.pdf = os.path.join(self.dir, "plan.pdf")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def kanrobe(self, *args, program=KANROBE, user=None, env=None):
        prefix = ["setpriv", "--reuid", str(user), "--regid", str(user), "--clear-groups"] if user else []
        environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        environment["PATH"] = "/usr/bin:/bin"  # no LibreOffice needed, none found
        return subprocess.run(prefix + [program, "--settings-dir", self.dir, "--today", "2024/7/15",
                                        *[arg for value in ["Edit55=北斗ビル新築電気設備工事", *ticked()]
                                          for arg in ("--set", value)], *args],
                              capture_output=True, text=True, env=dict(environment, **(env or {})), timeout=300)

    def write_old_pdf(self):
        with open(self.pdf, "wb") as f:
            f.write(OLD_PDF)

    def assert_old_pdf_kept(self):
        with open(self.pdf, "rb") as f:
            self.assertEqual(f.read(), OLD_PDF)

    def test_writes_the_pdf_without_a_display_or_libreoffice(self):
        self.write_old_pdf()
        done = self.kanrobe("--pdf", self.pdf)  # no chapter ticked: the cover and the contents
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, "")  # nothing of Qt's own on the console
        info = subprocess.run(["pdfinfo", self.pdf], capture_output=True, text=True, check=True).stdout
        self.assertIn("Pages:           2", info)
        self.assertIn("(A4)", info)
        text = subprocess.run(["pdftotext", self.pdf, "-"], capture_output=True, text=True, check=True).stdout
        self.assertIn("北斗ビル新築電気設備工事", text)  # 工 and 斗 as the ideographs, not the radicals
        fonts = subprocess.run(["pdffonts", self.pdf], capture_output=True, text=True, check=True).stdout
        self.assertIn("KanrobePMincho", fonts)
        self.assertIn("IPAMincho", fonts)
        self.assertLess(os.path.getsize(self.pdf), 2_000_000)  # subsets, not the 16 MB faces
        self.assertEqual(sorted(os.listdir(self.dir)), ["plan.pdf"])

    def test_a_target_that_cannot_be_written_exits_1_and_keeps_what_was_there(self):
        locked = os.path.join(self.dir, "locked")
        os.mkdir(locked)
        os.chmod(locked, stat.S_IRUSR | stat.S_IXUSR | stat.S_IRGRP | stat.S_IXGRP | stat.S_IROTH | stat.S_IXOTH)
        a_file = os.path.join(self.dir, "a-file")
        open(a_file, "w").close()
        dangling = os.path.join(self.dir, "dangling.pdf")
        os.symlink(os.path.join(self.dir, "missing", "plan.pdf"), dangling)
        fifo = os.path.join(self.dir, "fifo.pdf")
        os.mkfifo(fifo)
        cases = [("no such folder", os.path.join(self.dir, "missing", "plan.pdf"), None, "No such file"),
                 ("a file for a folder", os.path.join(a_file, "plan.pdf"), None, "Not a directory"),
                 ("a folder for the PDF", locked, None, ""),
                 ("a folder without write permission", os.path.join(locked, "plan.pdf"),
                  65534 if os.geteuid() == 0 else None, "Permission denied"),  # root writes anywhere: run as nobody
                 ("a dangling link", dangling, None, "No such file or directory"),
                 ("a FIFO", fifo, None, "it is not a regular file"),
                 ("a 256-byte name", os.path.join(self.dir, "n" * 252 + ".pdf"), None, "File name too long")]
        os.chmod(self.dir, 0o777)
        for why, target, user, cause in cases:
            with self.subTest(why):
                done = self.kanrobe("--pdf", target, user=user)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertIn("Cannot write " + target, done.stderr)
                self.assertIn(cause, done.stderr)
        self.assertEqual(os.listdir(locked), [])

    def test_a_font_that_cannot_be_found_is_named_and_no_pdf_written(self):
        # The programs copied without share/kanrobe/fonts beside them, and none installed.
        copied = os.path.join(self.dir, "bin")
        os.mkdir(copied)
        for program in ("kanrobe", "kanrobe-pdf"):
            shutil.copy(os.path.join(BIN, program), copied)
        if os.path.isdir("/usr/share/kanrobe/fonts"):
            self.skipTest("Kanrobe is installed here: its fonts would be found")
        self.write_old_pdf()
        done = self.kanrobe("--pdf", self.pdf, program=os.path.join(copied, "kanrobe"))
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("Kanrobe PGothic", done.stderr)
        self.assertIn("ＭＳ Ｐゴシック", done.stderr)
        self.assert_old_pdf_kept()


if __name__ == "__main__":
    unittest.main()
