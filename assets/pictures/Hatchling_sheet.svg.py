# SPDX-License-Identifier: CC-BY-4.0
"""The hatchling: nine frames of 254 x 254 in three columns, facing right.

0 at rest; 6 and 7 the eating loop (beak agape, then swallowing), and 6 also
the cheer when a harmful item knocks the enemy bird; 4 alarm (a stolen egg or
a sibling lost); 8 cross (food wasted on the enemy bird). 1 blink, 2 begging,
3 chirping and 5 sad are spare. The game wobbles the chick about the cell's
middle and draws the nest's front half over its lower part.
"""
import pelikorn
from style import sheet

CELL = 254
MOODS = ["rest", "blink", "beg", "chirp", "alarm", "sad", "gape", "gulp", "cross"]

print(sheet(3, 3, CELL, CELL, [pelikorn.chick(m) for m in MOODS], pelikorn.defs()), end="")
