"""What the read-back tests share: the programs under test, the fixed texts
they compare, and one headless export in a private folder."""
import os
import subprocess
import tempfile

import openpyxl
from openpyxl.utils import get_column_letter

BIN = os.environ.get("KANROBE_BIN", "")
KANROBE = os.path.join(BIN, "kanrobe")
SOURCE = os.environ.get("KANROBE_SOURCE", "")
FAILED = "エラーがありましたので中止しました、情報を確認してからやり直してください。"
CHAPTER_BOXES = ["CheckBox%d" % n for n in range(42, 59)]


def run(program, *args, check=True):
    """Runs one of the built programs; raises with its error output when it
    fails and check is set."""
    result = subprocess.run([os.path.join(BIN, program), *args], capture_output=True, timeout=120)
    if check and result.returncode != 0:
        raise AssertionError(f"{program} {args} exited {result.returncode}: "
                             f"{result.stderr.decode(errors='replace')}")
    return result


def ticked(*boxes):
    """--set values that tick exactly these chapter boxes."""
    return ["%s=%d" % (box, box in boxes) for box in CHAPTER_BOXES]


def export(workdir, *sets):
    """The headless export with a 2020/5/1 document date and no settings file,
    to workdir/out.xlsx; returns the finished process (text output) and the
    path of the workbook it was asked to write."""
    out = os.path.join(workdir, "out.xlsx")
    args = [KANROBE, "--export", out, "--settings-dir", workdir, "--today", "2020/5/1"]
    for s in sets:
        args += ["--set", s]
    return subprocess.run(args, capture_output=True, text=True, timeout=120), out


def exported_book(workdir, *sets, data_only=False):
    """The workbook of a successful export (see export)."""
    done, out = export(workdir, *sets)
    if done.returncode != 0:
        raise AssertionError(done.stderr)
    return openpyxl.load_workbook(out, data_only=data_only)


def chapter_sheet(workdir, box, *sets, data_only=False):
    """The sheet of the one chapter ticked by box, as chapter 1."""
    book = exported_book(workdir, *ticked(box), "ComboBox10=55", *sets, data_only=data_only)
    return book[book.sheetnames[3]]


def rgb(colour):
    """An openpyxl colour as six hex digits, "" when it is not an RGB colour."""
    if colour is None or colour.type != "rgb" or not colour.rgb:
        return ""
    return colour.rgb[-6:].upper()
def assert_fails_without_workbook(test, *sets):
    """The export fails as a user sees it: exit 1, the fixed message, and no
    workbook written."""
    with tempfile.TemporaryDirectory() as workdir:
        done, out = export(workdir, *sets)
        test.assertEqual(done.returncode, 1, done.stderr)
        test.assertIn(FAILED, done.stderr)
        test.assertFalse(os.path.exists(out))


def column_widths(sheet):
    """Each saved column's width in whole characters, {column number: width}
    (a reader adds the padding of the font to the width it is given)."""
    return {n: int(d.width) for d in sheet.column_dimensions.values() for n in range(d.min, d.max + 1)}


def print_layout(sheet):
    """What a sheet prints on: margins, centring, paper, orientation, zoom and
    the manual breaks (after column / after row, zero-based as saved)."""
    margins = sheet.page_margins
    return {"margins": (margins.top, margins.bottom, margins.left, margins.right),
            "centred": sheet.print_options.horizontalCentered,
            "paper": sheet.page_setup.paperSize, "orientation": sheet.page_setup.orientation,
            "zoom": sheet.page_setup.scale or 100,
            "column breaks": [b.id for b in sheet.col_breaks.brk],
            "row breaks": [b.id for b in sheet.row_breaks.brk]}


def portrait_page(column_break):
    """The print layout most chapter sheets share (see print_layout): A4
    portrait at 100 %, no margins, centred, a page after 48 rows and the
    columns up to column_break (a column number) on it."""
    return {"margins": (0, 0, 0, 0), "centred": True, "paper": 9, "orientation": "portrait", "zoom": 100,
            "column breaks": [column_break], "row breaks": [48]}


def chapter_sheets(*sets, boxes=CHAPTER_BOXES):
    """The chapter sheets of an export with these chapters ticked (all by
    default), by title: {"総則": sheet, ...}."""
    with tempfile.TemporaryDirectory() as workdir:
        book = exported_book(workdir, *ticked(*boxes), "ComboBox10=55", *sets)
    return {name.split(".", 1)[1]: book[name] for name in book.sheetnames if "." in name}


def fill_rgb(cell):
    """The cell's solid fill as RRGGBB, "" when it has none."""
    return rgb(cell.fill.fgColor) if cell.fill.fill_type == "solid" else ""


def drawn_edges(sheet, last_row, last_column):
    """Every drawn cell edge from A1 to the given corner that can print, as
    {(coordinate, side): style} with side "left", "right", "top" or "bottom".
    The edges inside a merged range do not print; they are left out, also
    because openpyxl gives the top-left cell of a merged range the right and
    bottom edge of its bottom-right cell."""
    inner = set()
    for merged in sheet.merged_cells.ranges:
        for row in range(merged.min_row, merged.max_row + 1):
            for column in range(merged.min_col, merged.max_col + 1):
                coordinate = get_column_letter(column) + str(row)
                for side, inside in (("left", column > merged.min_col), ("right", column < merged.max_col),
                                     ("top", row > merged.min_row), ("bottom", row < merged.max_row)):
                    if inside:
                        inner.add((coordinate, side))
    edges = {}
    for row in sheet.iter_rows(min_row=1, max_row=last_row, max_col=last_column):
        for cell in row:
            for side in ("left", "right", "top", "bottom"):
                style = getattr(cell.border, side).style
                if style and (cell.coordinate, side) not in inner:
                    edges[(cell.coordinate, side)] = style
    return edges
