"""kanrobe --check: every value the export would refuse, listed at once with
its screen, caption, input name and value and why, in the words of the
window; exit 1 with the list, 0 when the export would pass."""
import os
import subprocess
import tempfile
import unittest

from kanrobe import KANROBE, SOURCE

SAMPLE = os.path.join(SOURCE, "examples", "sample.kpl")

# Five refused values on three screens: what each line must say.
REFUSED = [
    ("Edit55", "x" * 40000, "工事情報: 工 事 名 (Edit55) の「" + "x" * 40 + "…」 (40000 文字)は長すぎて、セルに入りません。"),
    ("ComboBox10", "青", "工事情報: 色No. (ComboBox10) の「青」は整数ではありません。"),
    ("Edit214", "令和6年13月1日",
     "基本情報: 全体工程表 ( 開始日 段 ) (Edit214) の「令和6年13月1日」は日付 (年/月/日) ではありません。"),
    ("ComboBox96", "三", "基本情報: 全体工程表 ( 開始日 段 ) (ComboBox96) の「三」は整数ではありません。"),
    ("Edit139", "1,200回転" * 5000, "設備概要書(1): 回転数 (Edit139) の「" + ("1,200回転" * 6)[:40] + "…」 (35000 文字)は長すぎて、セルに入りません。"),
]


def kanrobe(*args):
    return subprocess.run([KANROBE, *args], capture_output=True, text=True, timeout=120)


class Check(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def test_lists_every_refused_value_and_exits_1(self):
        job = os.path.join(self.dir, "refused.kpl")
        sets = [arg for name, value, _ in REFUSED for arg in ("--set", f"{name}={value}")]
        saved = kanrobe("--settings-dir", self.dir, *sets, "--save-as", job, SAMPLE)
        self.assertEqual(saved.returncode, 0, saved.stderr)
        before = sorted(os.listdir(self.dir))

        done = kanrobe("--check", "--settings-dir", self.dir, job)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertEqual(done.stdout.splitlines(), [line for _, _, line in REFUSED])
        self.assertIn("5 values of " + job, done.stderr)
        self.assertEqual(sorted(os.listdir(self.dir)), before)  # nothing written

    def test_the_sample_passes(self):
        done = kanrobe("--check", "--settings-dir", os.path.join(SOURCE, "examples"), SAMPLE)
        self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))

    def test_a_set_value_is_checked_and_check_writes_nothing(self):
        done = kanrobe("--check", "--settings-dir", self.dir, "--set", "ComboBox10=5 5", SAMPLE)
        self.assertEqual(done.returncode, 1)
        self.assertIn("(ComboBox10) の「5 5」は整数ではありません。", done.stdout)
        mixed = kanrobe("--check", "--export", os.path.join(self.dir, "out.xlsx"), SAMPLE)
        self.assertEqual(mixed.returncode, 2)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "out.xlsx")))

    def test_save_as_onto_a_job_open_elsewhere_is_refused(self):
        job = os.path.join(self.dir, "job.kpl")
        self.assertEqual(kanrobe("--settings-dir", self.dir, "--save-as", job, SAMPLE).returncode, 0)
        with open(job, "rb") as f:
            saved = f.read()
        lock = os.path.join(self.dir, ".job.kpl.kanrobe-lock")
        with open(lock, "w") as f:
            f.write("Kanrobe lock\nuser=yamada\nmachine=other-pc\npid=1\nsince=1734480000\n")

        # Read and exported as it stands, the lock neither taken nor honoured.
        out = os.path.join(self.dir, "out.xlsx")
        self.assertEqual(kanrobe("--settings-dir", self.dir, "--export", out, job).returncode, 0)
        done = kanrobe("--settings-dir", self.dir, "--set", "Edit59=別の現場", "--save-as", job, SAMPLE)
        self.assertEqual(done.returncode, 1)
        self.assertIn(job + " is open for editing by yamada on other-pc", done.stderr)
        with open(job, "rb") as f:
            self.assertEqual(f.read(), saved)
        with open(lock) as f:
            self.assertIn("user=yamada", f.read())


if __name__ == "__main__":
    unittest.main()
