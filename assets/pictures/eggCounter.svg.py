# SPDX-License-Identifier: CC-BY-4.0
"""HUD tab behind the egg count, in the bottom-left corner.

Drawn at (0, 650) at one third of its size (so 90 x 70 in the view), behind the
count text at x 60..90: an egg on the left, standing on its round end, room for
the number on the right. The picture touches the screen's left and bottom
edges, so the board keeps a margin inside it there and stays whole on screen at
every window size. Everything is drawn three times as thick as usual."""
from style import PALETTE as P, OUTLINE
from ui import Doc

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
# A rounder egg than the shared one, narrower end up: it sits in the tab
# like an egg in a nest, and at a third of its size it still reads as an egg.
EX, EY = 96, 110           # its middle
EW, EH = 46, 58            # half its width and height
WIDEST = 0.18              # the widest part lies this share of EH below the middle


def round_egg(cx, cy, w, h):
    top, bottom, waist = cy - h, cy + h, cy + h * WIDEST
    return (f"M{cx},{top} "
            f"C{cx + w * 0.72},{top} {cx + w},{cy - h * 0.42} {cx + w},{waist} "
            f"C{cx + w},{cy + h * 0.74} {cx + w * 0.56},{bottom} {cx},{bottom} "
            f"C{cx - w * 0.56},{bottom} {cx - w},{cy + h * 0.74} {cx - w},{waist} "
            f"C{cx - w},{cy - h * 0.42} {cx - w * 0.72},{top} {cx},{top} Z")


shell = d.rad([(0, "#ffffff"), (0.55, "#f4efe2"), (1, "#d8ccb3")], 0.38, 0.3, 0.75)
d.add(f'<path d="{round_egg(EX, EY, EW, EH)}" fill="{shell}" stroke="{P["outline"]}" '
      f'stroke-width="{OUTLINE * 2.4}" stroke-linejoin="round"/>')
for dx, dy, r in ((0.32, -0.2, 7.5), (-0.3, 0.22, 6.5), (0.12, 0.5, 5.5), (-0.22, -0.45, 5)):
    d.add(f'<circle cx="{EX + dx * EW}" cy="{EY + dy * EH}" r="{r}" fill="{P["crest"]}" opacity="0.55"/>')
d.print()
