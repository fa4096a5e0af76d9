# SPDX-License-Identifier: CC-BY-4.0
"""Main menu: How to play (2 x 2 cells: normal, lit, pressed). The game places
its cell 22 units right of Play's, so the button sits that far left in the
cell, and 3 units up like Play's, 60 below it."""
from style import PALETTE as P
from ui import label_button, MAIN_MENU_PLATE_WIDTH, MAIN_MENU_PLATE_HEIGHT, MAIN_MENU_LABEL_SIZE

label_button(260, 52, "How to play", P["water"], size=MAIN_MENU_LABEL_SIZE, pad=4, shift_x=-22, shift_y=-3,
             width=MAIN_MENU_PLATE_WIDTH, height=MAIN_MENU_PLATE_HEIGHT).print()
