# SPDX-License-Identifier: CC-BY-4.0
"""Shared pieces of the world pictures: scenery, nest and eggs, items, the enemy, effects.

Extra colours live here (the common palette is style.PALETTE); the pond's
geometry is defined once so the ground picture and the water overlay match.
"""
import math
import random

from style import PALETTE, OUTLINE_THICK, f, radial_gradient

P = PALETTE

WORLD = {
    "sky_glow": "#fff6d8",
    "grass_light": "#a6dc78",
    "sand": "#e9cf98",
    "sand_dark": "#c9a66a",
    "reed": "#6fae4a",
    "reed_head": "#8a5a34",
    "straw": "#e3b96a",
    "straw_light": "#f4d890",
    "straw_dark": "#a8743a",
    "egg": "#fbf0d6",
    "egg_shade": "#e4cfa4",
    "egg_spot": "#b89a6c",
    "inside": "#7a5a3a",
    "poison": "#a8e03c",
    "enemy_light": "#c2dcb2",
    "enemy_mask": "#33302f",
    "enemy_eye": "#ffe14a",
    "enemy_beak_dark": "#b8901c",
    "splash": "#e8f8ff",
    "splash_shade": "#8fd3f0",
    "good_dark": "#2f8a2e",
    "bad_dark": "#a52a22",
}

C = dict(P)
C.update(WORLD)

OL = P["outline"]

# The pond: the circle the items float in, in view units, and the ground
# picture's place in the view (it covers view y 258..720).
POND_CX, POND_CY, POND_R = 900.0, 1350.0, 900.0
GROUND_TOP = 258


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def stroke(width=OUTLINE_THICK, colour=None):
    return (f'stroke="{colour or OL}" stroke-width="{f(width)}" '
            f'stroke-linejoin="round" stroke-linecap="round"')


def shade_gradient(gid, light, base, dark, cx=0.35, cy=0.3, r=0.8):
    """Round shading lit from the top left."""
    return radial_gradient(gid, [(0, light), (0.55, base), (1, dark)], cx=cx, cy=cy, r=r)


def smooth_closed(points):
    """A closed Catmull-Rom curve through the points, as an SVG path."""
    n = len(points)
    d = f"M{f(points[0][0])},{f(points[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}"
    return d + "Z"


def smooth_open(points):
    d = f"M{f(points[0][0])},{f(points[0][1])}"
    n = len(points)
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}"
    return d


# ---------------------------------------------------------------- eggs

EGG_WIDTH_SHARE = 172 / 220     # an egg's width for its height

def egg_shape(cx, cy, w, h):
    """An egg outline path: narrower at the top."""
    rx, ry = w / 2, h / 2
    top, bot = cy - ry, cy + ry
    return (f"M{f(cx)},{f(top)} "
            f"C{f(cx + rx * 0.72)},{f(top)} {f(cx + rx)},{f(cy - ry * 0.05)} {f(cx + rx)},{f(cy + ry * 0.3)} "
            f"C{f(cx + rx)},{f(bot - ry * 0.12)} {f(cx + rx * 0.55)},{f(bot)} {f(cx)},{f(bot)} "
            f"C{f(cx - rx * 0.55)},{f(bot)} {f(cx - rx)},{f(bot - ry * 0.12)} {f(cx - rx)},{f(cy + ry * 0.3)} "
            f"C{f(cx - rx)},{f(cy - ry * 0.05)} {f(cx - rx * 0.72)},{f(top)} {f(cx)},{f(top)}Z")


def egg_defs(prefix="egg"):
    return shade_gradient(f"{prefix}G", "#fffdf6", C["egg"], C["egg_shade"], cx=0.32, cy=0.28, r=0.85)


def egg_speckles(cx, cy, w, h, seed=7, count=14):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        a = rnd.uniform(0, 2 * math.pi)
        rr = math.sqrt(rnd.uniform(0.02, 0.7))
        x = cx + math.cos(a) * rr * w * 0.4
        y = cy + 0.1 * h + math.sin(a) * rr * h * 0.4
        r = rnd.uniform(0.018, 0.04) * w
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r * 1.2)}" ry="{f(r)}" '
                   f'transform="rotate({f(rnd.uniform(-40, 40))} {f(x)} {f(y)})"/>')
    return f'<g fill="{C["egg_spot"]}" opacity="0.75">{"".join(out)}</g>'


