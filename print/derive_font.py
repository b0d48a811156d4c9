#!/usr/bin/python3
"""Writes one of the faces Kanrobe's font mapping (print/fonts.conf) names: a
free Japanese font as Debian installs it, with the vertical metrics of the
typeface the plan was drawn with and a name of its own, and the look-alikes that share the glyph of a Japanese
character unmapped, so that text copied from a PDF reads as written.

The plan's rows are sized for ＭＳ Ｐゴシック and ＭＳ Ｐ明朝, whose line is
1.0 em (ascent 220 and descent 36 of 256 units). Noto Sans/Serif CJK JP have
the widths the columns assume but a line of about 1.45 em, so LibreOffice
draws their text taller than the rows and the ruled lines cut through it.
Only the vertical metrics change: the outlines and advance widths stay the
font's own. The SIL Open Font License asks a modified font to carry another
name, and "Noto" is a trademark, hence "Kanrobe P...".

    derive_font.py FILE_NAME OUTPUT   (FILE_NAME is a key of FACES)"""
import os
import sys

from fontTools.ttLib import TTCollection

NOTO = "/usr/share/fonts/opentype/noto/"
# The face written: (the Debian font collection, the family taken from it,
# the new family, its style).
FACES = {
    "KanrobePGothic-Regular.otf": (NOTO + "NotoSansCJK-Regular.ttc", "Noto Sans CJK JP", "Kanrobe PGothic", "Regular"),
    "KanrobePGothic-Bold.otf": (NOTO + "NotoSansCJK-Bold.ttc", "Noto Sans CJK JP", "Kanrobe PGothic", "Bold"),
    "KanrobePMincho-Regular.otf": (NOTO + "NotoSerifCJK-Regular.ttc", "Noto Serif CJK JP", "Kanrobe PMincho", "Regular"),
    "KanrobePMincho-Bold.otf": (NOTO + "NotoSerifCJK-Bold.ttc", "Noto Serif CJK JP", "Kanrobe PMincho", "Bold"),
}
PACKAGE = "fonts-noto-cjk"
# ＭＳ Ｐゴシック and ＭＳ Ｐ明朝: ascent and descent in em, no line gap.
ASCENT, DESCENT = 220 / 256, 36 / 256
# The CJK unified ideographs and their extensions.
UNIFIED_IDEOGRAPHS = ((0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0x20000, 0x3134F))
# The name records that say which font this is; the rest (copyright,
# licence, designers) stay as the original has them.
IDENTITY = (1, 2, 3, 4, 6, 16, 17, 18, 21, 22)


def face_from(collection, family):
    for font in collection.fonts:
        if font["name"].getDebugName(1) == family:
            return font
    raise SystemExit("%s holds no %s" % (collection.reader.file.name, family))


def set_vertical_metrics(font):
    units = font["head"].unitsPerEm
    ascent, descent = round(ASCENT * units), round(DESCENT * units)
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, -descent, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0
    os2.usWinAscent, os2.usWinDescent = ascent, descent


def rename(font, family, style):
    postscript = family.replace(" ", "") + "-" + style
    full = family if style == "Regular" else family + " " + style
    names = font["name"]
    names.names = [record for record in names.names if record.nameID not in IDENTITY]
    for number, text in ((1, family), (2, style), (3, "Kanrobe;" + postscript), (4, full), (6, postscript)):
        names.setName(text, number, 3, 1, 0x409)
    cff = font["CFF "].cff
    original = cff.fontNames[0]
    cff.fontNames[0] = postscript
    top = cff.topDictIndex[0]
    top.FullName, top.FamilyName = full, family
    for part in top.FDArray:  # "NotoSansCJKjp-Regular-Kana" and the like
        part.FontName = part.FontName.replace(original, postscript)


def code_page_characters():
    """The characters Windows' Japanese code page (cp932, the project files'
    own) reads its bytes as: ～ U+FF5E, not the wave dash U+301C."""
    characters = {chr(byte) for byte in range(0x80)}
    characters.update(bytes([byte]).decode("cp932") for byte in range(0xA1, 0xE0))
    for lead in (*range(0x81, 0xA0), *range(0xE0, 0xFD)):
        for trail in range(0x40, 0xFD):
            try:
                characters.add(bytes([lead, trail]).decode("cp932"))
            except UnicodeDecodeError:
                pass
    return {ord(c) for c in characters}


CODE_PAGE = code_page_characters()


def is_written(code):
    """Whether Japanese text holds this character: a unified ideograph, or one
    of the code page's."""
    return code in CODE_PAGE or any(first <= code <= last for first, last in UNIFIED_IDEOGRAPHS)


def drop_look_alike_mappings(font):
    """Leaves each glyph of a character Japanese text holds mapped from that
    character alone. Noto maps the Kangxi radicals (U+2F2F and the like) to
    the ideographs' glyphs, U+2027 to that of ・, U+301C to that of ～, and a
    PDF writer that names each glyph by the first code point mapping to it
    would have 工 read back as the radical, so that searching the PDF for 工事
    finds nothing."""
    for table in font["cmap"].tables:
        if not table.isUnicode() or table.format == 14:
            continue
        written_glyphs = {glyph for code, glyph in table.cmap.items() if is_written(code)}
        table.cmap = {code: glyph for code, glyph in table.cmap.items()
                      if is_written(code) or glyph not in written_glyphs}


def main(file_name, output):
    source, family, new_family, style = FACES[file_name]
    if not os.path.exists(source):
        raise SystemExit("%s is missing: install the package %s (scripts/install-deps.sh)" % (source, PACKAGE))
    # Lazy, and no bounding boxes recalculated: the tables left alone are
    # copied as they are, which keeps this to seconds for 65,000 glyphs.
    collection = TTCollection(source, lazy=True, recalcBBoxes=False, recalcTimestamp=False)
    font = face_from(collection, family)
    set_vertical_metrics(font)
    drop_look_alike_mappings(font)
    rename(font, new_family, style)
    partial = output + ".part"
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)  # make, unlike ninja, does not make it
    font.save(partial)
    os.replace(partial, output)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in FACES:
        raise SystemExit("usage: derive_font.py {%s} OUTPUT" % ",".join(FACES))
    main(*sys.argv[1:])
