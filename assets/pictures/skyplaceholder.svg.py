#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The sky behind everything: a clear gradient, the sun's glow at the top left and far hills."""
import random

from style import svg, linear_gradient, radial_gradient
from world import C, smooth_open

W, H = 1280, 720


def hills(rnd, base, amp, count, colour, opacity=1.0):
    pts = []
    for i in range(count + 1):
        x = -40 + (W + 80) * i / count
        pts.append((x, base - rnd.uniform(0.3, 1.0) * amp))
    d = smooth_open(pts) + f" L{W + 40},{H} L-40,{H}Z"
    return f'<path d="{d}" fill="{colour}" opacity="{opacity}"/>'


def main():
    rnd = random.Random(11)
    defs = (linear_gradient("sky", [(0, "#5fb6ec"), (0.45, C["sky_top"]), (1, C["sky_bottom"])])
            + radial_gradient("sun", [(0, C["sky_glow"], 0.95), (0.35, C["sky_glow"], 0.35),
                                      (1, C["sky_glow"], 0)], cx=0.5, cy=0.5, r=0.5)
            + linear_gradient("haze", [(0, "#ffffff", 0), (1, "#ffffff", 0.55)])
            + linear_gradient("hillFar", [(0, "#b9e0d4"), (1, "#d7efe9")])
            + linear_gradient("hillNear", [(0, "#9fd3a4"), (1, "#c4e6c2")]))
    body = [f'<rect width="{W}" height="{H}" fill="url(#sky)"/>',
            # the sun sits just off the top-left corner: all light comes from there
            f'<ellipse cx="120" cy="40" rx="520" ry="420" fill="url(#sun)"/>',
            f'<rect y="250" width="{W}" height="{H - 250}" fill="url(#haze)"/>',
            hills(rnd, 385, 70, 7, "url(#hillFar)"),
            hills(rnd, 425, 55, 9, "url(#hillNear)")]
    print(svg(W, H, "".join(body), defs), end="")


main()
