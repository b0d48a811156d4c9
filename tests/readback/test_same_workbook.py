"""The full sample's workbook, part by part, is the one the reference build
wrote (data/full_sample_reference.xlsx): a change meant to make the export
faster or the code simpler must not change what it writes. When a change is
meant to change the workbook, write the reference again with the command in
REFERENCE_ARGS and look at what differs."""
import os
import tempfile
import unittest
import zipfile

from kanrobe import CHAPTER_BOXES, SOURCE, run

REFERENCE = os.path.join(os.path.dirname(__file__), "data", "full_sample_reference.xlsx")
REFERENCE_ARGS = (["--settings-dir", os.path.join(SOURCE, "examples"), "--today", "2024/7/15"] +
                  [a for box in CHAPTER_BOXES for a in ("--set", box + "=1")] + ["--set", "ComboBox96=7"])


def parts(path):
    with zipfile.ZipFile(path) as book:
        return {name: book.read(name) for name in book.namelist() if name != "docProps/core.xml"}


class SameWorkbook(unittest.TestCase):
    def test_every_part_is_the_reference_part(self):
        with tempfile.TemporaryDirectory() as workdir:
            out = os.path.join(workdir, "out.xlsx")
            run("kanrobe", *REFERENCE_ARGS, "--export", out, os.path.join(SOURCE, "examples", "sample.kpl"))
            written, reference = parts(out), parts(REFERENCE)
        self.assertEqual(sorted(written), sorted(reference))
        for name in reference:
            with self.subTest(part=name):
                self.assertTrue(written[name] == reference[name], name + " differs")


if __name__ == "__main__":
    unittest.main()
