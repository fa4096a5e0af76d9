# SPDX-License-Identifier: CC-BY-4.0
"""How to play, page 3: food grows the hatchlings; junk hurts them."""
from style import PALETTE as P
from ui import (Doc, tutorial_page, plain_panel, pond_item, water_patch, nest, hatchling,
                flying_bird, curved_arrow, badge, small_label)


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
    out.append(nest(d, x + 390, r1 + 20, 150, chicks=2))
    out.append(badge(d, x + 520, r1, True, 26))
    # three meals: it grows up and flies off
    out.append(water_patch(d, x + 18, r2 - 42, 162, 84))
    for i in range(3):
        out.append(pond_item(d, i, x + 50 + i * 50, r2, 42))
    out.append(curved_arrow(d, x + 180, r2, x + 215, r2 - 20, x + 250, r2, width=10))
    out.append(flying_bird(d, x + 360, r2 + 14, 70))
    out.append(small_label(d, x + 510, r2 - 10, "+ points", 22))
    out.append(small_label(d, x + 510, r2 + 34, "+1 adult", 22))
    # junk hurts
    out.append(water_patch(d, x + 24, r3 - 50, 172, 100))
    out.append(pond_item(d, 3, x + 70, r3, 56) + pond_item(d, 4, x + 150, r3, 56))
    out.append(curved_arrow(d, x + 200, r3, x + 240, r3 - 20, x + 290, r3, width=10, colour=P["bad"]))
    out.append(hatchling(d, x + 380, r3 - 6, 80, mood="sad"))
    out.append(badge(d, x + 460, r3, False, 26))
    out.append(small_label(d, x + 540, r3 + 40, "mistake", 22))
    return "".join(out)


d = Doc(1280, 720)
tutorial_page(d, 3, "Feed the chicks", [
    "Food: the fish, the shrimp and the frog. Throw them into the nest.",
    "Three meals and a chick grows up and flies off: points and one more adult!",
    "Harmful: the rusty can and the poison bottle. One kills a chick. That is a mistake.",
], art)
d.print()
