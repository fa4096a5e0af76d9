"""The question board of both yes/no dialogs (leave for the menu, quit the game).

Centred at (640, 375) or (640, 620) with the Yes/No buttons on its centre line,
so the question sits above the centre and the board ends just under the
buttons; the lower part of the picture is left transparent."""
from style import PALETTE as P
from ui import Doc

W, H = 340, 230
CY = H / 2
d = Doc(W, H)
d.add(d.board(10, 8, W - 20, CY + 42 - 8, r=24))
d.add(d.ctext(W / 2, 52, "Are you sure?", 32, fill=P["ink"]))
d.print()
