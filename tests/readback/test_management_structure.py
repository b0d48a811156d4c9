"""The construction management structure sheet as a user opens it in a
saved workbook: a tree of framed boxes joined by heavy lines."""
import unittest

from openpyxl.utils import column_index_from_string, get_column_letter

import kanrobe
from kanrobe import ticked

BOX = "CheckBox46"
HEAVY, THIN = "medium", "thin"
LEVEL_TOPS = (26, 32, 38, 44)
TREE_COLUMNS = (("E", "I", "L"), ("O", "S", "V"))  # first, divider, last
VALUE_FIELDS = (["Edit%d" % n for n in range(186, 198)], ["Edit%d" % n for n in range(198, 210)])
GREY = "C0C0C0"  # colour 15


def along(first, last, row):
    return [get_column_letter(c) + str(row)
            for c in range(column_index_from_string(first), column_index_from_string(last) + 1)]


def down(column, first, last):
    return [column + str(row) for row in range(first, last + 1)]


def expected_edges():
    """{(cell, side): style} of every line of the drawing."""
    edges = {}

    def draw(cells, side, style):
        for cell in cells:
            edges[(cell, side)] = style

    for top, bottom in ((9, 14), (16, 23)):  # the prime contractor's and the own company's box
        for row in (top, top + 1, bottom + 1):
            draw(along("F", "U", row), "top", HEAVY)
        draw(down("F", top, bottom), "left", HEAVY)
        draw(down("U", top, bottom), "right", HEAVY)
        draw(["M%d" % (bottom + 1)], "right", HEAVY)
    draw(along("D", "M", 25), "top", HEAVY)
    draw(["C25"] + down("C", 26, 45), "right", HEAVY)
    for level, top in enumerate(LEVEL_TOPS):
        for first, divider, last in TREE_COLUMNS:
            draw(along(first, last, top), "top", HEAVY)
            for row in (top + 1, top + 2, top + 3):
                draw(along(first, last, row), "top", THIN)
            draw(along(first, last, top + 4), "top", HEAVY)
            draw(down(first, top, top + 3), "left", HEAVY)
            draw(down(divider, top, top + 3), "left", THIN)
            draw(down(last, top, top + 3), "right", HEAVY)
        draw(["D%d" % (top + 2)], "top", HEAVY)  # from the trunk to the left box
        if level < 2:  # the right box hangs from the left one
            draw(along("M", "N", top + 2), "top", HEAVY)
        else:  # from the trunk
            draw(along("D", "M", top - 1), "top", HEAVY)
            draw(down("M", top - 1, top + 1), "right", HEAVY)
            draw(["N%d" % (top + 2)], "top", HEAVY)
    return edges


def management(*sets, boxes=(BOX,)):
    """The management structure sheet of an export with these chapters ticked."""
    return kanrobe.chapter_sheets(*sets, boxes=boxes)["施工管理体制"]


