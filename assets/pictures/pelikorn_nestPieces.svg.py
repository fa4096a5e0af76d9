#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The colony's nest in two halves of 416 x 320, both drawn centred on the same point:
left the back (the far rim and the hollow, behind the young), right the front
(the near rim, over them; open above it so the chicks and eggs show).

In a half, the three slots sit at (148, 120), (218, 160), (288, 200), the hatch
spot at (208, 220) and the waiting eggs up to (128, 190): the front lip runs
just under them, so the eggs show their tops and the chicks their bodies.
"""
import math
import random

from style import svg, OUTLINE, f
from world import C, stroke, smooth_closed, smooth_open

HW, H = 416, 320
CX, CY, TILT = 208, 186, 17      # the nest's ellipse, tilted down to the right like the slots
RX, RY = 196, 78


def ell(t, rx, ry, cx=CX, cy=CY, tilt=TILT):
    a = math.radians(tilt)
    x, y = rx * math.cos(t), ry * math.sin(t)
    return cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)


def ring(rx, ry, n=28, dy=0.0, rnd=None, jitter=0.0):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = ell(t, rx, ry)
        if rnd:
            x += rnd.uniform(-jitter, jitter)
            y += rnd.uniform(-jitter, jitter)
        pts.append((x, y + dy))
    return pts


def straws(rnd, count, box, colours, length=(18, 40), width=(3, 5), angle=(-35, 35)):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        a = math.radians(rnd.uniform(*angle))
        ln = rnd.uniform(*length)
        dx, dy = math.cos(a) * ln / 2, math.sin(a) * ln / 2
        bend = rnd.uniform(-5, 5)
        out.append(f'<path d="M{f(x - dx)},{f(y - dy)} Q{f(x)},{f(y + bend)} {f(x + dx)},{f(y + dy)}" '
                   f'stroke="{rnd.choice(colours)}" stroke-width="{f(rnd.uniform(*width))}"/>')
    return f'<g fill="none" stroke-linecap="round">{"".join(out)}</g>'


def main():
    rnd = random.Random(17)
    light, mid, dark = C["straw_light"], C["straw"], C["straw_dark"]
    defs = (f'<linearGradient id="strawG" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="0.5" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></linearGradient>'
            f'<radialGradient id="hollow" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#6b4a2c"/>'
            f'<stop offset="1" stop-color="#8e6538"/></radialGradient>')

    # --- back half: the whole bowl seen from above, with the hollow
    outer = smooth_closed(ring(RX + 12, RY + 26, rnd=rnd, jitter=4))
    hollow = smooth_closed(ring(RX - 30, RY - 22))
    defs += f'<clipPath id="bowl"><path d="{outer}"/></clipPath><clipPath id="hol"><path d="{hollow}"/></clipPath>'
    back = [f'<path d="{outer}" fill="url(#strawG)"/>',
            f'<g clip-path="url(#bowl)">{straws(rnd, 150, (0, 60, HW, 300), [light, mid, dark, "#f8e6b0"])}</g>',
            f'<path d="{hollow}" fill="url(#hollow)" stroke="{dark}" stroke-width="4"/>',
            f'<g clip-path="url(#hol)" opacity="0.8">'
            f'{straws(rnd, 60, (20, 100, 400, 270), ["#5a3d22", "#9a7040", "#7d5730"], width=(2.5, 4))}</g>',
            # a soft shadow of the far rim falling into the hollow
            f'<path d="{smooth_open([ell(t, RX - 30, RY - 22) for t in [math.pi * (1 + k / 10) for k in range(11)]])}" '
            f'fill="none" stroke="#4a3220" stroke-width="14" opacity="0.35" clip-path="url(#hol)"/>',
            f'<path d="{outer}" fill="none" {stroke(OUTLINE)}/>']
    # loose twigs sticking out of the far rim
    for t, ln in ((3.6, 40), (4.3, 34), (5.0, 44), (5.7, 30), (2.9, 36)):
        x, y = ell(t, RX + 8, RY + 22)
        a = math.atan2(y - CY, x - CX)
        x2, y2 = x + math.cos(a) * ln, y + math.sin(a) * ln
        back.insert(0, f'<path d="M{f(x)},{f(y)} L{f(x2)},{f(y2)}" {stroke(OUTLINE + 5)} fill="none"/>'
                       f'<path d="M{f(x)},{f(y)} L{f(x2)},{f(y2)}" stroke="{C["wood"]}" stroke-width="5" '
                       f'stroke-linecap="round"/>')

    # --- front half: the near rim, a thick band from the front lip down to the bottom
    lip = [ell(t, RX - 30, RY - 22) for t in [k * math.pi / 14 for k in range(-2, 17)]]
    base = [ell(t, RX + 12, RY + 26) for t in [k * math.pi / 14 for k in range(16, -3, -1)]]
    band = smooth_open(lip) + " " + smooth_open(base).replace("M", "L", 1) + "Z"
    defs += f'<clipPath id="band"><path d="{band}"/></clipPath>'
    front = [f'<path d="{band}" fill="url(#strawG)"/>',
             f'<g clip-path="url(#band)">{straws(rnd, 170, (0, 120, HW, 320), [light, mid, dark, "#f8e6b0"], angle=(-20, 40))}</g>',
             # lit top of the lip, shade toward the ground
             f'<path d="{smooth_open(lip)}" fill="none" stroke="{light}" stroke-width="10" opacity="0.9" '
             f'clip-path="url(#band)"/>',
             f'<path d="{smooth_open(lip)}" fill="none" {stroke(OUTLINE)}/>',
             f'<path d="{smooth_open(base)}" fill="none" {stroke(OUTLINE)}/>']
    # straw wisps standing up from the lip, over the chicks' feet
    wisps = []
    for k in range(34):
        t = 0.1 + (math.pi - 0.2) * (k + rnd.uniform(-0.3, 0.3)) / 33
        x, y = ell(t, RX - 30, RY - 22)
        a = math.radians(-90 + rnd.uniform(-35, 35))
        ln = rnd.uniform(10, 22)
        wisps.append(f'<path d="M{f(x)},{f(y + 6)} Q{f(x + math.cos(a) * ln * 0.5 + 3)},{f(y + math.sin(a) * ln * 0.5)} '
                     f'{f(x + math.cos(a) * ln)},{f(y + math.sin(a) * ln)}" stroke="{rnd.choice([light, mid, dark])}"/>')
    front.append(f'<g fill="none" stroke-width="3.5" stroke-linecap="round">{"".join(wisps)}</g>')
    for t, ln in ((0.4, 38), (1.1, 30), (1.9, 40), (2.6, 34)):
        x, y = ell(t, RX + 6, RY + 20)
        a = math.atan2(y - CY, x - CX) + 0.3
        x2, y2 = x + math.cos(a) * ln, y + math.sin(a) * ln
        front.append(f'<path d="M{f(x)},{f(y)} L{f(x2)},{f(y2)}" {stroke(OUTLINE + 5)} fill="none"/>'
                     f'<path d="M{f(x)},{f(y)} L{f(x2)},{f(y2)}" stroke="{C["wood"]}" stroke-width="5" '
                     f'stroke-linecap="round"/>')
    body = (f'<svg x="0" y="0" width="{HW}" height="{H}" overflow="hidden">{"".join(back)}</svg>'
            f'<svg x="{HW}" y="0" width="{HW}" height="{H}" overflow="hidden">{"".join(front)}</svg>')
    print(svg(2 * HW, H, body, defs), end="")


main()
