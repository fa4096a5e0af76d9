"""Main menu: Credits (2 x 2 cells: normal, lit, pressed). Its cell sits 3 units
left of Play's and 5 units high for an even column: the button is moved by as much."""
from style import PALETTE as P
from ui import label_button

label_button(260, 52, "Credits", P["beak"], pad=4, shift=(3, 5)).print()
