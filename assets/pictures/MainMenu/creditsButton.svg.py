"""Main menu: Credits (2 x 2 cells: normal, lit, pressed)."""
from style import PALETTE as P
from ui import label_button

label_button(260, 52, "Credits", P["beak"], pad=4).print()
