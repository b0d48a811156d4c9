"""What the four ruled-table sheets (filings, work division, materials, shop
drawings) share, read back from a saved workbook: their page set-up, title,
page label, and the run that fails on a colour number that is no integer."""
import tempfile
import unittest

from kanrobe import assert_fails_without_workbook, chapter_sheet, ticked

# (box, title, column widths from A, first column of the second page,
#  title cell, page label cell and text)
SHEETS = [
    ("CheckBox51", "1.官公庁届出書類一覧表", [6, 8, 8, 8, 8, 8, 9, 7, 8, 12, 2], "L", "B5",
     "J1", "            P1"),
    ("CheckBox52", "1.工事区分確認表", [6, 4, 36, 9, 9, 9, 9, 1], "I", "B4", "G1", "       P1"),
    ("CheckBox53", "1.主要資材メーカーリスト", [6, 16, 16, 16, 11, 19, 1], "H", "B4", "F1",
     "                 P1"),
    ("CheckBox54", "1.施工図作成予定表", [6, 5, 32, 5, 11, 11, 11, 2], "I", "B4", "G1", "          P1"),
]


def column_number(letters):
    return ord(letters) - ord("A") + 1


class PageSetUp(unittest.TestCase):
    def test_portrait_a4_one_page_wide_in_mincho(self):
        for box, title, widths, next_page, title_cell, label_cell, label in SHEETS:
            with self.subTest(box=box), tempfile.TemporaryDirectory() as tmp:
                s = chapter_sheet(tmp, box, "Edit55=北斗ビル")
                self.assertEqual(s.title, title)
                self.assertEqual((s[title_cell].value, s[title_cell].font.b), (title, True))
                self.assertEqual(s[label_cell].value, label)
                self.assertEqual(s[label_cell].font.name, "ＭＳ 明朝")
                # Neighbouring columns of one width are saved as one span.
                saved = {n: d.width for d in s.column_dimensions.values() for n in range(d.min, d.max + 1)}
                self.assertEqual(len(saved), len(widths))
                for column, width in enumerate(widths, start=1):
                    self.assertAlmostEqual(saved[column], width, delta=0.8, msg=column)
                self.assertEqual([b.id for b in s.col_breaks.brk], [column_number(next_page) - 1])
                self.assertEqual([b.id for b in s.row_breaks.brk], [48])
                self.assertEqual((s.page_setup.paperSize, s.page_setup.orientation), (9, "portrait"))
                self.assertTrue(s.print_options.horizontalCentered)
                margins = s.page_margins
                self.assertEqual((margins.top, margins.bottom, margins.left, margins.right), (0, 0, 0, 0))
                self.assertEqual(s.row_dimensions[100].height, {"CheckBox53": 38}.get(box, 16.5))


class NonIntegerColour(unittest.TestCase):
    # The cover paints its band first, so the run stops there; the engine
    # tests show each of these sheets failing on its own band.
    def test_the_run_fails_without_a_workbook(self):
        for box in [row[0] for row in SHEETS]:
            with self.subTest(box=box):
                assert_fails_without_workbook(self, *ticked(box), "ComboBox10=5.5")


if __name__ == "__main__":
    unittest.main()
