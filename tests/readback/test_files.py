"""Files we write, read back with an independent Windows-31J codec
(Python's cp932), and our codec held against it over every code."""
import os
import subprocess
import tempfile
import unittest

BIN = os.environ.get("KANROBE_BIN", "")


def run(*args, check=True):
    result = subprocess.run([os.path.join(BIN, args[0]), *args[1:]],
                            capture_output=True, timeout=120)
    if check and result.returncode != 0:
        raise AssertionError(f"{args} exited {result.returncode}: {result.stderr.decode(errors='replace')}")
    return result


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


if __name__ == "__main__":
    unittest.main()
