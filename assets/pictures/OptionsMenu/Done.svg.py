# SPDX-License-Identifier: CC-BY-4.0
"""Options: Done (2 x 2 cells: normal, lit, pressed).

The game puts the button at (620, 440), 20 left of the options board's middle
(640); its plate sits 20 right of the cell's middle, so it shows centred under
the board. The cell, the hit area, keeps its size."""
from style import PALETTE as P
from ui import label_button

BOARD_MIDDLE, BUTTON_X = 640, 620
label_button(140, 50, "Done", P["good"], shift_x=BOARD_MIDDLE - BUTTON_X, width=88).print()
