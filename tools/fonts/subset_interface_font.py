#!/usr/bin/env python3
"""Cuts the interface face out of a Noto Sans CJK collection: only the characters the
windows, the messages and the tips use, under a family name of its own.

The whole collection is about 20 MB with tables for every CJK language; opening it
and shaping the first text costs start-up time, and its pages stay in memory. The
program carries this small face instead and lets Qt fall back to the full face for
any other character (a swatch caption, a file name).

    subset_interface_font.py OUTPUT COLLECTION FAMILY NEW_FAMILY ROOT

ROOT is the source tree: the characters come from app/, core/, the tips in data/
(code page 950 and English) and translations/.
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection


def interface_characters(root):
    characters = set()
    sources = [pattern for folder in ("app", "core") for pattern in
               (f"{folder}/**/*.cpp", f"{folder}/**/*.h", f"{folder}/**/*.ui")]
    for pattern in sources + ["translations/**/*.ts", "data/todaytip_en.ini"]:
        for path in sorted(root.glob(pattern)):
            characters.update(path.read_text(encoding="utf-8", errors="ignore"))
    characters.update((root / "data/todaytip.ini").read_bytes().decode("cp950", errors="ignore"))
    # Text built while the program runs: Latin letters with their accents, general
    # punctuation, CJK punctuation and full-width forms.
    for first, last in ((0x20, 0x17F), (0x2000, 0x206F), (0x2190, 0x21FF), (0x3000, 0x303F), (0xFF00, 0xFFEF)):
        characters.update(map(chr, range(first, last + 1)))
    return "".join(sorted(c for c in characters if c.isprintable()))


def main():
    output, collection, family, new_family, root = sys.argv[1:6]
    fonts = TTCollection(collection, lazy=True).fonts
    matching = [font for font in fonts if font["name"].getDebugName(1) == family]
    if not matching:
        sys.exit(f"{collection} has no face named {family}")
    font = matching[0]
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.hinting = True
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=interface_characters(pathlib.Path(root)))
    subsetter.subset(font)
    # Family, full and PostScript names; the copyright and licence records stay.
    postscript = new_family.replace(" ", "") + "-Regular"
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = new_family
        elif record.nameID in (3, 6):
            record.string = postscript
        elif record.nameID == 17:
            record.string = "Regular"
    font.save(output)


if __name__ == "__main__":
    main()
