"""The sample job exported with all seventeen chapters, read back end to end
as a user pages through it."""
import os
import re
import subprocess
import tempfile
import unittest

import openpyxl

from kanrobe import CHAPTER_BOXES, KANROBE, SOURCE
from test_export import TITLES


class SampleExport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        out = os.path.join(cls.tmp.name, "施工計画書.xlsx")
        examples = os.path.join(SOURCE, "examples")
        args = [KANROBE, "--settings-dir", examples, "--today", "2024/7/15", "--export", out]
        for box in CHAPTER_BOXES:
            args += ["--set", box + "=1"]
        done = subprocess.run(args + [os.path.join(examples, "sample.kpl")], capture_output=True, text=True,
                              timeout=120)
        assert done.returncode == 0, done.stderr
        cls.book = openpyxl.load_workbook(out)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_chapter_has_its_divider_sheet_band_and_page_label(self):
        names = self.book.sheetnames
        for k, title in enumerate(TITLES, 1):
            with self.subTest(title):
                heading = "%d.%s" % (k, title)
                self.assertEqual(names[2 * k: 2 * k + 2], [str(k), heading])
                self.assertEqual(self.book[str(k)]["C15"].value, heading)
                sheet = self.book[heading]
                self.assertEqual(sheet["A1"].fill.fill_type, "solid")
                labels = [c for c in sheet[1] if isinstance(c.value, str) and re.fullmatch(r" *P%d" % k, c.value)]
                self.assertEqual(len(labels), 1, [c.value for c in sheet[1]])
                self.assertEqual(labels[0].font.color.rgb[-6:], "FFFFFF")

    def test_closing_chapters_carry_the_job(self):
        safety, emergency = self.book["14.安全管理"], self.book["15.緊急連絡体制"]
        inspection, handover = self.book["16.検査計画"], self.book["17.引渡計画"]
        # The sample's own company and the prime contractor in the boxes.
        for left, right in [(safety["C17"], emergency["O13"]), (safety["C25"], emergency["E13"])]:
            self.assertTrue(left.value)
            self.assertEqual(left.value, right.value)
        self.assertTrue(emergency["B6"].value.startswith("現場名 【 "))
        self.assertTrue(emergency["O30"].value.endswith(" 〇〇営業所"))
        self.assertEqual(inspection["C34"].value, "　■消防検査")
        self.assertTrue(handover["C42"].value.endswith("】"))

    def test_no_site_agent_or_telephone_is_blank(self):
        """The sample carries what a visit of the 基本情報 screen fills in."""
        safety, emergency = self.book["14.安全管理"], self.book["15.緊急連絡体制"]
        filled = [(safety["C18"], "鈴木　誠"), (safety["C22"], "鈴木　誠"),
                  (emergency["E14"], "現場代理人 佐藤　一郎"), (emergency["E15"], "℡ 011-555-0123"),
                  (emergency["O14"], "現場代理人 鈴木　誠"), (emergency["O15"], "℡ 011-555-0403")]
        for cell, value in filled:
            with self.subTest(cell.coordinate):
                self.assertEqual(cell.value, value)


if __name__ == "__main__":
    unittest.main()
