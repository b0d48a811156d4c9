"""Files we write, read back with an independent Windows-31J codec
(Python's cp932), and our codec held against it over every code."""
import os
import tempfile
import unittest

from kanrobe import run


def cp932(code):
    try:
        return code.decode("cp932")
    except UnicodeDecodeError:
        return None


class CodecAgainstPython(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        out = run("files_codec_table").stdout.decode("ascii").splitlines()
        cls.decoded = {}
        cls.encoded = {}
        for line in out:
            kind, key, value = line.split(" ")
            if kind == "D":
                cls.decoded[bytes.fromhex(key)] = value
            else:
                cls.encoded[int(key, 16)] = None if value == "-" else bytes.fromhex(value)

    def test_every_code_decodes_as_python_does(self):
        self.assertEqual(len(self.decoded), 256 + 60 * 189)
        for code, ours in self.decoded.items():
            theirs = cp932(code)
            if theirs is not None and len(theirs) == 1:
                self.assertEqual(ours, "%04X" % ord(theirs), code.hex())
            elif len(code) == 2:
                # A byte that cannot be a trail byte (0x7F) stays a character of its own.
                self.assertEqual(ours, "FFFD+" if code[1] == 0x7F else "FFFD", code.hex())

    def test_every_character_encodes_to_a_code_python_reads_back(self):
        self.assertEqual(len(self.encoded), 0x10000 - 0x800)
        for char, ours in self.encoded.items():
            try:
                theirs = chr(char).encode("cp932")
            except UnicodeEncodeError:
                theirs = None
            if theirs is None or theirs.decode("cp932") != chr(char):
                # Refused, or only a look-alike (U+00A2 as "￠"): such a text
                # must go to the UTF-8 file instead.
                self.assertIsNone(ours, "U+%04X" % char)
                continue
            self.assertIsNotNone(ours, "U+%04X" % char)
            self.assertEqual(ours.decode("cp932"), chr(char), "U+%04X" % char)
            if ours != theirs:
                # Of the two copies of an IBM extension, Windows writes the
                # IBM code (FA..FC), Python the NEC-selected one (ED, EE).
                self.assertIn(theirs[0], (0xED, 0xEE), "U+%04X" % char)
                self.assertIn(ours[0], (0xFA, 0xFB, 0xFC), "U+%04X" % char)


class SavedProjectFile(unittest.TestCase):
    """kanrobe --save-as, read back with Python's cp932 codec."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        os.mkdir(os.path.join(self.dir.name, "settings"))

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def save(self, *sets):
        args = ["kanrobe", "--settings-dir", self.path("settings"), "--today", "2024/7/15"]
        for name, value in sets:
            args += ["--set", f"{name}={value}"]
        run(*args, "--save-as", self.path("job"))
        with open(self.path("job.kpl"), "rb") as f:
            data = f.read()
        with open(self.path("job[2024715].bak"), "rb") as f:
            self.assertEqual(f.read(), data)
        return data

    def test_values_decode_with_cp932_at_their_lines(self):
        values = {
            "Edit55": "本社ビル新築工事",
            "Edit59": "東京都　千代田区 ",     # full-width and trailing blanks
            "Edit61": "ｶﾌﾞｼｷｶﾞｲｼｬ\tタブ",    # half-width katakana, a tab
            "Edit63": "～㈱①℡髙",
            "Edit29": "東京電力",
        }
        data = self.save(*values.items(), ("Memo2", "一行目\n\n三行目"), ("Memo3", ""))
        self.assertFalse(data.startswith(b"\xef\xbb\xbf"))
        self.assertTrue(data.endswith(b"\r\n"))
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""))
        lines = data.decode("cp932").split("\r\n")[:-1]
        self.assertEqual(lines[4], values["Edit55"])
        self.assertEqual(lines[5], values["Edit59"])
        self.assertEqual(lines[6], values["Edit61"])
        self.assertEqual(lines[7], values["Edit63"])
        self.assertEqual(lines[255:259], ["2", "一行目", "", "三行目"])  # Memo2
        self.assertEqual(lines[261], "-1")                                # Memo3
        self.assertEqual(lines[-1], values["Edit29"])
        self.assertEqual(len(lines), 326 + 3)
        self.assertIn("～".encode("cp932"), data)
        self.assertIn(b"\x81\x60", data)

    def test_text_cp932_cannot_hold_turns_the_file_utf8(self):
        data = self.save(("Edit55", "工事 — 😀"), ("Edit63", "～㈱"))
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"))
        lines = data[3:].decode("utf-8").split("\r\n")
        self.assertEqual(lines[4], "工事 — 😀")
        self.assertEqual(lines[7], "～㈱")


if __name__ == "__main__":
    unittest.main()
