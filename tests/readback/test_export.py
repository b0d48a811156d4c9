"""The exported workbook as a user opens it: sheet sequence, cover, contents,
divider pages, and a failed run that writes nothing."""
import os
import subprocess
import tempfile
import unittest

import openpyxl

from kanrobe import CHAPTER_BOXES as BOXES, FAILED, KANROBE, export, ticked
TITLES = ["総則", "工事概要", "設備概要", "工事監理体制", "施工管理体制", "全体工程表", "仮設計画",
          "機器搬入計画(一般事項)", "機器搬入計画(重量物)", "官公庁届出書類一覧表", "工事区分確認表",
          "主要資材メーカーリスト", "施工図作成予定表", "安全管理", "緊急連絡体制", "検査計画", "引渡計画"]


class Export:
    """One headless export in a private folder (no settings file there)."""

    def __init__(self, *sets):
        self.tmp = tempfile.TemporaryDirectory()
        self.done, self.out = export(self.tmp.name, *sets)

    def book(self):
        if self.done.returncode != 0:
            raise AssertionError(self.done.stderr)
        return openpyxl.load_workbook(self.out)


def text(cell):
    return "" if cell.value is None else cell.value


class ExportCase(unittest.TestCase):
    def export(self, *sets):
        export = Export(*sets)
        self.addCleanup(export.tmp.cleanup)
        return export


class SheetSequence(ExportCase):
    def test_sheets_follow_the_ticked_chapters(self):
        cases = {
            "no chapter": ((), ["表紙", "目 次"]),
            "only the inspection plan": (("CheckBox57",), ["表紙", "目 次", "1", "1.検査計画"]),
            "all seventeen": (tuple(BOXES), ["表紙", "目 次"] + [
                name for k, title in enumerate(TITLES, 1) for name in (str(k), "%d.%s" % (k, title))]),
        }
        for what, (boxes, written) in cases.items():
            with self.subTest(what):
                export = self.export(*ticked(*boxes))
                book = export.book()
                self.assertEqual(len(book.sheetnames), 37)
                self.assertEqual(book.sheetnames[:len(written)], written)
                # The sheets after them are the application's own, empty.
                for sheet in book.worksheets[len(written):]:
                    self.assertNotIn(sheet.title, written)
                    self.assertEqual(sheet.max_row, 1)
                    self.assertIsNone(sheet["A1"].value)

    def test_page_label_of_a_lone_chapter_is_its_number(self):
        sheet = self.export(*ticked("CheckBox57")).book()["1.検査計画"]
        self.assertEqual(sheet["J1"].value, "            P1")

    def test_band_repeats_on_the_first_row_of_each_page(self):
        sheet = self.export(*ticked("CheckBox49"), "ComboBox10=3").book()["1.機器搬入計画(一般事項)"]
        for address in ("A1", "V1", "A49", "V49", "A97", "V97"):
            self.assertEqual(sheet[address].fill.fgColor.rgb[-6:], "FF0000", address)  # colour 3 is red
        for address in ("A2", "A48", "A50", "W49"):
            self.assertNotEqual(sheet[address].fill.fill_type, "solid", address)
        self.assertEqual(sheet["V1"].value, "P1")


class Contents(ExportCase):
    def test_entries_stand_two_rows_apart(self):
        cases = {
            "all ticked": (BOXES, {"D8": "1.総則", "I8": "P1", "D10": "2.工事概要", "D40": "17.引渡計画",
                                   "I40": "P17"}),
            "without the general provisions": (BOXES[1:], {"D8": "", "I8": "", "D10": "1.工事概要",
                                                           "I10": "P1", "D40": "16.引渡計画", "I40": "P16"}),
            "first and last": (["CheckBox42", "CheckBox58"], {"D8": "1.総則", "D10": "2.引渡計画",
                                                               "I10": "P2", "D12": ""}),
        }
        for what, (boxes, cells) in cases.items():
            with self.subTest(what):
                sheet = self.export(*ticked(*boxes)).book()["目 次"]
                self.assertEqual(sheet["E5"].value, "    目   次")
                self.assertTrue(sheet["E5"].font.b)
                for address, value in cells.items():
                    self.assertEqual(text(sheet[address]), value, address)


