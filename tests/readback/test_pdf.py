"""kanrobe --pdf as a user runs it: a PDF written through LibreOffice with
nothing left behind, also when it is interrupted; and every failure
(LibreOffice missing, a target that cannot be written, a failed conversion, a
LibreOffice ended from outside) an exit 1 with a message that names the
cause, an earlier PDF at the target kept as it was."""
import hashlib
import os
import shutil
import stat
import subprocess
import signal
import tempfile
import time
import unittest
import urllib.parse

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

# Stands in for a LibreOffice that writes a PDF at once.
QUICK_SOFFICE = """#!/bin/sh
while [ $# -gt 0 ]; do [ "$1" = --outdir ] && out=$2; shift; done
echo '%PDF-1.4 printed' > "$out/document.pdf"
"""


def libreoffice_socket(private_folder):
    """The socket LibreOffice makes in /tmp for the profile in a private folder
    of the PDF export: named by the MD5 of the profile's URL in UTF-16."""
    url = "file://" + urllib.parse.quote(os.path.join(private_folder, "profile"), safe="/-._~")
    digest = "".join("%x" % b for b in hashlib.md5(url.encode("utf-16-le")).digest())
    return "/tmp/OSL_PIPE_%d_SingleOfficeIPC_%s" % (os.getuid(), digest)


class PdfCommand(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        os.chmod(self.dir, 0o755)
        self.tmp = os.path.join(self.dir, "tmp")  # TMPDIR: the private folders go here
        os.mkdir(self.tmp)
        self.pdf = os.path.join(self.dir, "plan.pdf")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def kanrobe(self, *args, path=None, user=None, tmpdir=None, run=subprocess.run, **kwargs):
        env = dict(os.environ, TMPDIR=self.tmp if tmpdir is None else tmpdir)
        if path is not None:
            env["PATH"] = path
        prefix = ["setpriv", "--reuid", str(user), "--regid", str(user), "--clear-groups"] if user else []
        sets = [arg for value in ["Edit55=北斗ビル", *ticked()] for arg in ("--set", value)]
        return run(prefix + [KANROBE, "--settings-dir", self.dir, "--today", "2024/7/15", *sets, *args],
                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env, **kwargs)

    def fake_soffice(self, script):
        """A PATH whose soffice is the given script."""
        fake = tempfile.mkdtemp()
        os.chmod(fake, 0o755)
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
                self.assertIn("Cannot write " + target, done.stderr)
        self.assertEqual(os.listdir(locked), [])
        self.assertEqual(os.listdir(self.tmp), [])

    def test_a_target_known_to_fail_is_refused_before_libreoffice_starts(self):
        ran = os.path.join(self.dir, "ran")
        path = self.fake_soffice("#!/bin/sh\ntouch '%s'\n" % ran)
        dangling = os.path.join(self.dir, "dangling.pdf")
        os.symlink(os.path.join(self.dir, "missing", "plan.pdf"), dangling)
        fifo = os.path.join(self.dir, "fifo.pdf")
        os.mkfifo(fifo)
        cases = [("a dangling link", dangling, "No such file or directory"),
                 ("a FIFO", fifo, "it is not a regular file"),
                 ("a 256-byte name", os.path.join(self.dir, "n" * 252 + ".pdf"), "File name too long")]
        for why, target, cause in cases:
            with self.subTest(why):
                done = self.kanrobe("--pdf", target, path=path, timeout=600)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertIn("Cannot write " + target, done.stderr)
                self.assertIn(cause, done.stderr)
        self.assertFalse(os.path.exists(ran))
        self.assertEqual(os.listdir(self.tmp), [])

    def test_a_libreoffice_ended_from_outside_is_told_as_such(self):
        self.write_old_pdf()
        path = self.fake_soffice("#!/bin/sh\necho 'Fatal exception'\nkill -KILL $$\n")
        done = self.kanrobe("--pdf", self.pdf, path=path, timeout=600)
        self.assertEqual(done.returncode, 1)
        self.assertIn("LibreOffice was ended by signal 9 (Killed) before it wrote the PDF", done.stderr)
        self.assertIn("Fatal exception", done.stderr)  # its own words
        self.assertNotIn("libreoffice-calc-nogui", done.stderr)
        self.assert_old_pdf_kept()

    def test_an_unusable_tmpdir_is_passed_over_for_tmp_and_said(self):
        a_file = os.path.join(self.dir, "a-file")
        open(a_file, "w").close()
        locked = os.path.join(self.dir, "locked")
        os.mkdir(locked, 0o555)
        cases = [("missing", os.path.join(self.dir, "missing"), "No such file or directory", None),
                 ("relative", "tmp", "it is not an absolute path", None),
                 ("not a folder", a_file, "it is not a folder", None),
                 ("not writable", locked, "Permission denied", 65534 if os.geteuid() == 0 else None)]
        path = self.fake_soffice(QUICK_SOFFICE)
        os.chmod(self.dir, 0o777)  # for the PDF of the user nobody
        for why, tmpdir, cause, user in cases:
            with self.subTest(why):
                pdf = os.path.join(self.dir, why + ".pdf")
                done = self.kanrobe("--pdf", pdf, path=path, tmpdir=tmpdir, user=user, timeout=600)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertIn("TMPDIR (%s) is not usable: %s; temporary files go to /tmp" % (tmpdir, cause), done.stderr)
                self.assertNotIn("temp_directory_path", done.stderr)
                with open(pdf, "rb") as f:
                    self.assertEqual(f.read(), b"%PDF-1.4 printed\n")

    def test_an_interrupted_libreoffice_leaves_nothing_in_tmp(self):
        """The real LibreOffice, interrupted once it has made its socket in /tmp
        (the one entry it makes there; everything else goes to TMPDIR)."""
        self.write_old_pdf()
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
            with self.subTest(signal.Signals(sig).name):
                running = self.kanrobe("--pdf", self.pdf, run=subprocess.Popen)
                socket, deadline = None, time.time() + 60
                while time.time() < deadline and not (socket and os.path.exists(socket)):
                    private = [name for name in os.listdir(self.tmp) if name.startswith("kanrobe-")]
                    socket = libreoffice_socket(os.path.join(self.tmp, private[0])) if private else None
                    time.sleep(0.05)
                self.assertTrue(socket and os.path.exists(socket), "LibreOffice made no socket")
                running.send_signal(sig)
                _, stderr = running.communicate(timeout=60)
                self.assertEqual(running.returncode, 1, stderr)
                self.assertIn("stopped", stderr)
                self.assertFalse(os.path.lexists(socket))
                self.assert_old_pdf_kept()


if __name__ == "__main__":
    unittest.main()
