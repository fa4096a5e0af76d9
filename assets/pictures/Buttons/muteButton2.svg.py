# SPDX-License-Identifier: CC-BY-4.0
"""Sound off: the speaker crossed out on a round paper button (2 x 2 cells)."""
from style import PALETTE as P
from ui import icon_button, speaker


def icon(d, cx, cy, r, state):
    return speaker(cx - r * 0.06, cy, r * 0.62, waves=False, crossed=True)


icon_button(96, 96, P["paper"], icon).print()
