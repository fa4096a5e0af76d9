#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The pond's surface film, laid over the items, the nest and the big bird's legs.

Drawn in white at alpha 153 over the play field, bottom-right on the view's
bottom-right, so it lies exactly on the pond of the ground picture; fully
transparent off the water.

It lies over the big bird's neck as well, where the neck rises in front of the
far water. So it has no edge of its own: it fades in from nothing at the
shore over SHORE_FADE pixels, and a neck crossing the shore shows neither a
line nor a sudden change in its outline.
"""
import math
import random

from style import svg, f
from world import water_outline, water_path, GROUND_TOP, POND_CX, POND_CY, POND_R

W, H = 1280, 462
PCX, PCY, PR = POND_CX, POND_CY - GROUND_TOP, POND_R
SHORE_FADE = 60


def main():
    rnd = random.Random(9)
    # the fade ends at the painted water's edge nearest the pond's middle: the far shore
    edge = min(math.hypot(x - PCX, y - PCY) for x, y in water_outline())
    defs = ('<linearGradient id="film" gradientUnits="userSpaceOnUse" x1="0" y1="192" x2="0" y2="462">'
            '<stop offset="0" stop-color="#f2fbff" stop-opacity="0.42"/>'
            '<stop offset="0.3" stop-color="#e8f7ff" stop-opacity="0.3"/>'
            '<stop offset="1" stop-color="#dff3ff" stop-opacity="0.22"/></linearGradient>'
            f'<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="{f(PCX)}" cy="{f(PCY)}" '
            f'r="{f(edge)}"><stop offset="{f((edge - SHORE_FADE) / edge, 4)}" stop-color="#ffffff"/>'
            f'<stop offset="1" stop-color="#000000"/></radialGradient>'
            f'<mask id="shore" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
            f'<rect width="{W}" height="{H}" fill="url(#fade)"/></mask>'
            f'<clipPath id="pond"><path d="{water_path()}"/></clipPath>')
    parts = [f'<path d="{water_path()}" fill="url(#film)"/>']
    # faint ripples: they lie over the floating items as well
    for _ in range(40):
        y = rnd.uniform(205, H - 4)
        x = rnd.uniform(250, W)
        depth = (y - 190) / (H - 190)
        ln = 16 + 56 * depth
        parts.append(f'<path d="M{f(x - ln / 2)},{f(y)} Q{f(x)},{f(y - 2 - 3 * depth)} {f(x + ln / 2)},{f(y)}" '
                     f'fill="none" stroke="#ffffff" stroke-width="{f(1.5 + 2 * depth)}" '
                     f'stroke-linecap="round" stroke-opacity="{f(0.18 + 0.12 * rnd.random())}"/>')
    print(svg(W, H, f'<g clip-path="url(#pond)" mask="url(#shore)">{"".join(parts)}</g>', defs), end="")


main()
