#!/usr/bin/python3
"""Whether two workbooks hold the same parts with the same bytes, but for the
time each was made (the created and modified stamps of docProps/core.xml).
Prints the number of parts when they are the same; otherwise names the parts
that differ and exits 1.

usage: scripts/same-parts.py A.xlsx B.xlsx
"""
import re
import sys
import zipfile

MADE = re.compile(rb"<dcterms:(created|modified)[^<]*</dcterms:\1>")


def parts(path):
    with zipfile.ZipFile(path) as book:
        return {name: MADE.sub(b"", book.read(name)) for name in book.namelist()}


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: scripts/same-parts.py A.xlsx B.xlsx")
    a, b = parts(sys.argv[1]), parts(sys.argv[2])
    differ = sorted(name for name in a.keys() | b.keys() if a.get(name) != b.get(name))
    if differ:
        sys.exit("parts that differ: " + ", ".join(differ))
    print(len(a))


if __name__ == "__main__":
    main()
