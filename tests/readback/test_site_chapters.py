"""The site chapters as a user opens them in a saved workbook: the temporary
works plan, the general equipment delivery plan and the heavy equipment
delivery forms."""
import datetime
import tempfile
import unittest

import kanrobe
from kanrobe import assert_fails_without_workbook, chapter_sheet, rgb, ticked

TEMPORARY_WORKS, DELIVERY, HEAVY_DELIVERY = "CheckBox48", "CheckBox49", "CheckBox50"
RED, WHITE = "FF0000", "FFFFFF"


def written(sheet, first_row, last_row, last_column=11):
    """The rows from first_row to last_row with a value in columns A to last_column."""
    return sorted({c.row for row in sheet.iter_rows(min_row=first_row, max_row=last_row, max_col=last_column)
                   for c in row if c.value is not None})


def banded(sheet, row, last_column):
    return all(sheet.cell(row, column).fill.fill_type == "solid" for column in range(1, last_column + 1))


def edges(sheet, address):
    """The sides of a cell that carry a line, as a string of T, B, L, R."""
    border = sheet[address].border
    return "".join(side for side, line in [("T", border.top), ("B", border.bottom), ("L", border.left),
                                             ("R", border.right)] if line.style)


class SheetCase(unittest.TestCase):
    def sheet(self, box, *sets):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        return chapter_sheet(tmp.name, box, *sets)


