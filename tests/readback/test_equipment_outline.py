"""The equipment outline sheet as a user opens it in a saved workbook."""
import os
import subprocess
import tempfile
import unittest

import openpyxl

KANROBE = os.path.join(os.environ.get("KANROBE_BIN", ""), "kanrobe")
TITLE = "1.設備概要"
CHAPTER_BOXES = ["CheckBox%d" % n for n in range(42, 59)]
INSTALLATION_BOXES = ["CheckBox%d" % n for n in
                      [4, 5, 11, 12, 13, 14, 17, 21, 22, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41]]

# Every installation and sub-item ticked and every optional line present.
FULL_JOB = [b + "=1" for b in INSTALLATION_BOXES + ["CheckBox15", "CheckBox16", "CheckBox18", "CheckBox19",
                                                     "CheckBox20", "CheckBox23", "CheckBox6"]] + [
    "RadioButton24=1", "ComboBox17=3φ3W  6,600V", "ComboBox18=60Hz", "ComboBox20=1回線",
    "ComboBox57=副受信機  10回線", "ComboBox58=都市ガス型検知器", "ComboBox59=ベル",
    "ComboBox60=LED", "ComboBox61=LED", "ComboBox62=LED", "ComboBox63=単独設置",
    "ComboBox65=地中", "ComboBox66=PBX", "ComboBox67=AMP", "ComboBox69=天井", "ComboBox71=壁",
    "ComboBox73=ホーン", "ComboBox75=電波", "ComboBox78=UHF", "ComboBox81=光", "ComboBox82=ナース",
    "ComboBox84=カード", "ComboBox85=センサー", "ComboBox86=ベル", "ComboBox87=住宅",
    "ComboBox89=JIS", "ComboBox91=JIS2", "ComboBox95=接地極"]


def export(workdir, *sets):
    """Runs the headless export with only the outline chapter ticked; returns
    the outline sheet of the saved workbook."""
    out = os.path.join(workdir, "out.xlsx")
    args = [KANROBE, "--export", out, "--settings-dir", workdir, "--today", "2020/5/1"]
    for s in [b + "=0" for b in CHAPTER_BOXES] + ["CheckBox44=1", "ComboBox10=55"] + list(sets):
        args += ["--set", s]
    done = subprocess.run(args, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise AssertionError(done.stderr)
    return openpyxl.load_workbook(out)[TITLE]


def written(sheet, first_row=6):
    """Every written cell of the body, columns C to I, as {address: value}."""
    return {c.coordinate: c.value for row in sheet.iter_rows(min_row=first_row, min_col=3, max_col=9)
            for c in row if c.value is not None}


class FullJob(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.sheet = export(cls.tmp.name, *FULL_JOB)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_lightning_protection_closes_the_third_page(self):
        s = self.sheet
        self.assertEqual(s["C119"].value, "【避雷針設備】")
        self.assertEqual((s["F120"].value, s["E121"].value), ("JIS2", "突　　針 :  "))
        self.assertEqual((s["E123"].value, s["F123"].value), ("接　　地 :  ", "接地極"))
        self.assertEqual([a for a in written(s) if int(a[1:]) > 123], [])

    def test_first_lines_and_fonts(self):
        s = self.sheet
        for cell, value, font in [("C8", "【引込工事】", "ＭＳ Ｐ明朝"),
                                  ("E8", "高圧受電 : 3φ3W  6,600V", "ＭＳ Ｐ明朝"),
                                  ("I8", "60Hz   1回線", "ＭＳ Ｐ明朝"),
                                  ("C41", "        1) 一般動力", "ＭＳ Ｐ明朝"),
                                  ("E41", "空調動力 :", "ＭＳ 明朝"),
                                  ("E62", "副受信機　 : 副受信機  10回線", "ＭＳ Ｐ明朝"),
                                  ("E89", "スピーカー", "ＭＳ 明朝")]:
            with self.subTest(cell=cell):
                self.assertEqual(s[cell].value, value)
                self.assertEqual(s[cell].font.name, font)

    def test_sheet_set_up(self):
        s = self.sheet
        self.assertEqual(s["B5"].value, TITLE)
        self.assertTrue(s["B5"].font.b)
        self.assertEqual(s["J1"].value, "                    P1")
        # Neighbouring columns of one width are saved as one span.
        saved = {n: d.width for d in s.column_dimensions.values() for n in range(d.min, d.max + 1)}
        for column, width in enumerate([6, 8, 7, 9, 10, 6, 8, 8, 8, 16], start=1):
            with self.subTest(column=column):
                self.assertAlmostEqual(saved[column], width, delta=0.8)
        self.assertEqual(s.row_dimensions[529].height, 16.5)
        self.assertEqual([b.id for b in s.row_breaks.brk], list(range(48, 529, 48)))
        self.assertEqual([b.id for b in s.col_breaks.brk], [10])
        self.assertEqual((s.page_setup.paperSize, s.page_setup.orientation), (9, "portrait"))
        self.assertTrue(s.print_options.horizontalCentered)
        self.assertEqual((s.page_margins.top, s.page_margins.left), (0, 0))


class TradeBlocks(unittest.TestCase):
    def test_ticked_blocks_named_with_merged_top_aligned_lines(self):
        with tempfile.TemporaryDirectory() as tmp:
            s = export(tmp, "RadioButton2=1",
                       "CheckBox1=1", "Edit4=空調設備", "Memo2=系統1\n系統2\n系統3",
                       "CheckBox2=0", "Edit5=給排水", "Memo3=x",
                       "CheckBox3=1", "Edit6=昇降機", "Memo4=乗用\n人荷用",
                       "CheckBox60=1", "Edit7=空欄", "Memo5=",
                       "CheckBox80=1", "Edit28=二十四", "Memo25=最後")
        self.assertEqual(written(s), {"C8": "【空調設備】", "E8": "系統1\n系統2\n系統3",
                                      "C12": "【昇降機】", "E12": "乗用\n人荷用",
                                      "C15": "【空欄】", "C17": "【二十四】", "E17": "最後"})
        self.assertEqual(sorted(str(r) for r in s.merged_cells.ranges),
                         sorted(["E8:I10", "E12:I13", "E15:I15", "E17:I17"]))
        self.assertEqual(s["E8"].alignment.vertical, "top")


if __name__ == "__main__":
    unittest.main()
