# SPDX-License-Identifier: CC-BY-4.0
"""How to play, page 5: years and mistakes."""
from style import PALETTE as P
from ui import (Doc, tutorial_page, plain_panel, nest, egg, curved_arrow, small_label,
                mistake_mark, star)


def art(d, x, y, w, h):
    out = [plain_panel(d, x, y, w, h)]
    out.append(f'<path d="M{x + 20},{y + 250} L{x + w - 20},{y + 250}" stroke="{P["paper_shade"]}" '
               f'stroke-width="4" stroke-dasharray="4 10" stroke-linecap="round"/>')
    r1 = y + 120
    # empty nest -> year completed -> six new eggs
    out.append(nest(d, x + 80, r1 + 20, 120))
    out.append(small_label(d, x + 80, r1 - 60, "empty", 22))
    out.append(curved_arrow(d, x + 150, r1, x + 172, r1 - 16, x + 195, r1, width=9))
    out.append(small_label(d, x + 300, r1, "Year completed!", 22))
    out.append(star(x + 215, r1 - 32, 12) + star(x + 385, r1 + 32, 10))
    out.append(curved_arrow(d, x + 408, r1, x + 430, r1 - 16, x + 452, r1, width=9))
    for i in range(6):
        out.append(egg(d, x + 490 + (i % 3) * 36, r1 - 24 + (i // 3) * 50, 44))
    # three mistakes end the game
    r2 = y + 380
    for i in range(3):
        out.append(mistake_mark(d, x + 80 + i * 90, r2, 38, used=True))
    out.append(curved_arrow(d, x + 330, r2, x + 355, r2 - 20, x + 380, r2, width=9, colour=P["bad"]))
    out.append(small_label(d, x + 480, r2, "Game over", 28))
    out.append(small_label(d, x + 170, r2 - 75, "3 mistakes", 22))
    return "".join(out)


d = Doc(1280, 720)
tutorial_page(d, 5, "Years and mistakes", [
    "A year ends when the nest is empty: no eggs, no chicks.",
    "Then six new eggs arrive and the next year begins.",
    "The marks at the bottom count mistakes. Three mistakes end the game.",
    "Have fun!",
], art)
d.print()
