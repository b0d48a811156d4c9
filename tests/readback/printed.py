"""Printed pages: where a workbook's sheets should break into pages, read from
their own page set-up, and what a PDF shows on each page (poppler-utils).

The page model is the one the layout is made for: column widths in pixels of
the 8-pixel digit of the default font at 11 pt, row heights as set, the paper,
orientation, margins and zoom of each sheet, its manual page breaks, and page
order down then over. Like LibreOffice, it leaves out pages with no text."""
import html
import os
import re
import shutil
import subprocess
import tempfile
import unicodedata

from openpyxl.utils import get_column_letter

PAPER_POINTS = {8: (841.89, 1190.55), 9: (595.28, 841.89)}  # A3, A4
DIGIT_PIXELS = 8
DEFAULT_COLUMN_CHARS = 8  # the base width of a column nobody sized
LABEL = re.compile(r"^\s*P\d+$")


def squeeze(text):
    """Text compared as printed: full/half-width forms folded, no blanks."""
    return re.sub(r"\s+", "", unicodedata.normalize("NFKC", text))


def _column_points(chars):
    return int(DIGIT_PIXELS * chars + 0.5) * 0.75


def _visible(cell):
    border = cell.border
    return (cell.value not in (None, "") or (cell.fill is not None and cell.fill.fill_type not in (None, "none"))
            or any(getattr(border, side) is not None and getattr(border, side).style
                   for side in ("left", "right", "top", "bottom")))


def printed_extent(ws):
    """Last row and column holding a value, a fill or a border."""
    rows = cols = 0
    for row in ws.iter_rows():
        for cell in row:
            if _visible(cell):
                rows, cols = max(rows, cell.row), max(cols, cell.column)
    return rows, cols


def _sizes(ws, rows, cols):
    default_col = _column_points(DEFAULT_COLUMN_CHARS + 5 / DIGIT_PIXELS)
    widths = [default_col] * (cols + 1)
    for dim in ws.column_dimensions.values():
        if dim.customWidth and dim.width:
            for c in range(dim.min, min(dim.max, cols) + 1):
                widths[c] = _column_points(dim.width)
    default_row = ws.sheet_format.defaultRowHeight or 15
    heights = [0] + [ws.row_dimensions[r].height or default_row for r in range(1, rows + 1)]
    return widths, heights


def _spans(sizes, count, manual_breaks, room):
    """(first, last) of each page along one direction: a page ends at a manual
    break or before the line that would not fit."""
    spans, first, used = [], 1, 0.0
    for i in range(1, count + 1):
        if i > first and used + sizes[i] > room + 0.01:
            spans.append((first, i - 1))
            first, used = i, 0.0
        used += sizes[i]
        if i in manual_breaks and i < count:
            spans.append((first, i))
            first, used = i + 1, 0.0
    spans.append((first, count))
    return spans


class Page:
    """One printed page of a sheet: its rows and columns, and the texts of its cells."""

    def __init__(self, ws, rows, cols):
        self.rows, self.cols = rows, cols
        self.range = "%s%d:%s%d" % (get_column_letter(cols[0]), rows[0], get_column_letter(cols[1]), rows[1])
        values = [cell.value for row in ws.iter_rows(min_row=rows[0], max_row=rows[1],
                                                      min_col=cols[0], max_col=cols[1])
                  for cell in row if cell.value not in (None, "")]
        self.printed = any(not isinstance(v, str) or v.strip() for v in values)
        self.texts = [v for v in values if isinstance(v, str) and v.strip() and not v.startswith("=")]

    def holds(self, row, col):
        return self.rows[0] <= row <= self.rows[1] and self.cols[0] <= col <= self.cols[1]


def sheet_pages(ws):
    """The pages the sheet prints on, in print order."""
    rows, cols = printed_extent(ws)
    if not rows:
        return []
    setup, margins = ws.page_setup, ws.page_margins
    width, height = PAPER_POINTS[int(setup.paperSize or 9)]
    if setup.orientation == "landscape":
        width, height = height, width
    zoom = (setup.scale or 100) / 100
    widths, heights = _sizes(ws, rows, cols)
    row_spans = _spans(heights, rows, {b.id for b in ws.row_breaks.brk}, (height - 72 * (margins.top + margins.bottom)) / zoom)
    col_spans = _spans(widths, cols, {b.id for b in ws.col_breaks.brk}, (width - 72 * (margins.left + margins.right)) / zoom)
    if setup.pageOrder == "overThenDown":
        order = [(r, c) for r in row_spans for c in col_spans]
    else:
        order = [(r, c) for c in col_spans for r in row_spans]
    pages = [Page(ws, r, c) for r, c in order]
    return [page for page in pages if page.printed]


def page_label(ws):
    """(row, column, text) of the sheet's page label, "P" + number at the end of a cell of row 1."""
    for cell in ws[1]:
        if isinstance(cell.value, str) and LABEL.match(cell.value):
            return cell.row, cell.column, cell.value.strip()
    return None


def libreoffice():
    """The LibreOffice program on the PATH, or None."""
    return shutil.which("soffice")


