# SPDX-License-Identifier: CC-BY-4.0
"""Main menu: Play (2 x 2 cells: normal, lit, pressed); the other buttons line up under it.

The game places the four cells 60, 55 and 65 units apart; each plate sits a
few units up or down in its cell so the plates stand 60 apart (here 3 up)."""
from style import PALETTE as P
from ui import label_button, MAIN_MENU_PLATE_WIDTH, MAIN_MENU_PLATE_HEIGHT, MAIN_MENU_LABEL_SIZE

label_button(260, 52, "Play", P["good"], size=MAIN_MENU_LABEL_SIZE, pad=4, shift_x=0, shift_y=-3,
             width=MAIN_MENU_PLATE_WIDTH, height=MAIN_MENU_PLATE_HEIGHT).print()