class TemporaryWorksPlan(SheetCase):
    def test_site_lines_write_the_fields_as_they_stand(self):
        cases = [
            ({}, {"D5": "現場名 【 〇〇〇〇新築電気設備工事 】 作業所", "D6": "住　所 【 〇〇県〇〇市〇〇町〇丁目〇番地 】",
                  "D7": "電　話 【 0000-000-0001 】"}),
            ({"Edit59": ""}, {"D6": "住　所 【  】"}),
            ({"Edit55": "", "Edit179": "　"}, {"D5": "現場名 【  】 作業所", "D7": "電　話 【 　 】"}),
        ]
        for inputs, cells in cases:
            with self.subTest(inputs):
                sheet = self.sheet(TEMPORARY_WORKS, *("%s=%s" % kv for kv in inputs.items()))
                for address, value in cells.items():
                    self.assertEqual(sheet[address].value, value, address)

    def test_two_pages_frames_and_red_notes(self):
        sheet = self.sheet(TEMPORARY_WORKS)
        self.assertEqual(sheet.title, "1.仮設計画")
        self.assertEqual((sheet["B5"].value, sheet["B5"].font.b), ("1.仮設計画", True))
        self.assertEqual([b.id for b in sheet.row_breaks.brk], [48])
        self.assertEqual([b.id for b in sheet.col_breaks.brk], [11])
        # The second page: the band on its first row, the rules from row 54.
        self.assertTrue(banded(sheet, 1, 11) and banded(sheet, 49, 11))
        self.assertFalse(banded(sheet, 48, 11) or banded(sheet, 50, 11))
        self.assertEqual((sheet["K1"].value, rgb(sheet["K1"].font.color)), ("P1", WHITE))
        self.assertEqual(written(sheet, 48, 100), [54, 55, 56, 57, 58, 59, 60, 63, 64, 65, 66, 69, 70, 71,
                                                   74, 75] + list(range(77, 85)))
        for address, text in [("B54", "【作業場、材料置場】"), ("B71", "　・既設設備がある場合は、御迷惑をかけないように別回路を用意する。。"),
                              ("B84", "　　※この場合、基本的には電子マニフェストで処理を行う。")]:
            self.assertEqual(sheet[address].value, text)
        # Each frame: top, both sides and bottom, drawn with the cells around it.
        for top, bottom, note in [(9, 25, "D17"), (28, 44, "D35")]:
            with self.subTest(top=top):
                self.assertEqual(rgb(sheet[note].font.color), RED)
                self.assertLess(top, int(note[1:]))
                self.assertLess(int(note[1:]), bottom)
                for column in "BFJ":
                    self.assertIn("T", edges(sheet, "%s%d" % (column, top)))
                    self.assertIn("B", edges(sheet, "%s%d" % (column, bottom)))
                for row in (top, (top + bottom) // 2, bottom):
                    self.assertEqual(edges(sheet, "A%d" % row), "R")
                    self.assertEqual(edges(sheet, "K%d" % row), "L")
                self.assertEqual(edges(sheet, "E%d" % (top + 3)), "")
                self.assertEqual(edges(sheet, "A%d" % (bottom + 1)), "")


class DeliveryPlanGeneral(SheetCase):
    def test_year_heads_hold_the_dates_or_the_text_as_typed(self):
        date = datetime.datetime
        cases = [
            ("2020/5/1", "2020/12/30", date(2020, 5, 1), date(2020, 12, 30)),
            ("2020/5/1", "2021/3/31", date(2020, 5, 1), date(2021, 3, 31)),
            ("2020年10月1日", "2021/3", date(2020, 10, 1), date(2021, 3, 1)),
            ("未定", "令和3年度", "未定", "令和3年度"),
            # era dates as the Japanese spreadsheet reads them; one outside its era stays text
            ("令和6年8月1日", "令和7年3月31日", date(2024, 8, 1), date(2025, 3, 31)),
            ("平成31年4月30日", "令和元年5月1日", date(2019, 4, 30), date(2019, 5, 1)),
            ("Ｒ６．８．１", "H32.1.1", date(2024, 8, 1), "H32.1.1"),
            ("２０２４／８／１", "令和3年3月", date(2024, 8, 1), date(2021, 3, 1)),
            ("2020", "", "2020", None),  # a bare number stays what was typed, not the year of day 2020
        ]
        for start, completion, start_head, completion_head in cases:
            with self.subTest(start=start, completion=completion):
                sheet = self.sheet(DELIVERY, "Edit84=" + start, "Edit85=" + completion)
                for address, head in [("E102", start_head), ("Q102", completion_head)]:
                    self.assertEqual(sheet[address].value, head, address)
                    self.assertEqual(sheet[address].number_format, "yyyy", address)
                    if isinstance(head, str):
                        self.assertEqual(sheet[address].data_type, "s", address)

    def test_rules_then_the_chart_on_the_third_page(self):
        sheet = self.sheet(DELIVERY)
        self.assertEqual((sheet["C4"].value, sheet["C4"].font.b), ("1.機器搬入計画(一般事項)", True))
        self.assertEqual([b.id for b in sheet.row_breaks.brk], [48, 96])
        self.assertEqual([b.id for b in sheet.col_breaks.brk], [22])
        self.assertEqual(written(sheet, 2, 48)[:3], [4, 6, 7])
        self.assertEqual(written(sheet, 2, 48)[-1], 45)
        self.assertEqual(written(sheet, 49, 99)[0], 52)  # the tenth rule opens the second page
        self.assertEqual(sheet["D52"].value, " 10)使用機材の安全確保")
        self.assertEqual(written(sheet, 49, 99)[-1], 90)

        self.assertEqual((sheet["D100"].value, sheet["S100"].value), ("【主要機材搬入計画】", "  単位 : 日"))
        self.assertEqual({str(r) for r in sheet.merged_cells.ranges},
                         {"D101:D103", "E101:U101", "E102:P102", "Q102:U102"})
        self.assertEqual((sheet["D101"].value, sheet["E101"].value), ("機 材 名", "搬入予定日"))
        self.assertEqual([sheet.cell(103, column).value for column in range(5, 22)],
                         list(range(1, 13)) + list(range(1, 6)))
        for address, sample in [("D105", "キュービクル"), ("D107", "分電盤 (L-1)"), ("D109", "端子盤 (T-1)"),
                                ("D111", "照明器具")]:
            self.assertEqual((sheet[address].value, rgb(sheet[address].font.color)), (sample, RED))
        self.assertEqual(sheet["D137"].value, "・搬入時期に注意し、必要量に応じて搬入する。")
        self.assertEqual(written(sheet, 138, 200), [138, 139])
        # Frame sides, the name column's line, the grid and the row lines.
        for address, sides in [("C101", "R"), ("C136", "R"), ("V101", "L"), ("V136", "L"), ("D136", "TB"),
                               ("U136", "TBL"), ("D101", "TR"), ("E104", "TL"), ("F120", "TL"), ("C137", "")]:
            self.assertEqual(edges(sheet, address), sides, address)
        self.assertEqual(sheet["F120"].border.left.style, "hair")


class DeliveryPlanHeavy(SheetCase):
    def test_two_forms_a_page_apart(self):
        # Chapters 1 to 9 ticked: this one is the ninth.
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        book = kanrobe.exported_book(tmp.name, *ticked(*["CheckBox%d" % n for n in range(42, 51)]))
        sheet = book["9.機器搬入計画(重量物)"]
        self.assertEqual([b.id for b in sheet.row_breaks.brk], [48, 96])
        self.assertEqual(written(sheet, 2, 200), list(range(5, 10)) + [20] + list(range(41, 46)) +
                         list(range(53, 58)) + [68] + list(range(89, 94)))
        self.assertTrue(banded(sheet, 49, 11))
        for top, number, equipment, place in [(5, 1, "キュービクル", "屋上キュービクル置場"),
                                              (53, 2, "電灯分電盤 【 1L-1 】", "【 1階 】 PS内")]:
            with self.subTest(form=number):
                row = lambda offset: top + offset  # noqa: E731
                cell = lambda column, offset: sheet["%s%d" % (column, row(offset))]  # noqa: E731
                self.assertEqual(cell("B", 0).value, "9.機器搬入計画(重量物)(%d)" % number)
                self.assertTrue(cell("B", 0).font.b)
                self.assertEqual(cell("B", 1).value, "現場名 【 〇〇〇〇新築電気設備工事 】 作業所")
                self.assertEqual([cell(c, 2).value for c in "BCE"], [" No. ", " 機 器 名 ", equipment])
                self.assertEqual([cell(c, 3).value for c in "CE"], [" 搬入場所 ", place])
                self.assertEqual([cell(c, 4).value for c in "CE"], [" 搬入住所 ", "〇〇県〇〇市〇〇町〇丁目〇番地"])
                self.assertEqual([rgb(cell("E", offset).font.color) for offset in (2, 3, 4)], [RED, RED, ""])
                self.assertEqual((cell("D", 15).value, rgb(cell("D", 15).font.color)),
                                 ("※搬入計画図を貼り付けて作成願います。", RED))
                self.assertEqual(cell("B", 36).value, " 注意事項等")
                self.assertEqual(cell("C", 40).value, "4)仮置きをする場合は養生を適切に行うこと。")
                merged = {str(r) for r in sheet.merged_cells.ranges}
                for offset in (2, 3, 4):
                    self.assertIn("C%d:D%d" % (row(offset), row(offset)), merged)
                    self.assertIn("E%d:J%d" % (row(offset), row(offset)), merged)
                self.assertIn("B%d:B%d" % (row(3), row(4)), merged)
                for column, offset, sides in [("A", 2, "R"), ("A", 41, "R"), ("K", 2, "L"), ("K", 41, "L"),
                                              ("B", 2, "T"), ("C", 3, "TL"), ("E", 4, "TBL"), ("J", 4, "TB"),
                                              ("B", 4, "B"), ("F", 35, "B"), ("F", 41, "B"), ("F", 20, ""),
                                              ("A", 42, ""), ("A", 1, "")]:
                    self.assertEqual(edges(sheet, "%s%d" % (column, row(offset))), sides, (column, offset))

    def test_empty_address_leaves_the_value_cells_empty_and_the_frames_whole(self):
        sheet = self.sheet(HEAVY_DELIVERY, "Edit59=")
        for top in (5, 53):
            self.assertIsNone(sheet["E%d" % (top + 4)].value)
            self.assertEqual(edges(sheet, "E%d" % (top + 4)), "TBL")
            self.assertEqual(edges(sheet, "A%d" % (top + 41)), "R")


class FailedRun(unittest.TestCase):
    def test_a_colour_number_that_is_not_an_integer_writes_nothing(self):
        for box in (TEMPORARY_WORKS, DELIVERY, HEAVY_DELIVERY):
            for colour in ("1.5", "abc"):
                with self.subTest(box=box, colour=colour):
                    assert_fails_without_workbook(self, *ticked(box), "ComboBox10=" + colour)


if __name__ == "__main__":
    unittest.main()
