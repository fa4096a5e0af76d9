#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""One loose feather, centred: the bursts of feathers when a hatchling or the
enemy bird is hit.

The game multiplies each feather by white or by a green-grey, fades it to
about two thirds opaque, and lets it fall slowly at about 0.6 scale, swinging
a little about upright or, mirrored, about upside down. A hundred of them
stay close together for seconds, so a burst reads by its feathers' outline
more than by their colour: a long, pointed, veined shape came out as a
hanging leaf, and a burst of them under the green-grey as a willow's crown.

So this is what a hit knocks out of a bird: a body feather, in a shape no
leaf has, big enough to read at that size:
- a short, broad vane with a blunt, round end, parted in a few splits;
- below it, half the feather is a loose tuft of down curling out in wisps;
- a light quill through it, bare at the foot;
- it leans, as a falling feather does, so a burst is a scatter of tumbling
  shapes, not a curtain hanging from above; no dark veins.
Its whites are white going to a cool grey in the shade, so a white burst
reads white; the green-grey keeps the same light and dark.
"""
import math
import random

from style import linear_gradient, svg, f

W, H = 96, 104
TILT = 28.0             # degrees the feather leans, its end to the right
EDGE = "#56616d"        # dark cool grey: the outline, so a feather stands out over leaves
SHADE = "#c2cbd4"
QUILL = "#eef2f5"
QUILL_EDGE = "#8d98a4"
DOWN = "#f7f9fa"
DOWN_EDGE = "#aeb8c2"

LENGTH = 92.0           # end of the vane to the foot of the quill, in the feather's own frame
VANE_END = 0.52         # share of the quill the vane covers, from its end
DOWN_END = 0.86         # the down grows from the quill down to here
BOW = 6.0               # the quill bows towards the wide side
WIDE, NARROW = 22.0, 17.0   # half widths of the vane on its two sides
OUTLINE_W = 3.8


def quill_at(t):
    """Point and unit normal (towards the wide side) on the quill in the
    feather's own frame: the vane's end at (0, 0), the foot at (0, LENGTH);
    t 0 at the end."""
    x = -BOW * math.sin(math.pi * t)
    y = LENGTH * t
    dx = -BOW * math.pi * math.cos(math.pi * t)
    dy = LENGTH
    n = math.hypot(dx, dy)
    return x, y, -dy / n, dx / n


def vane_width(s, width):
    """Half width at s (0 at the end, 1 at the vane's foot): a broad round end,
    narrowing into the down."""
    if s < 0.45:
        return width * math.sqrt(max(0.0, 1.0 - (1.0 - s / 0.45) ** 2))
    return width * (1.0 - 0.55 * ((s - 0.45) / 0.55) ** 1.6)


def half_vane(side, width, splits, steps=40):
    """Edge points of one half of the vane, end to foot. The barbs sweep
    towards the end, so each edge point lies a little above its root on the
    quill; a split (s, depth) cuts a slanted notch into the edge."""
    pts = []
    for i in range(steps + 1):
        s = i / steps
        x, y, nx, ny = quill_at(VANE_END * s)
        w = vane_width(s, width)
        for at, depth in splits:
            d = s - at
            if -0.09 < d < 0.02:
                w *= 1.0 - depth * ((d + 0.09) / 0.09 if d < 0 else 1.0 - d / 0.02)
        pts.append((x + side * nx * w, y + side * ny * w - 0.25 * w))
    return pts


def path_of(points, close=False):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + ("Z" if close else "")


wide = half_vane(1, WIDE, [(0.5, 0.4), (0.8, 0.5)])
narrow = half_vane(-1, NARROW, [(0.62, 0.45)])
vane = wide + list(reversed(narrow[1:]))
vane_d = path_of(vane, close=True)

defs = (linear_gradient("feather_fill", [(0, "#ffffff"), (0.5, "#f5f7f9"), (1, "#d3dae1")],
                        x1=0, y1=0, x2=1, y2=0.35)
        + f'<clipPath id="vane"><path d="{vane_d}"/></clipPath>')

parts = []

# the down: wisps curling out of the quill every way below the vane and under
# its foot, their edges drawn first so they merge into one soft tuft
rnd = random.Random(5)
wisps = []
for k in range(13):
    t = VANE_END - 0.1 + (DOWN_END - VANE_END + 0.1) * (k + rnd.random()) / 13
    x, y, nx, ny = quill_at(t)
    side = 1 if k % 2 == 0 else -1
    spread = math.radians(rnd.uniform(10, 80))    # from straight out to hanging down
    length = rnd.uniform(11, 20) * (1.15 - 0.5 * k / 12)
    ux, uy = side * nx, side * ny
    # straight out along the normal, turned down (towards the foot) by the spread
    dx = ux * math.cos(spread) + 0 * math.sin(spread)
    dy = uy * math.cos(spread) + math.sin(spread)
    ex, ey = x + dx * length, y + dy * length
    bend = rnd.uniform(-0.35, 0.35)
    cx, cy = x + (dx - dy * bend) * length * 0.55, y + (dy + dx * bend) * length * 0.55
    curl = rnd.choice((-1, 1)) * rnd.uniform(3, 5)
    wisps.append(f"M{f(x)},{f(y)} Q{f(cx)},{f(cy)} {f(ex)},{f(ey)} "
                 f"q{f(dx * 3 - dy * curl)},{f(dy * 3 + dx * curl)} {f(-dy * curl * 1.2)},{f(dx * curl * 1.2)}")
for d in wisps:
    parts.append(f'<path d="{d}" fill="none" stroke="{DOWN_EDGE}" stroke-width="6.5" stroke-linecap="round" '
                 f'stroke-linejoin="round"/>')
for d in wisps:
    parts.append(f'<path d="{d}" fill="none" stroke="{DOWN}" stroke-width="3.6" stroke-linecap="round" '
                 f'stroke-linejoin="round"/>')

# the vane, outlined
parts.append(f'<path d="{vane_d}" fill="url(#feather_fill)" stroke="{EDGE}" stroke-width="{OUTLINE_W}" '
             f'stroke-linejoin="round"/>')
# the shade of the narrow half and the sheen of the wide one
shade = half_vane(-1, NARROW, [])
parts.append(f'<g clip-path="url(#vane)"><path d="{path_of(shade + [quill_at(VANE_END)[:2]], close=True)}" '
             f'fill="{SHADE}" opacity="0.6"/></g>')
sheen = half_vane(1, WIDE * 0.55, [])
parts.append(f'<path d="{path_of(sheen[4:26])}" fill="none" stroke="#ffffff" stroke-width="4" '
             f'stroke-linecap="round" opacity="0.9"/>')

# the quill: light, tapering towards the end, bare at the foot
q = [quill_at(0.06 + (1 - 0.06) * i / 24) for i in range(25)]
qd = "M" + " L".join(f"{f(x)},{f(y)}" for x, y, _, _ in q)
parts.append(f'<path d="{qd}" fill="none" stroke="{QUILL_EDGE}" stroke-width="4" stroke-linecap="round"/>'
             f'<path d="{qd}" fill="none" stroke="{QUILL}" stroke-width="2" stroke-linecap="round"/>')

# the feather's own frame, tilted and centred in the picture
body = (f'<g transform="translate({f(W / 2)},{f(H / 2)}) rotate({f(TILT)}) '
        f'translate({f(BOW * 0.5)},{f(-LENGTH * 0.5)})">{"".join(parts)}</g>')
print(svg(W, H, body, defs), end="")
