# SPDX-License-Identifier: CC-BY-4.0
"""Pause board with its title and the four row labels.

The picture is centred at (640, 360); the rows' highlight buttons lie at
y 331, 361, 391, 421 around x 628, so the labels are centred there."""
from style import PALETTE as P
from ui import Doc

W, H = 380, 330
X0, Y0 = 640 - W / 2, 360 - H / 2          # picture origin in the view
LABEL_X = 628 - X0
ROWS = [("Resume", 331), ("Restart", 361), ("Options", 391), ("Quit to menu", 421)]

d = Doc(W, H)
d.add(d.board(12, 32, W - 24, H - 78, title="Paused", title_size=40))
for i, (label, row) in enumerate(ROWS):
    y = row - Y0
    if i:
        d.add(f'<path d="M{LABEL_X - 90},{y - 15} L{LABEL_X + 90},{y - 15}" stroke="{P["paper_shade"]}" '
              f'stroke-width="2" stroke-dasharray="2 6" stroke-linecap="round"/>')
    d.add(d.ctext(LABEL_X, y, label, 24, fill=P["ink"]))
d.print()
