"""What the user typed goes into the workbook as typed and is never run: a
text a spreadsheet would take for a formula comes back as that text, from
--set, from a project file and from the settings file, while numbers and
dates are still read as typed and the plan's own formulas stay formulas."""
import datetime
import os
import re
import subprocess
import tempfile
import unittest
import zipfile

import openpyxl

from kanrobe import KANROBE, run, ticked

OUTLINE, SCHEDULE, DELIVERY = "CheckBox43", "CheckBox47", "CheckBox49"
# Inputs the sheets read as numbers or dates: a formula there is refused as
# any other text that is no number.
READ_AS_NUMBERS = {"ComboBox10", "ComboBox96", "Edit214"}
# Inputs the form keeps but no sheet writes.
NOT_WRITTEN = {"Edit2", "Edit134", "Edit135", "Edit136", "Edit210", "Edit211", "Edit121", "ComboBox19",
               "ComboBox27", "ComboBox28"}
DOCUMENT_DATE = {"Edit90", "Edit91", "Edit92"}
# The electrical outline with each kind of service entrance, and the outline of other trades.
MODES = [("RadioButton1", "RadioButton24"), ("RadioButton1", "RadioButton25"), ("RadioButton2", "RadioButton24")]
WEEKDAY = re.compile(r'^CHOOSE\(WEEKDAY\([A-Z]+\d+,1\),"日","月","火","水","木","金","土"\)$')
MARKER = re.compile(r'=HYPERLINK\("http://e\.invalid","(\w+)"\)')


def hyperlink(name):
    """A formula that would send the workbook to a web address, named for its input."""
    return f'=HYPERLINK("http://e.invalid","{name}")'


def sets(*values):
    return [arg for value in values for arg in ("--set", value)]


def formulas(path):
    """The text of every <f> element in every sheet of the saved file."""
    with zipfile.ZipFile(path) as book:
        return [f for name in book.namelist() if name.startswith("xl/worksheets/")
                for f in re.findall(r"<f>(.*?)</f>", book.read(name).decode())]


def values(path):
    """Every value cell of the workbook: {(sheet, cell): (value, data type)}."""
    book = openpyxl.load_workbook(path)
    return {(ws.title, c.coordinate): (c.value, c.data_type)
            for ws in book.worksheets for row in ws.iter_rows() for c in row if c.value is not None}


