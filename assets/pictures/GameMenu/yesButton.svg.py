# SPDX-License-Identifier: CC-BY-4.0
"""Dialog answer Yes (2 x 2 cells: normal, lit, pressed)."""
from style import PALETTE as P
from ui import label_button

label_button(90, 46, "Yes", P["good"], size=24, pad=4).print()
