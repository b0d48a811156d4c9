"""The general provisions sheet as a user opens it in a saved workbook."""
import tempfile
import unittest

import kanrobe
from kanrobe import chapter_sheet, ticked

BOX = "CheckBox42"
HEADINGS = {"C8": "   【適用範囲】", "C14": "   【適用図書】", "C21": "   【参考図書】",
            "C26": "   【変更及び追加】", "C31": "   【見本・その他】", "C36": "   【工事関係者の",
            "C37": "          連絡方法】", "C42": "   【現場施工方針】"}


class DefaultJob(unittest.TestCase):
    """Every chapter ticked, the form as created: general provisions is chapter 1."""

    @classmethod
    def setUpClass(cls):
        cls.sheet = kanrobe.chapter_sheets()["総則"]

    def test_heading_and_page_label(self):
        s = self.sheet
        self.assertEqual(s["B5"].value, "1.総則")
        self.assertTrue(s["B5"].font.b)
        self.assertEqual(s["J1"].value, "                   P1")
        self.assertEqual(s["J1"].font.color.rgb[-6:], "FFFFFF")
        self.assertEqual({kanrobe.fill_rgb(s[c]) for c in ("A1", "E1", "J1")}, {"333399"})  # colour 55

    def test_headings_and_their_lines(self):
        s = self.sheet
        for cell, text in HEADINGS.items():
            with self.subTest(cell=cell):
                self.assertEqual(s[cell].value, text)
        for cell, text in [("E8", "本計画書は、〇〇〇〇新築電気設備工事における、"),
                           ("F11", ": 電気設備工事"), ("F12", ": 2020/5/1～2020/12/30"),
                           ("E15", "(1) 現説事項及び現場説明に対する質疑回答書"),
                           ("E18", "(4) 公共建築工事標準仕様書（電気設備工事編)"),
                           ("E23", "(2) 内線規程"), ("E44", "(3) 建設副産物の再利用に努める。")]:
            with self.subTest(cell=cell):
                self.assertEqual(s[cell].value, text)
        # The fifth applicable and the third reference line are empty by default.
        for cell in ("E19", "E24", "C24", "E25"):
            self.assertIsNone(s[cell].value, cell)

    def test_sheet_set_up(self):
        s = self.sheet
        self.assertEqual(kanrobe.column_widths(s), {1: 6, 2: 4, **{c: 8 for c in range(3, 10)}, 10: 16})
        self.assertEqual(kanrobe.print_layout(s), kanrobe.portrait_page(10))
        self.assertEqual({s.row_dimensions[r].height for r in range(1, 51)}, {16.5})
        self.assertEqual({s[c].font.name for c in ("A1", "E8", "J50")}, {"ＭＳ Ｐ明朝"})


class Inputs(unittest.TestCase):
    def test_inputs_written_as_typed_also_when_empty(self):
        cases = [
            # (sets, {cell: value read back})
            (["Edit84=", "Edit85="], {"F12": ": ～"}),
            (["Edit122=", "Edit55="], {"F11": ": ", "E8": "本計画書は、における、"}),
            (["Edit127=(5) 見積要項書", "Edit130=(3) 電気設備技術基準の解釈"],
             {"E19": "(5) 見積要項書", "E24": "(3) 電気設備技術基準の解釈", "E25": None}),
            (["Edit131=", "Edit133=(3) 近隣に配慮する。"], {"E42": None, "E44": "(3) 近隣に配慮する。"}),
        ]
        for sets, expected in cases:
            with self.subTest(sets=sets), tempfile.TemporaryDirectory() as tmp:
                sheet = chapter_sheet(tmp, BOX, *sets)
                self.assertEqual(sheet.title, "1.総則")
                self.assertEqual({cell: sheet[cell].value for cell in expected}, expected)

    def test_non_integer_colour_number_fails_the_run(self):
        kanrobe.assert_fails_without_workbook(self, *ticked(BOX), "ComboBox10=5.5")


if __name__ == "__main__":
    unittest.main()
