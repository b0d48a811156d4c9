"""The main materials makers sheet as a user opens it in a saved workbook:
which materials are listed, and the ruling that follows them."""
import tempfile
import unittest

from kanrobe import chapter_sheet

BOXES = ["CheckBox%d" % n for n in [4, 5, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 29] + list(range(30, 42))]
DEFAULTS = [" 気中開閉器", " 受変電設備", " 発電機設備", " 蓄電池設備", " 照明器具", " 配線器具", " 自火報設備", " 放送設備",
            " 時計設備", " TV共調設備", " ｲﾝﾀｰﾎﾝ設備", " 避雷針設備", " 電線・ケーブル", " 電 線 管"]
EIGHTEEN = [" 気中開閉器", " 受変電設備", " 発電機設備", " 蓄電池設備", " 照明器具", " 配線器具", " 自火報設備",
            " ガス漏れ警報器設備", " 非常警報器", " 放送設備", " 時計設備", " TV共調設備", " 表示設備緊急呼出表示器",
            " 防犯設備電気錠", " ｲﾝﾀｰﾎﾝ設備", " 避雷針設備", " 電線・ケーブル", " 電 線 管"]
KINDS = ["ComboBox58=都市ガス用", "ComboBox59=ベル", "ComboBox82=緊急呼出表示器", "ComboBox84=電気錠"]


def only(*ticked):
    return ["%s=%d" % (box, box in ticked) for box in BOXES]


def materials(sheet):
    return [sheet.cell(row, 2).value for row in range(10, 101) if sheet.cell(row, 2).value is not None]


# (case, settings, materials in rows 10 on)
CASES = [
    ("defaults", [], DEFAULTS),
    ("every box and kind", only(*BOXES) + KINDS, EIGHTEEN),
    ("display kind follows directly", only("CheckBox38") + ["ComboBox82=緊急呼出表示器"],
     [" 表示設備緊急呼出表示器", " 電線・ケーブル", " 電 線 管"]),
    ("kinds compared with none exactly", only("CheckBox22", "CheckBox29", "CheckBox38", "CheckBox39") + [
        "ComboBox58=無し", "ComboBox59=", "ComboBox82=", "ComboBox84=無し "],
     [" 非常警報器", " 表示設備", " 防犯設備無し ", " 電線・ケーブル", " 電 線 管"]),
    ("none adds nothing to the display", only("CheckBox38") + ["ComboBox82=無し"],
     [" 表示設備", " 電線・ケーブル", " 電 線 管"]),
    ("lightning rod counts for conduit only", only("CheckBox41"), [" 避雷針設備", " 電 線 管"]),
    ("telephone and cable TV count for wiring", only("CheckBox33", "CheckBox37"), [" 電線・ケーブル", " 電 線 管"]),
    ("lighting without sub-boxes", only("CheckBox17"), [" 電線・ケーブル", " 電 線 管"]),
    ("outdoor lighting and outlets", only("CheckBox17", "CheckBox19", "CheckBox20"),
     [" 照明器具", " 配線器具", " 電線・ケーブル", " 電 線 管"]),
    ("sub-boxes without lighting", only("CheckBox18", "CheckBox19", "CheckBox20"), []),
    ("emergency lighting, exit signs, outlets", only("CheckBox30", "CheckBox31", "CheckBox32"),
     [" 照明器具", " 配線器具", " 電線・ケーブル", " 電 線 管"]),
]


def ruling(sheet, row):
    """The lines of row: (left frame, column lines C to F, right frame, bottom line of B)."""
    return (sheet["A%d" % row].border.right.style,
            tuple(sheet.cell(row, column).border.left.style for column in range(3, 7)),
            sheet["G%d" % row].border.left.style, sheet["B%d" % row].border.bottom.style)


FRAMED = ("medium", ("thin",) * 4, "medium", None)
CLOSED = FRAMED[:3] + ("medium",)
OUTSIDE = (None, (None,) * 4, None, None)


class Materials(unittest.TestCase):
    def test_listed_materials(self):
        for case, sets, expected in CASES:
            with self.subTest(case=case), tempfile.TemporaryDirectory() as tmp:
                s = chapter_sheet(tmp, "CheckBox53", *sets)
                self.assertEqual(materials(s), expected)

    def test_ruling_follows_the_materials_below_row_25(self):
        # (settings, materials listed, the last ruled row)
        for sets, listed, last in [([], 14, 25), (only(*BOXES) + KINDS[:1], 17, 26), (only(*BOXES) + KINDS, 18, 27)]:
            with self.subTest(last=last), tempfile.TemporaryDirectory() as tmp:
                s = chapter_sheet(tmp, "CheckBox53", *sets)
                self.assertEqual(len(materials(s)), listed)
                for row in range(8, last):
                    self.assertEqual(ruling(s, row), FRAMED, row)
                self.assertEqual(ruling(s, last), CLOSED)
                self.assertEqual(ruling(s, last + 1), OUTSIDE)
                self.assertEqual(s["F%d" % last].border.top.style, "thin")

    def test_header(self):
        with tempfile.TemporaryDirectory() as tmp:
            s = chapter_sheet(tmp, "CheckBox53")
        self.assertEqual([s[c].value for c in ("B7", "C7", "D7", "D8", "E8", "F8")],
                         ["品名", "メーカー", "代理店", "会社名", "担当者", "連絡先"])
        self.assertEqual(sorted(str(r) for r in s.merged_cells.ranges), ["B6:G6", "B7:B8", "C7:C8", "D7:F7"])
        # Heavy over the header and under it, thin under 代理店 and between items.
        self.assertEqual([s[c].border.top.style for c in ("B7", "F7", "D8", "F8", "B9", "F9", "B10", "F25")],
                         ["medium", "medium", "thin", "thin", "medium", "medium", "thin", "thin"])
        for cell, horizontal in [("B7", "center"), ("D8", "center"), ("F9", "center"), ("B10", "justify"),
                                 ("F25", "justify"), ("F100", "justify")]:
            self.assertEqual(s[cell].alignment.horizontal, horizontal, cell)
        self.assertEqual([s.row_dimensions[r].height for r in (7, 8, 9, 10, 100)], [16.5, 30, 30, 38, 38])


if __name__ == "__main__":
    unittest.main()
