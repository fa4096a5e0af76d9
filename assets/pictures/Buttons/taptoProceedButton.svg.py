# SPDX-License-Identifier: CC-BY-4.0
"""The "tap to continue" prompt: one picture (not a button sheet), shown at
(640, 690) at scale 0.8 on the title and game-over screens. Its cell reaches
below the screen's bottom edge, so the plate sits high in it and ends about
4 view units above the edge."""
from style import PALETTE as P
from ui import Doc, hand

W, H = 420, 80
d = Doc(W, H)
body, (cx, cy) = d.plate(W / 2, H / 2 - 4, W - 8, H - 18, P["beak"], 0)
d.add(body)
d.add(hand(d, 50, cy - 20, 40, pressed=False))
d.add(d.ctext(W / 2 + 24, cy, "Tap to continue", 36, fill="#ffffff", outline=P["outline"], width=6))
d.print()