def print_workbooks(books, source, fonts):
    """Prints workbooks to PDFs the way the plan is printed: LibreOffice
    headless with a private profile and the program's font mapping (the
    mapping in source/print/fonts.conf, the faces derived into `fonts`), all
    in one run of LibreOffice. Each PDF is written beside its workbook, named
    as it is; returns their paths. Judges the workbooks themselves, whatever
    draws the program's own PDF."""
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(source, "print", "fonts.conf"), encoding="utf-8") as f:
            mapping = f.read()
        head = '\n  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n  <dir>%s</dir>' % html.escape(fonts)
        with open(os.path.join(work, "fonts.conf"), "w", encoding="utf-8") as f:
            f.write(mapping.replace("<fontconfig>", "<fontconfig>" + head, 1))
        env = dict(os.environ, FONTCONFIG_FILE=os.path.join(work, "fonts.conf"), TMPDIR=work)
        subprocess.run([libreoffice(), "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--norestore", "--convert-to", "pdf", "--outdir", work, *books],
                       capture_output=True, check=True, timeout=120 + 60 * len(books), env=env)
        pdfs = []
        for book in books:
            name = os.path.splitext(os.path.basename(book))[0] + ".pdf"
            if not os.path.exists(os.path.join(work, name)):
                raise AssertionError("LibreOffice wrote no PDF of " + book)
            pdfs.append(os.path.join(os.path.dirname(book), name))
            shutil.move(os.path.join(work, name), pdfs[-1])
        return pdfs


def pdf_texts(pdf):
    """The text of each page of the PDF."""
    out = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, check=True, timeout=120)
    pages = out.stdout.decode("utf-8").split("\f")
    return pages[:-1] if pages and not pages[-1].strip() else pages


def pdf_fonts(pdf):
    """The names of the fonts the PDF embeds."""
    out = subprocess.run(["pdffonts", pdf], capture_output=True, check=True, timeout=120).stdout.decode()
    return [line.split()[0] for line in out.splitlines()[2:] if line.strip()]


def page_pixels(pdf, number, dpi=20):
    """(width, height, rgb bytes) of one page rendered at a low resolution."""
    out = subprocess.run(["pdftoppm", "-r", str(dpi), "-f", str(number), "-l", str(number), pdf],
                         capture_output=True, check=True, timeout=120).stdout
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", out)
    width, height = int(match.group(1)), int(match.group(2))
    return width, height, out[match.end():]


def tallest_run_of_colour(pdf, number, rgb, tolerance=12):
    """The largest share of the page's height that one column of pixels shows in the colour."""
    width, height, data = page_pixels(pdf, number)
    best = 0
    for x in range(width):
        count = 0
        for y in range(height):
            i = 3 * (y * width + x)
            if all(abs(data[i + k] - rgb[k]) <= tolerance for k in range(3)):
                count += 1
        best = max(best, count)
    return best / height


def _gray_page(pdf, number, dpi):
    out = subprocess.run(["pdftoppm", "-gray", "-r", str(dpi), "-f", str(number), "-l", str(number), pdf],
                         capture_output=True, check=True, timeout=120).stdout
    match = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", out)
    return int(match.group(1)), int(match.group(2)), out[match.end():]


def ruled_lines(pdf, number, dpi=300, shortest=30, thickest=4):
    """The horizontal ruled lines of a page as drawn: (top, bottom, left, right)
    in points from the top left, each a band of dark pixel rows of the same
    extent at least `shortest` points long. Bands thicker than `thickest`
    points are fills (the colour band), not lines."""
    width, height, data = _gray_page(pdf, number, dpi)
    dark = bytes(int(v < 160) for v in range(256))
    points = 72 / dpi
    runs = {}  # (left, right) -> [(top, bottom)], merging touching pixel rows
    for y in range(height):
        row = data[y * width:(y + 1) * width].translate(dark)
        x = row.find(1)
        while x >= 0:
            end = row.find(0, x)
            end = width if end < 0 else end
            if (end - x) * points >= shortest:
                bands = runs.setdefault((x, end), [])
                if bands and bands[-1][1] == y:
                    bands[-1][1] = y + 1
                else:
                    bands.append([y, y + 1])
            x = row.find(1, end)
    return sorted((top * points, bottom * points, left * points, right * points)
                  for (left, right), bands in runs.items() for top, bottom in bands
                  if (bottom - top) * points <= thickest)


def pdf_words(pdf, number=None):
    """(left, top, right, bottom, text) in points of each word on a page, as
    pdftotext -bbox gives them; without a page number, a list for each page."""
    pages = ["-f", str(number), "-l", str(number)] if number else []
    out = subprocess.run(["pdftotext", "-bbox", *pages, pdf, "-"],
                         capture_output=True, check=True, timeout=120).stdout.decode("utf-8")
    words = [[(float(x0), float(y0), float(x1), float(y1), html.unescape(text)) for x0, y0, x1, y1, text in re.findall(
        r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', page)]
        for page in out.split("<page ")[1:]]
    return words[0] if number else words


# LibreOffice states no ascent or descent for the fonts it embeds (0), so
# poppler boxes each word from 0.95 em above its baseline to 0.35 em below,
# more than a line. The glyphs of a Japanese face fill its em square, 0.88 em
# above the baseline to 0.12 em below.
POPPLER_BOX = (0.95, 0.35)
EM_SQUARE = (0.88, 0.12)


def glyph_box(word):
    """(left, top, right, bottom, size): the em square of a word's glyphs, from its pdftotext box."""
    left, top, right, bottom, _ = word
    size = (bottom - top) / sum(POPPLER_BOX)
    baseline = bottom - POPPLER_BOX[1] * size
    return left, baseline - EM_SQUARE[0] * size, right, baseline + EM_SQUARE[1] * size, size
