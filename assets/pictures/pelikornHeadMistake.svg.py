#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""A mistake mark for the HUD, 72 x 64: the pelikorn's head in pale tones.

Three of them stand in a row at the bottom left. The game multiplies a mark's
colour by (30, 30, 30) once the mistake is made, so the whole picture is kept
light (cream feathers, a pale beak, soft taupe lines): untouched it reads as a
light head on the grass, darkened it becomes a dark head silhouette.

The shape is the family's own head (pelikorn.head at rest); only its colours
are swapped for paler ones.
"""
import pelikorn
from style import PALETTE, linear_gradient, radial_gradient, svg, f

W, H = 72, 64
TILT = -8           # degrees: the beak dips a little, so the head fills the mark
SCALE = 0.36
LINE = 10           # outline in head-frame pixels (about 3.6 px here)
PX, PY = 36 + 15.5 * SCALE, 32.5 - 3.5 * SCALE   # where the head's pivot lands

# the family's colours and their pale stand-ins in this mark
PALE = {
    PALETTE["outline"]: "#a39482",       # lines: a soft taupe instead of dark brown
    PALETTE["eye"]: "#7d6e60",           # pupil
    PALETTE["beak_dark"]: "#e9c79a",     # line along the beak
    "#d98c36": "#ecc89a",                # line under the pouch
    pelikorn.FEATHER_SHADE: "#ebe3d6",   # shade at the back of the skull
}

# the gradients the head refers to, made pale under the same ids
pale_defs = "".join([
    radial_gradient("pk_feather", [(0, "#ffffff"), (0.6, "#fdf9f1"), (1, "#eee6d8")],
                    cx=0.35, cy=0.3, r=0.8),
    linear_gradient("pk_beak", [(0, "#fff4dc"), (0.55, "#fde3b4"), (1, "#f3cc92")],
                    x1=0, y1=0, x2=0.2, y2=1),
    linear_gradient("pk_pouch", [(0, "#fff6e2"), (0.5, "#fde8c0"), (1, "#f1d2a2")],
                    x1=0, y1=0, x2=0.3, y2=1),
    linear_gradient("pk_crest", [(0, "#ffe1d6"), (1, "#f4b9a6")], x1=0, y1=0, x2=1, y2=1),
    radial_gradient("pk_blush", [(0, "#f7b9a8", 0.45), (1, "#f7b9a8", 0)], cx=0.5, cy=0.5, r=0.5),
])

head = pelikorn.head("rest", LINE)
for dark, light in PALE.items():
    head = head.replace(dark, light)

body = (f'<g transform="translate({f(PX)},{f(PY)}) rotate({TILT}) scale({SCALE}) '
        f'translate({-pelikorn.HEAD_PIVOT[0]},{-pelikorn.HEAD_PIVOT[1]})">{head}</g>')

print(svg(W, H, body, pale_defs), end="")
