"""HUD tab behind the egg count, in the bottom-left corner.

Drawn at (0, 650) at one third of its size (so 90 x 70 in the view), behind the
count text at x 60..90: an egg on the left, standing on its round end, room for
the number on the right. The picture touches the screen's left and bottom
edges, so the board keeps a margin inside it there and stays whole on screen at
every window size. Everything is drawn three times as thick as usual."""
from style import PALETTE as P, OUTLINE
from ui import Doc, egg

W, H = 270, 210
d = Doc(W, H)
o = OUTLINE * 3
MARGIN = 12          # past the outline, in picture pixels (4 view units)
x, y = o / 2 + MARGIN, o / 2 + MARGIN
w, h = W - o - 2 * MARGIN, H - o - 2 * MARGIN
grad = d.lin([(0, "#ffffff"), (0.35, P["paper"]), (1, P["paper_shade"])])
d.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="44" '
      f'fill="{grad}" stroke="{P["outline"]}" stroke-width="{o}"/>')
d.add(f'<rect x="{x + o / 2 + 8}" y="{y + o / 2 + 8}" width="{w - o - 16}" height="{h - o - 16}" rx="30" '
      f'fill="none" stroke="{P["paper_shade"]}" stroke-width="8"/>')
# the shared egg has its point down; turned, it stands like an egg in a nest
EX, EY = 96, 108
d.add(f'<g transform="rotate(180 {EX} {EY})">' + egg(d, EX, EY, 124, stroke=OUTLINE * 2.4) + "</g>")
d.print()
