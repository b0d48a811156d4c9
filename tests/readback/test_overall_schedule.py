"""The overall schedule sheet as a user opens it in a saved workbook."""
import datetime
import tempfile
import unittest

import openpyxl
from openpyxl.utils.datetime import from_excel

import kanrobe
from kanrobe import assert_fails_without_workbook, rgb
TITLE = ".全体工程表"
WEEKDAY_FORMULA = '=CHOOSE(WEEKDAY(C4,1),"日","月","火","水","木","金","土")'

# The palette colours the chart uses, as RGB.
BLUE, RED, IVORY = "0000FF", "FF0000", "FFFFCC"


def export(workdir, *sets):
    """Runs the headless export with a 2020/5/1 document date; returns the
    finished process and the path of the workbook it was asked to write."""
    return kanrobe.export(workdir, "CheckBox47=1", *sets)


def schedule_sheets(workdir, *sets):
    """The schedule sheet of a finished export, with its formulas and with
    the values cached for them."""
    done, out = export(workdir, *sets)
    if done.returncode != 0:
        raise AssertionError(done.stderr)
    def schedule(data_only):
        book = openpyxl.load_workbook(out, data_only=data_only)
        names = [n for n in book.sheetnames if n.endswith(TITLE)]
        assert len(names) == 1, book.sheetnames
        return book[names[0]]
    return schedule(False), schedule(True)


