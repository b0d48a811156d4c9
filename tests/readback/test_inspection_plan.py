"""The inspection plan sheet as a user opens it in a saved workbook."""
import tempfile
import unittest

from kanrobe import assert_fails_without_workbook, chapter_sheet, ticked

BOX = "CheckBox57"
KIND = "【設置確認検査】"
BUILDING = "　■建築確認検査"
ALARM, ADDRESS, SUBSTATION, GENERATOR = "　・自動火災報知設備", "　・非常放送設備", "　・受変電設備", "　・発電機設備"
LIGHTING, LIGHTNING = "　・非常照明設備", "　・避雷針設備"
# Every installation the authorities' lines follow, cleared; a case ticks its own.
NONE_TICKED = ["CheckBox%d=0" % n for n in (21, 34, 5, 11, 30, 41)]
ALL_TICKED = ["CheckBox%d=1" % n for n in (21, 34, 5, 11, 30, 41)] + ["ComboBox67=非常放送", "RadioButton27=1"]

# (case, inputs, {row: item in column C} below the fire department's heading)
CASES = [
    ("all", ALL_TICKED,
     {35: ALARM, 36: ADDRESS, 37: SUBSTATION, 38: GENERATOR, 41: BUILDING, 42: LIGHTING, 43: LIGHTNING}),
    ("substation and lightning protection", ["CheckBox5=1", "CheckBox41=1"],
     {35: SUBSTATION, 38: BUILDING, 39: LIGHTNING}),
    ("general public address", ["CheckBox34=1", "ComboBox67=一般放送"], {}),
    ("emergency broadcast of a cleared box", ["CheckBox34=0", "ComboBox67=非常放送"], {}),
    ("emergency broadcast", ["CheckBox34=1", "ComboBox67=非常放送"], {35: ADDRESS}),
    ("standard-use generator", ["CheckBox11=1", "RadioButton26=1"], {}),
    ("emergency generator", ["CheckBox11=1", "RadioButton27=1"], {35: GENERATOR}),
    ("emergency lighting only", ["CheckBox30=1"], {37: BUILDING, 38: LIGHTING}),
    ("nothing", [], {}),
]


def authorities(sheet):
    """Every written cell below the fire department's heading."""
    return {c.coordinate: c.value for row in sheet.iter_rows(min_row=35) for c in row if c.value is not None}


class InspectionPlan(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def test_authorities_follow_the_installations(self):
        for what, sets, items in CASES:
            with self.subTest(what):
                sheet = chapter_sheet(self.tmp.name, BOX, *NONE_TICKED, *sets)
                self.assertEqual(sheet["C33"].value, "【官公庁検査計画】")
                self.assertEqual(sheet["C34"].value, "　■消防検査")  # also with no item after it
                expected = {}
                for row, item in items.items():
                    expected["C%d" % row] = item
                    if item != BUILDING:
                        expected["F%d" % row] = KIND
                self.assertEqual(authorities(sheet), expected)

    def test_fixed_part_title_and_tail(self):
        sheet = chapter_sheet(self.tmp.name, BOX, *NONE_TICKED)
        for cell, text in [("B5", "1.検査計画"), ("C8", "【現場受入検査】"), ("C13", "【工程内検査】"),
                           ("C16", "　　記録はそれぞれの検査に応じた文書を作成する。"), ("C19", "【引渡検査】"),
                           ("C24", "【記録測定計画】"), ("C26", "　・接地抵抗測定記録"), ("F26", "【接地抵抗計】"),
                           ("C30", "　・非常照明照度確認記録"), ("F30", "【照度計】"), ("J1", "            P1")]:
            self.assertEqual(sheet[cell].value, text, cell)
        self.assertTrue(sheet["B5"].font.b)
        self.assertEqual(sheet["C9"].font.name, "ＭＳ 明朝")
        self.assertEqual(sheet["I8"].alignment.horizontal, "justify")
        self.assertEqual(sheet["I100"].alignment.horizontal, "justify")
        self.assertNotEqual(sheet["I7"].alignment.horizontal, "justify")
        self.assertEqual([b.id for b in sheet.row_breaks.brk], [48])
        self.assertEqual([b.id for b in sheet.col_breaks.brk], [10])

    def test_non_integer_colour_number_fails_the_run(self):
        assert_fails_without_workbook(self, *ticked(BOX), "ComboBox10=55色")


if __name__ == "__main__":
    unittest.main()
