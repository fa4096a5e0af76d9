# SPDX-License-Identifier: CC-BY-4.0
"""The player's head: six frames of 214 x 143 in three columns.

0 at rest, 1 aiming, 2 striking (beak wide open), 3 a blink, 4 dazed after
hitting the screen's edge, 5 pleased. The neck joins at (120, 70) and the
beak's catching point is (50, 110) in every frame.
"""
import pelikorn
from style import sheet

FRAME_W, FRAME_H = 214, 143
MOODS = ["rest", "aim", "strike", "blink", "bonk", "happy"]

print(sheet(3, 2, FRAME_W, FRAME_H, [pelikorn.head(m) for m in MOODS], pelikorn.defs()), end="")
