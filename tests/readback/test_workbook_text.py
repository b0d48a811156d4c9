"""Texts reach the workbook whole: characters XML cannot carry (NUL and the
other control characters, U+FFFE, U+FFFF) are stored in the spreadsheet's
escape form _xHHHH_, and a text that already looks like that form has its
underscore escaped, so every part of the file is well-formed XML and every
text reads back as typed. Read with an XML parser, decoding the escape form
as the file format defines it, and with openpyxl."""
import os
import re
import tempfile
import unittest
import zipfile
import xml.etree.ElementTree as ElementTree

import openpyxl

from kanrobe import KANROBE, run

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"


def unescape(stored):
    """The file format's reading of _xHHHH_, left to right."""
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), stored)


class WorkbookText(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def export(self, *args):
        out = os.path.join(self.dir, "out.xlsx")
        run("kanrobe", "--settings-dir", self.dir, "--today", "2024/7/1", *args, "--export", out)
        return out

    def check(self, out, cells):
        """cells: {cell of the cover: text expected}."""
        with zipfile.ZipFile(out) as z:
            for name in z.namelist():
                if name.endswith(".xml") or name.endswith(".rels"):
                    ElementTree.fromstring(z.read(name))  # raises on ill-formed XML
            strings = [unescape("".join(t.text or "" for t in si.iter(MAIN + "t")))
                       for si in ElementTree.fromstring(z.read("xl/sharedStrings.xml"))]
            sheet = ElementTree.fromstring(z.read("xl/worksheets/sheet1.xml"))
        by_cell = {c.get("r"): strings[int(c.find(MAIN + "v").text)]
                   for c in sheet.iter(MAIN + "c") if c.get("t") == "s"}
        cover = openpyxl.load_workbook(out)["表紙"]
        for cell, text in cells.items():
            self.assertEqual(by_cell[cell], text, cell)
            if "_x" not in text:  # openpyxl 3.0 leaves the escape form as stored
                self.assertEqual(unescape(cover[cell].value), text, cell)

    def test_characters_xml_cannot_carry(self):
        job = "a\ufffeb\uffffc\x01d\x1fe\x7ff"
        out = self.export("--set", "Edit55=" + job, "--set", "Edit1=_x0041_ and _X00ff_ and _x005F_")
        self.check(out, {"C17": job, "C43": "_x0041_ and _X00ff_ and _x005F_"})

    def test_nul_from_a_utf16_project_file(self):
        project = os.path.join(self.dir, "job.kpl")
        run("kanrobe", "--settings-dir", self.dir, "--set", "Edit55=MARK", "--save-as", project)
        with open(project, "rb") as f:
            text = f.read().decode("cp932").replace("MARK", "前\x00後\uffff")
        with open(project, "wb") as f:
            f.write("\ufeff".encode("utf-16-le") + text.encode("utf-16-le"))
        self.check(self.export(project), {"C17": "前\x00後\uffff"})


if __name__ == "__main__":
    unittest.main()
