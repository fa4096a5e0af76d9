# SPDX-License-Identifier: CC-BY-4.0
"""How to play, page 2: the beak catches what floats under it; the next strike throws it."""
from style import PALETTE as P
from ui import (Doc, tutorial_page, neck_and_head, body_blob, held_item, pond_item, nest,
                curved_arrow, small_label, star)


def art(d, x, y, w, h):
    out = []
    # the nest on its bank at the left
    out.append(f'<path d="M{x},{y + 250} Q{x + 120},{y + 240} {x + 190},{y + 290} '
               f'Q{x + 220},{y + 330} {x + 210},{y + h} L{x},{y + h} Z" fill="{d.shade(P["grass"], 0.2, 0.2)}" '
               f'stroke="{P["outline"]}" stroke-width="5"/>')
    out.append(nest(d, x + 95, y + 250, 150, eggs=0, chicks=2))
    out.append(body_blob(d, x + 480, y + 340, 85))
    # the head at the end of a strike, a fish in its beak
    out.append(neck_and_head(d, x + 435, y + 300, x + 390, y + 250, 62,
                             holding=held_item(d, 0, -100, 50, 74, angle=-10)))
    out.append(star(x + 284, y + 308, 14) + star(x + 318, y + 340, 9))
    out.append(small_label(d, x + 350, y + 390, "catch!"))
    # the throw: an arc up and over into the nest
    out.append(curved_arrow(d, x + 330, y + 230, x + 230, y + 10, x + 120, y + 190, width=12,
                            dashed=True))
    out.append(held_item(d, 0, x + 230, y + 100, 46, angle=-30))
    # more items floating in the pond
    out.append(pond_item(d, 2, x + 300, y + 440, 54) + pond_item(d, 1, x + 520, y + 450, 50))
    out.append(small_label(d, x + 330, y + 70, "throw!"))
    return "".join(out)


d = Doc(1280, 720)
tutorial_page(d, 2, "Catch and throw", [
    "At the end of a strike the beak grabs the item floating under it.",
    "Your next strike throws it in a high arc.",
    "Aim the throw at the nest or at the thief.",
], art)
d.print()
