"""Reads the engine's sample workbook back with openpyxl, an independent reader."""

import datetime
import os
import re
import tempfile
import unittest
import zipfile

import openpyxl

from kanrobe import run


def setUpModule():
    global PATH, BOOK, VALUES
    folder = tempfile.mkdtemp()
    PATH = os.path.join(folder, "sample.xlsx")
    run("engine_sample", PATH)
    BOOK = openpyxl.load_workbook(PATH)
    VALUES = openpyxl.load_workbook(PATH, data_only=True)


def sheet():
    return BOOK.worksheets[0]


def as_serial(value):
    """A date cell as the serial on the 1899/12/30 scale."""
    if hasattr(value, "toordinal"):
        return value.toordinal() - 693594
    return value


class SheetsTest(unittest.TestCase):
    def test_sheet_order_and_names(self):
        self.assertEqual(BOOK.sheetnames, ["表紙", "全体工程表", "Sheet3"])

    def test_new_sheet_defaults(self):
        ws = sheet()
        self.assertEqual(ws.sheet_format.defaultRowHeight, 13.5)
        self.assertEqual(ws["A1"].font.name, "ＭＳ Ｐゴシック")
        self.assertEqual(ws["A1"].font.sz, 11)


class ValuesTest(unittest.TestCase):
    def test_values_types_and_formats(self):
        ws = sheet()
        cases = [  # cell, value, openpyxl data type, number format
            ("A1", "工事名称", "s", "General"),
            ("A2", 1000, "n", "#,##0"),
            ("A3", 0.06, "n", "0%"),
            ("A4", 43952, "d", "yyyy/m/d"),
            ("A5", "  前後の空白　", "s", "General"),
            ("A6", 123, "n", "General"),
            ("A7", 42, "n", "General"),
            ("A8", "=1+1", "s", "General"),
            ("A9", 45505, "d", 'yyyy"年"m"月"d"日"'),
            ("A10", 1500, "n", "0.00E+00"),
            ("B1", "x", "s", "General"),
            ("C2", "x", "s", "General"),
            ("C4", 43954, "n", "d"),
            ("D4", 44561, "d", "yyyy/m/d"),
            ("D5", 44561, "d", "yyyy"),
        ]
        for cell, value, data_type, number_format in cases:
            with self.subTest(cell=cell):
                c = ws[cell]
                self.assertEqual(as_serial(c.value), value)
                self.assertEqual(c.data_type, data_type)
                self.assertEqual(c.number_format, number_format)

    def test_early_1900_dates_count_as_the_spreadsheet_counts(self):
        with zipfile.ZipFile(PATH) as package:
            xml = package.read("xl/worksheets/sheet1.xml").decode()
        cases = [  # cell, serial in the file, date openpyxl reads
            ("A11", "1", datetime.datetime(1900, 1, 1)),
            ("A12", "59", datetime.datetime(1900, 2, 28)),
            ("A13", "61", datetime.datetime(1900, 3, 1)),
        ]
        for cell, serial, date in cases:
            with self.subTest(cell=cell):
                self.assertRegex(xml, r'<c r="%s"[^>]*><v>%s</v>' % (cell, serial))
                self.assertEqual(sheet()[cell].value, date)
        self.assertEqual(sheet()["A14"].value, "1900/2/29")  # no such day: kept as typed

    def test_formulas_keep_their_text_and_cached_values(self):
        ws, cached = sheet(), VALUES.worksheets[0]
        cases = [
            ("C5", '=CHOOSE(WEEKDAY(C4,1),"日","月","火","水","木","金","土")', "日"),
            ("C6", "=WEEKDAY(C4,1)", 1),
            ("C7", "=NOSUCH(1)", "#NAME?"),
        ]
        for cell, formula, value in cases:
            with self.subTest(cell=cell):
                self.assertEqual(ws[cell].value, formula)
                self.assertEqual(cached[cell].value, value)


