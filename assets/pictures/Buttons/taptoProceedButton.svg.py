# SPDX-License-Identifier: CC-BY-4.0
"""The "Tap to continue" prompt of the touch-screen program, with a finger."""
from ui import continue_prompt, hand

continue_prompt("Tap to continue", lambda d, x, y: hand(d, x, y, 40, pressed=False)).print()
