#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The pull arrow, 256 x 64, its head pointing left.

While the player drags, the game centres it on the bird's rest point, turns
it to where the strike will go, stretches it to twice the pull long and a
quarter of the pull thick, and multiplies its colour from green (no pull) to
red (full pull) at 80 % opacity. So it is drawn near-white with light grey
shading and a soft grey line: the tint gives it its colour. Three chevrons on
the shaft point the same way as the head.
"""
from style import linear_gradient, svg, f

W, H = 256, 64
CY = H / 2
LINE = "#a49d94"          # soft grey outline
SHADE = "#d8d4cd"
TIP_X = 7                 # the point
HEAD_BACK = 80            # x of the barbs
HEAD_HALF = 27            # half the head's height
NECK_X = 70               # where the shaft leaves the head
SHAFT_HALF = 12
TAIL_X = 236              # the shaft's rounded end

outline_d = (f"M{TIP_X},{f(CY)} "
             f"L{HEAD_BACK},{f(CY - HEAD_HALF)} "
             f"Q{HEAD_BACK - 6},{f(CY - SHAFT_HALF - 6)} {NECK_X},{f(CY - SHAFT_HALF)} "
             f"L{TAIL_X},{f(CY - SHAFT_HALF)} "
             f"A{SHAFT_HALF},{SHAFT_HALF} 0 0 1 {TAIL_X},{f(CY + SHAFT_HALF)} "
             f"L{NECK_X},{f(CY + SHAFT_HALF)} "
             f"Q{HEAD_BACK - 6},{f(CY + SHAFT_HALF + 6)} {HEAD_BACK},{f(CY + HEAD_HALF)} Z")

defs = linear_gradient("arrow_fill", [(0, "#ffffff"), (0.45, "#f8f6f3"), (1, SHADE)],
                       x1=0, y1=0, x2=0, y2=1)

parts = [
    f'<path d="{outline_d}" fill="url(#arrow_fill)" stroke="{LINE}" stroke-width="4.5" '
    f'stroke-linejoin="round"/>',
    # light along the top of the head and the shaft
    f'<path d="M{TIP_X + 12},{f(CY - 3)} L{HEAD_BACK - 10},{f(CY - HEAD_HALF + 8)}" stroke="#ffffff" '
    f'stroke-width="4" stroke-linecap="round" fill="none"/>',
    f'<path d="M{NECK_X + 8},{f(CY - SHAFT_HALF + 4.5)} L{TAIL_X - 4},{f(CY - SHAFT_HALF + 4.5)}" '
    f'stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" fill="none"/>',
]
# chevrons on the shaft, pointing left like the head
for x in (118, 156, 194):
    parts.append(f'<path d="M{x + 9},{f(CY - SHAFT_HALF + 4)} L{x},{f(CY)} L{x + 9},{f(CY + SHAFT_HALF - 4)}" '
                 f'stroke="{SHADE}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round" fill="none"/>')

print(svg(W, H, "".join(parts), defs), end="")
