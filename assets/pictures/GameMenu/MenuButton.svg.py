# SPDX-License-Identifier: CC-BY-4.0
"""The pause menu's row highlight (2 x 2 cells of 260 x 28).

The labels are printed on the pause board, so the normal cell is empty (it is
shown over every row); the lit cell is a soft golden bar, the pressed one a
stronger bar with a dark rim."""
from style import PALETTE as P, frame
from ui import Doc

W, H = 260, 28
d = Doc(2 * W, 2 * H)


def bar(fill, opacity, rim):
    x, y, w, h = 4, 2, W - 8, H - 4
    out = (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{h / 2}" fill="{fill}" '
           f'opacity="{opacity}"/>')
    if rim:
        out += (f'<rect x="{x + 1.5}" y="{y + 1.5}" width="{w - 3}" height="{h - 3}" rx="{(h - 3) / 2}" '
                f'fill="none" stroke="{rim}" stroke-width="3" opacity="0.8"/>')
    return out


d.add(frame(1, 2, W, H, bar(P["gold"], 0.38, None)))
d.add(frame(2, 2, W, H, bar(P["beak"], 0.55, P["beak_dark"])))
d.print()
