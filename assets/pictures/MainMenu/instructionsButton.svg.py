"""Main menu: How to play (2 x 2 cells: normal, lit, pressed). The game places
its cell 22 units right of Play's, so the button sits that far left in the cell."""
from style import PALETTE as P
from ui import label_button, MAIN_MENU_PLATE_WIDTH

label_button(260, 52, "How to play", P["water"], pad=4, shift_x=-22, width=MAIN_MENU_PLATE_WIDTH).print()
