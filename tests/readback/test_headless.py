"""A headless run loads no window toolkit: `kanrobe` links none, and the
dynamic loader opens none during an export (the window program beside it
is started only for a window run), and a window run with no display says
so instead of aborting."""
import os
import subprocess
import tempfile
import unittest

from kanrobe import BIN, KANROBE, SOURCE


class HeadlessRun(unittest.TestCase):
    def test_the_command_links_no_window_toolkit(self):
        linked = subprocess.run(["ldd", KANROBE], capture_output=True, text=True, check=True).stdout
        self.assertIn("libxlsxwriter", linked)
        self.assertNotIn("libQt", linked)
        window = subprocess.run(["ldd", os.path.join(BIN, "kanrobe-window")], capture_output=True, text=True,
                                check=True).stdout
        self.assertIn("libQt6Widgets", window)

    def test_an_export_opens_no_window_toolkit_library(self):
        with tempfile.TemporaryDirectory() as workdir:
            done = subprocess.run(
                [KANROBE, "--settings-dir", os.path.join(SOURCE, "examples"), "--export",
                 os.path.join(workdir, "out.xlsx"), os.path.join(SOURCE, "examples", "sample.kpl")],
                capture_output=True, text=True, timeout=120, env=dict(os.environ, LD_DEBUG="files"))
        self.assertEqual(done.returncode, 0, done.stderr[-2000:])
        opened = [line for line in done.stderr.splitlines() if "file=" in line]
        self.assertTrue(any("libxlsxwriter" in line for line in opened))
        self.assertEqual([line for line in opened if "libQt" in line], [])

    def test_a_window_run_without_a_display_says_so(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        with tempfile.TemporaryDirectory() as workdir:
            for program, args in ((KANROBE, []), (KANROBE, ["job.kpl"]), (os.path.join(BIN, "kanrobe-window"), [])):
                with self.subTest(program=os.path.basename(program), args=args):
                    done = subprocess.run([program, "--settings-dir", workdir, *args], capture_output=True,
                                          text=True, timeout=60, env=env, cwd=workdir)
                    self.assertEqual(done.returncode, 1, done.stderr)
                    self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                    self.assertIn("no display", done.stderr)
                    self.assertIn("--export", done.stderr)
                    self.assertEqual(done.stdout, "")
            self.assertEqual(os.listdir(workdir), [])

    def test_a_window_run_whose_display_cannot_be_reached_says_so(self):
        """Qt would abort (exit 134) advising to reinstall."""
        free = next(n for n in range(99, 200) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
        bare = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        cases = [  # the environment, what the line quotes
            ({"DISPLAY": ":%d" % free}, ":%d" % free),
            ({"DISPLAY": "garbage"}, "garbage"),
            ({"DISPLAY": "\x1b]0;title\x07"}, "\\x1b]0;title\\x07"),
            ({"WAYLAND_DISPLAY": "no-compositor-here"}, "wayland"),
            ({"QT_QPA_PLATFORM": "no-such-platform"}, "no-such-platform"),
        ]
        with tempfile.TemporaryDirectory() as workdir:
            for variables, quoted in cases:
                with self.subTest(variables=variables):
                    done = subprocess.run([KANROBE, "--settings-dir", workdir, "job.kpl"], capture_output=True,
                                          text=True, timeout=60, env=dict(bare, **variables), cwd=workdir)
                    self.assertEqual(done.returncode, 1, done.stderr)
                    self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                    self.assertTrue(done.stderr.startswith("kanrobe: no display"), done.stderr)
                    self.assertIn(quoted, done.stderr)
                    self.assertNotIn("\x1b", done.stderr)


if __name__ == "__main__":
    unittest.main()
