"""Main menu: Quit (2 x 2 cells: normal, lit, pressed); moved 2 units right in
its cell to line up under Play."""
from style import PALETTE as P
from ui import label_button, MAIN_MENU_PLATE_WIDTH

label_button(260, 52, "Quit", P["bad"], pad=4, shift_x=2, width=MAIN_MENU_PLATE_WIDTH).print()
