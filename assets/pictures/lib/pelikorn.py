# SPDX-License-Identifier: CC-BY-4.0
"""Drawing parts of the pelikorn, shared by the player's bird, its hatchlings and
the grown birds, so the whole family has one face, one beak and one crest.

Everything here returns SVG fragments. Gradients are referenced by the ids made
in defs(): put defs() once into the <defs> of every picture that uses a part.
Light comes from the top left: gradients run light at the top left to shade at
the bottom right.
"""
import math

from style import PALETTE, OUTLINE_THICK, OUTLINE_THIN, f, linear_gradient, radial_gradient

P = PALETTE
LINE = P["outline"]
FEATHER = P["bird"]
FEATHER_SHADE = P["bird_shade"]
FEATHER_DEEP = "#b8a892"       # folded wing, under the light
DOWN = "#fff8ec"               # the chicks' fluff, warmer than grown feathers
DOWN_SHADE = "#e7d9c4"
MOUTH = "#b8473a"              # inside of an open beak
TONGUE = "#e9776a"
EYE_WHITE = "#ffffff"
BLUSH = P["crest"]
LEG = P["beak_dark"]


def defs():
    """Every gradient the parts below refer to."""
    return "".join([
        radial_gradient("pk_feather", [(0, "#ffffff"), (0.55, FEATHER), (1, FEATHER_SHADE)],
                        cx=0.35, cy=0.3, r=0.8),
        radial_gradient("pk_down", [(0, "#ffffff"), (0.6, DOWN), (1, DOWN_SHADE)],
                        cx=0.35, cy=0.3, r=0.8),
        linear_gradient("pk_wing", [(0, "#e9dfd0"), (0.6, FEATHER_SHADE), (1, FEATHER_DEEP)],
                        x1=0, y1=0, x2=0.6, y2=1),
        linear_gradient("pk_primary", [(0, "#a99582"), (1, "#76624f")], x1=0, y1=0, x2=0.4, y2=1),
        linear_gradient("pk_beak", [(0, "#ffc15c"), (0.55, P["beak"]), (1, P["beak_dark"])],
                        x1=0, y1=0, x2=0.2, y2=1),
        linear_gradient("pk_pouch", [(0, "#ffe1a0"), (0.5, P["pouch"]), (1, "#e9a548")],
                        x1=0, y1=0, x2=0.3, y2=1),
        linear_gradient("pk_crest", [(0, "#ffa88c"), (1, "#d9573c")], x1=0, y1=0, x2=1, y2=1),
        linear_gradient("pk_neck", [(0, "#ffffff"), (0.45, FEATHER), (1, FEATHER_SHADE)],
                        x1=0, y1=0, x2=1, y2=0.15),
        linear_gradient("pk_leg", [(0, "#f4a247"), (1, LEG)], x1=0, y1=0, x2=1, y2=0),
        linear_gradient("pk_chick_wing", [(0, "#fffaf0"), (1, DOWN_SHADE)], x1=0, y1=0, x2=0.4, y2=1),
        radial_gradient("pk_blush", [(0, BLUSH, 0.55), (1, BLUSH, 0)], cx=0.5, cy=0.5, r=0.5),
    ])


