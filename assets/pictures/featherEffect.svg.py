#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""One loose feather, centred: the bursts of feathers when a hatchling or the
enemy bird is hit.

The game multiplies each feather by white or by a green-grey, fades it from
about two thirds opaque, and lets it hang nearly still at about 0.6 scale for
seconds, rocking a little about the way it is drawn or, mirrored, about the
other way. A hundred of them lie close together, so a burst reads by its
feathers' outline and light more than by their colour. Under the green-grey,
a long veined plume hanging down came out as a willow's leaves, and a short
round feather with a big tuft of down as a head of broccoli.

So this is a flight feather as anyone knows one, in the shapes no leaf has:
- it lies on its side, rising a little to its end, as a falling feather
  floats; mirrored and rocking, a burst is a scatter of crossing feathers,
  not a crown hanging from above;
- a slender, bowed vane, wide on one side and narrow on the other, nearly
  even in width and ending blunt and round as a paddle, where a leaf is
  broadest low down and ends in a point;
- two thin splits in the wide side and one in the narrow side, cut along
  the barbs;
- a dark quill: bare below the vane, tapering to a point, and running on
  through the vane to near its end; a small wisp of down where the vane
  starts;
- a dark edge all round the vane, as every outlined thing in the game has,
  so each feather stands out from the sky, a tree's crown and the pond
  whatever it is tinted; the wide half white, the narrow half a light cool
  grey. The sage green turns that into the thief's own plumage: its lit
  sage and its darker green, so a green burst reads as the thief's
  feathers; a white burst reads white.