def whole_egg(cx, cy, w, h, prefix="egg", seed=7, width=OUTLINE_THICK):
    """A cream speckled egg lit from the top left (the gradient egg_defs(prefix) must be in defs)."""
    d = egg_shape(cx, cy, w, h)
    hl = (f'<ellipse cx="{f(cx - w * 0.18)}" cy="{f(cy - h * 0.2)}" rx="{f(w * 0.1)}" ry="{f(h * 0.14)}" '
          f'fill="#ffffff" opacity="0.8" transform="rotate(20 {f(cx - w * 0.18)} {f(cy - h * 0.2)})"/>')
    return (f'<path d="{d}" fill="url(#{prefix}G)"/>' + egg_speckles(cx, cy, w, h, seed) + hl
            + f'<path d="{d}" fill="none" {stroke(width)}/>')


# ---------------------------------------------------------------- clouds

def cloud(width, height, seed, puffs):
    """A bright cartoon cloud filling a width x height picture: a flat-ish base
    with round puffs on top, white lit from the top left and a soft blue-grey
    underside (drawn translucent in the game, so no dark outline)."""
    from style import svg
    rnd = random.Random(seed)
    base_y = height * 0.78
    circles = []
    # the base: a long low row of puffs
    n = 5
    for i in range(n):
        t = i / (n - 1)
        r = height * 0.2
        circles.append((width * (0.16 + 0.68 * t), base_y - r * 0.5, r))
    # the crown
    for i in range(puffs):
        t = (i + 0.5) / puffs
        hump = 1 - abs(t - 0.45) * 1.5
        r = height * (0.17 + 0.13 * hump) * rnd.uniform(0.92, 1.1)
        circles.append((width * (0.2 + 0.6 * t), base_y - height * 0.12 - r * 0.7, r))
    defs = (f'<linearGradient id="cl" gradientUnits="userSpaceOnUse" x1="0" y1="{f(height * 0.08)}" '
            f'x2="0" y2="{f(base_y + height * 0.12)}">'
            '<stop offset="0" stop-color="#ffffff"/><stop offset="0.55" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="#cfe0ef"/></linearGradient>')
    rim = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r + 4)}"/>' for x, y, r in circles)
    body = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>' for x, y, r in circles)
    shine = "".join(f'<circle cx="{f(x - r * 0.25)}" cy="{f(y - r * 0.3)}" r="{f(r * 0.55)}"/>'
                    for x, y, r in circles[n:])
    return svg(width, height,
               f'<g fill="#b9d2e6">{rim}</g><g fill="url(#cl)">{body}</g>'
               f'<g fill="#ffffff" opacity="0.7">{shine}</g>', defs)


# ---------------------------------------------------------------- score badges

# The number the game sets on a badge: white, bold, size 60, centred on the
# badge, with a dark edge as wide as this. Digits are about 35 x 45 pixels,
# their strokes about 10 thick; "1000" is 139 pixels wide, "-1000" 162.
BADGE_DIGIT_HEIGHT = 45
BADGE_STROKE = 10
BADGE_NUMBER_EDGE = 3
BADGE_WIDEST_GAIN = 139


