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

from style import sheet, OUTLINE_THICK, f
from world import C, pts, stroke, egg_defs, whole_egg

try:    # the family's own chick, so the hatchling matches the nest's young
    import pelikorn
    FAMILY = hasattr(pelikorn, "chick") and hasattr(pelikorn, "defs")
except ImportError:
    FAMILY = False

S = 256
CX, CY, EW, EH = 128, 138, 172, 220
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


def chick_head(x, y, scale=1.0, tilt=0, beak_open=True):
    """The hatchling's head: cream fluff, big orange beak pointing left, as the family has."""
    s = scale
    fluff = "".join(f'<path d="M{f(x + dx * s)},{f(y - 52 * s)} q{f(4 * s)},{f(-20 * s)} {f(12 * s)},{f(-22 * s)}" '
                    f'fill="none" {stroke(6 * s)}/>' for dx in (-12, 2))
    fluff_fill = "".join(f'<path d="M{f(x + dx * s)},{f(y - 52 * s)} q{f(4 * s)},{f(-20 * s)} {f(12 * s)},{f(-22 * s)}" '
                         f'fill="none" stroke="{C["bird"]}" stroke-width="{f(2 * s)}" stroke-linecap="round"/>'
                         for dx in (-12, 2))
    head = (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(54 * s)}" fill="url(#chickG)" {stroke(OUTLINE_THICK)}/>')
    lower = (f'<path d="M{f(x - 22 * s)},{f(y + 14 * s)} Q{f(x - 70 * s)},{f(y + 40 * s)} {f(x - 92 * s)},{f(y + 26 * s)} '
             f'Q{f(x - 60 * s)},{f(y + 20 * s)} {f(x - 24 * s)},{f(y + 2 * s)}Z" fill="{C["beak_dark"]}" {stroke(6)}/>')
    upper = (f'<path d="M{f(x - 28 * s)},{f(y - 10 * s)} Q{f(x - 80 * s)},{f(y - 8 * s)} {f(x - 100 * s)},{f(y + 16 * s)} '
             f'Q{f(x - 60 * s)},{f(y + (10 if beak_open else 24) * s)} {f(x - 16 * s)},{f(y + 14 * s)}Z" '
             f'fill="{C["beak"]}" {stroke(6)}/>')
    eye = (f'<circle cx="{f(x + 4 * s)}" cy="{f(y - 14 * s)}" r="{f(11 * s)}" fill="{C["eye"]}"/>'
           f'<circle cx="{f(x)}" cy="{f(y - 18 * s)}" r="{f(4 * s)}" fill="#ffffff"/>')
    cheek = f'<ellipse cx="{f(x + 22 * s)}" cy="{f(y + 10 * s)}" rx="{f(10 * s)}" ry="{f(6 * s)}" fill="{C["crest"]}" opacity="0.5"/>'
    return (f'<g transform="rotate({f(tilt)} {f(x)} {f(y + 40 * s)})">{fluff}{fluff_fill}{head}'
            f'{lower if beak_open else ""}{upper}{eye}{cheek}</g>')


def shard(x, y, r, rot, seed):
    rnd = random.Random(seed)
    p = [(x + math.cos(a) * r * rnd.uniform(0.6, 1.1), y + math.sin(a) * r * rnd.uniform(0.6, 1.1))
         for a in [rot + k * 2 * math.pi / 4 for k in range(4)]]
    return f'<polygon points="{pts(p)}" fill="{C["egg"]}" {stroke(6)}/>'


def main():
    above = ZIG + [(CX + EW, TOP - 40), (CX - EW, TOP - 40)]
    below = ZIG + [(CX + EW, BOT + 40), (CX - EW, BOT + 40)]
    defs = ((pelikorn.defs() if FAMILY else "") + egg_defs()
            + f'<clipPath id="top"><polygon points="{pts(above)}"/></clipPath>'
            + f'<clipPath id="bottom"><polygon points="{pts(below)}"/></clipPath>'
            + f'<radialGradient id="chickG" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#ffffff"/>'
            f'<stop offset="0.6" stop-color="{C["bird"]}"/><stop offset="1" stop-color="{C["bird_shade"]}"/></radialGradient>'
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
    if FAMILY:
        peek = f'<g transform="translate(14 24) scale(0.85)">{pelikorn.chick("rest")}</g>'
        frames.append(egg_part("bottom") + f'<g clip-path="url(#peek)">{peek}</g>'
                      + egg_part("top", -8, -22, -14))
    else:
        frames.append(egg_part("bottom") + f'<g clip-path="url(#peek)">{chick_head(CX + 10, CRACK_Y + 6, 0.8, 0)}</g>'
                      + egg_part("top", 8, -20, 14))
    defs += (f'<clipPath id="peek"><rect x="0" y="{f(CRACK_Y - 60)}" width="{S}" height="76"/></clipPath>')
    # 6: the chick is out: head up, cap on its head, bottom shell round its body
    body = (f'<ellipse cx="{CX + 8}" cy="{f(CRACK_Y + 40)}" rx="70" ry="56" fill="url(#chickG)" {stroke(OUTLINE_THICK)}/>')
    if FAMILY:
        # the chick cell is 254 wide, the chick facing right (towards the pond)
        out = f'<g transform="translate(22 -12) scale(0.85)">{pelikorn.chick("beg")}</g>'
        frames.append(out + egg_part("top", -66, -44, -40, 0.5) + egg_part("bottom"))
    else:
        frames.append(body + chick_head(CX + 16, CRACK_Y - 36, 0.95, -6)
                      + egg_part("top", 78, -62, 38, 0.55) + egg_part("bottom"))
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
