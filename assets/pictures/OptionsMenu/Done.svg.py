# SPDX-License-Identifier: CC-BY-4.0
"""Options: Done (2 x 2 cells: normal, lit, pressed)."""
from style import PALETTE as P
from ui import label_button

label_button(140, 50, "Done", P["good"]).print()