class FormulasTypedIntoInputs(unittest.TestCase):
    """Every input holds a formula naming it; every chapter and box ticked."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        listed = [line.split("\t") for line in run("kanrobe", "--list-inputs").stdout.decode().splitlines()]
        self.inputs = [name for name, kind, *_ in listed
                       if kind in ("text", "list", "lines") and name not in READ_AS_NUMBERS]
        self.boxes = [name for name, kind, *_ in listed if kind == "box"]

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, *names):
        return os.path.join(self.tmp.name, *names)

    def kanrobe(self, *args):
        return run("kanrobe", "--today", "2020/5/1", *args)

    def every_input_set(self, options, inputs):
        return sets(*[f"{name}={hyperlink(name)}" for name in inputs], *[f"{box}=1" for box in self.boxes],
                    *[f"{option}=1" for option in options], "Edit214=2020/5/1")

    def assert_written_as_typed(self, path):
        """No formula but the schedule's weekdays; every input's text, where a
        sheet writes it, as it was typed, in a text cell. Returns the inputs seen."""
        found = formulas(path)
        self.assertTrue(found)
        self.assertEqual([f for f in found if not WEEKDAY.match(f)], [])
        seen = set()
        for (sheet, cell), (value, data_type) in values(path).items():
            if isinstance(value, str) and "e.invalid" in value:
                self.assertEqual(data_type, "s", (sheet, cell, value))
                names = MARKER.findall(value)
                self.assertEqual(value.count("e.invalid"), len(names), (sheet, cell, value))  # each one whole
                seen.update(names)
        return seen

    def test_from_set_and_through_project_and_settings_files(self):
        seen = set()
        for options in MODES:
            with self.subTest(options=options):
                settings = self.path("-".join(options))
                os.mkdir(settings)
                direct, project, reread = self.path("direct.xlsx"), self.path("job.kpl"), self.path("reread.xlsx")
                self.kanrobe("--settings-dir", settings, *self.every_input_set(options, self.inputs),
                             "--export", direct)
                seen |= self.assert_written_as_typed(direct)
                # The project file and the settings file carry the same texts
                # into the same cells; the document date is today's, not saved.
                saved = [name for name in self.inputs if name not in DOCUMENT_DATE]
                self.kanrobe("--settings-dir", settings, *self.every_input_set(options, saved), "--save-as", project,
                             "--save-settings")
                self.kanrobe("--settings-dir", settings, "--export", reread, project)
                self.assert_written_as_typed(reread)
                dated = {key for key, (value, _) in values(direct).items() if "Edit90" in str(value)}
                self.assertEqual(len(dated), 1)
                undated = lambda path: {key: value for key, value in values(path).items() if key not in dated}
                self.assertEqual(undated(reread), undated(direct))
                self.assertEqual(formulas(reread), formulas(direct))
        self.assertEqual(set(self.inputs) - seen, NOT_WRITTEN)
        # The cover holds the job name alone: exactly as typed.
        cover = openpyxl.load_workbook(self.path("direct.xlsx")).worksheets[0]
        self.assertEqual(cover["C17"].value, hyperlink("Edit55"))


class WrittenAsTyped(unittest.TestCase):
    def export(self, workdir, *values):
        out = os.path.join(workdir, "out.xlsx")
        run("kanrobe", "--settings-dir", workdir, "--today", "2020/5/1", *sets(*values), "--export", out)
        return out

    def test_job_names_are_written_as_typed(self):
        for name in ["=== 注意 ===", "+81-3-1234", "-", "@", "=1+1", "'98 改修", hyperlink("x")]:
            with self.subTest(name=name), tempfile.TemporaryDirectory() as workdir:
                out = self.export(workdir, "Edit55=" + name, *ticked(OUTLINE))
                book = openpyxl.load_workbook(out)
                cover, outline = book["表紙"], book["1.工事概要"]
                self.assertEqual((cover["C17"].value, cover["C17"].data_type), (name, "s"))
                self.assertEqual(outline["E8"].value, name)  # 工事名称
                self.assertEqual(formulas(out), [])

    def test_numbers_and_dates_are_still_read_as_typed(self):
        with tempfile.TemporaryDirectory() as workdir:
            out = self.export(workdir, *ticked(OUTLINE, DELIVERY, SCHEDULE), "Edit111=4,850", "ComboBox16=-12",
                              "Edit84=2020/5/1", "Edit85=未定", "Edit214=2020/5/1")
            book = openpyxl.load_workbook(out)
            outline, delivery = book["1.工事概要"], book["3.機器搬入計画(一般事項)"]
            self.assertEqual((outline["E32"].value, outline["E32"].number_format), (4850, "#,##0"))
            self.assertEqual(outline["E34"].value, -12)
            self.assertEqual(delivery["E102"].value, datetime.datetime(2020, 5, 1))
            self.assertEqual(delivery["Q102"].value, "未定")
            self.assertEqual(len(formulas(out)), 66)  # one tier of the schedule's weekdays
            self.assertTrue(all(WEEKDAY.match(f) for f in formulas(out)))


class PrintedAsTyped(unittest.TestCase):
    def test_the_pdf_shows_the_text_and_links_nowhere(self):
        with tempfile.TemporaryDirectory() as workdir:
            pdf = os.path.join(workdir, "plan.pdf")
            link = '=HYPERLINK("http://e.invalid","x")'
            done = subprocess.run([KANROBE, "--settings-dir", workdir, "--today", "2020/5/1", "--set",
                                   "Edit55=" + link, "--set", "Edit1==== 注意 ===", "--pdf", pdf],
                                  capture_output=True, text=True, timeout=600)
            self.assertEqual(done.returncode, 0, done.stderr)
            text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True, check=True).stdout
            self.assertIn(link, text)
            self.assertIn("=== 注意 ===", text)
            with open(pdf, "rb") as f:
                self.assertNotIn(b"/URI", f.read())


if __name__ == "__main__":
    unittest.main()
