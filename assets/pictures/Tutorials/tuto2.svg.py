# SPDX-License-Identifier: CC-BY-4.0
"""How to play, page 2: the beak catches what floats under it; the next strike
throws it, and a throw flies in an arc below the straight aiming arrow."""
import math

from style import PALETTE as P, f
from ui import (Doc, tutorial_page, neck_and_head, body_blob, held_item, pond_item, nest,
                curved_arrow, small_label, star)

# The aiming arrow as the game tints it halfway through a pull.
ARROW = "#8c8a1e"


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
    # the aiming arrow points straight; the throw falls away below it
    ax1, ay1, ax2, ay2 = x + 330, y + 200, x + 150, y + 40
    length = math.hypot(ax2 - ax1, ay2 - ay1)
    ux, uy = (ax2 - ax1) / length, (ay2 - ay1) / length
    bx, by = ax2 - ux * 34, ay2 - uy * 34
    out.append(f'<path d="M{ax1},{ay1} L{f(bx)},{f(by)}" stroke="{P["outline"]}" stroke-width="16" '
               f'stroke-linecap="round"/><path d="M{ax1},{ay1} L{f(bx)},{f(by)}" stroke="{ARROW}" '
               f'stroke-width="9" stroke-linecap="round"/>')
    out.append(f'<path d="M{ax2},{ay2} L{f(bx - uy * 20)},{f(by + ux * 20)} L{f(bx + uy * 20)},{f(by - ux * 20)} Z" '
               f'fill="{ARROW}" stroke="{P["outline"]}" stroke-width="4" stroke-linejoin="round"/>')
    out.append(small_label(d, x + 275, y + 70, "the arrow"))
    out.append(curved_arrow(d, x + 330, y + 230, x + 200, y + 70, x + 120, y + 195, width=12,
                            dashed=True))
    out.append(held_item(d, 0, x + 205, y + 128, 46, angle=-30))
    out.append(small_label(d, x + 225, y + 225, "the throw"))
    # more items floating in the pond
    out.append(pond_item(d, 2, x + 300, y + 440, 54) + pond_item(d, 1, x + 520, y + 450, 50))
    return "".join(out)


d = Doc(1280, 720)
tutorial_page(d, 2, "Catch and throw", [
    "At the end of a strike the beak grabs the item floating under it.",
    "Your next strike throws it at the nest or the thief.",
    "The arrow is straight, but a throw flies in an arc and drops: aim above your target.",
], art)
d.print()
