"""The full sample job with every chapter, printed through Kanrobe's own PDF
export, page by page: each sheet on the pages its own page set-up and breaks
give it, every page holding the whole text of its part of the sheet (no page
with a fragment), each page label on the page its sheet puts it, the colour
band on the cover, the contents and every divider page, the document's
Mincho faces printed as Mincho, and on the delivery chart no text crossed by a
ruled line and the columns as wide as the layout was made.

Expectations come from the exported workbook itself (printed.py), so chapter
sheets written later are covered as they land."""
import os
import subprocess
import tempfile
import unittest

import openpyxl

from kanrobe import CHAPTER_BOXES, KANROBE, SOURCE
from printed import (glyph_box, page_label, pdf_fonts, pdf_texts, pdf_words, ruled_lines, sheet_pages, squeeze,
                     tallest_run_of_colour)

CHART_TITLE = "【主要機材搬入計画】"
# The centres of the delivery chart's column heads in points from the page's
# left edge, as printed when ＭＳ Ｐゴシック was mapped onto Noto Sans CJK JP:
# 材 of the name column's "機 材 名", then the scale, 1 to 12 and 1 to 5.
CHART_HEADS = [134.07, 195.44, 217.27, 239.06, 260.86, 282.66, 304.46, 326.26, 348.06, 369.85, 391.70, 413.50,
               435.30, 457.05, 478.85, 500.65, 522.44, 544.24]


def crossed_texts(pdf, number, below):
    """The words on a page from the `below` point down whose glyphs a ruled
    line crosses, each with the line's top and bottom."""
    lines = ruled_lines(pdf, number)
    crossed = []
    for word in pdf_words(pdf, number):
        left, top, right, bottom, _ = glyph_box(word)
        if top < below:
            continue
        for line_top, line_bottom, line_left, line_right in lines:
            if line_top < bottom - 0.1 and line_bottom > top + 0.1 and line_left < right and line_right > left:
                crossed.append((word[4], round(line_top, 2), round(line_bottom, 2)))
    return crossed, lines


def chart_heads(pdf, number):
    """The centres of the chart's column heads: the words on the baseline of 材 (機 材 名)."""
    words = pdf_words(pdf, number)
    name = next(word for word in words if word[4] == "材")
    heads = [word for word in words if abs(word[3] - name[3]) < 0.5 and (word is name or word[4].isdigit())]
    return [round((word[0] + word[2]) / 2, 2) for word in sorted(heads)]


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

    def chart_page(self):
        return next(n for n, text in enumerate(self.printed) if CHART_TITLE in text) + 1

    def test_the_sample_prints_on_42_pages(self):
        self.assertEqual(len(self.printed), 42)

    def test_no_ruled_line_crosses_the_text_of_the_delivery_chart(self):
        number = self.chart_page()
        title = next(word for word in pdf_words(self.pdf, number) if word[4] == CHART_TITLE)
        crossed, lines = crossed_texts(self.pdf, number, below=glyph_box(title)[1] - 1)
        self.assertGreaterEqual(len(lines), 36, "the chart's rules were not found on PDF page %d" % number)
        self.assertEqual(crossed, [], "texts crossed by a line (top, bottom) on PDF page %d" % number)

    def test_the_delivery_charts_columns_are_as_wide_as_before(self):
        heads = chart_heads(self.pdf, self.chart_page())
        self.assertEqual(len(heads), len(CHART_HEADS))
        for i, (head, before) in enumerate(zip(heads, CHART_HEADS)):
            with self.subTest(head=i):
                self.assertAlmostEqual(head, before, delta=0.02 * before)
                if i:  # the width up to the name column's head
                    self.assertAlmostEqual(head - heads[0], before - CHART_HEADS[0],
                                           delta=0.02 * (before - CHART_HEADS[0]))

    def test_the_documents_mincho_faces_print_as_mincho(self):
        fonts = " ".join(pdf_fonts(self.pdf))
        self.assertIn("IPAMincho", fonts)  # ＭＳ 明朝
        self.assertIn("KanrobePMincho", fonts)  # ＭＳ Ｐ明朝
        self.assertNotIn("DejaVu", fonts)


if __name__ == "__main__":
    unittest.main()
