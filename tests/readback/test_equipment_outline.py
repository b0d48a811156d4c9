"""The equipment outline sheet as a user opens it in a saved workbook."""
import tempfile
import unittest


from kanrobe import chapter_sheet
TITLE = "1.設備概要"
INSTALLATION_BOXES = ["CheckBox%d" % n for n in
                      [4, 5, 11, 12, 13, 14, 17, 21, 22, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41]]

# Every installation and sub-item ticked and every optional line present.
FULL_JOB = [b + "=1" for b in INSTALLATION_BOXES + ["CheckBox15", "CheckBox16", "CheckBox18", "CheckBox19",
                                                     "CheckBox20", "CheckBox23", "CheckBox6"]] + [
    "RadioButton24=1", "ComboBox17=3φ3W  6,600V", "ComboBox18=60Hz", "ComboBox20=1回線",
    "ComboBox57=副受信機  10回線", "ComboBox58=都市ガス型検知器", "ComboBox59=ベル",
    "ComboBox60=LED", "ComboBox61=LED", "ComboBox62=LED", "ComboBox63=単独設置",
    "ComboBox65=地中", "ComboBox66=PBX", "ComboBox67=AMP", "ComboBox69=天井", "ComboBox71=壁",
    "ComboBox73=ホーン", "ComboBox75=電波", "ComboBox78=UHF", "ComboBox81=光", "ComboBox82=ナース",
    "ComboBox84=カード", "ComboBox85=センサー", "ComboBox86=ベル", "ComboBox87=住宅",
    "ComboBox89=JIS", "ComboBox91=JIS2", "ComboBox95=接地極"]


def export(workdir, *sets):
    """Runs the headless export with only the outline chapter ticked; returns
    the outline sheet of the saved workbook."""
    sheet = chapter_sheet(workdir, "CheckBox44", *sets)
    assert sheet.title == TITLE, sheet.title
    return sheet


def written(sheet, first_row=6):
    """Every written cell of the body, columns C to I, as {address: value}."""
    return {c.coordinate: c.value for row in sheet.iter_rows(min_row=first_row, min_col=3, max_col=9)
            for c in row if c.value is not None}