def outlined(d, fill, width=OUTLINE_THICK, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{LINE}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round" {extra}/>')


def line(d, width=OUTLINE_THIN, colour=LINE, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round" {extra}/>')


def fluff_path(cx, cy, rx, ry, bumps, depth, start=0.0, skip=None):
    """A closed, scalloped ellipse: fluffy down. Each bump is a quadratic bulge
    between two points of the ellipse. skip: (from, to) angle range in degrees
    drawn smooth instead (where fluff meets something)."""
    pts = []
    for i in range(bumps + 1):
        a = math.radians(start + 360.0 * i / bumps)
        pts.append((a, cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = f"M{f(pts[0][1])},{f(pts[0][2])}"
    for (a0, x0, y0), (a1, x1, y1) in zip(pts, pts[1:]):
        am = (a0 + a1) / 2
        deg = math.degrees(am) % 360
        k = depth
        if skip and skip[0] <= deg <= skip[1]:
            k = 0.0
        qx = cx + (rx + k) * math.cos(am) / math.cos(math.pi / bumps)
        qy = cy + (ry + k) * math.sin(am) / math.cos(math.pi / bumps)
        d += f" Q{f(qx)},{f(qy)} {f(x1)},{f(y1)}"
    return d + "Z"


# ---------------------------------------------------------------- eyes

def eye(x, y, r, mood="open", look=(-0.3, 0.2)):
    """A cartoon eye of radius r at (x, y). look: pupil offset in units of r.
    Moods: open, focus (upper lid low, a brow), wide (small pupil), closed,
    happy (an upward arc), sad, angry, dazed (spiral)."""
    lw = max(OUTLINE_THIN, r * 0.28)
    if mood == "closed":
        return line(f"M{f(x - r)},{f(y + r * 0.1)} Q{f(x)},{f(y + r * 0.75)} {f(x + r)},{f(y + r * 0.1)}", lw)
    if mood == "happy":
        return line(f"M{f(x - r)},{f(y + r * 0.35)} Q{f(x)},{f(y - r * 0.85)} {f(x + r)},{f(y + r * 0.35)}", lw)
    if mood == "dazed":
        d = f"M{f(x)},{f(y)}"
        for i in range(1, 14):
            a = i * 0.9
            rr = r * 0.95 * i / 13
            d += f" L{f(x + rr * math.cos(a))},{f(y + rr * math.sin(a))}"
        return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{EYE_WHITE}" stroke="{LINE}" '
                f'stroke-width="{f(lw)}"/>' + line(d, lw * 0.7))
    pr = r * (0.38 if mood == "wide" else 0.58)
    px, py = x + look[0] * r * 0.45, y + look[1] * r * 0.45
    out = (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{EYE_WHITE}" stroke="{LINE}" '
           f'stroke-width="{f(lw)}"/>'
           f'<circle cx="{f(px)}" cy="{f(py)}" r="{f(pr)}" fill="{P["eye"]}"/>'
           f'<circle cx="{f(px - pr * 0.35)}" cy="{f(py - pr * 0.4)}" r="{f(pr * 0.33)}" fill="#ffffff"/>')
    if mood in ("focus", "angry"):
        # upper lid pulled down: the eye narrows
        lid = (f"M{f(x - r * 1.15)},{f(y - r * 1.2)} L{f(x + r * 1.15)},{f(y - r * 1.2)} "
               f"L{f(x + r * 1.15)},{f(y - r * (0.05 if mood == 'focus' else -0.05))} "
               f"Q{f(x)},{f(y - r * 0.55)} {f(x - r * 1.15)},{f(y - r * (0.35 if mood == 'focus' else 0.55))}Z")
        out += (f'<clipPath id="lid{f(x)}_{f(y)}"><circle cx="{f(x)}" cy="{f(y)}" r="{f(r + lw / 2)}"/></clipPath>'
                f'<path d="{lid}" fill="{FEATHER_SHADE}" clip-path="url(#lid{f(x)}_{f(y)})"/>'
                + line(f"M{f(x - r)},{f(y - r * (0.3 if mood == 'focus' else 0.5))} "
                       f"Q{f(x)},{f(y - r * 0.6)} {f(x + r)},{f(y - r * (0.0 if mood == 'focus' else -0.1))}", lw))
    if mood == "sad":
        out += line(f"M{f(x - r)},{f(y - r * 1.1)} L{f(x + r * 0.9)},{f(y - r * 1.5)}", lw)
    return out


def brow(x, y, r, slope, width=None):
    """A short brow stroke over an eye; slope > 0 lowers its left end."""
    lw = width or max(OUTLINE_THIN, r * 0.3)
    return line(f"M{f(x - r)},{f(y + slope * r)} L{f(x + r)},{f(y - slope * r)}", lw)


# ---------------------------------------------------------------- crest

def crest(x, y, size, spread=1.0, width=OUTLINE_THIN + 1):
    """Three swept-back plumes rooted at (x, y), pointing up and to the right
    (mirror the group for a bird facing right)."""
    out = ""
    for ang, ln in ((-70 * spread, 0.8), (-40 * spread, 1.0), (-12 * spread, 0.85)):
        a = math.radians(ang)
        tx, ty = x + size * ln * math.cos(a), y + size * ln * math.sin(a)
        nx, ny = -math.sin(a), math.cos(a)
        w = size * 0.24
        c1 = (x + (tx - x) * 0.5 + nx * w, y + (ty - y) * 0.5 + ny * w)
        c2 = (x + (tx - x) * 0.5 - nx * w, y + (ty - y) * 0.5 - ny * w)
        d = (f"M{f(x + nx * w * 0.5)},{f(y + ny * w * 0.5)} Q{f(c1[0])},{f(c1[1])} {f(tx)},{f(ty)} "
             f"Q{f(c2[0])},{f(c2[1])} {f(x - nx * w * 0.5)},{f(y - ny * w * 0.5)}Z")
        out += outlined(d, "url(#pk_crest)", width)
    return out


# ---------------------------------------------------------------- the grown head

# The head is drawn in the player's head frame (214 x 143): the neck joins at
# (120, 70) and the catching point of the beak is (50, 110), so the beak points
# left and a little down and the pouch hangs round that point.
HEAD_PIVOT = (120, 70)
BEAK_BASE = (100, 66)     # where both mandibles hinge


def _upper_beak():
    return ("M101,44 C76,52 40,74 14,100 C8,105 5,110 8,114 C11,116 15,113 17,110 "
            "C42,96 72,84 100,80 Z")


def _lower_beak():
    # lower mandible with the pouch hanging from it
    return ("M17,110 C42,98 72,88 98,82 C104,104 92,128 70,134 C50,139 28,134 18,124 "
            "C13,119 13,114 17,110 Z")


def head(mood="rest", outline=OUTLINE_THICK):
    """The grown pelikorn's head, facing left, in the 214 x 143 head frame.

    mood: rest, aim (narrowed eye), strike (beak wide open), blink,
    bonk (dazed after hitting the screen's edge), happy."""
    o = outline
    opened = mood == "strike"
    parts = []
    # crest behind the skull
    parts.append(crest(162, 40, 48, 0.8 if mood != "strike" else 0.65, o * 0.75))
    # skull
    skull = ("M92,40 C100,20 130,12 154,18 C176,24 188,44 184,66 C181,88 164,102 140,104 "
             "C118,106 100,96 94,82 C88,68 88,52 92,40 Z")
    parts.append(outlined(skull, "url(#pk_feather)", o))
    # a soft shade along the lower back of the skull
    parts.append('<path d="M172,78 C166,94 150,102 134,101 C150,96 164,88 172,78 Z" '
                 f'fill="{FEATHER_SHADE}" opacity="0.8"/>')
    # beak: the open strike drops the lower jaw and lifts the upper one
    up_rot, low_rot = (5, -7) if opened else (0, 0)
    bx, by = BEAK_BASE
    lower = (f'<g transform="rotate({low_rot} {bx} {by})">'
             + outlined(_lower_beak(), "url(#pk_pouch)", o)
             + line("M24,122 C40,130 60,131 78,126", OUTLINE_THIN, "#d98c36", 'opacity="0.8"')
             + "</g>")
    mouth = ""
    if opened:
        def turned(px, py, deg):
            a = math.radians(deg)
            dx, dy = px - bx, py - by
            return f"{f(bx + dx * math.cos(a) - dy * math.sin(a))},{f(by + dx * math.sin(a) + dy * math.cos(a))}"
        # the gape between the two jaws: the lower edge of the upper jaw and
        # the upper edge of the lower one, each turned with its jaw
        mouth = (outlined(f"M{bx + 2},{by - 2} L{turned(60, 88, up_rot)} L{turned(16, 111, up_rot)} "
                          f"L{turned(18, 110, low_rot)} L{turned(60, 94, low_rot)} L{bx},{by + 14} Z",
                          MOUTH, o * 0.6)
                 + f'<path d="M{turned(90, 86, low_rot)} L{turned(40, 104, low_rot)} '
                   f'L{turned(40, 100, (up_rot + low_rot) / 2)} Z" fill="{TONGUE}" '
                   f'stroke="{TONGUE}" stroke-width="6" stroke-linejoin="round"/>')
    upper = (f'<g transform="rotate({up_rot} {bx} {by})">'
             + outlined(_upper_beak(), "url(#pk_beak)", o)
             + line("M90,58 C66,68 40,84 24,98", OUTLINE_THIN, P["beak_dark"])
             + f'<ellipse cx="84" cy="58" rx="4" ry="2" fill="{LINE}" transform="rotate(-22 84 58)"/>'
             + '<path d="M92,50 C74,56 52,68 36,82" stroke="#fff0c8" stroke-width="4" '
               'stroke-linecap="round" fill="none" opacity="0.7"/>'
             + "</g>")
    parts.append(mouth + lower + upper)
    # cheek blush and eye
    parts.append('<ellipse cx="138" cy="76" rx="16" ry="10" fill="url(#pk_blush)"/>')
    ex, ey, er = 124, 48, 15
    if mood == "rest":
        parts.append(eye(ex, ey, er, "open", (-0.5, 0.35)))
    elif mood == "aim":
        parts.append(eye(ex, ey, er, "focus", (-0.7, 0.45)))
    elif mood == "strike":
        parts.append(eye(ex, ey, er, "wide", (-0.9, 0.5)))
        parts.append(brow(ex, ey - er - 6, er, 0.35, o * 0.6))
    elif mood == "blink":
        parts.append(eye(ex, ey, er, "closed"))
    elif mood == "happy":
        parts.append(eye(ex, ey, er, "happy"))
    elif mood == "bonk":
        parts.append(eye(ex, ey, er, "dazed"))
        parts.append(star(104, 18, 11) + star(186, 70, 9) + star(142, 8, 7))
    return "".join(parts)


def star(x, y, r, fill=None):
    """A small five-pointed star (dizziness, sparkle)."""
    pts = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{f(x + rr * math.cos(a))},{f(y + rr * math.sin(a))}")
    return (f'<polygon points="{" ".join(pts)}" fill="{fill or P["gold"]}" stroke="{LINE}" '
            f'stroke-width="{OUTLINE_THIN}" stroke-linejoin="round"/>')


# ---------------------------------------------------------------- wings, legs, neck

def folded_wing(x, y, length, height, o=OUTLINE_THICK):
    """A wing folded along the side, shoulder at (x, y), tips trailing to the
    right: long dark feathers fanning out from under a pale covert."""
    L, H = length, height
    out = ""
    # long primaries, under the covert, their tips past its rear
    for i, (dy, reach) in enumerate(((0.18, 1.12), (0.36, 1.06), (0.54, 0.98))):
        px, py = x + L * 0.55, y + H * dy
        tx, ty = x + L * reach, y + H * (dy + 0.26)
        out += outlined(
            f"M{f(px)},{f(py)} C{f(px + L * 0.2)},{f(py - H * 0.12)} {f(tx - L * 0.08)},{f(ty - H * 0.2)} "
            f"{f(tx)},{f(ty)} C{f(tx - L * 0.12)},{f(ty + H * 0.1)} {f(px + L * 0.15)},{f(py + H * 0.3)} "
            f"{f(px)},{f(py + H * 0.22)} Z",
            "url(#pk_primary)", o * 0.85)
    # the covert: the rounded, pale front of the wing
    out += outlined(
        f"M{f(x)},{f(y)} C{f(x + L * 0.3)},{f(y - H * 0.3)} {f(x + L * 0.68)},{f(y - H * 0.12)} "
        f"{f(x + L * 0.84)},{f(y + H * 0.3)} "
        f"C{f(x + L * 0.7)},{f(y + H * 0.72)} {f(x + L * 0.4)},{f(y + H * 0.95)} {f(x + L * 0.14)},{f(y + H * 0.78)} "
        f"C{f(x - L * 0.04)},{f(y + H * 0.62)} {f(x - L * 0.06)},{f(y + H * 0.2)} {f(x)},{f(y)} Z",
        "url(#pk_wing)", o)
    # rows of small feathers across the covert
    for row, (ry, n, x0) in enumerate(((0.3, 4, 0.1), (0.55, 3, 0.2))):
        for i in range(n):
            sx = x + L * (x0 + i * 0.14)
            sy = y + H * ry + i * H * 0.03
            out += line(f"M{f(sx)},{f(sy)} Q{f(sx + L * 0.07)},{f(sy + H * 0.2)} {f(sx + L * 0.14)},{f(sy)}",
                        o * 0.45, "#a89580")
    # light on the wing's leading edge
    out += (f'<path d="M{f(x + L * 0.06)},{f(y + H * 0.02)} C{f(x + L * 0.3)},{f(y - H * 0.16)} '
            f'{f(x + L * 0.55)},{f(y - H * 0.1)} {f(x + L * 0.68)},{f(y + H * 0.04)}" stroke="#ffffff" '
            f'stroke-width="{f(o * 0.9)}" stroke-linecap="round" fill="none" opacity="0.8"/>')
    return out


def leg(x0, y0, x1, y1, knee_dx, width=14, o=OUTLINE_THICK):
    """A long wading leg from the hip (x0, y0) to the foot (x1, y1), with its
    backward bending joint pushed knee_dx to the side."""
    kx, ky = (x0 + x1) / 2 + knee_dx, (y0 + y1) / 2
    d = f"M{f(x0)},{f(y0)} L{f(kx)},{f(ky)} L{f(x1)},{f(y1)}"
    return (f'<path d="{d}" fill="none" stroke="{LINE}" stroke-width="{f(width + 2 * o * 0.7)}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="url(#pk_leg)" stroke-width="{f(width)}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>'
            f'<circle cx="{f(kx)}" cy="{f(ky)}" r="{f(width * 0.62)}" fill="{LEG}"/>')


def foot(x, y, size, facing=-1, o=OUTLINE_THICK):
    """Three spread toes at (x, y); facing -1 points them left."""
    out = ""
    for ang in (-25, 0, 25):
        a = math.radians(ang)
        tx, ty = x + facing * size * math.cos(a), y + size * math.sin(a) * 0.5 + size * 0.12
        d = f"M{f(x)},{f(y)} L{f(tx)},{f(ty)}"
        out += (f'<path d="{d}" stroke="{LINE}" stroke-width="{f(size * 0.28 + o * 1.2)}" '
                f'stroke-linecap="round" fill="none"/>')
    for ang in (-25, 0, 25):
        a = math.radians(ang)
        tx, ty = x + facing * size * math.cos(a), y + size * math.sin(a) * 0.5 + size * 0.12
        out += (f'<path d="M{f(x)},{f(y)} L{f(tx)},{f(ty)}" stroke="{LEG}" '
                f'stroke-width="{f(size * 0.28)}" stroke-linecap="round" fill="none"/>')
    return out


def neck(d, width, o=OUTLINE_THICK):
    """A smooth feathered neck along the path d: an outline stroke under a
    feather stroke, with a lit stripe down its middle."""
    return (f'<path d="{d}" fill="none" stroke="{LINE}" stroke-width="{f(width + 2 * o)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{FEATHER}" stroke-width="{f(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{f(width * 0.3)}" '
            f'stroke-linecap="round" stroke-linejoin="round" opacity="0.5"/>')


# ---------------------------------------------------------------- the chick

# The chick faces right, towards the player's bird, in a 254 x 254 cell with
# its middle at (127, 127): a round fluffy body, a big head, the family beak.
CHICK_BEAK_BASE = (184, 104)


def _turn(x, y, cx, cy, deg):
    """(x, y) turned by deg degrees about (cx, cy), the way SVG rotate() turns."""
    a = math.radians(deg)
    dx, dy = x - cx, y - cy
    return cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)


def _chick_beak(open_deg, o):
    bx, by = CHICK_BEAK_BASE
    upper = ("M180,84 C204,84 228,96 242,112 C238,119 230,119 222,116 "
             "C208,112 194,110 182,112 Z")
    lower = ("M184,110 C200,110 214,112 226,117 C226,132 210,142 194,138 "
             "C184,134 178,122 184,110 Z")
    out = ""
    if open_deg:
        # the gape between the jaws, its corners turned with each jaw
        up = [_turn(x, y, bx, by, -open_deg) for x, y in ((200, 111), (222, 116), (236, 117))]
        low = [_turn(x, y, bx, by, open_deg * 0.8) for x, y in ((226, 118), (212, 113), (198, 111))]
        pts = [(bx - 4, by - 2)] + up + low + [(bx - 4, by + 10)]
        out += outlined("M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + "Z", MOUTH, o * 0.6)
        tx, ty = _turn(206, 114, bx, by, open_deg * 0.5)
        out += (f'<ellipse cx="{f(tx)}" cy="{f(ty)}" rx="12" ry="5" fill="{TONGUE}" '
                f'transform="rotate({f(open_deg * 0.3)} {f(tx)} {f(ty)})"/>')
    out += (f'<g transform="rotate({f(open_deg * 0.8)} {bx} {by})">'
            + outlined(lower, "url(#pk_pouch)", o) + "</g>")
    out += (f'<g transform="rotate({f(-open_deg)} {bx} {by})">'
            + outlined(upper, "url(#pk_beak)", o)
            + f'<ellipse cx="196" cy="94" rx="3.5" ry="2" fill="{LINE}" transform="rotate(20 196 94)"/>'
            + "</g>")
    return out


def chick(mood="rest", o=OUTLINE_THICK):
    """A hatchling, facing right. Moods: rest, blink, beg (looking up, beak
    ajar), chirp, alarm, sad, gape (beak wide open: eating, cheering), gulp
    (swallowing, cheeks full), cross (annoyed)."""
    head_tilt = {"beg": -14, "gape": -18, "alarm": 4, "sad": 8}.get(mood, 0)
    fluff = 11 if mood == "alarm" else 7
    parts = []
    if mood == "alarm":
        # both stubby wings flung up behind the body
        parts.append(outlined(fluff_path(70, 122, 26, 34, 7, 6, 20), "url(#pk_down)", o))
    # body
    parts.append(outlined(fluff_path(118, 172, 76, 62, 15, fluff, 8), "url(#pk_down)", o))
    parts.append('<ellipse cx="132" cy="196" rx="44" ry="26" fill="#ffffff" opacity="0.55"/>')
    # stubby wing on the near side
    wing_rot = -40 if mood == "alarm" else (-15 if mood in ("gape", "chirp") else 10)
    parts.append(f'<g transform="rotate({wing_rot} 84 168)">'
                 + outlined(fluff_path(84, 180, 26, 20, 7, 5, 30), "url(#pk_chick_wing)", o * 0.85)
                 + line("M72,178 q8,8 18,4 M80,190 q8,6 16,2", o * 0.4, "#b9a58c") + "</g>")
    # head (with the crest tuft and the beak) turns as one piece about the neck
    head = []
    head.append(f'<g transform="translate(262,0) scale(-1,1)">{crest(128, 58, 52, 0.85, o * 0.7)}</g>')
    head.append(outlined(fluff_path(140, 104, 58, 52, 13, fluff - 1, -10, (40, 150)), "url(#pk_down)", o))
    head.append('<ellipse cx="168" cy="122" rx="14" ry="9" fill="url(#pk_blush)"/>')
    beak_open = {"beg": 10, "chirp": 9, "alarm": 12, "gape": 30}.get(mood, 0)
    head.append(_chick_beak(beak_open, o))
    ex, ey, er = 152, 88, 15
    look = (0.6, 0.15)
    if mood == "rest":
        head.append(eye(ex, ey, er, "open", look))
    elif mood == "blink":
        head.append(eye(ex, ey, er, "closed"))
    elif mood == "beg":
        head.append(eye(ex, ey, er, "open", (0.5, -0.6)))
    elif mood in ("chirp", "gape", "gulp"):
        head.append(eye(ex, ey, er, "happy"))
    elif mood == "alarm":
        head.append(eye(ex, ey, er + 2, "wide", (0.2, 0)))
        head.append(line(f"M{ex - 12},{ey - 26} Q{ex},{ey - 34} {ex + 13},{ey - 27}", o * 0.6))
    elif mood == "sad":
        head.append(eye(ex, ey, er, "open", (0.2, 0.6)))
        head.append(brow(ex, ey - er - 7, er * 0.9, 0.35, o * 0.6))
    elif mood == "cross":
        head.append(eye(ex, ey, er, "open", (0.7, 0.3)))
        head.append(f'<clipPath id="crosslid"><circle cx="{ex}" cy="{ey}" r="{er + 2}"/></clipPath>'
                    f'<rect x="{ex - er - 2}" y="{ey - er - 2}" width="{2 * er + 4}" height="{er + 1}" '
                    f'fill="{DOWN_SHADE}" clip-path="url(#crosslid)"/>'
                    + line(f"M{ex - er},{ey - 1} L{ex + er},{ey - 1}", o * 0.6))
        head.append(brow(ex + 2, ey - er - 6, er, -0.45, o * 0.7))
    parts.append(f'<g transform="rotate({head_tilt} 130 140)">' + "".join(head) + "</g>")
    # extras that tell the mood at a glance
    if mood == "alarm":
        parts.append(outlined("M206,40 C200,54 198,62 206,66 C214,62 212,54 206,40 Z", "#9fe0f5", o * 0.5))
        parts.append(line("M222,28 L214,50 M236,44 L222,60", o * 0.7, P["bad"]))
    elif mood == "sad":
        parts.append(outlined("M170,110 C166,120 166,126 171,128 C176,126 175,120 170,110 Z", "#9fe0f5", o * 0.5))
    elif mood == "chirp":
        parts.append(line("M236,70 Q244,62 250,66 M232,58 Q236,46 244,44", o * 0.6))
    elif mood == "gulp":
        parts.append(f'<circle cx="176" cy="122" r="14" fill="url(#pk_down)" stroke="{LINE}" stroke-width="{o * 0.6}"/>')
        parts.append(star(226, 82, 9) + star(214, 52, 6))
    elif mood == "gape":
        parts.append(star(52, 96, 11) + star(214, 26, 8))
    elif mood == "cross":
        # a grumble scribble over the head
        parts.append(line("M180,36 q6,-12 12,0 t12,0 t12,0", o * 0.6, P["bad"]))
    return "".join(parts)
