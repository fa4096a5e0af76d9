# SPDX-License-Identifier: CC-BY-4.0
"""How to play, page 5: years, lives and the score. The lives are drawn as the
HUD shows them: red hearts, turning black from the left, one per mistake."""
from style import PALETTE as P
from ui import (Doc, tutorial_page, plain_panel, nest, egg, curved_arrow, small_label,
                life_mark, star, LIFE_W, LIFE_H)


def art(d, x, y, w, h):
    out = [plain_panel(d, x, y, w, h)]
    out.append(f'<path d="M{x + 20},{y + 210} L{x + w - 20},{y + 210}" stroke="{P["paper_shade"]}" '
               f'stroke-width="4" stroke-dasharray="4 10" stroke-linecap="round"/>')
    r1 = y + 110
    # empty nest -> year completed -> six new eggs
    out.append(nest(d, x + 80, r1 + 20, 120))
    out.append(small_label(d, x + 80, r1 - 60, "empty", 22))
    out.append(curved_arrow(d, x + 150, r1, x + 172, r1 - 16, x + 195, r1, width=9))
    out.append(small_label(d, x + 300, r1, "Year completed!", 22))
    out.append(star(x + 215, r1 - 32, 12) + star(x + 385, r1 + 32, 10))
    out.append(curved_arrow(d, x + 408, r1, x + 430, r1 - 16, x + 452, r1, width=9))
    for i in range(6):
        out.append(egg(d, x + 490 + (i % 3) * 36, r1 - 24 + (i // 3) * 50, 44))
    # the lives as the HUD shows them: one darkens with each mistake
    rows = ((y + 250, 0, "3 lives"), (y + 335, 1, "a mistake"), (y + 420, 3, "Game over"))
    for top, lost, label in rows:
        for i in range(3):
            out.append(life_mark(d, x + 40 + i * 80, top, lost=i < lost))
        out.append(small_label(d, x + 430, top + LIFE_H / 2, label, 28 if lost == 3 else 24))
    out.append(curved_arrow(d, x + 292, y + 420 + LIFE_H / 2, x + 315, y + 420 + LIFE_H / 2 - 16,
                            x + 340, y + 420 + LIFE_H / 2, width=8, colour=P["bad"]))
    return "".join(out)


d = Doc(1280, 720)
tutorial_page(d, 5, "Years and lives", [
    "A year ends when the nest is empty. Six new eggs come, and points grow by a tenth.",
    "A lost chick or a stolen egg costs one of your three lives. Losing all three ends the game.",
    "Your score never drops below 0. Have fun!",
], art)
d.print()
