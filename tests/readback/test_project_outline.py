"""The project outline sheet as a user opens it in a saved workbook."""
import unittest

import kanrobe
from kanrobe import ticked

BOX = "CheckBox43"
PERSON_LINES = {"E13": "Edit177", "E16": "Edit178", "E19": "Edit176", "E22": "Edit12"}


def outline(*sets, boxes=(BOX,)):
    """The outline sheet of an export with these chapters ticked."""
    return kanrobe.chapter_sheets(*sets, boxes=boxes)["工事概要"]


class DefaultJob(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sheet = outline()

    def test_headings_and_values(self):
        s = self.sheet
        for cell, value in [("B5", "1.工事概要"), ("C8", "     【 工事名称 】"), ("E8", "〇〇〇〇新築電気設備工事"),
                            ("C12", "     【 発 注 者  】"), ("E12", "△△△△株式会社"),
                            ("C24", "     【 工事種別 】"), ("E26", "2020/5/1～2020/12/30"),
                            ("C34", "     【 建物高さ 】"), ("F32", "㎡"), ("F34", "ｍ"),
                            ("J1", "                    P1")]:
            with self.subTest(cell=cell):
                self.assertEqual(s[cell].value, value)
        self.assertTrue(s["B5"].font.b)

    def test_person_lines_of_filled_inputs_only(self):
        # The own site agent is emptied when the form is created.
        s = self.sheet
        self.assertEqual([s[c].value for c in PERSON_LINES], [
            "    【 監督者：〇〇発男 】", "    【 設計監理者：〇〇監太 】", "    【 現場代理人：〇〇建作 】", None])

    def test_sheet_set_up(self):
        s = self.sheet
        self.assertEqual(kanrobe.column_widths(s), {1: 6, **{c: 8 for c in range(2, 10)}, 10: 16})
        self.assertEqual(kanrobe.print_layout(s), kanrobe.portrait_page(10))
        self.assertEqual({s.row_dimensions[r].height for r in range(1, 51)}, {16.5})


class Inputs(unittest.TestCase):
    def test_person_lines_follow_their_inputs(self):
        for name in PERSON_LINES.values():
            filled = [n + "=山田 太郎" for n in PERSON_LINES.values() if n != name] + [name + "="]
            with self.subTest(empty=name):
                s = outline(*filled)
                for cell, field in PERSON_LINES.items():
                    self.assertEqual(s[cell].value is None, field == name, cell)

    def test_structure_and_floors(self):
        head = "重量鉄骨造・S造   地上 1 階"
        for basement, line in [("0", head), ("2", head + " / 地下 2 階"), ("", head + " / 地下  階"),
                               (" 0", head + " / 地下  0 階")]:
            with self.subTest(basement=basement):
                s = outline("Edit109=" + basement, "Edit110=1", "ComboBox15=重量鉄骨造・S造")
                self.assertEqual(s["E30"].value, line)

    def test_quantities_right_aligned_with_thousands_separator(self):
        # A number takes the format of the "1,000" written first; a text
        # stays as typed. Here the outline is chapter 2.
        cases = [("2500", "31", 2500, 31), ("", "10\t", None, "10\t"), ("約2,500", "10m以下", "約2,500", "10m以下"),
                 ("2,534.56", "", 2534.56, None)]
        for area, height, area_value, height_value in cases:
            with self.subTest(area=area, height=height):
                s = outline("Edit111=" + area, "ComboBox16=" + height, boxes=("CheckBox42", BOX))
                self.assertEqual(s.title, "2.工事概要")
                self.assertEqual(s["J1"].value, "                    P2")
                for cell, value in [("E32", area_value), ("E34", height_value)]:
                    self.assertEqual(s[cell].value, value, cell)
                    self.assertEqual(s[cell].number_format, "#,##0", cell)
                    self.assertEqual(s[cell].alignment.horizontal, "right", cell)

    def test_non_integer_colour_number_fails_the_run(self):
        kanrobe.assert_fails_without_workbook(self, *ticked(BOX), "ComboBox10=5.5")


if __name__ == "__main__":
    unittest.main()