class FullJob(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.sheet = export(cls.tmp.name, *FULL_JOB)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_lightning_protection_closes_the_third_page(self):
        s = self.sheet
        self.assertEqual(s["C119"].value, "【避雷針設備】")
        self.assertEqual((s["F120"].value, s["E121"].value), ("JIS2", "突　　針 :  "))
        self.assertEqual((s["E123"].value, s["F123"].value), ("接　　地 :  ", "接地極"))
        self.assertEqual([a for a in written(s) if int(a[1:]) > 123], [])

    def test_first_lines_and_fonts(self):
        s = self.sheet
        for cell, value, font in [("C8", "【引込工事】", "ＭＳ Ｐ明朝"),
                                  ("E8", "高圧受電 : 3φ3W  6,600V", "ＭＳ Ｐ明朝"),
                                  ("I8", "60Hz   1回線", "ＭＳ Ｐ明朝"),
                                  ("C41", "        1) 一般動力", "ＭＳ Ｐ明朝"),
                                  ("E41", "空調動力 :", "ＭＳ 明朝"),
                                  ("E62", "副受信機　 : 副受信機  10回線", "ＭＳ Ｐ明朝"),
                                  ("E89", "スピーカー", "ＭＳ 明朝")]:
            with self.subTest(cell=cell):
                self.assertEqual(s[cell].value, value)
                self.assertEqual(s[cell].font.name, font)

    def test_sheet_set_up(self):
        s = self.sheet
        self.assertEqual(s["B5"].value, TITLE)
        self.assertTrue(s["B5"].font.b)
        self.assertEqual(s["J1"].value, "                    P1")
        # Neighbouring columns of one width are saved as one span.
        saved = {n: d.width for d in s.column_dimensions.values() for n in range(d.min, d.max + 1)}
        for column, width in enumerate([6, 8, 7, 9, 10, 6, 8, 8, 8, 16], start=1):
            with self.subTest(column=column):
                self.assertAlmostEqual(saved[column], width, delta=0.8)
        self.assertEqual(s.row_dimensions[529].height, 16.5)
        self.assertEqual([b.id for b in s.row_breaks.brk], list(range(48, 529, 48)))
        self.assertEqual([b.id for b in s.col_breaks.brk], [10])
        self.assertEqual((s.page_setup.paperSize, s.page_setup.orientation), (9, "portrait"))
        self.assertTrue(s.print_options.horizontalCentered)
        self.assertEqual((s.page_margins.top, s.page_margins.left), (0, 0))


def own(*fields):
    """Each field holds its own name, so a line shows which field went where."""
    return ["%s=%s" % (f, f) for f in fields]


SERVICE = own("ComboBox21", "ComboBox22") + ["ComboBox18=60Hz", "ComboBox20=1回線"]
SERVICE_LINES = {"C8": "【引込工事】", "I8": "60Hz   1回線", "E9": "開  閉  器: ComboBox22",
                 "E10": "引込方式 : ComboBox21"}
SUBSTATION = own("ComboBox23", "ComboBox24", "ComboBox31", "ComboBox25", "ComboBox26", "ComboBox29",
                 "ComboBox30") + ["CheckBox%d=0" % n for n in range(6, 11)]
SUBSTATION_LINES = {"C8": "【受変電設備】", "E8": "設置場所 : ComboBox23 設置", "E9": "形  　　式 : ComboBox24",
                    "E10": "遮 断 機  : ComboBox31", "E12": "変 圧 器  : 【電灯】 ComboBox25",
                    "E13": "変 圧 器  : 【動力】 ComboBox26",
                    "E14": "進相ｺﾝﾃﾞﾝｻ :  ComboBox29 [ ﾘｱｸﾄﾙ :  ComboBox30 ]"}
FIRE_ALARM = own("ComboBox55", "ComboBox56") + ["ComboBox57=無し"] + ["CheckBox%d=0" % n for n in range(23, 29)]
FIRE_ALARM_LINES = {"C8": "【自火報設備】", "E8": "受  信  機  : ComboBox55   ComboBox56"}
OUTLETS = own("ComboBox63", "ComboBox64") + ["Edit169="]
OUTLETS_AT_11 = {"C11": "【非常コンセント】", "E11": "設置方式   : ComboBox63", "E12": "設  置  階  :  ComboBox64"}
ADDRESS = own("ComboBox67", "ComboBox68", "ComboBox70", "ComboBox72", "ComboBox74") + [
    "Edit171=", "Edit172=", "Edit173="]
ADDRESS_LINES = {"C8": "【放送設備】", "E8": "ア ン プ : ", "F8": "ComboBox67", "E9": "形    式 :  ",
                 "F9": "ComboBox68"}
SECURITY_HEAD = {"C8": "【防犯設備】", "E8": "侵入防止 :  ", "F8": "ComboBox84"}
LIGHTNING = own("ComboBox89", "ComboBox90", "ComboBox92", "ComboBox93", "ComboBox94", "ComboBox95")
LIGHTNING_HEAD = {"C8": "【避雷針設備】", "E8": "規　　格 :  ", "F8": "ComboBox89", "H8": "ComboBox90"}


def lightning_tail(row):
    return {"E%d" % row: "突　　針 :  ", "F%d" % row: "ComboBox93",
            "E%d" % (row + 1): "棟上導体 :  ", "F%d" % (row + 1): "ComboBox94",
            "E%d" % (row + 2): "接　　地 :  ", "F%d" % (row + 2): "ComboBox95"}


# (case, installation boxes ticked, field settings, every written cell of the body)
BODY_CASES = [
    ("high voltage", ["CheckBox4"], SERVICE + ["RadioButton24=1", "ComboBox17=3φ3W  3,300V"],
     dict(SERVICE_LINES, E8="高圧受電 : 3φ3W  3,300V")),
    ("extra high voltage", ["CheckBox4"], SERVICE + ["RadioButton24=1", "ComboBox17=3φ3W  66,000V"],
     dict(SERVICE_LINES, E8="特別高圧受電 : 3φ3W  66,000V")),
    ("high voltage none", ["CheckBox4"], SERVICE + ["RadioButton24=1", "ComboBox17=無し"], SERVICE_LINES),
    ("high voltage unknown", ["CheckBox4"], SERVICE + ["RadioButton24=1", "ComboBox17=3φ3W 6,600V"],
     SERVICE_LINES),
    ("low voltage", ["CheckBox4"], SERVICE + ["RadioButton25=1", "ComboBox17=1φ3W 100/200V"],
     {"C8": "【引込工事】", "E8": "低圧受電(電灯) : 1φ3W 100/200V", "I8": "60Hz   1回線",
      "E10": "引込方式 : ComboBox21"}),
    ("low voltage empty is written", ["CheckBox4"], SERVICE + ["RadioButton25=1", "ComboBox17="],
     {"C8": "【引込工事】", "E8": "低圧受電(電灯) : ", "I8": "60Hz   1回線", "E10": "引込方式 : ComboBox21"}),
    ("low voltage none", ["CheckBox4"], SERVICE + ["RadioButton25=1", "ComboBox17=無し"],
     {"C8": "【引込工事】", "E9": "引込方式 : ComboBox21"}),
    ("relays with other", ["CheckBox5"], SUBSTATION + ["CheckBox7=1", "CheckBox9=1", "CheckBox10=1"],
     dict(SUBSTATION_LINES, E11="保護装置 : 【GR】【OVR】 他 ")),
    ("relays without other", ["CheckBox5"], SUBSTATION + ["CheckBox6=1", "CheckBox8=1"],
     dict(SUBSTATION_LINES, E11="保護装置 : 【OCR】【UVR】")),
    ("other alone is no relay", ["CheckBox5"], SUBSTATION + ["CheckBox10=1"], SUBSTATION_LINES),
    ("emergency lighting both types", ["CheckBox30"],
     ["ComboBox60=LED", "Edit166=10", "ComboBox61=蛍光灯", "Edit167="],
     {"C8": "【非常照明】", "E8": "仕　　　 様  : LED   : 台数 10台", "E9": "仕　　　 様  : 蛍光灯"}),
    ("emergency lighting second type only", ["CheckBox30"], ["ComboBox60=無し", "ComboBox61=蛍光灯", "Edit167=3"],
     {"C8": "【非常照明】", "E9": "仕　　　 様  : 蛍光灯   : 台数 3台"}),
    ("emergency lighting neither", ["CheckBox30", "CheckBox32"], OUTLETS + ["ComboBox60= ", "ComboBox61=　"],
     OUTLETS_AT_11),
    ("none and a blank is a choice", ["CheckBox22", "CheckBox29"], ["ComboBox58=無し ", "ComboBox59=無し"],
     {"C8": "【ガス漏れ警報機】", "E8": "検  知  器  : 無し "}),
    ("smoke vents and the other box's text", ["CheckBox21"],
     FIRE_ALARM + ["CheckBox27=1", "CheckBox28=1", "Edit165=排煙窓"],
     dict(FIRE_ALARM_LINES, E9="防排煙設備:  /排煙口 /排煙窓")),
    ("other box without text adds nothing", ["CheckBox21"], FIRE_ALARM + ["CheckBox28=1", "Edit165="],
     FIRE_ALARM_LINES),
    ("power without sub-items", ["CheckBox14", "CheckBox32"], OUTLETS + ["CheckBox15=0", "CheckBox16=0"],
     dict(OUTLETS_AT_11, C8="【動力設備】")),
    ("lighting empty count with capacity", ["CheckBox17"],
     ["CheckBox18=1", "CheckBox19=0", "CheckBox20=0", "Edit150=", "Edit147=12", "Edit151=", "Edit148=",
      "Edit152=", "Edit149="],
     {"C8": "【電灯コンセント設備】", "C9": "        1) 屋内照明", "E9": "LED照明  :", "G9": "台   : 容量 【12Kw】",
      "E10": "水 銀 灯 :", "G10": "台", "E11": "そ の 他 :", "G11": "台"}),
    ("telephone with exchange", ["CheckBox33"], own("ComboBox65", "ComboBox66"),
     {"C8": "【電話設備】", "E8": "引込管路   : ComboBox65", "E9": "交  換  機  :  ComboBox66"}),
    ("telephone without exchange", ["CheckBox33", "CheckBox37"], own("ComboBox65", "ComboBox81") + ["ComboBox66=無し"],
     {"C8": "【電話設備】", "E8": "引込管路   : ComboBox65",
      "C12": "【ＣＡＴＶ設備】", "E12": "受信方式 :  ", "F12": "ComboBox81"}),
    ("telephone none", ["CheckBox33", "CheckBox37"], own("ComboBox66", "ComboBox81") + ["ComboBox65=無し"],
     {"C8": "【ＣＡＴＶ設備】", "E8": "受信方式 :  ", "F8": "ComboBox81"}),
    ("public address output and third speaker", ["CheckBox34"],
     ADDRESS + ["Edit170=120", "ComboBox69=無し", "ComboBox71=", "ComboBox73=ホーン", "Edit173=4"],
     dict(ADDRESS_LINES, F8="ComboBox67120 W", F9="ComboBox68120 W", E10="スピーカー",
          E11="     ・ホーン    ComboBox74    4 台")),
    ("public address without speakers", ["CheckBox34", "CheckBox38"],
     ADDRESS + own("ComboBox82", "ComboBox83") + ["Edit170=", "ComboBox69=無し", "ComboBox71=無し", "ComboBox73="],
     dict(ADDRESS_LINES, C12="【表示設備】", E12="受信方式 :  ", F12="ComboBox82   ComboBox83")),
    ("blank speaker type is a speaker", ["CheckBox34"],
     ADDRESS + ["Edit170=", "ComboBox69= ", "ComboBox71=無し", "ComboBox73=無し"],
     dict(ADDRESS_LINES, E10="スピーカー", E11="     ・     ComboBox70    ")),
    ("security every row", ["CheckBox39"], own("ComboBox84", "ComboBox85", "ComboBox86"),
     dict(SECURITY_HEAD, E9="侵入発見 :  ", F9="ComboBox85", E10="警　　報 :  ", F10="ComboBox86")),
    ("security without detection", ["CheckBox39"], own("ComboBox84", "ComboBox86") + ["ComboBox85=無し"],
     dict(SECURITY_HEAD, E9="警　　報 :  ", F9="ComboBox86")),
    ("security without optional rows", ["CheckBox39"], own("ComboBox84") + ["ComboBox85=", "ComboBox86=無し"],
     SECURITY_HEAD),
    ("lightning with second standard", ["CheckBox41"], LIGHTNING + ["ComboBox91=ComboBox91"],
     dict(LIGHTNING_HEAD, F9="ComboBox91", H9="ComboBox92", **lightning_tail(10))),
    ("lightning without second standard", ["CheckBox41"], LIGHTNING + ["ComboBox91=無し"],
     dict(LIGHTNING_HEAD, **lightning_tail(9))),
]


class InstallationList(unittest.TestCase):
    """One installation or two at a time, on top of the design defaults."""

    def test_written_cells(self):
        for case, boxes, sets, expected in BODY_CASES:
            with self.subTest(case=case), tempfile.TemporaryDirectory() as tmp:
                ticks = [b + "=" + ("1" if b in boxes else "0") for b in INSTALLATION_BOXES]
                s = export(tmp, *(ticks + sets))
                self.assertEqual(written(s), expected)

    def test_labels_get_their_font_before_values(self):
        with tempfile.TemporaryDirectory() as tmp:
            ticks = [b + "=" + ("1" if b == "CheckBox34" else "0") for b in INSTALLATION_BOXES]
            s = export(tmp, *(ticks + ADDRESS + ["ComboBox69=天井"]))
        for cell, font in [("C8", "ＭＳ Ｐ明朝"), ("E8", "ＭＳ 明朝"), ("F8", "ＭＳ Ｐ明朝"), ("E9", "ＭＳ 明朝"),
                           ("E10", "ＭＳ 明朝"), ("E11", "ＭＳ Ｐ明朝")]:
            with self.subTest(cell=cell):
                self.assertEqual(s[cell].font.name, font)


class TradeBlocks(unittest.TestCase):
    def test_ticked_blocks_named_with_merged_top_aligned_lines(self):
        with tempfile.TemporaryDirectory() as tmp:
            s = export(tmp, "RadioButton2=1",
                       "CheckBox1=1", "Edit4=空調設備", "Memo2=系統1\n系統2\n系統3",
                       "CheckBox2=0", "Edit5=給排水", "Memo3=x",
                       "CheckBox3=1", "Edit6=昇降機", "Memo4=乗用\n人荷用",
                       "CheckBox60=1", "Edit7=空欄", "Memo5=",
                       "CheckBox80=1", "Edit28=二十四", "Memo25=最後")
        self.assertEqual(written(s), {"C8": "【空調設備】", "E8": "系統1\n系統2\n系統3",
                                      "C12": "【昇降機】", "E12": "乗用\n人荷用",
                                      "C15": "【空欄】", "C17": "【二十四】", "E17": "最後"})
        self.assertEqual(sorted(str(r) for r in s.merged_cells.ranges),
                         sorted(["E8:I10", "E12:I13", "E15:I15", "E17:I17", "C8:D8", "C12:D12", "C15:D15", "C17:D17"]))
        self.assertTrue(all(s[c].alignment.shrink_to_fit for c in ("C8", "E8", "E12", "C17")))
        self.assertEqual(s["E8"].alignment.vertical, "top")


if __name__ == "__main__":
    unittest.main()
