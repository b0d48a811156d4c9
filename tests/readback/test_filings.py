"""The filings-to-authorities sheet as a user opens it in a saved workbook:
which filings are listed, where, and how an entry looks."""
import tempfile
import unittest

from kanrobe import chapter_sheet, rgb

FIRE_BOXES = ["CheckBox5", "CheckBox11", "CheckBox31", "CheckBox21", "CheckBox34", "CheckBox32"]
POWER_HEADING, FIRE_HEADING = "【 電力関係提出書類】", "【 消防関係提出書類】"
CLIENT = "北斗不動産"

HIGH = ("■電力申請書類(高圧・特別高圧)", "【申請届】", CLIENT, " 1 部")
LOW = ("■電力申請書類(低圧)", "【申請届】", CLIENT, " 1 部")
SUBSTATION = ("■受変電設備", "【設置届】", CLIENT, " 2 部")
GENERATOR = ("■発電機設備", "【設置届】", CLIENT, " 2 部")
EXIT_SIGNS = ("■誘導灯設備", "【設置届】", CLIENT, " 2 部")
ALARM_START = ("■自動火災報知設備", "【着工届】", "自火報設備専門業者", " 2 部")
ALARM = ("■自動火災報知設備", "【設置届】", CLIENT, " 2 部")
BROADCAST_START = ("■非常放送設備", "【着工届】", "非常放送設備専門業者", " 2 部")
BROADCAST = ("■非常放送設備", "【設置届】", CLIENT, " 2 部")
OUTLETS = ("■非常用コンセント設備", "【設置届】", CLIENT, " 2 部")
EVERY_FIRE_FILING = [SUBSTATION, GENERATOR, EXIT_SIGNS, ALARM_START, ALARM, BROADCAST_START, BROADCAST, OUTLETS]


def job(service, broadcast, fire_boxes=FIRE_BOXES):
    """service: "high", "low" or None; broadcast: the text of ComboBox67."""
    return ["Edit63=" + CLIENT, "RadioButton24=%d" % (service == "high"), "RadioButton25=%d" % (service == "low"),
            "ComboBox67=" + broadcast] + ["%s=%d" % (box, box in fire_boxes) for box in FIRE_BOXES]


def headings(sheet):
    return {c.coordinate: c.value for row in sheet.iter_rows(max_row=100, min_col=2, max_col=2)
            for c in row if c.value is not None}


def entries(sheet):
    """(first row, title, kind, submitter, copies) of every entry."""
    return [(row, sheet["C%d" % row].value, sheet["G%d" % row].value, sheet["E%d" % (row + 1)].value,
             sheet["E%d" % (row + 2)].value)
            for row in range(8, 101) if (sheet["C%d" % row].value or "").startswith("■")]


def at(first_row, step, filings):
    return [(first_row + step * i, *filing) for i, filing in enumerate(filings)]


# (case, settings, headings, entries)
CASES = [
    ("every box, general broadcast", job("high", "一般放送"),
     {"B9": POWER_HEADING, "B15": FIRE_HEADING},
     at(10, 0, [HIGH]) + at(17, 5, [SUBSTATION, GENERATOR, EXIT_SIGNS, ALARM_START, ALARM, OUTLETS])),
    ("emergency broadcast without its box", job("high", "非常放送", [b for b in FIRE_BOXES if b != "CheckBox34"]),
     {"B9": POWER_HEADING, "B15": FIRE_HEADING},
     at(10, 0, [HIGH]) + at(17, 5, [SUBSTATION, GENERATOR, EXIT_SIGNS, ALARM_START, ALARM, OUTLETS])),
    ("emergency broadcast, low voltage: past the page break", job("low", "非常放送"),
     {"B9": POWER_HEADING, "B16": FIRE_HEADING}, at(11, 0, [LOW]) + at(18, 5, EVERY_FIRE_FILING)),
    ("emergency broadcast compared exactly", job("high", "非常放送 ", ["CheckBox34"]),
     {"B9": POWER_HEADING, "B15": FIRE_HEADING}, at(10, 0, [HIGH])),
    ("broadcast alone", job(None, "非常放送", ["CheckBox34"]),
     {"B9": POWER_HEADING, "B11": FIRE_HEADING}, at(13, 5, [BROADCAST_START, BROADCAST])),
    ("no service, no fire box", job(None, "非常放送", []), {"B9": POWER_HEADING, "B11": FIRE_HEADING}, []),
]


class Filings(unittest.TestCase):
    def test_listed_filings_and_their_rows(self):
        for case, sets, expected_headings, expected_entries in CASES:
            with self.subTest(case=case), tempfile.TemporaryDirectory() as tmp:
                s = chapter_sheet(tmp, "CheckBox51", "Edit55=北斗ビル", *sets)
                self.assertEqual(headings(s), dict(expected_headings, B5=s.title, B7="現場名 【 北斗ビル 】 作業所"))
                self.assertEqual(entries(s), expected_entries)

    def test_an_entry_and_the_date_column(self):
        with tempfile.TemporaryDirectory() as tmp:
            s = chapter_sheet(tmp, "CheckBox51", *job("low", "一般放送", ["CheckBox5"]), "Edit63=")
        self.assertEqual([[c.value for c in row] for row in s["C11:H13"]],
                         [["■電力申請書類(低圧)", None, None, None, "【申請届】", "    提出予定日 :"],
                          ["　　提  出  者 :", None, None, None, None, None],
                          ["    部      数 :", None, " 1 部", None, None, None]])
        self.assertEqual(entries(s)[1], (18, "■受変電設備", "【設置届】", None, " 2 部"))
        self.assertEqual(rgb(s["H11"].font.color), "FF0000")
        self.assertEqual(rgb(s["H18"].font.color), "FF0000")
        self.assertEqual(s["G18"].alignment.horizontal, "center")
        # Column J waits for the dates: empty, centred, shown as year/month/day.
        self.assertEqual([s.cell(row, 10).value for row in range(2, 101)], [None] * 99)
        for cell in ("J11", "J100"):
            self.assertEqual((s[cell].alignment.horizontal, s[cell].number_format.lower()), ("center", "yyyy/m/d"))


if __name__ == "__main__":
    unittest.main()
