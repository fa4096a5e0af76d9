# SPDX-License-Identifier: CC-BY-4.0
"""The makers' badge on the title screen (centred at (640, 580))."""
from style import PALETTE as P, OUTLINE
from ui import Doc, pelikorn_head

W, H = 360, 90
d = Doc(W, H)
o = P["outline"]
d.add(d.shadow_rect(6, 8, W - 14, H - 18, (H - 18) / 2, dy=5, opacity=0.25))
d.add(f'<rect x="6" y="8" width="{W - 14}" height="{H - 18}" rx="{(H - 18) / 2}" '
      f'fill="{d.lin([(0, "#ffffff"), (0.4, P["paper"]), (1, P["paper_shade"])])}" stroke="{o}" '
      f'stroke-width="{OUTLINE}"/>')
# the emblem: a round plate with the pelikorn's head
d.add(f'<circle cx="48" cy="{H / 2 - 1}" r="38" fill="{d.shade(P["water"], 0.35, 0.2)}" stroke="{o}" '
      f'stroke-width="{OUTLINE}"/>')
d.add(f'<g clip-path="url(#emblem)">{pelikorn_head(d, 66, H / 2 - 10, 36)}</g>')
d.raw_def("emblem", f'<clipPath id="emblem"><circle cx="48" cy="{H / 2 - 1}" r="35"/></clipPath>')
d.add(d.text(100, 38, "a game by", 17, fill=P["wood"], anchor="start"))
d.add(d.text(100, 68, "the Orvane team", 30, fill=P["ink"], anchor="start"))
d.print()
