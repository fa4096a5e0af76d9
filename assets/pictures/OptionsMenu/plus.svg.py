# SPDX-License-Identifier: CC-BY-4.0
"""Options: volume up, a round + (2 x 2 cells: normal, lit, pressed)."""
from style import PALETTE as P, f
from ui import icon_button, path


def plus(d, cx, cy, r, state):
    a = r * 0.5
    dp = f"M{f(cx - a)},{f(cy)} L{f(cx + a)},{f(cy)} M{f(cx)},{f(cy - a)} L{f(cx)},{f(cy + a)}"
    return path(dp, stroke=P["outline"], width=r * 0.42) + path(dp, stroke="#ffffff", width=r * 0.22)


icon_button(34, 34, P["water"], plus, pad=4).print()