def point_badge_parts(kind, gid="pb"):
    """The opaque chip behind a floating score number: a deep green or deep
    red pill with a dark outline and a light rim inside it, so it stands out
    on the sky, the trees, the pond and the thief alike, and keeps a plain
    middle under the number. A gain's chip carries a white plus in its left
    end, as tall and as bold as the digits and edged as they are, left of the
    widest number a gain shows; a loss's number carries its own minus.
    Returns (width, height, body, defs); the gradient's id is gid."""
    good = kind == "plus"
    plus_arm = BADGE_DIGIT_HEIGHT * 0.42
    plus_x = -(BADGE_WIDEST_GAIN / 2 + BADGE_NUMBER_EDGE + 8 + plus_arm)
    w = 2 * (-plus_x + plus_arm + BADGE_NUMBER_EDGE + 16)
    h = BADGE_DIGIT_HEIGHT + 2 * (BADGE_NUMBER_EDGE + 12)
    w, h = int(round(w / 2)) * 2, int(round(h / 2)) * 2
    base, dark, light = (("#2f8a2e", "#1f5e1f", "#5cb44a") if good else ("#b3322a", "#7e1e19", "#dd5a4b"))
    rim = C["gold"] if good else "#ffb0a6"
    cx, cy = w / 2, h / 2
    defs = (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="0.45" stop-color="{base}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')
    e = 5  # the outline
    pill_h = h - 2 * e
    body = [f'<rect x="{e}" y="{e}" width="{w - 2 * e}" height="{pill_h}" rx="{f(pill_h / 2)}" '
            f'fill="url(#{gid})" stroke="{OL}" stroke-width="{e * 2}" paint-order="stroke"/>',
            f'<rect x="{e + 4}" y="{e + 4}" width="{w - 2 * e - 8}" height="{pill_h - 8}" '
            f'rx="{f((pill_h - 8) / 2)}" fill="none" stroke="{rim}" stroke-width="3"/>',
            f'<path d="M{f(cx - w * 0.3)},{e + 10} Q{f(cx)},{e + 5} {f(cx + w * 0.3)},{e + 10}" fill="none" '
            f'stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.35"/>']
    if good:
        px, py, arm, half = cx + plus_x, cy, plus_arm, BADGE_STROKE * 0.55
        plus = (f"M{f(px - half)},{f(py - arm)} h{f(2 * half)} v{f(arm - half)} h{f(arm - half)} v{f(2 * half)} "
                f"h{f(half - arm)} v{f(arm - half)} h{f(-2 * half)} v{f(half - arm)} h{f(half - arm)} "
                f"v{f(-2 * half)} h{f(arm - half)} Z")
        body.append(f'<path d="{plus}" fill="#ffffff" stroke="{OL}" stroke-width="{2 * BADGE_NUMBER_EDGE}" '
                    f'stroke-linejoin="round" paint-order="stroke"/>')
    return w, h, "".join(body), defs


def point_badge(kind):
    """The score chip as a picture of its own (plusPoint.png, minusPoint.png)."""
    from style import svg
    w, h, body, defs = point_badge_parts(kind)
    return svg(w, h, body, defs)


# ---------------------------------------------------------------- the pond's water

# The items' water is the pond circle; an item at its edge still shows its
# whole frame (256 pixels square) round its centre at its depth scale, so the
# painted water reaches that far past the circle. Depth as the game computes
# it: y 430 is the far edge at scale 0.7 + 10/600 of the base 0.35, y 680 the
# near one.
ITEM_FRAME_HALF = 128
ITEM_BASE_SCALE = 0.35
WATER_SAFETY = 3          # items pulled back onto the circle overshoot a little


def item_scale_at(view_y):
    d = int((view_y - 430) / 250 * 275 + 10)
    return (d / 600 + 0.7) * ITEM_BASE_SCALE


def water_outline(steps=120):
    """Closed outline of the painted water in ground-picture pixels: the pond
    circle pushed out by an item's half frame at the depth of each edge point."""
    pts = []
    # the arc above the picture's bottom, from the left to the right
    bottom = 720 + 150      # well below the view, past the widest margin
    a0 = math.asin(min(1.0, (POND_CY - bottom) / POND_R))
    for i in range(steps + 1):
        a = math.pi - a0 - (math.pi - 2 * a0) * i / steps
        nx, ny = math.cos(a), -math.sin(a)
        x, y = POND_CX + POND_R * nx, POND_CY + POND_R * ny
        m = ITEM_FRAME_HALF * item_scale_at(min(max(y, 430), 680)) * (abs(nx) + abs(ny)) + WATER_SAFETY
        pts.append((x + nx * m, y + ny * m - GROUND_TOP))
    return pts


def water_path(grow=0.0):
    """The painted water as an SVG path, optionally grown outwards (for the shore)."""
    cx, cy = POND_CX, POND_CY - GROUND_TOP
    out = []
    for x, y in water_outline():
        dx, dy = x - cx, y - cy
        n = math.hypot(dx, dy)
        out.append((x + dx / n * grow, y + dy / n * grow))
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in out) + "Z"
