# SPDX-License-Identifier: CC-BY-4.0
"""Back button of the credits: a left arrow and "Back" (2 x 2 cells)."""
from style import PALETTE as P
from ui import label_button, arrow_right


def back_arrow(d, cx, cy, s, state):
    return f'<g transform="translate({cx},{cy}) scale(-1,1)">{arrow_right(d, 0, 0, s)}</g>'


label_button(160, 60, "Back", P["water"], icon=back_arrow).print()
