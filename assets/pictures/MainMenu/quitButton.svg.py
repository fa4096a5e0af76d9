# SPDX-License-Identifier: CC-BY-4.0
"""Main menu: Quit (2 x 2 cells: normal, lit, pressed); moved 2 units right in
its cell to line up under Play, and 3 units up, 60 below Credits."""
from style import PALETTE as P
from ui import label_button, MAIN_MENU_PLATE_WIDTH, MAIN_MENU_PLATE_HEIGHT, MAIN_MENU_LABEL_SIZE

label_button(260, 52, "Quit", P["bad"], size=MAIN_MENU_LABEL_SIZE, pad=4, shift_x=2, shift_y=-3,
             width=MAIN_MENU_PLATE_WIDTH, height=MAIN_MENU_PLATE_HEIGHT).print()
