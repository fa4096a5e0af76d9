#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The pond's surface film, laid over the items, the nest and the big bird's legs.

Drawn in white at alpha 153 over the play field, bottom-right on the view's
bottom-right, so it lies exactly on the pond of the ground picture; fully
transparent off the water.
"""
import random

from style import svg, f
from world import water_path, GROUND_TOP, POND_CX, POND_CY, POND_R

W, H = 1280, 462
PCX, PCY, PR = POND_CX, POND_CY - GROUND_TOP, POND_R


def main():
    rnd = random.Random(9)
    defs = ('<linearGradient id="film" gradientUnits="userSpaceOnUse" x1="0" y1="192" x2="0" y2="462">'
            '<stop offset="0" stop-color="#f2fbff" stop-opacity="0.42"/>'
            '<stop offset="0.3" stop-color="#e8f7ff" stop-opacity="0.3"/>'
            '<stop offset="1" stop-color="#dff3ff" stop-opacity="0.22"/></linearGradient>'
            f'<clipPath id="pond"><path d="{water_path()}"/></clipPath>')
    parts = [f'<path d="{water_path()}" fill="url(#film)"/>',
             # a brighter band along the waterline
             f'<path d="{water_path(-4)}" fill="none" stroke="#ffffff" '
             f'stroke-width="8" stroke-opacity="0.45"/>']
    # faint ripples: they lie over the floating items as well
    for _ in range(40):
        y = rnd.uniform(205, H - 4)
        x = rnd.uniform(250, W)
        depth = (y - 190) / (H - 190)
        ln = 16 + 56 * depth
        parts.append(f'<path d="M{f(x - ln / 2)},{f(y)} Q{f(x)},{f(y - 2 - 3 * depth)} {f(x + ln / 2)},{f(y)}" '
                     f'fill="none" stroke="#ffffff" stroke-width="{f(1.5 + 2 * depth)}" '
                     f'stroke-linecap="round" stroke-opacity="{f(0.18 + 0.12 * rnd.random())}"/>')
    print(svg(W, H, f'<g clip-path="url(#pond)">{"".join(parts)}</g>', defs), end="")


main()
