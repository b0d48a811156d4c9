"""The work division table as a user opens it in a saved workbook: the
numbered items of both sections, their marks and the ruling."""
import tempfile
import unittest

from kanrobe import chapter_sheet, rgb

INSTALLATION_BOXES = ["CheckBox%d" % n for n in
                      [4, 5, 11, 12, 13, 14, 17, 21, 22, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41]]
INSTALLATION_WORKS = [
    "引込工事", "受変電設備工事", "発電機設備工事", "蓄電池設備工事", "幹線設備工事", "動力設備工事", "電灯設備工事",
    "自動火災報知設備工事", "ガス漏れ警報器設備工事", "非常警報設備工事", "非常照明設備工事", "誘導灯設備工事",
    "非常コンセント設備工事", "電話設備工事", "放送設備工事", "時計設備工事", "ＴＶ共聴設備工事", "ＣＡＴＶ設備工事",
    "表示設備工事", "防犯設備工事", "インターホン設備工事", "避雷針設備工事"]
COLUMNS = "DEFG"
RED = "FF0000"

# (work, column of its mark, red) of the second section, every one listed.
INTERFACE_WORKS = [
    ("梁鉄筋の開口補強", "E", True), ("天井下地の開口補強", "D", True), ("照明器具の天井ボード開口", "E", False),
    ("受変電設備の基礎工事", "D", True), ("発電機設備の基礎工事", "D", True), ("外灯設備の基礎工事", "E", False),
    ("動力設備の電源接続工事", "E", False), ("シャッター等の設置", "D", True), ("空調機器の搬入設置", "F", False),
    ("電力引込に伴う手続申請", "E", False), ("電話引込に伴う手続申請", "G", False),
    ("ＣＡＴＶ引込に伴う手続申請", "G", False)]
ALWAYS = [w for w in INTERFACE_WORKS if w[0] not in ("受変電設備の基礎工事", "発電機設備の基礎工事",
                                                      "外灯設備の基礎工事", "動力設備の電源接続工事")]


def boxes(ticked, *extra):
    return ["%s=%d" % (box, box in ticked) for box in INSTALLATION_BOXES + ["CheckBox15", "CheckBox19"]] + list(extra)


def rows(sheet):
    """Every row 8 to 45 that holds anything: (row, number, work, marked
    columns, red marks)."""
    found = []
    for row in range(8, 46):
        number, work = sheet["B%d" % row].value, sheet["C%d" % row].value
        marks = "".join(c for c in COLUMNS if sheet["%s%d" % (c, row)].value is not None)
        if number is None and work is None and not marks:
            continue
        for c in marks:
            assert sheet["%s%d" % (c, row)].value == "〇", (c, row)
        red = "".join(c for c in marks if rgb(sheet["%s%d" % (c, row)].font.color) == RED)
        found.append((row, number, work, marks, red))
    return found


def section(first_row, first_number, items):
    """Items as rows: a work of the installations is marked in E."""
    return [(first_row + i, first_number + i, *(
        (item, "E", "") if isinstance(item, str) else (item[0], item[1], item[1] if item[2] else "")))
            for i, item in enumerate(items)]


def without(*works):
    return [w for w in INTERFACE_WORKS if w[0] not in works]


CASES = [
    ("every installation", boxes(INSTALLATION_BOXES + ["CheckBox15", "CheckBox19"]),
     section(9, 1, INSTALLATION_WORKS) + section(32, 23, INTERFACE_WORKS)),
    ("none", boxes([]), section(10, 1, ALWAYS)),
    ("outdoor lighting without lighting", boxes(["CheckBox19", "CheckBox14", "CheckBox15"]),
     section(9, 1, ["動力設備工事"]) + section(11, 2, without(
         "受変電設備の基礎工事", "発電機設備の基礎工事", "外灯設備の基礎工事"))),
    ("lighting without outdoor lighting", boxes(["CheckBox17", "CheckBox15"]),
     section(9, 1, ["電灯設備工事"]) + section(11, 2, ALWAYS)),
    ("general power without power", boxes(["CheckBox15", "CheckBox17", "CheckBox19"]),
     section(9, 1, ["電灯設備工事"]) + section(11, 2, without(
         "受変電設備の基礎工事", "発電機設備の基礎工事", "動力設備の電源接続工事"))),
    ("power without general power", boxes(["CheckBox14", "CheckBox5", "CheckBox11"]),
     section(9, 1, ["受変電設備工事", "発電機設備工事", "動力設備工事"]) + section(13, 4, without(
         "外灯設備の基礎工事", "動力設備の電源接続工事"))),
]


class WorkDivision(unittest.TestCase):
    def test_numbered_items_and_marks(self):
        for case, sets, expected in CASES:
            with self.subTest(case=case), tempfile.TemporaryDirectory() as tmp:
                s = chapter_sheet(tmp, "CheckBox52", *sets)
                self.assertEqual(rows(s), expected)

    def test_header_and_ruling(self):
        with tempfile.TemporaryDirectory() as tmp:
            s = chapter_sheet(tmp, "CheckBox52", *boxes([]))
        self.assertEqual([c.value for c in s["B7:G7"][0]],
                         ["No.", "工事項目 / 工事内容", "建築工事", "電気工事", "設備工事", "施主工事"])
        self.assertEqual(s.row_dimensions[7].height, 28.5)
        self.assertEqual(s.row_dimensions[8].height, 16.5)
        # (cell, top, bottom, left, horizontal alignment)
        for cell, top, bottom, left, horizontal in [
                ("B7", "medium", None, "thin", "center"), ("B8", "medium", None, "thin", "center"),
                ("C9", "hair", None, "thin", "justify"), ("G9", "hair", None, "thin", "center"),
                ("C44", "hair", None, "thin", "justify"), ("G45", "hair", "medium", "thin", "center"),
                ("C46", None, None, None, "justify"), ("G46", None, None, None, None)]:
            with self.subTest(cell=cell):
                border = s[cell].border
                self.assertEqual((border.top.style, border.bottom.style, border.left.style), (top, bottom, left))
                self.assertEqual(s[cell].alignment.horizontal, horizontal)
        # The column lines start at column B, so on the left they are drawn
        # over the frame's edge after it: the later line is the one kept.
        for row in (7, 45):
            self.assertIsNone(s["A%d" % row].border.right.style)
            self.assertEqual(s["B%d" % row].border.left.style, "thin")
            self.assertEqual(s["H%d" % row].border.left.style, "medium")
        self.assertIsNone(s["A46"].border.right.style)


if __name__ == "__main__":
    unittest.main()
