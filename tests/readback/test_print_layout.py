"""The full sample job with every chapter, printed through Kanrobe's own PDF
export, page by page: each sheet on the pages its own page set-up and breaks
give it, every page holding the whole text of its part of the sheet (no page
with a fragment), each page label on the page its sheet puts it, the colour
band on the cover, the contents and every divider page, and the document's
Mincho faces printed as Mincho.

Expectations come from the exported workbook itself (printed.py), so chapter
sheets written later are covered as they land."""
import os
import subprocess
import tempfile
import unittest

import openpyxl

from kanrobe import CHAPTER_BOXES, KANROBE, SOURCE
from printed import (page_label, pdf_fonts, pdf_texts, sheet_pages, squeeze, tallest_run_of_colour)


class PrintLayout(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        book, cls.pdf = (os.path.join(cls.dir.name, name) for name in ("plan.xlsx", "plan.pdf"))
        args = [KANROBE, "--settings-dir", os.path.join(SOURCE, "examples"), "--today", "2024/7/15",
                "--export", book, "--pdf", cls.pdf]
        for box in CHAPTER_BOXES:
            args += ["--set", box + "=1"]
        done = subprocess.run(args + [os.path.join(SOURCE, "examples", "sample.kpl")],
                              capture_output=True, text=True, timeout=600)
        if done.returncode != 0:
            raise AssertionError("kanrobe --pdf failed: " + done.stderr)
        cls.book = openpyxl.load_workbook(book)
        cls.sheets = [(ws, sheet_pages(ws)) for ws in cls.book.worksheets]
        cls.sheets = [(ws, pages) for ws, pages in cls.sheets if pages]
        cls.printed = [squeeze(text) for text in pdf_texts(cls.pdf)]
        cls.pages_of = cls._split_by_sheet()

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    @classmethod
    def _split_by_sheet(cls):
        """The printed pages of each sheet. A one-page sheet is found on the
        page that shows its text and nothing else (the cover, the contents,
        the divider pages); any other sheet runs up to the next one found."""
        def shows_only(number, page):
            texts = [squeeze(text) for text in page.texts]
            printed = cls.printed[number]
            return all(text in printed for text in texts) and len(printed) == sum(map(len, texts))

        starts, earliest, previous = [], 0, 0
        for _, pages in cls.sheets:
            found = None
            if len(pages) == 1:
                found = next((n for n in range(previous + 1 if starts else 0, len(cls.printed))
                              if shows_only(n, pages[0])), None)
            start = found if found is not None else earliest
            starts.append(start)
            previous, earliest = start, start + len(pages)
        ends = starts[1:] + [len(cls.printed)]
        return {ws.title: list(range(start, max(start, end))) for (ws, _), start, end in zip(cls.sheets, starts, ends)}

    def test_each_sheet_prints_on_its_own_pages_each_whole(self):
        for ws, pages in self.sheets:
            with self.subTest(sheet=ws.title):
                printed = self.pages_of[ws.title]
                self.assertEqual(len(printed), len(pages), "%s prints on %d pages, set up for %d (%s)" % (
                    ws.title, len(printed), len(pages), ", ".join(page.range for page in pages)))
                for page, number in zip(pages, printed):
                    missing = [text for text in page.texts if squeeze(text) not in self.printed[number]]
                    self.assertEqual(missing, [], "PDF page %d (%s %s) lacks these texts" % (
                        number + 1, ws.title, page.range))
        self.assertEqual(len(self.printed), sum(len(pages) for _, pages in self.sheets),
                         "pages of the PDF against pages the sheets set up")

    def test_page_labels_stand_on_the_page_their_sheet_puts_them(self):
        labelled = 0
        for ws, pages in self.sheets:
            label = page_label(ws)
            if not label or "." not in ws.title:
                continue  # chapter sheets are named number + "." + title; the contents' entries end in P too
            row, col, text = label
            at = next(i for i, page in enumerate(pages) if page.holds(row, col))
            printed = self.pages_of[ws.title]
            with self.subTest(sheet=ws.title):
                self.assertLess(at, len(printed), "%s: no printed page %d for %s" % (ws.title, at + 1, text))
                self.assertTrue(text in self.printed[printed[at]], "%s: %s not on PDF page %d" % (
                    ws.title, text, printed[at] + 1))
                labelled += 1
        self.assertEqual(labelled, 17)

    def test_colour_band_is_on_the_cover_the_contents_and_every_divider_page(self):
        band = self.book.worksheets[0]["J1"].fill.fgColor.rgb[-6:]
        rgb = bytes.fromhex(band)
        framed = [ws.title for ws, _ in self.sheets if ws.title in ("表紙", "目 次") or ws.title.isdigit()]
        self.assertEqual(len(framed), 2 + 17)
        for title in framed:
            with self.subTest(sheet=title):
                self.assertTrue(self.pages_of[title], "%s is not printed" % title)
                number = self.pages_of[title][0] + 1
                self.assertGreater(tallest_run_of_colour(self.pdf, number, rgb), 0.8,
                                   "no whole band of #%s on PDF page %d (%s)" % (band, number, title))

    def test_the_documents_mincho_faces_print_as_mincho(self):
        fonts = " ".join(pdf_fonts(self.pdf))
        self.assertIn("Mincho", fonts)
        self.assertIn("Serif", fonts)
        self.assertNotIn("DejaVu", fonts)


if __name__ == "__main__":
    unittest.main()
