# SPDX-License-Identifier: CC-BY-4.0
"""Next page of the tutorial: a round button with an arrow pointing right (2 x 2 cells).
The game mirrors it for the previous page, so it is lit evenly from above."""
from style import PALETTE as P
from ui import icon_button, arrow_right


def icon(d, cx, cy, r, state):
    return arrow_right(d, cx + r * 0.04, cy, r * 1.2)


icon_button(90, 90, P["beak"], icon).print()
