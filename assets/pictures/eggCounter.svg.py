"""HUD tab behind the egg count, in the bottom-left corner.

Drawn at (0, 650) at one third of its size (so 90 x 70 in the view), behind the
count text at x 60..90: an egg on the left, room for the number on the right.
Everything is drawn three times as thick as usual."""
from style import PALETTE as P, OUTLINE
from ui import Doc, egg

W, H = 270, 210
d = Doc(W, H)
o = OUTLINE * 3
grad = d.lin([(0, "#ffffff"), (0.35, P["paper"]), (1, P["paper_shade"])])
d.add(f'<rect x="-60" y="{o / 2 + 6}" width="{W - o / 2 - 4 + 60}" height="{H + 60}" rx="54" '
      f'fill="{grad}" stroke="{P["outline"]}" stroke-width="{o}"/>')
d.add(f'<rect x="-60" y="{o + 18}" width="{W - o - 22 + 60}" height="{H + 60}" rx="40" '
      f'fill="none" stroke="{P["paper_shade"]}" stroke-width="8"/>')
d.add(egg(d, 100, 120, 150, stroke=OUTLINE * 2.4))
d.print()
