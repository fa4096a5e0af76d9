#!/usr/bin/python3
"""One loose feather, 48 x 112, centred: the bursts of feathers when a
hatchling or the enemy bird is hit.

The game tints each feather white or a green-grey by multiplying its colour,
fades it and spins it while it falls at about 0.6 scale, so the feather itself
is near-white: soft grey shading on its shaded side, a thin pale quill and a
light grey edge that keeps it apart from the sky. Two splits in the vane and a
little down at its foot make it read as a feather and not as a leaf.
"""
import math

from pelikorn import f
from style import linear_gradient, svg

W, H = 48, 112
EDGE = "#b4ada3"        # soft grey edge
QUILL = "#c2bbb1"
BARB = "#d6d0c7"

TIP = (27.0, 6.0)       # the quill runs from the tip down to its bare end
VANE_END = 0.8          # fraction of the quill the vane covers, from the tip
BASE = (23.0, 107.0)
BEND = (20.5, 58.0)     # control point: the quill bows gently to the left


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
    """Edge points of one half of the vane, tip to foot. side +1 left, -1
    right; splits: (t, depth) where the barbs part and the edge dips in."""
    pts = []
    for i in range(steps + 1):
        t = VANE_END * i / steps
        x, y, nx, ny = quill_at(t)
        s = t / VANE_END
        w = width * math.sin(math.pi * min(1.0, s ** 0.85))
        w *= 1.0 - 0.25 * s          # narrower at the foot than at the middle
        for st, depth in splits:
            d = abs(s - st)
            if d < 0.045:
                w *= 1.0 - depth * (1.0 - d / 0.045) ** 1.5
        # barbs sweep up towards the tip, so the edge sits above its root
        pts.append((x + side * nx * w, y + side * ny * w - w * 0.35))
    return pts


left = half_vane(1, 20.0, [(0.42, 0.6), (0.76, 0.5)])
right = half_vane(-1, 16.0, [(0.6, 0.65)])
vane = [TIP] + left[1:] + list(reversed(right[1:]))
vane_d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in vane) + "Z"

defs = linear_gradient("feather_fill", [(0, "#ffffff"), (0.5, "#f7f5f1"), (1, "#ddd8d0")],
                       x1=0, y1=0, x2=1, y2=0.35)

parts = []
# a wisp of down at the foot of the vane, under it
fx, fy, _, _ = quill_at(VANE_END)
for dx, dy in ((-7, 1), (-4, 5), (5, 3), (7, -1)):
    parts.append(f'<path d="M{f(fx)},{f(fy - 3)} q{f(dx * 0.4)},{f(dy * 0.2 + 3)} {f(dx)},{f(dy)}" '
                 f'fill="none" stroke="{EDGE}" stroke-width="3.2" stroke-linecap="round"/>'
                 f'<path d="M{f(fx)},{f(fy - 3)} q{f(dx * 0.4)},{f(dy * 0.2 + 3)} {f(dx)},{f(dy)}" '
                 f'fill="none" stroke="#f4f1ec" stroke-width="1.6" stroke-linecap="round"/>')
# the vane
parts.append(f'<path d="{vane_d}" fill="url(#feather_fill)" stroke="{EDGE}" stroke-width="2" '
             f'stroke-linejoin="round"/>')
# a few barb lines sweeping out from the quill
for t, side, ln in ((0.18, 1, 9), (0.3, 1, 11), (0.55, 1, 10), (0.66, 1, 9),
                    (0.24, -1, 7), (0.42, -1, 8), (0.72, -1, 6)):
    x, y, nx, ny = quill_at(t)
    ex, ey = x + side * nx * ln, y + side * ny * ln - ln * 0.45
    parts.append(f'<path d="M{f(x)},{f(y)} Q{f(x + side * nx * ln * 0.5)},{f(y + side * ny * ln * 0.5)} '
                 f'{f(ex)},{f(ey)}" fill="none" stroke="{BARB}" stroke-width="1.3" stroke-linecap="round"/>')
# light along the lit (left) half
hl = half_vane(1, 9.0, [])
parts.append(f'<path d="M' + " L".join(f"{f(x + 1)},{f(y + 2)}" for x, y in hl[3:12])
             + '" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.9"/>')
# the quill: thin, tapering to the tip, bare below the vane
qd = f"M{f(TIP[0])},{f(TIP[1] + 4)} Q{f(BEND[0])},{f(BEND[1])} {f(BASE[0])},{f(BASE[1])}"
parts.append(f'<path d="{qd}" fill="none" stroke="{QUILL}" stroke-width="2.2" stroke-linecap="round"/>')
parts.append(f'<path d="M{f(fx)},{f(fy)} L{f(BASE[0])},{f(BASE[1])}" fill="none" stroke="#ece8e2" '
             f'stroke-width="1" stroke-linecap="round"/>')

print(svg(W, H, "".join(parts), defs), end="")