class SavedSchedule(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.sheet, cls.cached = schedule_sheets(cls.tmp.name, "ComboBox96=2", "CheckBox59=1", "ComboBox10=55")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_dates_are_date_values_shown_as_day(self):
        # The chart starts the day before the start date 2020/5/1; tier 2
        # goes on with the 67th day.
        for cell, date in [("C4", datetime.date(2020, 4, 30)), ("D4", datetime.date(2020, 5, 1)),
                           ("BP4", datetime.date(2020, 7, 4)), ("C29", datetime.date(2020, 7, 5))]:
            with self.subTest(cell=cell):
                # A date value: a day number on the 1900 date scale; openpyxl
                # does not take the bare format "d" for a date format.
                self.assertEqual(self.sheet[cell].data_type, "n")
                self.assertEqual(from_excel(self.sheet[cell].value).date(), date)
                self.assertEqual(self.sheet[cell].number_format, "d")

    def test_weekday_formula_and_cached_name(self):
        for cell, date_cell, name in [("C5", "C4", "木"), ("D5", "D4", "金"),
                                      ("E5", "E4", "土"), ("F5", "F4", "日"),
                                      ("C30", "C29", "日")]:
            with self.subTest(cell=cell):
                self.assertEqual(self.sheet[cell].value, WEEKDAY_FORMULA.replace("C4", date_cell))
                self.assertEqual(self.cached[cell].value, name)

    def test_month_labels_and_first_day_hairline(self):
        for cell, label, hairline in [("C3", "4月", False), ("D3", "5月", True),
                                      ("AI3", "6月", True), ("C28", "7月", False)]:
            with self.subTest(cell=cell):
                self.assertEqual(self.sheet[cell].value, label)
                self.assertEqual(self.sheet[cell].border.left.style == "hair", hairline)

    def test_weekend_colours_and_sunday_shading(self):
        saturday, sunday, friday = self.sheet["E5"], self.sheet["F5"], self.sheet["D5"]
        self.assertEqual(rgb(saturday.font.color), BLUE)
        self.assertEqual(rgb(sunday.font.color), RED)
        self.assertNotIn(rgb(friday.font.color), (BLUE, RED))
        # The Sunday column is shaded from the weekday row to its tier's last row.
        for row in (5, 6, 27):
            self.assertEqual(rgb(self.sheet.cell(row, 6).fill.fgColor), IVORY, row)
        for cell in ("F4", "F28"):  # above the weekday row; the next tier
            self.assertNotEqual(rgb(self.sheet[cell].fill.fgColor), IVORY, cell)
        self.assertNotEqual(rgb(self.sheet["E5"].fill.fgColor), IVORY)

    def test_title_and_page_label(self):
        number = self.sheet.title[: -len(TITLE)]
        self.assertEqual(self.sheet["B1"].value, "     " + number + TITLE)
        self.assertTrue(self.sheet["B1"].font.b)
        self.assertEqual(self.sheet["BO1"].value, "  P" + number)


NOTES = {
    "D7": " ※日付は【日付属性の日表示】にしています。　※セルの右下にマウスを持っていき引き伸ばす事で連続コピーが可能です。",
    "D8": " ※曜日は【 日付を基に表示 】させています。",
    "D9": " ※工期が長すぎる場合は、曜日の行を消して１５日間隔で使う方法をお勧めします。",
}
LAST_NOTE = " ※別紙で工程表を作成して添付してもＯＫです。"


class ScheduleVariants(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def test_mid_month_start_without_shading(self):
        sheet, cached = schedule_sheets(self.tmp.name, "Edit214=2020/5/20", "ComboBox96=2", "CheckBox59=0")
        # The chart starts on 5/19; tier 2 goes on with 7/24.
        for cell, label, hairline in [("C3", "5月", False), ("P3", "6月", True), ("AT3", "7月", True),
                                      ("C28", "7月", False), ("K28", "8月", True)]:
            with self.subTest(cell=cell):
                self.assertEqual(sheet[cell].value, label)
                self.assertEqual(sheet[cell].border.left.style == "hair", hairline)
        self.assertEqual(from_excel(sheet["C29"].value).date(), datetime.date(2020, 7, 24))
        # Weekend names keep their colours; no column is shaded.
        for row in (5, 30):
            for col in range(3, 69):
                name, cell = cached.cell(row, col).value, sheet.cell(row, col)
                colour = {"土": BLUE, "日": RED}.get(name)
                if colour:
                    self.assertEqual(rgb(cell.font.color), colour, cell.coordinate)
                self.assertNotEqual(rgb(cell.fill.fgColor), IVORY, cell.coordinate)

    def test_fourth_note_moves_below_the_tier_boundary_from_six_tiers(self):
        for tiers, note, free in [("5", "D10", "D15"), ("6", "D15", "D10"), ("7", "D15", "D10")]:
            with self.subTest(tiers=tiers):
                sheet, _ = schedule_sheets(self.tmp.name, "Edit214=2020/5/1", "ComboBox96=" + tiers)
                for cell, text in NOTES.items():
                    self.assertEqual(sheet[cell].value, text)
                self.assertEqual(sheet[note].value, LAST_NOTE)
                self.assertNotEqual(sheet[free].value, LAST_NOTE)

    def test_no_tier_keeps_heading_frame_and_notes(self):
        sheet, _ = schedule_sheets(self.tmp.name, "Edit214=2020/5/1", "ComboBox96=0", "CheckBox59=1")
        for cell in ("C3", "C4", "C5", "BP5"):
            self.assertIsNone(sheet[cell].value, cell)
        self.assertIsNone(sheet["D7"].border.left.style)  # no grid
        self.assertNotEqual(rgb(sheet["F5"].fill.fgColor), IVORY)
        self.assertEqual(sheet["B3"].value, "工事項目")
        self.assertIsNotNone(sheet["B3"].border.top.style)
        self.assertIsNotNone(sheet["BQ52"].border.left.style)
        for cell, text in dict(NOTES, D10=LAST_NOTE).items():
            self.assertEqual(sheet[cell].value, text)


class FailedSchedule(unittest.TestCase):
    def test_bad_inputs_fail_the_run_without_a_workbook(self):
        for sets in [("ComboBox96=abc",), ("Edit214=2020/13/1",), ("Edit90=",)]:
            with self.subTest(sets=sets):
                assert_fails_without_workbook(self, "CheckBox47=1", *sets)


if __name__ == "__main__":
    unittest.main()
