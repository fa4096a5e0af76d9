# SPDX-License-Identifier: CC-BY-4.0
"""Options: volume down, a round minus (2 x 2 cells: normal, lit, pressed)."""
from style import PALETTE as P, f
from ui import icon_button, path


def minus(d, cx, cy, r, state):
    a = r * 0.5
    dp = f"M{f(cx - a)},{f(cy)} L{f(cx + a)},{f(cy)}"
    return path(dp, stroke=P["outline"], width=r * 0.42) + path(dp, stroke="#ffffff", width=r * 0.22)


icon_button(34, 34, P["water"], minus, pad=4).print()
