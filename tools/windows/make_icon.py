#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Makes the Windows icon of the programs from the game's SVG icon.

    make_icon.py ICON.svg OUTPUT.ico

Each size Windows asks for is rendered from the SVG by rsvg-convert (no
scaling of a bitmap) and stored as PNG in the .ico, which Windows reads
since Vista. The same input gives the same bytes.
"""
import struct
import subprocess
import sys
from pathlib import Path

SIZES = (16, 24, 32, 48, 64, 128, 256)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    svg, out = Path(sys.argv[1]), Path(sys.argv[2])
    images = [subprocess.run(["rsvg-convert", "-f", "png", "-w", str(s), "-h", str(s), str(svg)],
                             check=True, capture_output=True).stdout for s in SIZES]
    # ICONDIR, one ICONDIRENTRY per image, then the images; 256 is written as 0.
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for size, png in zip(SIZES, images):
        side = size % 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(header + entries + data)


if __name__ == "__main__":
    main()
