"""Kanrobe's own PDF against LibreOffice's print of the same workbook (with
Kanrobe's font mapping and derived faces, as a user's LibreOffice prints it):
the sample job with every chapter and every row of its tables, and the same
with every memo filled. The same pages with the same words, each
word within 2 pt of LibreOffice's for at least 98 % of the words, the ruled
lines where LibreOffice rules them, no text outside its cell but where it
runs on into empty cells, and the ideographs searchable as themselves.
Skipped where LibreOffice is not installed."""
import os
import shutil
import subprocess
import tempfile
import unittest

from kanrobe import BIN, KANROBE, SOURCE
from printed import pdf_texts, pdf_words, ruled_lines, squeeze

SAMPLE = os.path.join(SOURCE, "examples", "sample.kpl")
MEMO = "受変電設備の試験調整\n幹線設備の絶縁抵抗測定\n官庁検査立会い"

# How pdftotext boxes a word, in ems above and below its baseline: from the
# ascent and descent a font states, which LibreOffice leaves at 0 (poppler
# then takes 0.95 and 0.35); Kanrobe's PDF states the derived faces' own.
LIBREOFFICE_BOX = (0.95, 0.35)
KANROBE_BOX = (0.859, 0.141)


def every_input_of_kind(kind):
    listed = subprocess.run([KANROBE, "--list-inputs"], capture_output=True, text=True, check=True).stdout
    return [line.split("\t")[0] for line in listed.splitlines() if line.split("\t")[1:2] == [kind]]


def long_tables_job():
    """--set values filling every memo, on top of every box ticked (every
    chapter, every row of its tables)."""
    return ["%s=%s" % (memo, MEMO) for memo in every_input_of_kind("lines")]


def libreoffice_pdf(book, folder):
    """LibreOffice's PDF of the workbook, the plan's typefaces mapped as
    Kanrobe maps them for the desktop."""
    fonts = os.path.normpath(os.path.join(BIN, "..", "share", "kanrobe", "fonts"))
    with open(os.path.join(SOURCE, "print", "fonts.conf"), encoding="utf-8") as f:
        mapping = f.read().replace("<fontconfig>", '<fontconfig>\n  <include ignore_missing="yes">'
                                   '/etc/fonts/fonts.conf</include>\n  <dir>%s</dir>' % fonts, 1)
    config = os.path.join(folder, "fonts.conf")
    with open(config, "w", encoding="utf-8") as f:
        f.write(mapping)
    out = os.path.join(folder, "libreoffice")
    subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(folder, "profile"), "--headless",
                    "--convert-to", "pdf", "--outdir", out, book], env=dict(os.environ, FONTCONFIG_FILE=config),
                   capture_output=True, check=True, timeout=600)
    return os.path.join(out, os.path.splitext(os.path.basename(book))[0] + ".pdf")


def placed_words(pdf, number, box):
    """(text, left, baseline, right) of each word on a page."""
    placed = []
    for left, top, right, bottom, text in pdf_words(pdf, number):
        size = (bottom - top) / sum(box)
        placed.append((text, left, bottom - box[1] * size, right))
    return placed


def far_words(ours, theirs):
    """The words of `theirs` that `ours` does not place within 2 pt, each
    matched to the nearest word of the same text."""
    far, free = [], list(ours)
    for text, left, baseline, right in theirs:
        same = [w for w in free if w[0] == text]
        if not same:
            far.append((text, None))
            continue
        nearest = min(same, key=lambda w: abs(w[1] - left) + abs(w[2] - baseline))
        free.remove(nearest)
        if max(abs(nearest[1] - left), abs(nearest[2] - baseline), abs(nearest[3] - right)) > 2:
            far.append((text, (round(nearest[1] - left, 1), round(nearest[2] - baseline, 1))))
    return far


def same_line(a, b, within):
    """Two ruled lines (top, bottom, left, right) in the same place: their
    middles and their ends within `within` (the weights may round apart)."""
    return (abs((a[0] + a[1]) / 2 - (b[0] + b[1]) / 2) <= within and abs(a[2] - b[2]) <= within
            and abs(a[3] - b[3]) <= within)


@unittest.skipUnless(shutil.which("soffice"), "LibreOffice, the reference, is not installed")
class PrintedLikeLibreOffice(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.pdfs = {}
        for name, sets in {"sample": [], "long tables": long_tables_job()}.items():
            folder = os.path.join(cls.dir.name, name.replace(" ", "_"))
            os.mkdir(folder)
            book, pdf = os.path.join(folder, "plan.xlsx"), os.path.join(folder, "plan.pdf")
            args = [KANROBE, "--settings-dir", folder, "--today", "2024/7/15", "--export", book, "--pdf", pdf]
            for value in ["%s=1" % box for box in every_input_of_kind("box")] + sets:
                args += ["--set", value]
            done = subprocess.run(args + [SAMPLE], capture_output=True, text=True, timeout=600)
            if done.returncode != 0:
                raise AssertionError("kanrobe --pdf failed: " + done.stderr)
            cls.pdfs[name] = (pdf, libreoffice_pdf(book, folder))

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_the_same_pages_with_the_same_words(self):
        for name, (ours, theirs) in self.pdfs.items():
            with self.subTest(job=name):
                ours_pages, their_pages = pdf_texts(ours), pdf_texts(theirs)
                if name == "sample":
                    self.assertEqual(len(ours_pages), 42)
                self.assertEqual(len(ours_pages), len(their_pages))
                for number in range(1, len(their_pages) + 1):
                    words = [sorted(squeeze(w[4]) for w in pdf_words(pdf, number)) for pdf in (ours, theirs)]
                    self.assertEqual(words[0], words[1], "page %d" % number)

    def test_words_stand_where_libreoffice_puts_them(self):
        for name, (ours, theirs) in self.pdfs.items():
            with self.subTest(job=name):
                total, far = 0, []
                for number in range(1, len(pdf_texts(theirs)) + 1):
                    their_words = placed_words(theirs, number, LIBREOFFICE_BOX)
                    total += len(their_words)
                    far += [(number, *w) for w in far_words(placed_words(ours, number, KANROBE_BOX), their_words)]
                self.assertGreaterEqual(1 - len(far) / total, 0.98, far)

    def test_ruled_lines_agree_within_2_pixels_at_100_dpi(self):
        pixel = 72 / 100
        for name, (ours, theirs) in self.pdfs.items():
            with self.subTest(job=name):
                total, unmatched = 0, []
                for number in range(1, len(pdf_texts(theirs)) + 1):
                    for vertical in (False, True):
                        # Black lines, no thicker than 3 pixels: not the edges of the colour band.
                        mine, reference = (ruled_lines(pdf, number, dpi=100, thickest=3 * pixel, vertical=vertical,
                                                       darker_than=80) for pdf in (ours, theirs))
                        total += len(reference)
                        unmatched += [(number, vertical, line) for line in reference
                                      if not any(same_line(line, other, 2 * pixel) for other in mine)]
                self.assertGreaterEqual(1 - len(unmatched) / total, 0.98, unmatched)

    def test_ideographs_read_back_as_themselves(self):
        text = "".join(pdf_texts(self.pdfs["sample"][0]))
        self.assertIn("工事", text)
        self.assertIn("北斗", text)
        for radical in "\u2f2f\u2f43\u2f3d":  # ⼯ ⽃ ⼼, which Noto draws with the same glyphs
            self.assertNotIn(radical, text)


if __name__ == "__main__":
    unittest.main()
