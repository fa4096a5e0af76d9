"""The "tap to continue" prompt: one picture (not a button sheet), shown at
(640, 690) at scale 0.8 on the title and game-over screens."""
from style import PALETTE as P
from ui import Doc, hand

W, H = 420, 80
d = Doc(W, H)
body, (cx, cy) = d.plate(W / 2, H / 2, W - 8, H - 10, P["beak"], 0)
d.add(body)
d.add(hand(d, 50, cy - 22, 42, pressed=False))
d.add(d.ctext(W / 2 + 24, cy, "Tap to continue", 36, fill="#ffffff", outline=P["outline"], width=6))
d.print()
