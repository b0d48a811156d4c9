"""The supervision structure sheet as a user opens it in a saved workbook:
four framed boxes down the page, joined by short vertical lines."""
import tempfile
import unittest

from openpyxl.utils import get_column_letter

import kanrobe
from kanrobe import chapter_sheet, ticked

BOX = "CheckBox45"
BOX_TOPS = (9, 16, 23, 30)
# Header colours 36, 40, 35 and 24 of the palette.
HEADER_FILLS = {9: "FFFF99", 16: "FFCC99", 23: "CCFFCC", 30: "CCCCFF"}
C, M, X = 3, 13, 24  # box edges and the connectors' column


def expected_edges():
    """Every line of the drawing: per box its top edge, the line under the
    header, its sides and its bottom (the top of the row under it); between
    boxes the right edge of column M over the two rows of the gap."""
    edges = set()
    for top in BOX_TOPS:
        for column in range(C, X + 1):
            for row in (top, top + 1, top + 5):
                edges.add((get_column_letter(column) + str(row), "top"))
        for row in range(top, top + 5):
            edges.add(("C%d" % row, "left"))
            edges.add(("X%d" % row, "right"))
        if top != BOX_TOPS[-1]:
            edges.update({("M%d" % (top + 5), "right"), ("M%d" % (top + 6), "right")})
    return edges


class DefaultJob(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sheet = kanrobe.chapter_sheets()["工事監理体制"]

    def test_frames_and_connectors_are_the_only_lines(self):
        edges = kanrobe.drawn_edges(self.sheet, 50, 25)
        self.assertEqual(set(edges), expected_edges())
        self.assertEqual(set(edges.values()), {"medium"})

    def test_boxes_texts_and_header_fills(self):
        s = self.sheet
        for cell, value in [("D9", "発注者"), ("G11", "△△△△株式会社"), ("G12", "  監督者 : 〇〇発男 様"),
                            ("O12", "【TEL】 : 0000-000-0001"), ("D16", "工事監理者"), ("G19", "  設計監理者 : 〇〇監太 様"),
                            ("O19", "【TEL】 : 0000-000-0002"), ("D23", "元請施工業者"), ("G25", "□□□□株式会社"),
                            ("G26", "  現場代理人 : 〇〇建作 様"), ("O26", "【TEL】 : 0000-000-0003"),
                            ("D30", "施工業者"), ("G32", "〇〇〇〇株式会社"), ("G33", "  現場代理人 : "),
                            ("O33", "【TEL】 : 000-000-0000")]:
            with self.subTest(cell=cell):
                self.assertEqual(s[cell].value, value)
        for top, colour in HEADER_FILLS.items():
            self.assertEqual({kanrobe.fill_rgb(s.cell(top, c)) for c in range(C, X + 1)}, {colour}, top)
            self.assertEqual(kanrobe.fill_rgb(s.cell(top + 1, C)), "", top)

    def test_heading_site_line_and_set_up(self):
        s = self.sheet
        self.assertEqual((s["B5"].value, s["C7"].value), ("4.工事監理体制", "現場名 【 〇〇〇〇新築電気設備工事 】 作業所"))
        self.assertTrue(s["B5"].font.b)
        self.assertEqual(s["Y1"].value, "P4")
        self.assertEqual(s["Y1"].font.color.rgb[-6:], "FFFFFF")
        self.assertEqual(kanrobe.column_widths(s), {1: 6, **{c: 3 for c in range(2, 25)}, 25: 2})
        self.assertEqual(kanrobe.print_layout(s), kanrobe.portrait_page(25))
        self.assertEqual({s.row_dimensions[r].height for r in range(1, 51)}, {16.5})
        self.assertEqual({s[c].font.name for c in ("A1", "G12", "Y50")}, {"ＭＳ Ｐ明朝"})


class Inputs(unittest.TestCase):
    def test_fixed_parts_stay_around_empty_inputs(self):
        with tempfile.TemporaryDirectory() as tmp:
            s = chapter_sheet(tmp, BOX, "Edit177=", "Edit63=", "Edit179=", "Edit12=佐藤 一郎")
        self.assertEqual(s.title, "1.工事監理体制")
        self.assertEqual(s["Y1"].value, "P1")
        self.assertIsNone(s["G11"].value)
        self.assertEqual(s["G12"].value, "  監督者 :  様")
        self.assertEqual(s["O12"].value, "【TEL】 : ")
        self.assertEqual(s["G33"].value, "  現場代理人 : 佐藤 一郎")  # the own site agent without 様
        self.assertEqual(set(kanrobe.drawn_edges(s, 50, 25)), expected_edges())

    def test_non_integer_colour_number_fails_the_run(self):
        kanrobe.assert_fails_without_workbook(self, *ticked(BOX), "ComboBox10=5.5")


if __name__ == "__main__":
    unittest.main()
