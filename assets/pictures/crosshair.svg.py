#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The aim mark, 50 x 50, centred on (25, 25): a ring with four ticks and a
dot in the middle. The bird moves it to where a strike would land."""
from style import PALETTE, OUTLINE_THIN, svg

LINE = PALETTE["outline"]
LIGHT = PALETTE["white"]
C, R = 25, 14

ticks = " ".join(f"M{x0},{y0} L{x1},{y1}" for x0, y0, x1, y1 in (
    (C, 5, C, 13), (C, 37, C, 45), (5, C, 13, C), (37, C, 45, C)))
ring = f'<circle cx="{C}" cy="{C}" r="{R}" fill="none"'
body = (
    # dark under-strokes first, the light strokes on top: the mark reads on any ground
    f'<path d="{ticks}" stroke="{LINE}" stroke-width="{OUTLINE_THIN + 3}" stroke-linecap="round"/>'
    f'{ring} stroke="{LINE}" stroke-width="{OUTLINE_THIN + 4}"/>'
    f'<circle cx="{C}" cy="{C}" r="4" fill="{LINE}"/>'
    f'<path d="{ticks}" stroke="{LIGHT}" stroke-width="{OUTLINE_THIN - 1}" stroke-linecap="round"/>'
    f'{ring} stroke="{LIGHT}" stroke-width="{OUTLINE_THIN}"/>'
    f'<circle cx="{C}" cy="{C}" r="2" fill="{LIGHT}"/>'
)

print(svg(50, 50, body), end="")
