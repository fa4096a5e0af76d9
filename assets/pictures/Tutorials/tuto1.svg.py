# SPDX-License-Identifier: CC-BY-4.0
"""How to play, page 1: press, drag and let go; the head strikes the other way."""
from style import PALETTE as P

# The aiming arrow as the game tints it: green at no pull, red at the longest.
ARROW_SHORT, ARROW_HALF, ARROW_LONGEST = "#2fcf3a", "#8c8a1e", "#e8352b"
from ui import (Doc, tutorial_page, neck_and_head, body_blob, hand, curved_arrow, small_label)


def art(d, x, y, w, h):
    out = []
    out.append(body_blob(d, x + 470, y + 330, 85))
    # the head pulled back up and to the right, the way the finger dragged
    out.append(neck_and_head(d, x + 425, y + 285, x + 480, y + 130, 62, mood="aim"))
    # where the finger went down, and the drag
    out.append(f'<circle cx="{x + 170}" cy="{y + 200}" r="18" fill="none" stroke="{P["gold"]}" '
               f'stroke-width="6" opacity="0.8"/>')
    out.append(curved_arrow(d, x + 176, y + 196, x + 230, y + 150, x + 300, y + 140,
                            colour="#ffffff", width=8, dashed=True))
    out.append(hand(d, x + 310, y + 140, 70))
    # the strike: the opposite way, down to the water
    out.append(curved_arrow(d, x + 400, y + 170, x + 300, y + 250, x + 150, y + 330, width=16))
    out.append(small_label(d, x + 150, y + 245, "1  press"))
    out.append(small_label(d, x + 320, y + 60, "2  drag"))
    out.append(small_label(d, x + 200, y + 410, "3  let go: strike!"))
    # the aiming arrow's colour: green for a short pull, red for the longest
    colours = d.lin([(0, ARROW_SHORT), (0.5, ARROW_HALF), (1, ARROW_LONGEST)], 0, 0, 1, 0)
    ax, ay, aw = x + 350, y + 436, 210
    out.append(f'<path d="M{ax},{ay - 9} L{ax + aw - 30},{ay - 9} L{ax + aw - 30},{ay - 20} L{ax + aw},{ay} '
               f'L{ax + aw - 30},{ay + 20} L{ax + aw - 30},{ay + 9} L{ax},{ay + 9} Z" fill="{colours}" '
               f'stroke="{P["outline"]}" stroke-width="4" stroke-linejoin="round"/>')
    out.append(small_label(d, ax + 36, ay + 42, "short", 20))
    out.append(small_label(d, ax + aw - 44, ay + 42, "longest", 20))
    return "".join(out)


d = Doc(1280, 720)
tutorial_page(d, 1, "Pull back and let go", [
    "Press anywhere on the screen.",
    "Drag: the bird's head pulls back like a slingshot.",
    "Let go: the head strikes the other way!",
    "The arrow turns from green to red as you pull: red is the longest pull and the farthest strike.",
], art)
d.print()
