"""The shop drawing schedule as a user opens it in a saved workbook: thirty
numbered rows whatever the job, and the ruling as its steps leave it."""
import tempfile
import unittest

from kanrobe import chapter_sheet

NUMBERS = ["E-%d" % k for k in range(1, 31)]


class ShopDrawings(unittest.TestCase):
    def test_thirty_numbered_rows_whatever_the_job(self):
        jobs = [("defaults", []),
                ("nothing chosen, no job name", ["Edit55=", "CheckBox4=0", "CheckBox5=0", "RadioButton2=1"])]
        for job, sets in jobs:
            with self.subTest(job=job), tempfile.TemporaryDirectory() as tmp:
                s = chapter_sheet(tmp, "CheckBox54", *sets)
                self.assertEqual([s.cell(row, 2).value for row in range(8, 50)], NUMBERS + [None] * 12)
                self.assertEqual(s["B8"].data_type, "s")
                written = [c.coordinate for row in s.iter_rows(min_row=8, max_row=100, min_col=3, max_col=10)
                           for c in row if c.value is not None]
                self.assertEqual(written, [])

    def test_header_ruling_and_alignment(self):
        with tempfile.TemporaryDirectory() as tmp:
            s = chapter_sheet(tmp, "CheckBox54", "Edit55=北斗ビル")
        self.assertEqual(s["B6"].value, "現場名 【 北斗ビル 】 作業所")
        self.assertEqual([c.value for c in s["B7:G7"][0]],
                         ["No.", "図面名称", "縮尺", "作成予定日", "提出完了日", "確認完了日"])
        self.assertEqual(s.row_dimensions[7].height, 28.5)
        # (cell, top, bottom, left, horizontal alignment). The header's lower
        # line is over E-1; under E-1 is a hairline. The ruling centred the
        # body after column C was justified, so C is centred to row 46.
        for cell, top, bottom, left, horizontal in [
                ("B7", "medium", None, None, "center"), ("C7", "medium", None, "thin", "center"),
                ("B8", "medium", None, None, "center"), ("C8", "medium", None, "thin", "center"),
                ("B9", "hair", None, None, "center"), ("C9", "hair", None, "thin", "center"),
                ("G38", "hair", None, "thin", "center"), ("C46", "hair", "medium", "thin", "center"),
                ("C47", None, None, None, "justify"), ("C48", None, None, None, "justify"),
                ("G48", None, None, None, "center"), ("C49", None, None, None, None)]:
            with self.subTest(cell=cell):
                border = s[cell].border
                self.assertEqual((border.top.style, border.bottom.style, border.left.style), (top, bottom, left))
                self.assertEqual(s[cell].alignment.horizontal, horizontal)
        for row in (7, 46):
            self.assertEqual(s["A%d" % row].border.right.style, "medium")
            self.assertEqual(s["H%d" % row].border.left.style, "medium")
        self.assertIsNone(s["A47"].border.right.style)


if __name__ == "__main__":
    unittest.main()
