#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The egg hatching, 10 frames of 256 x 256 in 4 columns x 3 rows (row by row):
0 a whole egg (also the egg the enemy carries), 1..5 cracking open, 6 the
chick out, 7 the empty hatch spot, 8 and 9 shell pieces.

Eggs are drawn at 0.2 to 0.53 scale, so the egg fills most of its cell and the
cracks are bold.
"""
import math
import random

import pelikorn      # the family's own chick, so the hatchling matches the nest's young
from style import sheet, OUTLINE_THICK, f
from world import C, EGG_WIDTH_SHARE, pts, stroke, egg_defs, whole_egg

S = 256
CX, CY, EH = 128, 138, 220
EW = EH * EGG_WIDTH_SHARE
TOP, BOT = CY - EH / 2, CY + EH / 2
CRACK_Y = CY - 18


def zigzag(x0, x1, y, steps, amp, seed):
    rnd = random.Random(seed)
    out = []
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        out.append((x, y + (amp if i % 2 else -amp) * rnd.uniform(0.6, 1.0)))
    return out


ZIG = zigzag(CX - EW / 2 - 6, CX + EW / 2 + 6, CRACK_Y, 8, 15, 4)


def crack(points, width=7):
    return (f'<polyline points="{pts(points)}" fill="none" {stroke(width)}/>')


def egg_part(part, dx=0, dy=0, rot=0, scale=1.0):
    """The top or bottom of the egg cut along ZIG, moved, turned and scaled about the crack's middle."""
    return (f'<g transform="translate({f(dx)} {f(dy)}) rotate({f(rot)} {CX} {f(CRACK_Y)}) '
            f'translate({CX} {f(CRACK_Y)}) scale({scale}) translate({-CX} {f(-CRACK_Y)})">'
            f'<g clip-path="url(#{part})">{whole_egg(CX, CY, EW, EH)}'
            f'<polyline points="{pts(ZIG)}" fill="none" {stroke(OUTLINE_THICK)}/></g></g>')


def wobble(deg, body):
    return f'<g transform="rotate({f(deg)} {CX} {BOT})">{body}</g>'


def inside_gap(y0, y1):
    """The dark inside showing between the shell halves."""
    return (f'<path d="M{f(CX - EW / 2 + 6)},{f(y0)} L{f(CX + EW / 2 - 6)},{f(y0)} '
            f'L{f(CX + EW / 2 - 6)},{f(y1)} L{f(CX - EW / 2 + 6)},{f(y1)}Z" fill="{C["inside"]}"/>')


def shard(x, y, r, rot, seed):
    rnd = random.Random(seed)
    p = [(x + math.cos(a) * r * rnd.uniform(0.6, 1.1), y + math.sin(a) * r * rnd.uniform(0.6, 1.1))
         for a in [rot + k * 2 * math.pi / 4 for k in range(4)]]
    return f'<polygon points="{pts(p)}" fill="{C["egg"]}" {stroke(6)}/>'


def main():
    above = ZIG + [(CX + EW, TOP - 40), (CX - EW, TOP - 40)]
    below = ZIG + [(CX + EW, BOT + 40), (CX - EW, BOT + 40)]
    defs = (pelikorn.defs() + egg_defs()
            + f'<clipPath id="top"><polygon points="{pts(above)}"/></clipPath>'
            + f'<clipPath id="bottom"><polygon points="{pts(below)}"/></clipPath>'
            + f'<radialGradient id="hollowG" cx="0.5" cy="0.4" r="0.6"><stop offset="0" stop-color="#6b4a2c"/>'
            f'<stop offset="1" stop-color="#9a7040"/></radialGradient>')
    egg = whole_egg(CX, CY, EW, EH)
    frames = []
    # 0: whole egg
    frames.append(egg)
    # 1..3: the crack grows from the right across the egg
    frames.append(wobble(3, egg + crack(ZIG[6:])))
    frames.append(wobble(-4, egg + crack(ZIG[3:]) + crack([ZIG[5], (ZIG[5][0] + 6, ZIG[5][1] + 22)], 5)))
    frames.append(wobble(5, egg + crack(ZIG) + crack([ZIG[5], (ZIG[5][0] + 6, ZIG[5][1] + 22)], 5)
                         + crack([ZIG[2], (ZIG[2][0] - 4, ZIG[2][1] - 24)], 5)))
    # 4: the cap lifts a little, dark inside showing
    frames.append(wobble(-3, egg_part("bottom") + inside_gap(CRACK_Y - 8, CRACK_Y + 8)
                         + egg_part("top", 4, -10, 6)))
    # 5: the beak pokes out under the lifted cap
    peek = f'<g transform="translate(14 24) scale(0.85)">{pelikorn.chick("rest")}</g>'
    frames.append(egg_part("bottom") + f'<g clip-path="url(#peek)">{peek}</g>'
                  + egg_part("top", -8, -22, -14))
    defs += (f'<clipPath id="peek"><rect x="0" y="{f(CRACK_Y - 60)}" width="{S}" height="76"/></clipPath>')
    # 6: the chick is out, the cap on its head, the bottom shell round its body;
    # the chick cell is 254 wide, the chick facing right (towards the pond)
    out = f'<g transform="translate(22 -12) scale(0.85)">{pelikorn.chick("beg")}</g>'
    frames.append(out + egg_part("top", -66, -44, -40, 0.5) + egg_part("bottom"))
    # 7: the empty hatch spot: a little straw hollow
    straw = []
    rnd = random.Random(8)
    for k in range(22):
        a = 2 * math.pi * k / 22 + rnd.uniform(-0.1, 0.1)
        x, y = CX + math.cos(a) * 92, 176 + math.sin(a) * 40
        t = a + math.pi / 2 + rnd.uniform(-0.4, 0.4)
        ln = rnd.uniform(24, 40)
        straw.append(f'<path d="M{f(x - math.cos(t) * ln / 2)},{f(y - math.sin(t) * ln / 2)} '
                     f'L{f(x + math.cos(t) * ln / 2)},{f(y + math.sin(t) * ln / 2)}" '
                     f'stroke="{rnd.choice([C["straw"], C["straw_light"], C["straw_dark"]])}"/>')
    frames.append(f'<ellipse cx="{CX}" cy="176" rx="104" ry="50" fill="{C["straw_dark"]}" {stroke(OUTLINE_THICK)}/>'
                  f'<ellipse cx="{CX}" cy="180" rx="72" ry="28" fill="url(#hollowG)" {stroke(5)}/>'
                  f'<g fill="none" stroke-width="7" stroke-linecap="round">{"".join(straw)}</g>')
    # 8: the empty bottom shell and a few pieces; 9: pieces only
    frames.append(egg_part("bottom", 0, 10) + shard(52, 214, 22, 0.3, 1) + shard(206, 70, 18, 1.0, 2)
                  + shard(60, 60, 14, 0.6, 3))
    frames.append(shard(70, 190, 26, 0.2, 4) + shard(170, 200, 30, 1.2, 5) + shard(120, 140, 18, 0.7, 6)
                  + shard(200, 120, 16, 0.4, 7))
    frames += ["", ""]
    print(sheet(4, 3, S, S, frames, defs), end="")


main()
