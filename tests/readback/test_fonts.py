"""The faces derived for the font mapping, read back with fontTools beside the
fonts fontconfig finds for the Noto families they come from: the same glyphs
and advance widths, the line of ＭＳ Ｐゴシック and ＭＳ Ｐ明朝 (ascent 220
and descent 36 of 256 units, no gap), and names of their own."""
import os
import subprocess
import unittest

from fontTools.ttLib import TTCollection, TTFont

from kanrobe import BIN

FONTS = os.path.join(BIN, "..", "share", "kanrobe", "fonts")
DERIVED = [("KanrobePGothic-Regular.otf", "Kanrobe PGothic", "Noto Sans CJK JP:style=Regular"),
           ("KanrobePGothic-Bold.otf", "Kanrobe PGothic", "Noto Sans CJK JP:style=Bold"),
           ("KanrobePMincho-Regular.otf", "Kanrobe PMincho", "Noto Serif CJK JP:style=Regular"),
           ("KanrobePMincho-Bold.otf", "Kanrobe PMincho", "Noto Serif CJK JP:style=Bold")]


def installed(pattern):
    found = subprocess.run(["fc-match", "-f", "%{file}:%{index}", pattern], capture_output=True, text=True,
                           check=True, timeout=60).stdout
    path, index = found.rsplit(":", 1)
    if path.endswith(".ttc"):
        return TTCollection(path, lazy=True).fonts[int(index)]
    return TTFont(path, lazy=True)


class DerivedFonts(unittest.TestCase):
    def test_each_face_has_its_sources_widths_and_a_line_of_one_em(self):
        for file_name, family, source_pattern in DERIVED:
            with self.subTest(face=file_name):
                face, source = TTFont(os.path.join(FONTS, file_name), lazy=True), installed(source_pattern)
                self.assertEqual(face.getGlyphOrder(), source.getGlyphOrder())
                self.assertEqual(face["hmtx"].metrics, source["hmtx"].metrics)
                units = face["head"].unitsPerEm
                hhea, os2 = face["hhea"], face["OS/2"]
                self.assertEqual((hhea.ascent, -hhea.descent, hhea.lineGap), (859, 141, 0))
                self.assertEqual((os2.sTypoAscender, -os2.sTypoDescender, os2.sTypoLineGap), (859, 141, 0))
                self.assertEqual((os2.usWinAscent, os2.usWinDescent), (859, 141))
                self.assertEqual(units, 1000)

    def test_each_face_is_named_as_its_own(self):
        for file_name, family, source_pattern in DERIVED:
            with self.subTest(face=file_name):
                face = TTFont(os.path.join(FONTS, file_name), lazy=True)
                style = file_name.split("-")[1][:-4]
                names = {number: face["name"].getDebugName(number) for number in (1, 2, 4, 6)}
                self.assertEqual(names, {1: family, 2: style, 4: family if style == "Regular" else family + " " + style,
                                         6: family.replace(" ", "") + "-" + style})
                cff = face["CFF "].cff
                identities = [r.toUnicode() for r in face["name"].names if r.nameID in (1, 3, 4, 6, 16, 17)]
                identities += cff.fontNames + [part.FontName for part in cff.topDictIndex[0].FDArray]
                self.assertEqual([name for name in identities if "Noto" in name or "Source" in name], [])


if __name__ == "__main__":
    unittest.main()
