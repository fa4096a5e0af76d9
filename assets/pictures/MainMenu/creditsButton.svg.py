"""Main menu: Credits (2 x 2 cells: normal, lit, pressed). Its cell sits 3 units
left of Play's, so the button sits that far right in the cell."""
from style import PALETTE as P
from ui import label_button, MAIN_MENU_PLATE_WIDTH

label_button(260, 52, "Credits", P["beak"], pad=4, shift_x=3, width=MAIN_MENU_PLATE_WIDTH).print()