"""
import math
import random

from style import linear_gradient, svg, f

W, H = 112, 76
TILT = 22.0             # degrees the feather rises from the quill to its end

LENGTH = 108.0          # foot of the quill to the end of the vane
QUILL = 0.27            # share of the length that is bare quill
BOW = 10.0              # the shaft arches towards the wide side
WIDE, NARROW = 17.0, 10.0    # greatest half widths of the vane on its two sides
SWEEP = 0.55            # barbs lean towards the end: the edge lies this far ahead of its root, per unit of width
# Splits (where along the vane, depth, width at the edge, step of the edge beyond)
WIDE_SPLITS = [(0.42, 0.85, 0.035, 0.06), (0.7, 0.7, 0.03, -0.04)]
NARROW_SPLITS = [(0.56, 0.8, 0.04, 0.06)]

LIGHT, LIGHT_EDGE = "#ffffff", "#eef1f4"
SHADE, SHADE_EDGE = "#a7b1b8", "#b6bfc5"
QUILL_COLOUR = EDGE = "#3b2f2a"   # the game's outline colour
EDGE_WIDTH = 2.8
DOWN, DOWN_EDGE = "#ffffff", "#b6c0c9"


def shaft_at(t):
    """Point and unit normal (towards the wide side) on the shaft in the
    feather's own frame: the quill's foot at (0, 0), the vane's end at
    (LENGTH, 0); the wide side is up (negative y); t 0 at the foot."""
    x = LENGTH * t
    y = -BOW * math.sin(math.pi * t)
    dx = LENGTH
    dy = -BOW * math.pi * math.cos(math.pi * t)
    n = math.hypot(dx, dy)
    return x, y, dy / n, -dx / n


def profile(s):
    """Half width of the vane, 0..1, at s (0 where the vane starts on the
    quill, 1 at its end): narrow at the foot, then nearly even, broadest past
    the middle, ending blunt and round."""
    if s < 0.35:
        u = s / 0.35
        return 0.3 + 0.62 * (1.0 - (1.0 - u) ** 2)
    if s < 0.84:
        u = (s - 0.35) / 0.49
        return 0.92 + 0.08 * math.sin(math.pi * u * 0.8)
    u = (s - 0.84) / 0.16
    return 0.96 * math.sqrt(max(0.0, 1.0 - u * u))


def half_vane(side, width, splits, steps=80):
    """Edge points of one half of the vane, foot to end. Each barb leans
    towards the end, so the edge lies ahead of its root on the shaft. A split
    parts the barbs: a V cut in along them to its depth, its width wide at
    the edge; the edge beyond it stands out (or back) by its step."""
    def barb(s, reach, w):
        x, y, nx, ny = shaft_at(QUILL + (1.0 - QUILL) * s)
        ahead = SWEEP * w * (1.0 - s) ** 0.5
        return x + reach * (side * nx * w + ahead), y + reach * side * ny * w

    pts = []
    grow = 1.0
    todo = sorted(splits)
    for i in range(steps + 1):
        s = i / steps
        while todo and s >= todo[0][0]:
            at, depth, gap, step = todo.pop(0)
            # the barb just before the split, the bottom of the V, the barb just after
            pts.append(barb(at - gap / 2, 1.0, width * profile(at - gap / 2) * grow))
            pts.append(barb(at, 1.0 - depth, width * profile(at) * grow))
            grow *= 1.0 + step
            pts.append(barb(at + gap / 2, 1.0, width * profile(at + gap / 2) * grow))
        if any(abs(s - at) <= gap / 2 for at, _, gap, _ in splits):
            continue
        pts.append(barb(s, 1.0, width * profile(s) * grow))
    return pts


def path_of(points, close=False):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + ("Z" if close else "")


def along_shaft(t0, t1, w0, w1, offset=0.0, steps=24):
    """The outline of a band along the shaft from t0 to t1, w0 wide at t0 and
    w1 at t1, its middle `offset` off the shaft towards the narrow side."""
    left, right = [], []
    for i in range(steps + 1):
        t = t0 + (t1 - t0) * i / steps
        w = (w0 + (w1 - w0) * i / steps) / 2
        x, y, nx, ny = shaft_at(t)
        x, y = x - nx * offset, y - ny * offset
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + list(reversed(right))


wide = half_vane(1, WIDE, WIDE_SPLITS)
narrow = half_vane(-1, NARROW, NARROW_SPLITS)
end = shaft_at(1.0)[:2]
shaft_line = [shaft_at(QUILL + (1.0 - QUILL) * i / 40)[:2] for i in range(41)]
wide_half = path_of(wide + [end] + list(reversed(shaft_line)), close=True)
narrow_half = path_of(narrow + [end] + list(reversed(shaft_line)), close=True)

defs = (linear_gradient("feather_light", [(0, LIGHT), (1, LIGHT_EDGE)], x1=0, y1=1, x2=0, y2=0)
        + linear_gradient("feather_shade", [(0, SHADE), (1, SHADE_EDGE)], x1=0, y1=0, x2=0, y2=1))

parts = []

# the down: a small wisp on each side where the vane starts, fanning back
# towards the foot and curling at the ends; edges first so the wisps merge
rnd = random.Random(7)
wisps = []
for side in (1, -1):
    reach = WIDE if side > 0 else NARROW
    for k, back in enumerate((25, 50, 75)):
        t = QUILL - 0.05 + 0.025 * k + rnd.uniform(-0.008, 0.008)
        x, y, nx, ny = shaft_at(t)
        a = math.radians(back + rnd.uniform(-6, 6))
        length = reach * (0.85 - 0.15 * k) * rnd.uniform(0.9, 1.1)
        # out along the normal, turned back towards the foot by a
        dx, dy = side * nx * math.cos(a) + ny * math.sin(a), side * ny * math.cos(a) - nx * math.sin(a)
        ex, ey = x + dx * length, y + dy * length
        # bowed towards the end of the feather, then a little hook back
        cx, cy = x + dx * length * 0.5 - ny * length * 0.25, y + dy * length * 0.5 + nx * length * 0.25
        hx, hy = ex + ny * 2.5 + side * nx * 1.5, ey - nx * 2.5 + side * ny * 1.5
        wisps.append(f"M{f(x)},{f(y)} Q{f(cx)},{f(cy)} {f(ex)},{f(ey)} L{f(hx)},{f(hy)}")
for d in wisps:
    parts.append(f'<path d="{d}" fill="none" stroke="{DOWN_EDGE}" stroke-width="3" stroke-linecap="round" '
                 f'stroke-linejoin="round" opacity="0.6"/>')
for d in wisps:
    parts.append(f'<path d="{d}" fill="none" stroke="{DOWN}" stroke-width="1.6" stroke-linecap="round" '
                 f'stroke-linejoin="round"/>')

# the vane: a white wide half and a grey narrow half, edged dark all round
vane = path_of(wide + [end] + list(reversed(narrow)), close=True)
parts.append(f'<path d="{vane}" fill="none" stroke="{EDGE}" stroke-width="{2 * EDGE_WIDTH}" '
             f'stroke-linejoin="round"/>')
parts.append(f'<path d="{wide_half}" fill="url(#feather_light)"/>')
parts.append(f'<path d="{narrow_half}" fill="url(#feather_shade)"/>')

# the quill: bare and dark below the vane, tapering to its foot, and running
# on through the vane as a dark shaft that thins towards the end
quill = along_shaft(0.015, QUILL + 0.02, 2.2, 4.8)
parts.append(f'<path d="{path_of(quill, close=True)}" fill="{QUILL_COLOUR}" stroke="{QUILL_COLOUR}" '
             f'stroke-width="1.2" stroke-linejoin="round"/>')
parts.append(f'<path d="{path_of(along_shaft(QUILL, 0.93, 3.6, 1.2), close=True)}" fill="{QUILL_COLOUR}"/>')

# the feather's own frame, risen by the tilt, the middle of its bounds at the
# picture's middle
turn = math.radians(-TILT)
turned = [(x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn))
          for x, y in wide + narrow + quill]
mx = (min(x for x, _ in turned) + max(x for x, _ in turned)) / 2
my = (min(y for _, y in turned) + max(y for _, y in turned)) / 2
body = (f'<g transform="translate({f(W / 2 - mx)},{f(H / 2 - my)}) rotate({f(-TILT)})">'
        f'{"".join(parts)}</g>')
print(svg(W, H, body, defs), end="")
