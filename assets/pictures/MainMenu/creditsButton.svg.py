# SPDX-License-Identifier: CC-BY-4.0
"""Main menu: Credits (2 x 2 cells: normal, lit, pressed). Its cell sits 3 units
left of Play's, so the button sits that far right in the cell; the cell is
only 55 below How to play's, so the button sits 2 units down, 60 below it."""
from style import PALETTE as P
from ui import label_button, MAIN_MENU_PLATE_WIDTH, MAIN_MENU_PLATE_HEIGHT, MAIN_MENU_LABEL_SIZE

label_button(260, 52, "Credits", P["beak"], size=MAIN_MENU_LABEL_SIZE, pad=4, shift_x=3, shift_y=2,
             width=MAIN_MENU_PLATE_WIDTH, height=MAIN_MENU_PLATE_HEIGHT).print()
