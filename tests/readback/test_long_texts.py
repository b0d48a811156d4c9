"""Real names and addresses keep the printed plan: every single-line input of
the job and basic information screens, and a lines field, set to 40 and to 80
full-width characters, with the rest of the job as in the sample. Printed
through LibreOffice, each plan has the sample's page count, shows each text
whole on its pages, keeps every word of it inside its page's printed columns
and off every other word; the workbook gives each cell holding it the
alignment that keeps it there (shrink to fit, over its merged run).

Inputs that share no row of any sheet cannot move each other's texts, so they
are set together, one export for each such group and length; all plans print
in one run of LibreOffice."""
import itertools
import os
import subprocess
import tempfile
import unicodedata
import unittest

import openpyxl

from kanrobe import CHAPTER_BOXES, KANROBE, SOURCE
from printed import (PAPER_POINTS, glyph_box, libreoffice, pdf_texts, pdf_words, print_workbooks, sheet_pages,
                     squeeze, _sizes)

SCREENS = ("工事情報", "基本情報")
# Inputs a sheet converts (dates, the colour number, the schedule's tiers): a
# long text there is refused with a message, as the export tests show.
CONVERTED = {"Edit84", "Edit85", "Edit90", "Edit91", "Edit92", "Edit214", "ComboBox10", "ComboBox96"}
# A job name, an address and a joint venture's name, run on to the length.
WORDS = "令和六年度札幌市立北斗小学校校舎改築及び屋内運動場改修工事北海道札幌市中央区北一条西五丁目北斗特定建設工事共同企業体"
LENGTHS = (40, 80)
# The trade blocks' lines show in the other-equipment outline, its first block ticked.
TRADE_BLOCKS = ("RadioButton2=1", "CheckBox1=1")
LINES_FIELD = "Memo2"
TOLERANCE = 1.0  # points
FULL_WIDTH = str.maketrans("0123456789ECM", "０１２３４５６７８９ＥＣＭ")


def long_text(input_name, length):
    """A full-width text of `length` characters, none a part of another
    input's: the input's kind and number (Ｅ１２, Ｃ１５, Ｍ２), then the words."""
    head = unicodedata.normalize("NFKC", input_name[0]).translate(FULL_WIDTH) + \
        "".join(c for c in input_name if c.isdigit()).translate(FULL_WIDTH)
    return head + "".join(itertools.islice(itertools.cycle(WORDS), length - len(head)))


def single_line_inputs():
    """The text and list inputs of the two screens that no sheet converts, from the registry."""
    listed = subprocess.run([KANROBE, "--list-inputs"], capture_output=True, text=True, check=True).stdout
    rows = [line.split("\t") for line in listed.splitlines()]
    return [row[0] for row in rows if row[2] in SCREENS and row[1] in ("text", "list") and row[0] not in CONVERTED]


def export(book, sets):
    args = [KANROBE, "--settings-dir", os.path.join(SOURCE, "examples"), "--today", "2024/7/15", "--export", book]
    for s in ["%s=1" % box for box in CHAPTER_BOXES] + list(sets):
        args += ["--set", s]
    done = subprocess.run(args + [os.path.join(SOURCE, "examples", "sample.kpl")], capture_output=True, text=True,
                          timeout=120)
    if done.returncode != 0:
        raise AssertionError("export with %s failed: %s" % (sets, done.stderr))
    return openpyxl.load_workbook(book)


def cells_holding(book, text):
    """(sheet, cell) of every cell whose value contains the text."""
    return [(ws, cell) for ws in book.worksheets for row in ws.iter_rows() for cell in row
            if isinstance(cell.value, str) and text in cell.value]


def groups_sharing_no_row(rows_of):
    """The inputs in groups whose texts stand on no common (sheet, row)."""
    groups = []
    for name, rows in rows_of.items():
        group = next((g for g in groups if not rows & g["rows"]), None)
        if group is None:
            group = {"names": [], "rows": set()}
            groups.append(group)
        group["names"].append(name)
        group["rows"] |= rows
    return [g["names"] for g in groups]


def printed_columns(book):
    """(left, right) in points of the printed columns of each page of the plan, in print order."""
    spans = []
    for ws in book.worksheets:
        for page in sheet_pages(ws):
            widths, _ = _sizes(ws, page.rows[1], page.cols[1])
            zoom = (ws.page_setup.scale or 100) / 100
            width = zoom * sum(widths[page.cols[0]:page.cols[1] + 1])
            paper = PAPER_POINTS[int(ws.page_setup.paperSize or 9)][ws.page_setup.orientation == "landscape"]
            left = (paper - width) / 2 if ws.print_options.horizontalCentered else 0
            spans.append((left, left + width))
    return spans


