# SPDX-License-Identifier: CC-BY-4.0
"""In-play menu button: a round paper button with three bars (2 x 2 cells)."""
from style import PALETTE as P, f
from ui import icon_button, path


def bars(d, cx, cy, r, state):
    a = r * 0.42
    out = ""
    for dy in (-0.34, 0, 0.34):
        y = cy + dy * r
        out += path(f"M{f(cx - a)},{f(y)} L{f(cx + a)},{f(y)}", stroke=P["ink"], width=r * 0.17)
    return out


icon_button(96, 96, P["paper"], bars).print()
