"""What the read-back tests share: the programs under test, the fixed texts
they compare, and one headless export in a private folder."""
import os
import subprocess
import tempfile

import openpyxl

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


def assert_export_fails(test, *sets):
    """The export, in a folder of its own, fails as a user sees it: exit 1,
    the fixed message and no workbook written."""
    with tempfile.TemporaryDirectory() as workdir:
        done, out = export(workdir, *sets)
        test.assertEqual(done.returncode, 1, done.stderr)
        test.assertIn(FAILED, done.stderr)
        test.assertFalse(os.path.exists(out))


def rgb(colour):
    """An openpyxl colour as six hex digits; "" when it names none."""
    if colour is None or colour.type != "rgb" or not colour.rgb:
        return ""
    return colour.rgb[-6:].upper()
