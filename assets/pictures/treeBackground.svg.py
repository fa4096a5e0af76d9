#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The far bank's tree. Its foot is the middle of the bottom edge: the game turns
it about that point, so the trunk runs straight down to the edge (the ground
picture hides the last few pixels)."""
import math
import random

from style import svg, linear_gradient, OUTLINE_THICK, f
from world import C, stroke

W, H = 500, 620


def main():
    rnd = random.Random(3)
    defs = (linear_gradient("bark", [(0, "#b07a4a"), (0.45, C["bark"]), (1, "#5e3a20")], x1=0, y1=0, x2=1, y2=0)
            + f'<radialGradient id="leafy" gradientUnits="userSpaceOnUse" cx="{W / 2 - 90}" cy="70" r="360">'
            f'<stop offset="0" stop-color="#a4dc78"/><stop offset="0.5" stop-color="{C["leaf"]}"/>'
            f'<stop offset="1" stop-color="{C["leaf_dark"]}"/></radialGradient>')
    cx = W / 2
    # trunk with two branches, widening to the foot
    trunk = (f"M{f(cx - 34)},{H} C{f(cx - 26)},{H - 120} {f(cx - 20)},{H - 200} {f(cx - 22)},{H - 300} "
             f"C{f(cx - 60)},{H - 350} {f(cx - 100)},{H - 380} {f(cx - 120)},{H - 420} "
             f"L{f(cx - 96)},{H - 432} C{f(cx - 70)},{H - 400} {f(cx - 40)},{H - 380} {f(cx - 12)},{H - 352} "
             f"L{f(cx - 6)},{H - 440} L{f(cx + 16)},{H - 440} L{f(cx + 16)},{H - 350} "
             f"C{f(cx + 50)},{H - 380} {f(cx + 80)},{H - 400} {f(cx + 104)},{H - 440} "
             f"L{f(cx + 126)},{H - 426} C{f(cx + 100)},{H - 380} {f(cx + 60)},{H - 340} {f(cx + 22)},{H - 300} "
             f"C{f(cx + 20)},{H - 200} {f(cx + 26)},{H - 120} {f(cx + 36)},{H}Z")
    parts = [f'<path d="{trunk}" fill="url(#bark)" {stroke(OUTLINE_THICK)}/>',
             f'<path d="M{f(cx - 6)},{H - 40} Q{f(cx - 2)},{H - 150} {f(cx - 8)},{H - 260}" fill="none" '
             f'stroke="#5e3a20" stroke-width="4" stroke-linecap="round" opacity="0.6"/>']
    # the crown: big puffs, outlines first so the crown reads as one shape
    puffs = [(cx, 150, 120), (cx - 120, 210, 95), (cx + 125, 200, 100), (cx - 60, 95, 90),
             (cx + 70, 90, 85), (cx - 150, 300, 80), (cx + 150, 295, 85), (cx - 55, 285, 100),
             (cx + 55, 280, 100), (cx, 215, 110)]
    outl = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="none" {stroke(OUTLINE_THICK * 2)}/>'
                   for x, y, r in puffs)
    fill = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>' for x, y, r in puffs)
    # inner shadow under the upper puffs, light spots on the top-left of each
    shine = "".join(f'<ellipse cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.4)}" rx="{f(r * 0.32)}" ry="{f(r * 0.2)}" '
                    f'transform="rotate(-30 {f(x - r * 0.35)} {f(y - r * 0.4)})"/>' for x, y, r in puffs[1:7])
    leaves = []
    for _ in range(22):
        a = rnd.uniform(0, 2 * math.pi)
        rr = rnd.uniform(0, 1) ** 0.5
        x, y = cx + math.cos(a) * rr * 170, 200 + math.sin(a) * rr * 120
        leaves.append(f'<path d="M{f(x)},{f(y)} q6,-9 12,0 q-6,9 -12,0z" '
                      f'transform="rotate({f(rnd.uniform(-60, 60))} {f(x)} {f(y)})"/>')
    parts += [outl, f'<g fill="url(#leafy)">{fill}</g>',
              f'<g fill="{C["leaf_dark"]}" opacity="0.5">{"".join(leaves)}</g>',
              f'<g fill="#ffffff" opacity="0.28">{shine}</g>']
    print(svg(W, H, "".join(parts), defs), end="")


main()
