"""The emergency contact chart as a user opens it in a saved workbook."""
import tempfile
import unittest

from kanrobe import assert_fails_without_workbook, chapter_sheet, rgb, ticked

BOX = "CheckBox56"
RED, WHITE, GREEN, TEAL = "FF0000", "FFFFFF", "008000", "008080"
TELEPHONE = "℡    -     -     "
MANAGERS = ["Edit1=自社電設株式会社", "Edit138=現場一郎", "Edit213=011-000-0000",
            "Edit61=元請建設株式会社", "Edit137=元請太郎", "Edit212=011-111-1111"]
EMPTY = [name.split("=")[0] + "=" for name in MANAGERS]

# The two manager boxes, rows 12 to 15, as written with and without inputs.
FILLED = {"E12": "安全衛生責任者", "E13": "自社電設株式会社", "E14": "現場代理人 現場一郎", "E15": "℡ 011-000-0000",
          "O12": "元請 安全衛生責任者", "O13": "元請建設株式会社", "O14": "現場代理人 元請太郎",
          "O15": "℡ 011-111-1111"}
PREFIXES_ONLY = {"E12": "安全衛生責任者", "E13": None, "E14": "現場代理人 ", "E15": "℡ ",
                 "O12": "元請 安全衛生責任者", "O13": None, "O14": "現場代理人 ", "O15": "℡ "}

# Every line of the chart: (cells, edge, style).
LINES = [
    (["C8", "N8"], "top", "medium"), (["C9", "N9"], "bottom", "medium"),  # the accident box
    (["C8", "C9"], "left", "medium"), (["N8", "N9"], "right", "medium"),
    (["E12", "L12", "O12", "V12", "O18", "O33"], "top", "medium"),  # box frames
    (["E13", "L15", "O15", "O19", "V34"], "top", "thin"),           # rules between the rows
    (["E15", "L15", "O15", "V15", "O19", "V34"], "bottom", "medium"),
    (["E16", "L16", "O16", "V16"], "top", None),  # the bottom edge, set later, holds that line
    (["E12", "E15", "O12", "O34"], "left", "medium"), (["L12", "L15", "V12", "V34"], "right", "medium"),
    (["I10", "I11", "I16", "I17", "I18", "M19", "M26", "M33"], "left", "thick"),  # connectors and trunk
    (["M13", "N13", "I18", "N18", "M21", "N21", "M24", "N27", "M30", "N33"], "bottom", "thick"),
    (["M18", "M34", "I19"], "left", None),  # the trunk ends at the branch line and the last box
]


class EmergencyContacts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.sheet = chapter_sheet(cls.tmp.name, BOX, *MANAGERS)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_manager_boxes_with_and_without_inputs(self):
        cases = [("filled", self.sheet, FILLED),
                 ("empty", chapter_sheet(self.tmp.name, BOX, *EMPTY), PREFIXES_ONLY)]
        for what, sheet, texts in cases:
            for cell, text in texts.items():
                with self.subTest(what, cell=cell):
                    self.assertEqual(sheet[cell].value, text)
                    self.assertEqual(sheet[cell].alignment.horizontal, "center")
                    # Every row shrinks a text too long for its box.
                    self.assertTrue(sheet[cell].alignment.shrink_to_fit)
                    right = "L" if cell[0] == "E" else "V"
                    self.assertIn("%s:%s%s" % (cell, right, cell[1:]), {str(r) for r in sheet.merged_cells.ranges})
            with self.subTest(what, lines="all"):
                for cells, edge, style in LINES:
                    for cell in cells:
                        self.assertEqual(getattr(sheet[cell].border, edge).style, style, (cell, edge))

    def test_power_company_with_its_office(self):
        for sets, name in [((), "〇〇電力 〇〇営業所"), (("Edit29=北海道電力",), "北海道電力 〇〇営業所"),
                           (("Edit29=",), " 〇〇営業所")]:
            with self.subTest(sets=sets):
                sheet = chapter_sheet(self.tmp.name, BOX, *sets)
                self.assertEqual(sheet["O30"].value, name)
                self.assertEqual(rgb(sheet["O30"].font.color), RED)

    def test_contacts_are_red_placeholders_above_a_telephone_pattern(self):
        s = self.sheet
        for top, name in [(18, "〇〇〇病院"), (21, "〇〇〇消防本部"), (24, "〇〇〇警察署"),
                          (27, "〇〇〇労働基準監督署"), (33, "〇〇〇上下水道課")]:
            with self.subTest(name):
                self.assertEqual(s["O%d" % top].value, name)
                self.assertEqual(rgb(s["O%d" % top].font.color), RED)
                self.assertEqual(s["O%d" % (top + 1)].value, TELEPHONE)
                self.assertNotEqual(rgb(s["O%d" % (top + 1)].font.color), RED)
                self.assertTrue(s["O%d" % (top + 1)].alignment.shrink_to_fit)

    def test_accident_box_cross_and_measures(self):
        s = self.sheet
        accident = s["C8"]
        self.assertEqual(accident.value, "災害・事故発生   【発見者】")
        self.assertIn("C8:N9", {str(r) for r in s.merged_cells.ranges})
        self.assertEqual((rgb(accident.fill.fgColor), rgb(accident.font.color), accident.font.sz),
                         (TEAL, WHITE, 16))
        for cell in ("F21", "G26", "D23", "I24", "F23"):
            self.assertEqual(rgb(s[cell].fill.fgColor), GREEN, cell)
        for cell in ("E21", "H22", "C23", "J24", "F27"):
            self.assertNotEqual(rgb(s[cell].fill.fgColor), GREEN, cell)
        self.assertEqual(s["D32"].value, "【災害発生時の処置】")
        self.assertEqual(s["E33"].value, "1) 緊急連絡")
        self.assertEqual(s["E39"].value, "7) 今後の防止対策会議の開催")

    def test_one_portrait_page_with_title_site_line_and_label(self):
        s = self.sheet
        self.assertEqual(s["B4"].value, "1.緊急連絡体制")
        self.assertTrue(s["B4"].font.b)
        self.assertTrue(s["B6"].value.startswith("現場名 【 ") and s["B6"].value.endswith(" 】 作業所"))
        self.assertEqual(s["X1"].value, "   P1")
        self.assertEqual(rgb(s["Y1"].font.color), WHITE)
        self.assertEqual(s["B6"].font.name, "ＭＳ Ｐ明朝")
        self.assertEqual(s.row_dimensions[39].height, 19.5)
        self.assertEqual([b.id for b in s.col_breaks.brk], [25])
        self.assertEqual([b.id for b in s.row_breaks.brk], [48, 96])
        self.assertEqual((s.page_setup.paperSize, s.page_setup.orientation), (9, "portrait"))
        written = [c.coordinate for row in s.iter_rows(min_row=2) for c in row if c.value is not None]
        self.assertLessEqual(max(s[c].row for c in written), 39)
        self.assertLessEqual(max(s[c].column for c in written), 22)  # V

    def test_non_integer_colour_number_fails_the_run(self):
        assert_fails_without_workbook(self, *ticked(BOX), "ComboBox10=1e2")


if __name__ == "__main__":
    unittest.main()
