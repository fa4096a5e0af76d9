#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""One loose feather, 72 x 112, centred: the bursts of feathers when a
hatchling or the enemy bird is hit.

The game multiplies each feather by white or by a green-grey, fades it and
spins it while it falls at about 0.6 scale. A plain long white shape came out
as a green willow leaf under the green-grey, so this one shows what only a
feather has, big enough to read at that size: a broad vane curving to a round
tip, a dark quill through it that runs on bare below the vane, ragged splits
where the barbs part, a fluff of down at the foot and darker bars across the
vane. Its whites are white going to a cool grey in the shade, so a white
burst reads white; the green-grey keeps the same shading and dark lines.
"""
import math

from style import linear_gradient, svg, f

W, H = 72, 112
EDGE = "#7e8894"        # a cool grey edge, darker than a leaf's
QUILL = "#5e6874"
BAR = "#c8d0d9"         # the bars across the vane
DOWN = "#e4e9ee"

TIP = (44.0, 6.0)
BEND = (30.0, 50.0)     # the quill bows to the left
BASE = (30.0, 108.0)
VANE_END = 0.74         # fraction of the quill the vane covers, from the tip


def quill_at(t):
    """Point and unit normal (pointing left) on the quill, t 0 at the tip."""
    (x0, y0), (x1, y1), (x2, y2) = TIP, BEND, BASE
    u = 1 - t
    x = u * u * x0 + 2 * u * t * x1 + t * t * x2
    y = u * u * y0 + 2 * u * t * y1 + t * t * y2
    dx = 2 * u * (x1 - x0) + 2 * t * (x2 - x1)
    dy = 2 * u * (y1 - y0) + 2 * t * (y2 - y1)
    n = math.hypot(dx, dy)
    return x, y, dy / n, -dx / n


def half_vane(side, width, splits, steps=60):
    """Edge points of one half of the vane, tip to foot; splits are (s, depth)
    where the barbs part and the edge cuts in as a notch."""
    pts = []
    for i in range(steps + 1):
        t = VANE_END * i / steps
        x, y, nx, ny = quill_at(t)
        s = t / VANE_END
        if s < 0.3:     # a round tip
            w = width * math.sqrt(max(0.0, 1.0 - (1.0 - s / 0.3) ** 2))
        else:           # narrowing towards the foot
            w = width * (1.0 - 0.45 * ((s - 0.3) / 0.7) ** 1.5)
        for st, depth in splits:
            d = s - st
            if -0.05 < d < 0.02:        # a notch: sloping in, then straight out
                w *= 1.0 - depth * ((d + 0.05) / 0.05 if d < 0 else 1.0 - d / 0.02)
        pts.append((x + side * nx * w, y + side * ny * w - w * 0.3))
    return pts


left = half_vane(1, 24.0, [(0.35, 0.55), (0.62, 0.7), (0.84, 0.45)])
right = half_vane(-1, 17.0, [(0.5, 0.6), (0.78, 0.5)])
vane = [TIP] + left[1:] + list(reversed(right[1:]))
vane_d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in vane) + "Z"

defs = (linear_gradient("feather_fill", [(0, "#ffffff"), (0.55, "#f3f6f8"), (1, "#d4dbe2")],
                        x1=0, y1=0, x2=1, y2=0.3)
        + f'<clipPath id="vane"><path d="{vane_d}"/></clipPath>')

parts = []
# down at the foot of the vane: soft curled wisps on both sides
fx, fy, _, _ = quill_at(VANE_END)
for dx, dy, c in ((-14, -2, 1), (-11, 7, -1), (-5, 11, 1), (9, 6, -1), (13, -3, 1), (4, 12, 1)):
    d = f"M{f(fx)},{f(fy - 4)} q{f(dx * 0.3)},{f(dy * 0.2 + 4 * c)} {f(dx)},{f(dy)}"
    parts.append(f'<path d="{d}" fill="none" stroke="{EDGE}" stroke-width="4.5" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="{DOWN}" stroke-width="2.6" stroke-linecap="round"/>')
# the vane
parts.append(f'<path d="{vane_d}" fill="url(#feather_fill)"/>')
# darker bars across the vane, following the barbs' sweep
bars = []
for s0 in (0.22, 0.44, 0.66):
    x, y, nx, ny = quill_at(VANE_END * s0)
    bars.append(f'<path d="M{f(x + nx * 30)},{f(y + ny * 30 - 16)} L{f(x)},{f(y)} '
                f'L{f(x - nx * 24)},{f(y - ny * 24 - 12)}" fill="none" stroke="{BAR}" stroke-width="5"/>')
parts.append(f'<g clip-path="url(#vane)">{"".join(bars)}</g>')
# barb lines sweeping out from the quill towards the tip
for t, side, ln in ((0.12, 1, 12), (0.2, 1, 16), (0.3, 1, 18), (0.45, 1, 17), (0.55, 1, 15), (0.68, 1, 12),
                    (0.16, -1, 10), (0.28, -1, 12), (0.42, -1, 12), (0.58, -1, 10), (0.7, -1, 8)):
    x, y, nx, ny = quill_at(t)
    ex, ey = x + side * nx * ln, y + side * ny * ln - ln * 0.45
    parts.append(f'<path d="M{f(x)},{f(y)} Q{f(x + side * nx * ln * 0.5)},{f(y + side * ny * ln * 0.5)} '
                 f'{f(ex)},{f(ey)}" fill="none" stroke="{EDGE}" stroke-width="1.1" stroke-linecap="round" '
                 f'opacity="0.55"/>')
parts.append(f'<path d="{vane_d}" fill="none" stroke="{EDGE}" stroke-width="2.2" stroke-linejoin="round"/>')
# light along the lit (left) half
hl = half_vane(1, 12.0, [])
parts.append('<path d="M' + " L".join(f"{f(x + 1)},{f(y + 2)}" for x, y in hl[4:16])
             + '" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.9"/>')
# the quill: dark, tapering to the tip, bare and thicker below the vane
qd = f"M{f(TIP[0])},{f(TIP[1] + 4)} Q{f(BEND[0])},{f(BEND[1])} {f(BASE[0])},{f(BASE[1])}"
parts.append(f'<path d="{qd}" fill="none" stroke="{QUILL}" stroke-width="2.6" stroke-linecap="round"/>')
parts.append(f'<path d="M{f(fx)},{f(fy)} L{f(BASE[0])},{f(BASE[1])}" fill="none" stroke="{QUILL}" '
             f'stroke-width="3.6" stroke-linecap="round"/>')

print(svg(W, H, "".join(parts), defs), end="")
