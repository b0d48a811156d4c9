#!/usr/bin/env python3
"""Writes a Windows icon (.ico) holding PNG pictures of an SVG drawing.

usage: make-icon.py OUT.ico DRAWING.svg [SMALL.svg]
SMALL.svg, a drawing made for 16 pixels, is used for the smallest size.
"""
import struct
import subprocess
import sys

SIZES = (16, 24, 32, 48, 256)


def png(svg, size):
    return subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg],
                          check=True, capture_output=True).stdout


def main():
    out, drawing = sys.argv[1], sys.argv[2]
    small = sys.argv[3] if len(sys.argv) > 3 else drawing
    pictures = [(size, png(small if size <= 16 else drawing, size)) for size in SIZES]
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries, data = b"", b""
    for size, picture in pictures:
        # 0 stands for 256 in the one-byte width and height.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(picture), offset + len(data))
        data += picture
    with open(out, "wb") as file:
        file.write(header + entries + data)


if __name__ == "__main__":
    main()
