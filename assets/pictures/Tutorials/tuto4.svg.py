# SPDX-License-Identifier: CC-BY-4.0
"""How to play, page 4: the egg thief; junk knocks it out, food only distracts
it and is eaten. Each row shows the score mark the game shows for it."""
from style import PALETTE as P
from ui import (Doc, tutorial_page, plain_panel, pond_item, water_patch, held_item, egg, enemy_bird, curved_arrow,
                score_mark, small_label, star, life_mark, LIFE_H)


def art(d, x, y, w, h):
    out = [plain_panel(d, x, y, w, h)]
    r1, r2, r3 = y + 100, y + 255, y + 410
    for ry in (y + 170, y + 330):
        out.append(f'<path d="M{x + 20},{ry} L{x + w - 20},{ry}" stroke="{P["paper_shade"]}" '
                   f'stroke-width="4" stroke-dasharray="4 10" stroke-linecap="round"/>')
    # the thief flies off with an egg: points and a life
    out.append(egg(d, x + 150, r1 + 40, 46))
    out.append(enemy_bird(d, x + 150, r1 - 4, 88))
    out.append(curved_arrow(d, x + 240, r1 + 10, x + 280, r1 - 14, x + 320, r1 - 30, width=10,
                            colour=P["bad"]))
    out.append(score_mark(d, x + 505, r1 - 34, -500, 0.45))
    out.append(life_mark(d, x + 400, r1 - 4, lost=True))
    out.append(small_label(d, x + 525, r1 - 4 + LIFE_H / 2, "a life", 24))
    # junk knocks it out of the sky
    out.append(water_patch(d, x + 22, r2 - 74, 100, 144))
    out.append(pond_item(d, 3, x + 70, r2 - 18, 56) + pond_item(d, 4, x + 72, r2 + 38, 40))
    out.append(curved_arrow(d, x + 110, r2, x + 160, r2 - 30, x + 210, r2, width=10))
    out.append(enemy_bird(d, x + 300, r2 + 10, 90, knocked=True))
    out.append(star(x + 300, r2 - 62, 12) + star(x + 340, r2 - 50, 9) + star(x + 262, r2 - 54, 8))
    out.append(score_mark(d, x + 505, r2 - 20, 50, 0.45))
    out.append(small_label(d, x + 505, r2 + 34, "knocked out", 24))
    # food only keeps it busy for a moment, and it eats it
    out.append(water_patch(d, x + 22, r3 - 46, 100, 92))
    out.append(pond_item(d, 0, x + 70, r3, 56))
    out.append(curved_arrow(d, x + 110, r3, x + 160, r3 - 30, x + 210, r3, width=10))
    out.append(enemy_bird(d, x + 300, r3 + 10, 90))
    out.append(held_item(d, 0, x + 370, r3 - 4, 34, angle=20))
    out.append(score_mark(d, x + 505, r3 - 20, -100, 0.45))
    out.append(small_label(d, x + 505, r3 + 34, "it eats it", 24))
    return "".join(out)


d = Doc(1280, 720)
tutorial_page(d, 4, "Stop the egg thief", [
    "A green thief swoops down to steal eggs: -500 and a life.",
    "Hit it with the rusty can or the poison bottle to knock it out: +50.",
    "Food only stops it for a moment, and it eats it: -100.",
], art)
d.print()