class Plan:
    """A plan printed with some inputs long, compared with one of the base plans."""

    def __init__(self, title, names, length, base):
        self.title, self.names, self.length, self.base = title, names, length, base
        self.book = self.pdf = None

    def sets(self):
        return ["%s=%s" % (name, long_text(name, self.length)) for name in self.names]


def part_of(word, text, least=4):
    """Whether a printed word holds a piece of the text."""
    return any(word[i:i + least] in text for i in range(len(word) - least + 1))


def overlap(a, b):
    return a[0] < b[2] - TOLERANCE and b[0] < a[2] - TOLERANCE and a[1] < b[3] - TOLERANCE and b[1] < a[3] - TOLERANCE


@unittest.skipUnless(libreoffice(), "LibreOffice is not installed")
class LongTexts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        folder = cls.dir.name
        # Where each input's text stands, from an export with it long.
        rows_of = {}
        for name in single_line_inputs():
            book = export(os.path.join(folder, "probe.xlsx"), ["%s=%s" % (name, long_text(name, 40))])
            rows_of[name] = {(ws.title, cell.row) for ws, cell in cells_holding(book, long_text(name, 40))}
        cls.inputs = list(rows_of)
        # The plans compared with: the sample, and the sample listing trade blocks.
        bases = {"sample": [], "trade blocks": list(TRADE_BLOCKS)}
        cls.plans = []
        for length in LENGTHS:
            for n, names in enumerate(groups_sharing_no_row(rows_of)):
                cls.plans.append(Plan("group %d, %d characters" % (n + 1, length), names, length, "sample"))
            cls.plans.append(Plan("%s, %d characters" % (LINES_FIELD, length), [LINES_FIELD], length, "trade blocks"))
        sets = list(bases.values()) + [bases[plan.base] + plan.sets() for plan in cls.plans]
        books = [os.path.join(folder, "plan%02d.xlsx" % i) for i in range(len(sets))]
        workbooks = [export(book, s) for book, s in zip(books, sets)]
        pdfs = print_workbooks(books, SOURCE, os.path.join(os.path.dirname(KANROBE), "..", "share", "kanrobe", "fonts"))
        cls.base_pages = {base: len(pdf_texts(pdf)) for base, pdf in zip(bases, pdfs)}
        for plan, book, pdf in zip(cls.plans, workbooks[len(bases):], pdfs[len(bases):]):
            plan.book, plan.pdf = book, pdf

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_every_input_is_set_long(self):
        self.assertGreater(len(self.inputs), 50)
        for length in LENGTHS:
            carried = [name for plan in self.plans if plan.length == length for name in plan.names]
            self.assertCountEqual(carried, self.inputs + [LINES_FIELD])

    def test_a_long_text_adds_no_page(self):
        for plan in self.plans:
            with self.subTest(plan=plan.title):
                self.assertEqual(len(pdf_texts(plan.pdf)), self.base_pages[plan.base])

    def test_each_text_prints_whole_on_each_of_its_pages(self):
        for plan in self.plans:
            printed = [squeeze(page) for page in pdf_texts(plan.pdf)]
            for name in plan.names:
                text = long_text(name, plan.length)
                with self.subTest(plan=plan.title, input=name):
                    written = [squeeze(cell.value) for _, cell in cells_holding(plan.book, text)]
                    found = sum(page.count(squeeze(text)) for page in printed)
                    self.assertEqual(found, len(written), "%s is written %d times, printed whole %d times" % (
                        name, len(written), found))
                    for value in written:
                        self.assertTrue(any(value in page for page in printed), "%s not printed whole" % value)

    def test_no_word_of_a_long_text_leaves_its_columns_or_covers_another(self):
        for plan in self.plans:
            texts = [long_text(name, plan.length) for name in plan.names]
            spans = printed_columns(plan.book)
            self.assertEqual(len(spans), len(pdf_texts(plan.pdf)), plan.title)
            for number, (page_words, (left, right)) in enumerate(zip(pdf_words(plan.pdf), spans), 1):
                words = [(glyph_box(word), word[4]) for word in page_words]
                for box, word in words:
                    if not any(part_of(word, text) for text in texts):
                        continue
                    with self.subTest(plan=plan.title, page=number, word=word):
                        self.assertGreaterEqual(box[0], left - TOLERANCE)
                        self.assertLessEqual(box[2], right + TOLERANCE)
                        covered = [other for other_box, other in words if other != word and overlap(box, other_box)]
                        self.assertEqual(covered, [])

    def test_each_cell_of_a_long_text_shrinks_it_to_fit(self):
        for plan in self.plans:
            for name in plan.names:
                for ws, cell in cells_holding(plan.book, long_text(name, plan.length)):
                    with self.subTest(plan=plan.title, input=name, sheet=ws.title, cell=cell.coordinate):
                        self.assertTrue(cell.alignment.shrink_to_fit)


if __name__ == "__main__":
    unittest.main()
