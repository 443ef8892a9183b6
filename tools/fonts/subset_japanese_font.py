#!/usr/bin/env python3
"""Cuts the Japanese UI typeface down to the characters the editor shows.

The full CJK collection is far too large to embed, so the build keeps ASCII,
Latin-1, kana, CJK and full-width punctuation and every character found in the
string tables and language files, and renames the family to the one the code
asks for.

usage: subset_japanese_font.py <collection> <font index> <family> <output> <text files...>
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FIXED_RANGES = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1 punctuation and letters
    (0x2010, 0x2027),  # dashes, quotes, ellipsis, bullets
    (0x2030, 0x203B),
    (0x2190, 0x2193),  # arrows
    (0x25A0, 0x25CF),  # squares, triangles, circles
    (0x3000, 0x303F),  # CJK punctuation
    (0x3040, 0x309F),  # hiragana
    (0x30A0, 0x30FF),  # katakana
    (0xFF00, 0xFFEF),  # full-width forms
]


def collect_text_characters(paths):
    found = set()
    for path in paths:
        try:
            with open(path, "rb") as f:
                text = f.read().decode("utf-8", errors="ignore")
        except OSError:
            continue
        found.update(ord(c) for c in text if ord(c) >= 0x20)
    return found


def rename_family(font, family):
    full_name = family + " Regular"
    postscript = family.replace(" ", "") + "-Regular"
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    for name_id, value in ((1, family), (2, "Regular"), (3, postscript), (4, full_name), (6, postscript)):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FullName = full_name
        top.FamilyName = family


def main(argv):
    if len(argv) < 5:
        sys.stderr.write(__doc__)
        return 2
    collection, index, family, output = argv[1], int(argv[2]), argv[3], argv[4]
    unicodes = set()
    for first, last in FIXED_RANGES:
        unicodes.update(range(first, last + 1))
    unicodes.update(collect_text_characters(argv[5:]))

    options = subset.Options()
    options.font_number = index
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    font = TTFont(collection, fontNumber=index, lazy=False)
    subsetter = subset.Subsetter(options=options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    rename_family(font, family)
    font.save(output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
