# SPDX-License-Identifier: CC-BY-4.0
"""The question board of both yes/no dialogs (leave for the menu, quit the game).

Centred at (640, 375) or (640, 620) with the Yes/No buttons on its centre line,
so the question sits above the centre. Over the pause menu the board must
hide its four labels (view rows 331 to 421), so it reaches 66 below the centre;
the rest of the picture is transparent, which keeps it inside the view at 620."""
from style import PALETTE as P
from ui import Doc

W, H = 340, 230
CY = H / 2
d = Doc(W, H)
# Board from 8 to centre + 66: the last pause label ends near view y 435.
d.add(d.board(10, 8, W - 20, CY + 66 - 8, r=24))
d.add(d.ctext(W / 2, 52, "Are you sure?", 32, fill=P["ink"]))
d.print()