class LookTest(unittest.TestCase):
    def test_font_fill_alignment_shrink(self):
        ws = sheet()
        font = ws["E1"].font
        self.assertEqual((font.name, font.sz, font.b), ("ＭＳ 明朝", 14, True))
        self.assertEqual(font.color.rgb, "FFFF0000")
        self.assertEqual(ws["E1"].fill.fill_type, "solid")
        self.assertEqual(ws["E1"].fill.fgColor.rgb, "FFFFFF99")
        self.assertIsNone(ws["A1"].fill.fill_type)
        cases = [("E2", "center", "top"), ("E3", "right", "center"), ("E4", "justify", None), ("A1", None, None)]
        for cell, horizontal, vertical in cases:
            with self.subTest(cell=cell):
                self.assertEqual(ws[cell].alignment.horizontal, horizontal)
                self.assertEqual(ws[cell].alignment.vertical, vertical)
        self.assertTrue(ws["E5"].alignment.shrink_to_fit)
        self.assertFalse(ws["E4"].alignment.shrink_to_fit)

    def test_merges_keep_the_top_left_value(self):
        ws = sheet()
        self.assertEqual(sorted(str(r) for r in ws.merged_cells.ranges), ["B12:D13", "F1:H2", "G5:H6"])
        self.assertEqual(ws["F1"].value, "結合")

    def test_borders_on_every_cell_of_the_range(self):
        ws = sheet()
        cases = [  # cells, edge, style
            (["B8", "C8", "D8"], "bottom", None),  # shared with B9:D9's top, set later
            (["B9", "C9", "D9"], "top", "medium"),  # the heavy frame line
            (["B10"], "left", "thin"),
            (["B10"], "right", "thick"),
            (["E8", "A8"], "bottom", None),
            (["B13", "C13", "D13", "B12"], "bottom", "thin"),  # a merged area: on each cell
            (["D12", "D13", "B12"], "right", "medium"),
        ]
        for cells, edge, style in cases:
            for cell in cells:
                with self.subTest(cell=cell, edge=edge):
                    self.assertEqual(getattr(ws[cell].border, edge).style, style)

    def test_row_heights_and_column_widths(self):
        ws = sheet()
        for row, height in [(1, 16.5), (3, 16.5), (10, 30)]:
            self.assertEqual(ws.row_dimensions[row].height, height)
        self.assertIn(ws.row_dimensions[4].height, (None, 13.5))  # the default row
        # A reader shows a stored width in whole pixels: digits of the normal
        # font (8 pixels for 11 pt "ＭＳ Ｐゴシック") plus 5 of padding, so a
        # width of 6 must show as 53 pixels, as the application stores it.
        def shown_pixels(stored):
            return (int(stored * 256) + 16) * 8 // 256

        cases = [("A", 6, 53), ("C", 36, 293), ("E", 2, 21), ("F", 0.5, 7), ("G", 8.38, 72), ("H", 16, 133),
                 ("I", 255, 2045), ("K", 1, 13)]
        for column, width, pixels in cases:
            with self.subTest(column=column, width=width):
                stored = ws.column_dimensions[column].width
                self.assertEqual(shown_pixels(stored), pixels)
                self.assertAlmostEqual(stored, pixels / 8, delta=1 / 16)
        self.assertEqual(ws.column_dimensions["J"].width, 0)
        # untouched columns take the default width from the normal font (8.38)
        self.assertNotIn("L", ws.column_dimensions)


class PageTest(unittest.TestCase):
    def test_page_setup(self):
        ws = sheet()
        margins = ws.page_margins
        self.assertEqual((margins.top, margins.bottom, margins.left), (0, 0.5, 1))
        self.assertAlmostEqual(margins.right, 15 / 72)
        self.assertTrue(ws.print_options.horizontalCentered)
        self.assertTrue(ws.print_options.verticalCentered)
        # FitToPages was set, but as in the application it does not scale a page
        # that keeps its Zoom: the sheet prints at 100 % with its manual breaks.
        self.assertFalse(ws.sheet_properties.pageSetUpPr and ws.sheet_properties.pageSetUpPr.fitToPage)
        self.assertIn(ws.page_setup.scale, (None, 100))
        self.assertEqual(int(ws.page_setup.paperSize), 8)
        self.assertEqual(ws.page_setup.orientation, "landscape")

    def test_zoom_paper_portrait(self):
        ws = BOOK.worksheets[1]
        self.assertEqual(int(ws.page_setup.scale), 85)
        self.assertEqual(int(ws.page_setup.paperSize), 9)
        self.assertEqual(ws.page_setup.orientation, "portrait")
        self.assertFalse(ws.sheet_properties.pageSetUpPr and ws.sheet_properties.pageSetUpPr.fitToPage)

    def test_manual_breaks(self):
        ws = sheet()
        self.assertEqual([b.id for b in ws.row_breaks.brk], [48])  # a page starts at row 49
        self.assertEqual([b.id for b in ws.col_breaks.brk], [11])  # and at column L
        self.assertTrue(all(b.man for b in ws.row_breaks.brk + ws.col_breaks.brk))


if __name__ == "__main__":
    unittest.main()
