"""The safety management sheet as a user opens it in a saved workbook."""
import tempfile
import unittest

from kanrobe import assert_fails_without_workbook, chapter_sheet, rgb, ticked

BOX = "CheckBox55"
NAMES = ["Edit61=元請建設株式会社", "Edit137=元請太郎", "Edit1=自社電設株式会社", "Edit185=安全花子",
         "Edit183=推進次郎"]
EMPTY = [name.split("=")[0] + "=" for name in NAMES]

# Each box of the organisation: its three rows in column C or F.
BOXES = {
    "C16": ("統括安全衛生責任者", "元請建設株式会社", "元請太郎"),
    "C20": ("元請 安全衛生責任者", "元請建設株式会社", "元請太郎"),
    "C24": ("安全衛生責任者", "自社電設株式会社", "安全花子"),
    "F24": ("安全衛生推進者", "自社電設株式会社", "推進次郎"),
}

# Every line of the sheet: (cells, edge, style). The heavy frame line prints
# medium; the organisation's lines are thin.
LINES = [
    (["C11", "D12"], "top", None),  # inside the merged header
    (["E10", "I11", "E12"], "top", "hair"),
    (["C9", "D9", "E9", "I9"], "top", "medium"),
    (["C12", "E12", "I12"], "bottom", "medium"),
    (["B9", "B12"], "right", "medium"),
    (["J9", "J12", "E9", "E12"], "left", "medium"),
    (["C16", "D16", "C17", "D19", "C20", "D23", "C24", "D27", "F24", "G27"], "top", "thin"),
    (["B16", "B18", "D16", "D18", "C19", "B20", "D22", "C23", "B24", "D26", "E24", "G26"], "right", "thin"),
    (["E25"], "top", "thin"),  # between the two lower boxes
    (["D19", "D23", "E20"], "right", None),  # no connector there
]


def border_style(sheet, cell, edge):
    # openpyxl leaves a missing edge empty
    return getattr(sheet[cell].border, edge).style


class SafetyManagement(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def test_boxes_and_lines_with_and_without_names(self):
        for what, sets in [("names", NAMES), ("empty", EMPTY)]:
            with self.subTest(what):
                sheet = chapter_sheet(self.tmp.name, BOX, *sets)
                self.assertEqual(sheet.title, "1.安全管理")
                for top, rows in BOXES.items():
                    column, row = top[0], int(top[1:])
                    for offset, text in enumerate(rows):
                        cell = sheet["%s%d" % (column, row + offset)]
                        self.assertEqual(cell.value, text if what == "names" or offset == 0 else None, cell.coordinate)
                        self.assertEqual(cell.alignment.horizontal, "center", cell.coordinate)
                        # The title and the company shrink to fit; the person too, when named.
                        self.assertEqual(bool(cell.alignment.shrink_to_fit), offset < 2 or what == "names",
                                         cell.coordinate)
                        right = chr(ord(column) + 1)
                        self.assertIn("%s:%s%d" % (cell.coordinate, right, row + offset),
                                      {str(r) for r in sheet.merged_cells.ranges})
                for cells, edge, style in LINES:
                    for cell in cells:
                        self.assertEqual(border_style(sheet, cell, edge), style, (cell, edge))

    def test_policy_council_and_rules_keep_their_rows(self):
        sheet = chapter_sheet(self.tmp.name, BOX, *EMPTY)
        self.assertEqual(sheet["B4"].value, "1.安全管理")
        self.assertTrue(sheet["B4"].font.b)
        self.assertEqual(sheet["C9"].value, "基本方針")
        self.assertIn("C9:D12", {str(r) for r in sheet.merged_cells.ranges})
        self.assertEqual(sheet["E12"].value, "　(4) 安全衛生教育の充実")
        self.assertEqual(sheet["F20"].value, "　　※詳しくは安全書類(別紙)に記載します。")
        self.assertEqual(sheet["B29"].value, "【 職場安全協議会の構成と運営 】")
        self.assertEqual(sheet["B44"].value, "  ・運転中の携帯電話使用は禁止とする。")
        self.assertEqual(sheet["B7"].font.name, "ＭＳ 明朝")
        below = [c.coordinate for row in sheet.iter_rows(min_row=45) for c in row if c.value is not None]
        self.assertEqual(below, [])

    def test_sheet_set_up_and_tail(self):
        sheet = chapter_sheet(self.tmp.name, BOX)
        self.assertEqual(sheet["J1"].value, "           P1")
        self.assertEqual(rgb(sheet["A1"].fill.fgColor), rgb(sheet["J1"].fill.fgColor))
        self.assertEqual(rgb(sheet["A1"].font.color), "FFFFFF")
        self.assertEqual(sheet.row_dimensions[100].height, 16.5)
        self.assertEqual([b.id for b in sheet.row_breaks.brk], [48])
        self.assertEqual([b.id for b in sheet.col_breaks.brk], [10])
        self.assertEqual((sheet.page_setup.paperSize, sheet.page_setup.orientation), (9, "portrait"))
        self.assertTrue(sheet.print_options.horizontalCentered)

    def test_non_integer_colour_number_fails_the_run(self):
        assert_fails_without_workbook(self, *ticked(BOX), "ComboBox10=5.5")


if __name__ == "__main__":
    unittest.main()
