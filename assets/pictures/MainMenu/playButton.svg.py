"""Main menu: Play (2 x 2 cells: normal, lit, pressed); the other buttons line up under it."""
from style import PALETTE as P
from ui import label_button, MAIN_MENU_PLATE_WIDTH

label_button(260, 52, "Play", P["good"], pad=4, shift_x=0, width=MAIN_MENU_PLATE_WIDTH).print()
