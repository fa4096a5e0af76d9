"""Main menu: How to play (2 x 2 cells: normal, lit, pressed)."""
from style import PALETTE as P
from ui import label_button

label_button(260, 52, "How to play", P["water"], pad=4).print()
