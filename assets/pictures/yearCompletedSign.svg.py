# SPDX-License-Identifier: CC-BY-4.0
"""The sign that slides in when a year is over (centred, stops at (650, 250))."""
from style import PALETTE as P, OUTLINE
from ui import Doc, star

W, H = 520, 160
d = Doc(W, H)
o = P["outline"]
# a wooden plank with a paper face
d.add(d.shadow_rect(14, 14, W - 28, H - 30, 30, dy=8, opacity=0.25))
d.add(f'<rect x="14" y="14" width="{W - 28}" height="{H - 30}" rx="30" fill="{d.shade(P["wood"], 0.3, 0.25)}" '
      f'stroke="{o}" stroke-width="{OUTLINE}"/>')
d.add(d.board(34, 30, W - 68, H - 62, r=20, shadow=False))
for x in (24, W - 24):
    d.add(f'<circle cx="{x}" cy="{H / 2 - 8}" r="5" fill="{P["wood_dark"]}" stroke="{o}" stroke-width="2"/>')
d.add(d.ctext(W / 2, H / 2 - 8, "Year completed!", 48, fill=P["ink"]))
d.add(star(40, 24, 20) + star(W - 42, 26, 16) + star(W - 70, H - 20, 11) + star(70, H - 18, 12))
d.print()