class EmptySubcontractors(unittest.TestCase):
    """The form as created: every subcontractor input empty. The sheet is
    chapter 2 behind the supervision structure."""

    @classmethod
    def setUpClass(cls):
        cls.sheet = management(boxes=("CheckBox45", BOX))

    def test_every_box_line_and_connector(self):
        self.assertEqual(kanrobe.drawn_edges(self.sheet, 50, 25), expected_edges())

    def test_all_eight_boxes_with_headers_labels_and_empty_values(self):
        s = self.sheet
        for level, top in enumerate(LEVEL_TOPS):
            header = "【電気設備工事】　施工業者" if level == 0 else "【　　  設備工事】　施工業者"
            for first, divider, last in TREE_COLUMNS:
                with self.subTest(box=first + str(top)):
                    self.assertEqual(s[first + str(top)].value, header)
                    self.assertEqual({kanrobe.fill_rgb(s[c]) for c in along(first, last, top)}, {GREY})
                    self.assertEqual([s["%s%d" % (first, top + n)].value for n in (1, 2, 3)],
                                     [" 会社名", " 安全衛生責任者", " 主任技術者"])
                    self.assertEqual([s["%s%d" % (divider, top + n)].value for n in (1, 2, 3)], [None] * 3)
                    company = "%s%d:%s%d" % (divider, top + 1, last, top + 1)
                    self.assertIn(company, {str(r) for r in s.merged_cells.ranges})
                    self.assertTrue(s["%s%d" % (divider, top + 1)].alignment.shrink_to_fit)
        self.assertEqual(len([r for r in s.merged_cells.ranges if r.min_row >= LEVEL_TOPS[0]]), 8)

    def test_company_boxes(self):
        s = self.sheet
        for cell, value in [("G9", "元請施工業者"), ("G11", " □□□□株式会社"), ("O11", "【TEL】 : 0000-000-0003"),
                            ("G12", "  現 場 代 理 人    :"), ("L12", "〇〇建作 様"), ("G13", "  安全衛生責任者  :"),
                            ("L13", "〇〇建作 様"), ("G16", "【電気設備工事】　施工業者"), ("G18", "〇〇〇〇株式会社"),
                            ("O18", "【TEL】 : 000-000-0000"), ("G19", "  営業担当責任者  :"),
                            ("G20", "  安全衛生推進者  :"), ("G21", "  現 場 代 理 人    :"),
                            ("G22", "  安全衛生責任者  :")]:
            with self.subTest(cell=cell):
                self.assertEqual(s[cell].value, value)
        self.assertEqual([s["L%d" % row].value for row in (19, 20, 21, 22)], [None] * 4)
        self.assertEqual({kanrobe.fill_rgb(s[c]) for c in along("F", "U", 9)}, {"CCFFCC"})  # colour 35
        self.assertEqual({kanrobe.fill_rgb(s[c]) for c in along("F", "U", 16)}, {"CCCCFF"})  # colour 24

    def test_sheet_set_up(self):
        s = self.sheet
        self.assertEqual((s["B5"].value, s["Y1"].value), ("2.施工管理体制", "P2"))
        self.assertEqual(s["C7"].value, "現場名 【 〇〇〇〇新築電気設備工事 】 作業所")
        heights = {row: s.row_dimensions[row].height for row in range(1, 51)}
        self.assertEqual({row for row, h in heights.items() if h == 6}, {10, 14, 17, 23})
        self.assertEqual({h for row, h in heights.items() if row not in (10, 14, 17, 23)}, {16.5})
        self.assertEqual(kanrobe.column_widths(s), {1: 6, **{c: 3 for c in range(2, 8)}, 8: 4,
                                                    **{c: 3 for c in range(9, 18)}, 18: 4,
                                                    **{c: 3 for c in range(19, 23)}, 23: 2, 24: 2, 25: 2})
        self.assertEqual(kanrobe.print_layout(s), kanrobe.portrait_page(25))


class FilledSubcontractors(unittest.TestCase):
    def test_values_in_their_boxes_and_a_long_name_shrunk(self):
        long_name = "株式会社北海道札幌中央電気設備工業所"
        sets = ["%s=%s" % (field, field) for column in VALUE_FIELDS for field in column]
        s = management(*sets, "Edit186=" + long_name, "Edit182=高橋 浩")
        self.assertEqual(s["I27"].value, long_name)
        self.assertTrue(s["I27"].alignment.shrink_to_fit)
        self.assertIn("I27:L27", {str(r) for r in s.merged_cells.ranges})
        for (first, divider, last), fields in zip(TREE_COLUMNS, VALUE_FIELDS):
            cells = [divider + str(top + n) for top in LEVEL_TOPS for n in (1, 2, 3)]
            written = {c: s[c].value for c in cells if c != "I27"}
            self.assertEqual(written, {c: f for c, f in zip(cells, fields) if c != "I27"})
        self.assertEqual(s["L19"].value, "高橋 浩")
        self.assertEqual(kanrobe.drawn_edges(s, 50, 25), expected_edges())

    def test_non_integer_colour_number_fails_the_run(self):
        kanrobe.assert_fails_without_workbook(self, *ticked(BOX), "ComboBox10=5.5")


if __name__ == "__main__":
    unittest.main()