class Cover(ExportCase):
    def test_texts_of_the_cover(self):
        cases = [
            ({}, {"C15": "施 工 計 画 書", "C25": " 電気設備工事 ", "C40": "  2020年5月1日 "}),
            ({"Edit55": ""}, {"C17": ""}),
            ({"Edit55": " "}, {"C17": ""}),
            ({"Edit55": "  "}, {"C17": "  "}),
            ({"Edit55": "　"}, {"C17": "　"}),
            ({"Edit122": ""}, {"C25": "  "}),
            ({"Edit90": "", "Edit91": "", "Edit92": ""}, {"C40": "  年月日 "}),
            ({"Edit1": "山田電気株式会社"}, {"C43": "山田電気株式会社"}),
        ]
        for inputs, cells in cases:
            with self.subTest(inputs):
                sets = ["%s=%s" % kv for kv in inputs.items()] + ticked()
                sheet = self.export(*sets).book()["表紙"]
                for address, value in cells.items():
                    self.assertEqual(text(sheet[address]), value, address)

    def test_layout_of_the_cover(self):
        sheet = self.export(*ticked(), "ComboBox10=3").book()["表紙"]
        merged = {str(r) for r in sheet.merged_cells.ranges}
        self.assertEqual(merged, {"C15:H15", "C17:H17", "C25:H25", "C40:H40", "C43:H43"})
        for address, font, size in [("C15", "ＭＳ 明朝", 20), ("C17", "ＭＳ 明朝", 12), ("C25", "ＭＳ 明朝", 12),
                                    ("C40", "ＭＳ 明朝", 9), ("C43", "ＭＳ Ｐ明朝", 12), ("A1", "ＭＳ Ｐ明朝", None)]:
            with self.subTest(address):
                cell = sheet[address]
                self.assertEqual(cell.font.name, font)
                if size:
                    self.assertEqual(cell.font.sz, size)
                    self.assertTrue(cell.alignment.shrink_to_fit)
                    self.assertEqual(cell.alignment.horizontal, "center")
                    self.assertEqual(cell.alignment.vertical, "center")
        self.assertEqual(sheet.row_dimensions[15].height, 22.5)
        self.assertEqual(sheet.row_dimensions[16].height, 16.5)
        self.assertEqual(sheet.page_setup.paperSize, 9)
        self.assertEqual(sheet.page_setup.orientation, "portrait")
        self.assertEqual([b.id for b in sheet.col_breaks.brk], [10])
        self.assertEqual([b.id for b in sheet.row_breaks.brk], [48])
        # The band: colour 3 is red, down column J to row 48.
        self.assertEqual(sheet["J1"].fill.fgColor.rgb[-6:], "FF0000")
        self.assertEqual(sheet["J48"].fill.fgColor.rgb[-6:], "FF0000")
        self.assertNotEqual(sheet["J49"].fill.fill_type, "solid")


class DividerPage(ExportCase):
    def test_divider_before_a_chapter(self):
        book = self.export(*ticked("CheckBox45", "CheckBox55"), "ComboBox10=10").book()
        self.assertEqual(book.sheetnames[2:6], ["1", "1.工事監理体制", "2", "2.安全管理"])
        sheet = book["2"]
        self.assertEqual(sheet["C15"].value, "2.安全管理")
        self.assertEqual({str(r) for r in sheet.merged_cells.ranges}, {"C15:H15"})
        self.assertEqual(sheet["C15"].font.name, "ＭＳ 明朝")
        self.assertEqual(sheet["C15"].alignment.horizontal, "center")
        self.assertEqual(sheet.row_dimensions[15].height, 16.5)
        self.assertEqual(sheet.page_margins.top, 0)
        self.assertEqual(sheet.page_margins.left, 0)
        self.assertTrue(sheet.print_options.horizontalCentered)
        self.assertTrue(sheet.print_options.verticalCentered)
        self.assertEqual([b.id for b in sheet.col_breaks.brk], [10])
        self.assertEqual([b.id for b in sheet.row_breaks.brk], [48])
        self.assertEqual(sheet["J1"].fill.fgColor.rgb[-6:], "008000")  # colour 10 is green
        self.assertLess(sheet.column_dimensions["A"].width, sheet.column_dimensions["B"].width)
        self.assertGreater(sheet.column_dimensions["J"].width, sheet.column_dimensions["B"].width)


class FailedRun(ExportCase):
    def test_letters_as_colour_number_write_nothing(self):
        # Letters do not convert; 57 is beyond the application's palette.
        for colour in ("abc", "57"):
            with self.subTest(colour):
                export = self.export("ComboBox10=" + colour)
                self.assertEqual(export.done.returncode, 1)
                self.assertIn(FAILED, export.done.stderr)
                self.assertFalse(os.path.exists(export.out))
                self.assertEqual(os.listdir(export.tmp.name), [])

    def test_failed_run_keeps_an_earlier_workbook(self):
        good = self.export(*ticked("CheckBox42"))
        good.book()
        before = open(good.out, "rb").read()
        args = [KANROBE, "--export", good.out, "--settings-dir", good.tmp.name, "--set", "ComboBox10=abc"]
        done = subprocess.run(args, capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(open(good.out, "rb").read(), before)


if __name__ == "__main__":
    unittest.main()
