#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The window icon, 64 x 64: the pelikorn's head on a round sky-blue badge.

The head is the family's own (pelikorn.head at rest), tipped a little so the
long beak fits the square, with a heavier line and a fuller crest so it still
reads when the desktop shrinks it to 32 px. The beak breaks out of the badge
at the lower left.
"""
import pelikorn
from style import PALETTE, radial_gradient, svg, f

SIZE = 64
TILT = -15          # degrees: the beak dips towards the lower left
SCALE = 0.31
LINE = 10           # head outline in head-frame pixels (about 3 px here)
CREST = 62          # a larger crest behind the head's own, for small sizes

# where the head frame's pivot lands so the tipped head sits in the middle
PX, PY = 31 + 15.5 * SCALE, 33.5 - 4 * SCALE

badge = radial_gradient("icon_badge", [(0, PALETTE["sky_bottom"]), (0.6, PALETTE["sky_top"]),
                                       (1, PALETTE["water"])], cx=0.35, cy=0.3, r=0.8)
body = (f'<circle cx="32" cy="32" r="29.5" fill="url(#icon_badge)" '
        f'stroke="{PALETTE["outline"]}" stroke-width="3"/>'
        f'<g transform="translate({f(PX)},{f(PY)}) rotate({TILT}) scale({SCALE}) '
        f'translate({-pelikorn.HEAD_PIVOT[0]},{-pelikorn.HEAD_PIVOT[1]})">'
        + pelikorn.crest(160, 42, CREST, 0.8, LINE * 0.8)
        + pelikorn.head("rest", LINE)
        + "</g>")

print(svg(SIZE, SIZE, body, pelikorn.defs() + badge), end="")
