#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The ground under the sky: the far bank with the trees' feet, the pond, the nest
bank on the left and the shallow water the big bird stands in on the right.

The picture covers view y 258..720, so a view point (x, y) is picture (x, y - 258).
"""
import math
import random

from style import svg, linear_gradient, radial_gradient, OUTLINE, OUTLINE_THIN, f
from world import C, OL, stroke, smooth_open, water_path, GROUND_TOP, POND_CX, POND_CY, POND_R

W, H = 1280, 462
PCX, PCY, PR = POND_CX, POND_CY - GROUND_TOP, POND_R


# The far bank's upper edge passes 12 pixels above each tree's foot (picture
# y 162 at x 315, 142 at x 1015), so the trunks go into the ground.
BANK = [(-40, 160), (315, 150), (660, 141), (1015, 130), (1320, 140)]


def bank_y(x):
    for (x0, y0), (x1, y1) in zip(BANK, BANK[1:]):
        if x <= x1:
            t = (x - x0) / (x1 - x0)
            return y0 + (y1 - y0) * (1 - math.cos(math.pi * t)) / 2
    return BANK[-1][1]


def pond_y(x):
    dx = x - PCX
    return PCY - math.sqrt(max(PR * PR - dx * dx, 0.0))


def tuft(x, y, h, rnd, colour):
    blades = []
    for i in range(5):
        a = -0.9 + i * 0.45 + rnd.uniform(-0.15, 0.15)
        tip = (x + math.sin(a) * h * 0.7, y - math.cos(a) * h * rnd.uniform(0.7, 1.0))
        blades.append(f"M{f(x - 3 + i * 1.5)},{f(y)} Q{f((x + tip[0]) / 2 + a * 2)},{f((y + tip[1]) / 2)} "
                      f"{f(tip[0])},{f(tip[1])}")
    return (f'<path d="{" ".join(blades)}" fill="none" stroke="{colour}" stroke-width="3.2" '
            f'stroke-linecap="round"/>')


def reed(x, y, h, lean, rnd):
    top = (x + lean, y - h)
    head = (x + lean * 0.9, y - h + 14)
    leaf_tip = (x + lean * 0.2 + rnd.choice((-1, 1)) * 22, y - h * 0.55)
    return (f'<path d="M{f(x)},{f(y)} Q{f(x + lean * 0.2)},{f(y - h * 0.5)} {f(top[0])},{f(top[1])}" '
            f'fill="none" stroke="{C["reed"]}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M{f(x)},{f(y)} Q{f(x)},{f(y - h * 0.3)} {f(leaf_tip[0])},{f(leaf_tip[1])}" '
            f'fill="none" stroke="{C["leaf_dark"]}" stroke-width="3.5" stroke-linecap="round"/>'
            f'<rect x="{f(head[0] - 5)}" y="{f(head[1] - 13)}" width="10" height="28" rx="5" '
            f'fill="{C["reed_head"]}" stroke="{OL}" stroke-width="2" '
            f'transform="rotate({f(lean * 0.5)} {f(head[0])} {f(head[1])})"/>')


def bush(cx, cy, rx, ry, rnd):
    """A round shrub of a few overlapping puffs: outlines first, fills over them."""
    puffs = []
    n = 4
    for i in range(n):
        t = (i + 0.5) / n
        r = ry * rnd.uniform(0.75, 1.05) * (1.15 - abs(t - 0.5))
        puffs.append((cx - rx + 2 * rx * t, cy - r * 0.55, r))
    puffs.append((cx, cy - ry * 0.25, ry * 1.1))
    outl = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="none" {stroke(OUTLINE * 2)}/>'
                   for x, y, r in puffs)
    fill = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>' for x, y, r in puffs)
    hl = "".join(f'<circle cx="{f(x - r * 0.3)}" cy="{f(y - r * 0.35)}" r="{f(r * 0.35)}"/>'
                 for x, y, r in puffs[:-1])
    return (outl + f'<g fill="url(#bush)">{fill}</g>'
            + f'<g fill="#ffffff" opacity="0.18">{hl}</g>')


def main():
    rnd = random.Random(5)
    defs = (linear_gradient("farBank", [(0, C["grass_light"]), (1, C["grass"])])
            + linear_gradient("nearBank", [(0, C["grass_light"]), (0.5, C["grass"]), (1, C["grass_dark"])],
                              x1=0, y1=0, x2=0.6, y2=1)
            + '<linearGradient id="water" gradientUnits="userSpaceOnUse" x1="0" y1="190" x2="0" y2="462">'
              f'<stop offset="0" stop-color="#b4e8f7"/><stop offset="0.25" stop-color="{C["water_light"]}"/>'
              f'<stop offset="0.65" stop-color="{C["water"]}"/><stop offset="1" stop-color="{C["water_deep"]}"/>'
              '</linearGradient>'
            + radial_gradient("sheen", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)], cx=0.5, cy=0.5, r=0.5)
            + radial_gradient("bush", [(0, "#8fd06a"), (0.6, C["leaf"]), (1, C["leaf_dark"])],
                              cx=0.35, cy=0.3, r=0.8)
            + radial_gradient("nestShadow", [(0, C["grass_dark"], 0.7), (1, C["grass_dark"], 0)],
                              cx=0.5, cy=0.5, r=0.5)
            + f'<clipPath id="pondClip"><path d="{water_path()}"/></clipPath>')
    body = []

    # land: the far bank and the nest bank are one lawn; the pond is cut into it
    edge = [(x, bank_y(x)) for x in range(-20, W + 41, 40)]
    land = smooth_open(edge) + f" L{W + 20},{H + 20} L-20,{H + 20}Z"
    body.append(f'<path d="{land}" fill="url(#nearBank)"/>')
    body.append(f'<path d="{smooth_open(edge)}" fill="none" {stroke(OUTLINE)}/>')
    # bushes and tufts along the far bank, clear of the trees' feet (x 315 and 1015)
    for i in range(26):
        x = rnd.uniform(0, W)
        y = bank_y(x) + rnd.uniform(10, 40)
        if y < pond_y(x) - 12:
            body.append(tuft(x, y, rnd.uniform(10, 16), rnd, C["grass_dark"]))
    for bx, rx in ((140, 70), (520, 55), (760, 75), (1190, 80)):
        body.append(bush(bx, bank_y(bx) + 6, rx, 34, rnd))

    # the nest bank: soft shade where the nest sits (nest centre view (95, 535))
    body.append(f'<ellipse cx="110" cy="{535 - GROUND_TOP + 110}" rx="230" ry="70" fill="url(#nestShadow)"/>')
    for i in range(30):
        x = rnd.uniform(0, 380)
        y = rnd.uniform(200, H - 5)
        if math.hypot(x - PCX, y - PCY) > PR + 25:
            body.append(tuft(x, y, rnd.uniform(14, 24), rnd, C["grass_dark"]))

    # the pond: a sandy rim, then the water, wide enough that an item at the
    # circle's edge floats on water with its whole picture
    body.append(f'<path d="{water_path(12)}" fill="{C["sand"]}" {stroke(OUTLINE)}/>')
    body.append(f'<path d="{water_path(4)}" fill="{C["sand_dark"]}"/>')
    body.append(f'<path d="{water_path()}" fill="url(#water)"/>')
    water = []
    # the far shore mirrored in the water
    water.append(f'<path d="{water_path(-6)}" fill="none" stroke="{C["grass"]}" '
                 f'stroke-width="14" opacity="0.35"/>')
    water.append(f'<path d="{water_path(-2)}" fill="none" stroke="#ffffff" '
                 f'stroke-width="3" opacity="0.7"/>')
    water.append(f'<ellipse cx="640" cy="250" rx="360" ry="60" fill="url(#sheen)"/>')
    # ripples: short light strokes, longer and wider nearer the viewer
    for i in range(46):
        y = rnd.uniform(200, H - 6)
        x = rnd.uniform(260, W)
        depth = (y - 190) / (H - 190)
        ln = 18 + 60 * depth
        body_w = 2 + 2.5 * depth
        water.append(f'<path d="M{f(x - ln / 2)},{f(y)} Q{f(x)},{f(y - 3 - 3 * depth)} {f(x + ln / 2)},{f(y)}" '
                     f'fill="none" stroke="#ffffff" stroke-width="{f(body_w)}" stroke-linecap="round" '
                     f'opacity="{f(0.25 + 0.2 * rnd.random())}"/>')
    # lily pads, clear of where items show (x 400..1240 and their half frame)
    for lx, ly, r, a in ((300, 448, 22, 60), (262, 420, 18, 140)):
        x0, y0 = lx + r * math.cos(math.radians(a)), ly + r * 0.45 * math.sin(math.radians(a))
        water.append(f'<path d="M{f(lx)},{f(ly)} L{f(x0)},{f(y0)} A{r},{f(r * 0.45)} 0 1 0 '
                     f'{f(lx + r * math.cos(math.radians(a + 35)))},{f(ly + r * 0.45 * math.sin(math.radians(a + 35)))}Z" '
                     f'fill="{C["leaf"]}" {stroke(OUTLINE_THIN)}/>')
    body.append(f'<g clip-path="url(#pondClip)">{"".join(water)}</g>')

    # reeds on the nest side of the shore (the right edge is items' water)
    for x, y, h, lean in ((330, 300, 110, -8), (336, 318, 90, 6), (300, 420, 120, -12),
                          (372, 268, 80, 10)):
        body.append(reed(x, y, h, lean, rnd))
    print(svg(W, H, "".join(body), defs), end="")


main()
