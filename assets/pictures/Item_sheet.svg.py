#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The pond's items, 256 x 256 frames, 3 columns x 5 rows: row k is kind k,
frames 3k and 3k + 1 float (a two-frame bob), frame 3k + 2 is held in the beak.
The drawings live in lib/items.py, shared with the How to play pages.
"""
from style import sheet
import items

print(sheet(3, 5, items.S, items.S, items.frames(), items.DEFS), end="")
