"""The handover plan sheet as a user opens it in a saved workbook."""
import tempfile
import unittest

from kanrobe import assert_fails_without_workbook, chapter_sheet, rgb, ticked

BOX = "CheckBox58"
RED = "FF0000"
EQUIPMENT = ["CheckBox%d" % n for n in (4, 5, 11, 12, 21, 34)]
ALL_TICKED = [box + "=1" for box in EQUIPMENT]
SWITCH = "   【気中開閉器】"
REST = "【ｷｭｰﾋﾞｸﾙ】【発電機】【蓄電池】【自火報設備】【放送設備】"

# (case, inputs, the key list in C42; None for the empty text)
KEY_LISTS = [
    ("design defaults: every box, high voltage", [], SWITCH + REST),
    ("high voltage", ALL_TICKED + ["RadioButton24=1"], SWITCH + REST),
    ("low voltage", ALL_TICKED + ["RadioButton25=1"], REST),
    ("high voltage without the service entrance", ALL_TICKED + ["CheckBox4=0", "RadioButton24=1"], REST),
    ("without batteries", ALL_TICKED + ["CheckBox12=0"],
     SWITCH + "【ｷｭｰﾋﾞｸﾙ】【発電機】【自火報設備】【放送設備】"),
    ("generator and batteries each once", [box + "=0" for box in EQUIPMENT] + ["CheckBox11=1", "CheckBox12=1"],
     "【発電機】【蓄電池】"),
    ("batteries alone", [box + "=0" for box in EQUIPMENT] + ["CheckBox12=1"], "【蓄電池】"),
    ("no box ticked", [box + "=0" for box in EQUIPMENT], None),
]

# (cell, text, red)
DOCUMENTS = [
    ("C8", "【完成届】", False),
    ("C14", "　■本工事で納入した機器の完成書類を纏めて提出します。", False),
    ("I14", "   【提出部数 4 部】", True),
    ("C20", "　・保証書", False),
    ("E26", "　※図面サイズ【 A2 】", True),
    ("I27", "   【提出部数 1 部】", True),
    ("C28", "　・ＣＡＤデーター納入   ※メディア提出", False),
    ("C38", "【部品類】　(予備品含む)", False),
    ("F40", "　※設計図に必要と記載がある場合", True),
    ("C41", "　・鍵類", False),
]


class HandoverPlan(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def test_key_list_follows_the_equipment(self):
        for what, sets, keys in KEY_LISTS:
            with self.subTest(what):
                sheet = chapter_sheet(self.tmp.name, BOX, *sets)
                self.assertEqual(sheet["C42"].value, keys)
                self.assertEqual(rgb(sheet["C42"].font.color), RED)  # also when empty
                below = [c.coordinate for row in sheet.iter_rows(min_row=43) for c in row if c.value is not None]
                self.assertEqual(below, [])

    def test_documents_red_where_the_user_adjusts_them(self):
        sheet = chapter_sheet(self.tmp.name, BOX)
        self.assertEqual(sheet["B5"].value, "1.引渡計画")
        self.assertTrue(sheet["B5"].font.b)
        for cell, text, red in DOCUMENTS:
            with self.subTest(cell=cell):
                self.assertEqual(sheet[cell].value, text)
                self.assertEqual(rgb(sheet[cell].font.color) == RED, red)
                self.assertEqual(sheet[cell].font.name, "ＭＳ 明朝")
        self.assertEqual(sheet["J1"].value, "            P1")
        self.assertEqual(rgb(sheet["J1"].font.color), "FFFFFF")

    def test_non_integer_colour_number_fails_the_run(self):
        assert_fails_without_workbook(self, *ticked(BOX), "ComboBox10=")


if __name__ == "__main__":
    unittest.main()
