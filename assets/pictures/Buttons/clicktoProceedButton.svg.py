# SPDX-License-Identifier: CC-BY-4.0
"""The "Click to continue" prompt of the mouse programs, with a mouse."""
from ui import continue_prompt, mouse

continue_prompt("Click to continue", lambda d, x, y: mouse(d, x - 4, y + 21, 46)).print()
