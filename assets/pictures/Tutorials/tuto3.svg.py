# SPDX-License-Identifier: CC-BY-4.0
"""How to play, page 3: food grows the hatchlings; junk kills them. Each row
shows the score mark the game shows for it, and a lost life as in the HUD."""
from style import PALETTE as P
from ui import (Doc, tutorial_page, plain_panel, pond_item, water_patch, nest, hatchling,
                flying_bird, curved_arrow, score_mark, small_label, life_mark, LIFE_H)


def art(d, x, y, w, h):
    out = [plain_panel(d, x, y, w, h)]
    r1, r2, r3 = y + 90, y + 250, y + 410
    for ry in (y + 170, y + 330):
        out.append(f'<path d="M{x + 20},{ry} L{x + w - 20},{ry}" stroke="{P["paper_shade"]}" '
                   f'stroke-width="4" stroke-dasharray="4 10" stroke-linecap="round"/>')
    # food into the nest
    out.append(water_patch(d, x + 12, r1 - 48, 186, 96))
    out.append(pond_item(d, 0, x + 45, r1 - 8, 50) + pond_item(d, 1, x + 105, r1 + 8, 46)
               + pond_item(d, 2, x + 160, r1 - 8, 46))
    out.append(curved_arrow(d, x + 200, r1, x + 240, r1 - 20, x + 290, r1, width=10))
    out.append(nest(d, x + 375, r1 + 20, 150, chicks=2))
    out.append(score_mark(d, x + 515, r1, 100, 0.45))
    # three meals: it grows up and flies off
    out.append(water_patch(d, x + 18, r2 - 42, 162, 84))
    for i in range(3):
        out.append(pond_item(d, i, x + 50 + i * 50, r2, 42))
    out.append(curved_arrow(d, x + 180, r2, x + 215, r2 - 20, x + 250, r2, width=10))
    out.append(flying_bird(d, x + 345, r2 + 14, 70))
    out.append(score_mark(d, x + 515, r2 - 22, 500, 0.45))
    out.append(small_label(d, x + 515, r2 + 34, "+1 adult", 24))
    # junk kills a chick: points and a life
    out.append(water_patch(d, x + 24, r3 - 50, 172, 100))
    out.append(pond_item(d, 3, x + 70, r3, 56) + pond_item(d, 4, x + 150, r3, 56))
    out.append(curved_arrow(d, x + 200, r3, x + 240, r3 - 20, x + 290, r3, width=10, colour=P["bad"]))
    out.append(hatchling(d, x + 360, r3 - 6, 80, mood="sad"))
    out.append(score_mark(d, x + 515, r3 - 34, -50, 0.45))
    out.append(life_mark(d, x + 430, r3 + 4, lost=True))
    out.append(small_label(d, x + 540, r3 + 4 + LIFE_H / 2, "a life", 24))
    return "".join(out)


d = Doc(1280, 720)
tutorial_page(d, 3, "Feed the chicks", [
    "Throw food (the fish, the shrimp, the frog) to a chick: +100.",
    "Three meals and it grows up and flies off: +500 and one more adult!",
    "Junk (the rusty can, the poison bottle) kills a chick: -50 and a life.",
], art)
d.print()
