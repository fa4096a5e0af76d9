# SPDX-License-Identifier: CC-BY-4.0
"""HUD board behind the score (centred at (130, 70); the digits start at x 60,
size 50, so they stand in the lower part of the board)."""
from style import PALETTE as P
from ui import Doc, star

W, H = 240, 110
d = Doc(W, H)
d.add(d.board(4, 4, W - 10, H - 12, r=22, shadow=True))
d.add(star(28, 74, 17))
d.add(d.text(52, 38, "SCORE", 17, fill=P["wood"], anchor="start", extra='letter-spacing="2"'))
d.print()
