# SPDX-License-Identifier: CC-BY-4.0
"""The pond's items, drawn once for the sprite sheet and for the How to play pages.

Kinds 0..2 are food (fish, shrimp, frog): warm, round, bright, with friendly
eyes. Kinds 3 and 4 are harm (a rusty torn can, a broken poison bottle): dark,
dull and jagged, each with a warning mark.

While an item floats the game multiplies it by a blue tint and draws it
translucent, under the pond's surface film. Colours are chosen for that light:
red is cut to two thirds by the tint, so the fish is a pure, light orange (a
dull orange turns brown), and the can's warning mark is red and white (yellow
turns olive). Every item has a thick dark outline and a light rim outside it,
so that it reads as one solid thing over the ripples and apart from an item it
overlaps.
"""
import math

from style import f
from world import C, OL, stroke

S = 256         # frame size of the sheet
W = 13          # outline width: about 3.5 view pixels at the items' scale
RIM = 6         # the light rim outside the outline

# How the game shows a floating item: the sprite's colour (a multiplying tint)
# and its alpha per kind, and the surface film's white over it.
TINT = (170, 210, 250)
OPACITY = (0.85, 0.75, 0.85, 0.9, 0.9)
FILM = 0.6 * 0.3

FISH_LIGHT, FISH, FISH_DARK = "#ffa040", "#ff6400", "#e03800"
RED_MARK = "#ff2a2a"


def sh(gid, light, base, dark, cx=0.35, cy=0.3, r=0.85):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="0.55" stop-color="{base}"/><stop offset="1" stop-color="{dark}"/></radialGradient>')


DEFS = (sh("fishG", FISH_LIGHT, FISH, FISH_DARK)
        + sh("shrimpG", "#ffb0cc", "#ff5a8c", "#d02a5e")
        + sh("frogG", "#e4ff80", "#8ee02a", "#4a9a1c")
        + '<linearGradient id="canG" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#8e979f"/>'
          '<stop offset="0.3" stop-color="#d0d6dc"/><stop offset="0.6" stop-color="#737c85"/>'
          '<stop offset="1" stop-color="#40464d"/></linearGradient>'
        + '<linearGradient id="glassG" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6a3aa6"/>'
          '<stop offset="0.4" stop-color="#3e1c6e"/><stop offset="1" stop-color="#220e40"/></linearGradient>'
        # a light rim round the whole silhouette
        + f'<filter id="itemRim" x="-15%" y="-15%" width="130%" height="130%">'
          f'<feMorphology in="SourceAlpha" operator="dilate" radius="{RIM}" result="fat"/>'
          f'<feFlood flood-color="#ffffff" result="white"/>'
          f'<feComposite in="white" in2="fat" operator="in" result="rim"/>'
          f'<feMerge><feMergeNode in="rim"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        # the item's silhouette in white, for masks
        + '<filter id="itemWhite" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
          '<feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/></filter>')


def eye(x, y, r):
    return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#ffffff" {stroke(5)}/>'
            f'<circle cx="{f(x - r * 0.15)}" cy="{f(y)}" r="{f(r * 0.55)}" fill="{C["eye"]}"/>'
            f'<circle cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.3)}" r="{f(r * 0.22)}" fill="#ffffff"/>')


def fish(bend=0.0):
    """A plump orange fish facing left; bend swings the tail (-1..1)."""
    t = bend * 26
    tail = (f'<path d="M52,0 L{f(100 + t * 0.3)},{f(-46 + t)} Q{f(86 + t * 0.2)},{f(t * 0.8)} '
            f'{f(100 + t * 0.3)},{f(46 + t)}Z" fill="{FISH}" {stroke(W)}/>')
    fin = f'<path d="M-10,-44 Q10,-78 40,-50 Z" fill="{FISH_DARK}" {stroke(W)}/>'
    body = f'<ellipse cx="-10" cy="0" rx="78" ry="50" fill="url(#fishG)" {stroke(W)}/>'
    belly = '<path d="M-72,10 Q-20,48 40,22 Q-10,34 -72,10Z" fill="#fff0c0" opacity="0.95"/>'
    stripes = "".join(f'<path d="M{x},-44 Q{x + 10},0 {x},44" fill="none" stroke="#ffffff" stroke-width="8" '
                      f'stroke-linecap="round" opacity="0.85"/>' for x in (8, 30))
    gill = f'<path d="M-40,-26 Q-26,0 -40,26" fill="none" {stroke(6)}/>'
    mouth = f'<path d="M-84,6 Q-76,12 -68,8" fill="none" {stroke(5)}/>'
    shine = f'<ellipse cx="-30" cy="-26" rx="26" ry="10" fill="#ffffff" opacity="0.7" transform="rotate(-12 -30 -26)"/>'
    return tail + fin + body + belly + stripes + gill + mouth + eye(-52, -10, 15) + shine


def shrimp(curl=0.0):
    """A pink curled shrimp: segments along a C, tail fan at the bottom, head at the top left."""
    segs = []
    n = 5
    for i in range(n):
        a = math.radians(-150 + i * (190 + curl * 14) / n)
        r = 50
        x, y = math.cos(a) * r + 6, math.sin(a) * r
        rr = 46 - i * 4.5
        segs.append((x, y, rr, math.degrees(a)))
    out = []
    tx, ty, _, ta = segs[-1]
    tail_dir = math.radians(ta + 80)
    fx, fy = tx + math.cos(tail_dir) * 34, ty + math.sin(tail_dir) * 34
    for s_ in (-28, 0, 28):
        a2 = tail_dir + math.radians(s_)
        out.append(f'<ellipse cx="{f(fx + math.cos(a2) * 14)}" cy="{f(fy + math.sin(a2) * 14)}" rx="30" ry="17" '
                   f'transform="rotate({f(math.degrees(a2))} {f(fx + math.cos(a2) * 14)} {f(fy + math.sin(a2) * 14)})" '
                   f'fill="#e0407a" {stroke(W - 2)}/>')
    for i in range(1, 5):
        x, y, rr, a = segs[i]
        a = math.radians(a)
        ix, iy = x - math.cos(a) * rr, y - math.sin(a) * rr
        out.append(f'<path d="M{f(ix)},{f(iy)} l{f(-math.cos(a) * 22 + 4)},{f(-math.sin(a) * 22 + 6)}" '
                   f'fill="none" {stroke(7)}/>')
    for x, y, rr, a in reversed(segs):
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rr)}" fill="url(#shrimpG)" {stroke(W)}/>')
    # light bands between the segments
    for x, y, rr, a in segs[1:]:
        a = math.radians(a)
        out.append(f'<path d="M{f(x - math.cos(a + 1.2) * rr * 0.7)},{f(y - math.sin(a + 1.2) * rr * 0.7)} '
                   f'L{f(x - math.cos(a - 1.2) * rr * 0.7)},{f(y - math.sin(a - 1.2) * rr * 0.7)}" '
                   f'stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    hx, hy, hr, _ = segs[0]
    ant = (f'<path d="M{f(hx - 20)},{f(hy - 20)} Q{f(hx - 40)},{f(hy - 60)} {f(hx + 30 + curl * 8)},{f(hy - 70)}" '
           f'fill="none" {stroke(6)}/>'
           f'<path d="M{f(hx - 26)},{f(hy - 10)} Q{f(hx - 70)},{f(hy - 40)} {f(hx - 62)},{f(hy - 72)}" fill="none" {stroke(6)}/>')
    nose = f'<path d="M{f(hx - 30)},{f(hy + 4)} L{f(hx - 62)},{f(hy + 14)} L{f(hx - 26)},{f(hy + 20)}Z" fill="#e0407a" {stroke(7)}/>'
    shine = f'<ellipse cx="{f(hx - 6)}" cy="{f(hy - 16)}" rx="14" ry="8" fill="#ffffff" opacity="0.7"/>'
    return (f'<g transform="translate(0 16)">' + "".join(out) + ant + nose + shine
            + eye(hx - 10, hy - 2, 14) + '</g>')


def frog(blink=False, legs=0.0):
    """A round lime frog seen from the front, sitting on the water."""
    l = legs * 12
    feet = (f'<ellipse cx="{f(-74 - l)}" cy="52" rx="34" ry="18" fill="#6cc020" {stroke(W)}/>'
            f'<ellipse cx="{f(74 + l)}" cy="52" rx="34" ry="18" fill="#6cc020" {stroke(W)}/>')
    body = f'<ellipse cx="0" cy="14" rx="84" ry="62" fill="url(#frogG)" {stroke(W)}/>'
    belly = f'<ellipse cx="0" cy="34" rx="50" ry="32" fill="#fbf8c0" {stroke(5)}/>'
    bumps = (f'<circle cx="-40" cy="-44" r="32" fill="url(#frogG)" {stroke(W)}/>'
             f'<circle cx="40" cy="-44" r="32" fill="url(#frogG)" {stroke(W)}/>'
             f'<ellipse cx="0" cy="-24" rx="60" ry="20" fill="#9ee040"/>')
    eyes = (f'<path d="M-56,-46 Q-40,-36 -24,-46" fill="none" {stroke(7)}/>'
            f'<path d="M24,-46 Q40,-36 56,-46" fill="none" {stroke(7)}/>' if blink
            else eye(-40, -46, 19) + eye(40, -46, 19))
    smile = f'<path d="M-38,-6 Q0,22 38,-6" fill="none" {stroke(7)}/>'
    cheeks = ('<ellipse cx="-56" cy="2" rx="12" ry="7" fill="#ff6a6a" opacity="0.7"/>'
              '<ellipse cx="56" cy="2" rx="12" ry="7" fill="#ff6a6a" opacity="0.7"/>')
    shine = '<ellipse cx="-48" cy="-6" rx="16" ry="8" fill="#ffffff" opacity="0.55" transform="rotate(-25 -48 -6)"/>'
    return feet + body + belly + bumps + eyes + smile + cheeks + shine


def can(dent=0.0):
    """A rusty tin can on its side, torn lid sticking out, a red warning sticker."""
    body = f'<path d="M-70,-56 L62,-56 L62,56 L-70,56Z" fill="url(#canG)" {stroke(W)}/>'
    ribs = "".join(f'<path d="M{x},-52 L{x},52" stroke="#5e656c" stroke-width="5" opacity="0.6"/>'
                   for x in (-34, 0, 34))
    rust = ('<g fill="#6a2c14" opacity="0.85">'
            '<path d="M-60,20 q14,-16 30,-4 q10,14 -6,26 q-18,8 -24,-22z"/>'
            '<path d="M20,-50 q16,8 26,-2 l6,20 q-20,10 -34,-4z"/>'
            '<circle cx="44" cy="34" r="9"/><circle cx="-10" cy="40" r="6"/></g>')
    bottom = f'<ellipse cx="62" cy="0" rx="22" ry="56" fill="#7a838c" {stroke(W)}/>'
    mouth = f'<ellipse cx="-70" cy="0" rx="24" ry="56" fill="#1e1a1c" {stroke(W)}/>'
    inner = '<ellipse cx="-64" cy="6" rx="12" ry="36" fill="#4a2a20" opacity="0.8"/>'
    lid = (f'<path d="M-76,-50 L-118,-86 L-106,-70 L-128,-62 L-108,-50 L-122,-34 L-84,-36Z" '
           f'fill="#c8ced6" {stroke(W - 2)}/>')
    zig = ('<polyline points="-92,-58 -82,-44 -92,-30 -80,-16 -92,-2 -80,12 -92,26 -82,40 -90,54" '
           'fill="none" stroke="#f4f6f8" stroke-width="5" stroke-linejoin="miter"/>')
    # a warning sticker: a white triangle with a red border and "!"
    tri = (f'<path d="M6,-38 L42,28 L-30,28Z" fill="{RED_MARK}" {stroke(7)}/>'
           f'<path d="M6,-16 L24,18 L-12,18Z" fill="#ffffff"/>'
           f'<path d="M6,-6 L6,6" {stroke(7)}/><circle cx="6" cy="13" r="3.5" fill="{OL}"/>')
    dent_ = f'<path d="M{f(28 + dent * 6)},38 q8,-12 18,-4" fill="none" stroke="#5d646c" stroke-width="5"/>'
    return (f'<g transform="translate(12 0) scale(0.92)">{body}{ribs}{rust}{bottom}{dent_}{tri}'
            f'{mouth}{inner}{lid}{zig}</g>')


def bottle(drip=0.0):
    """A broken dark poison bottle lying on its side: jagged neck, skull label, ooze."""
    body = (f'<path d="M-20,-58 Q80,-62 92,-40 Q104,0 92,40 Q80,62 -20,58 Q-44,52 -50,30 L-82,22 '
            f'L-96,30 L-92,14 L-110,8 L-96,-2 L-108,-14 L-90,-18 L-82,-24 L-50,-30 Q-44,-52 -20,-58Z" '
            f'fill="url(#glassG)" {stroke(W)}/>')
    ooze = (f'<path d="M-100,20 Q-118,{f(40 + drip * 14)} -104,{f(56 + drip * 20)} Q-92,{f(62 + drip * 20)} -92,40Z" '
            f'fill="{C["poison"]}" {stroke(7)}/>'
            f'<circle cx="-118" cy="{f(74 + drip * 16)}" r="{f(8 + drip * 2)}" fill="{C["poison"]}" {stroke(6)}/>')
    label = f'<rect x="-6" y="-38" width="72" height="76" rx="10" fill="#ffffff" {stroke(7)}/>'
    skull = (f'<path d="M30,-28 C14,-28 6,-16 6,-4 C6,6 12,10 16,12 L16,20 L44,20 L44,12 C48,10 54,6 54,-4 '
             f'C54,-16 46,-28 30,-28Z" fill="#ffffff" {stroke(6)}/>'
             f'<circle cx="21" cy="-4" r="7" fill="{OL}"/><circle cx="39" cy="-4" r="7" fill="{OL}"/>'
             f'<path d="M30,4 l-4,7 l8,0z" fill="{OL}"/>'
             f'<path d="M6,26 L54,34 M6,34 L54,26" {stroke(7)}/>')
    shine = ('<path d="M-24,-44 Q40,-50 80,-36" fill="none" stroke="#ffffff" stroke-width="8" '
             'stroke-linecap="round" opacity="0.5"/>')
    crack = '<polyline points="70,-44 62,-26 74,-12 64,4" fill="none" stroke="#c9b5ea" stroke-width="4"/>'
    return ooze + body + shine + crack + label + skull


DRAWINGS = (fish, shrimp, frog, can, bottle)
# Per kind: the two floating frames (drawing argument, bob, tilt, ripple size)
# and the held frame (argument, tilt).
FLOATING = (((-0.6, -4, -4, 80), (0.6, 4, 3, 90)),
            ((0, -4, -6, 74), (1, 4, 4, 84)),
            (((False, 0), -3, -3, 84), ((True, 1), 4, 3, 92)),
            ((0, -3, -12, 84), (1, 4, -6, 92)),
            ((0, -3, -8, 88), (1, 4, -2, 96)))
HELD = ((1.0, -18, True), (1.5, 20, True), ((False, 1.4), -10, True), (0, 24, False), (1, 30, False))


def draw(kind, arg):
    return DRAWINGS[kind](*arg) if isinstance(arg, tuple) else DRAWINGS[kind](arg)


def solid(markup):
    """The drawing with its light rim."""
    return f'<g filter="url(#itemRim)">{markup}</g>'


# A floating item lies in the water up to WATERLINE (frame pixels): below it
# the item shows through the water, hazy and bluish, and a ripple ring runs
# round it there, its far half behind the item, its near half in front. So it
# reads as floating, also in front of the bird or peeking over its back.
WATERLINE = 152
UNDERWATER = "#c4ecfa"
UNDERWATER_OPACITY = 0.5
RING_FLATNESS = 0.24


def ripple_half(r, near, opacity=0.7):
    """The near (lower) or far (upper) half of a ripple ring at the waterline."""
    ry = r * RING_FLATNESS
    sweep = 0 if near else 1
    return (f'<path d="M{f(128 - r)},{WATERLINE} A{f(r)},{f(ry)} 0 0 {sweep} {f(128 + r)},{WATERLINE}" '
            f'fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="{opacity}"/>')


def floating_frame(kind, which):
    arg, dy, rot, ring = FLOATING[kind][which]
    item = f'<g transform="translate(128 {f(124 + dy)}) rotate({f(rot)})">{draw(kind, arg)}</g>'
    mask = f"underwater{kind}_{which}"
    return (ripple_half(ring, near=False)
            + solid(item)
            + f'<mask id="{mask}" maskUnits="userSpaceOnUse" x="0" y="0" width="{S}" height="{S}">'
              f'<g filter="url(#itemWhite)">{item}</g></mask>'
            + f'<g mask="url(#{mask})"><rect x="0" y="{WATERLINE}" width="{S}" height="{S - WATERLINE}" '
              f'fill="{UNDERWATER}" opacity="{UNDERWATER_OPACITY}"/>'
              f'<path d="M0,{WATERLINE} H{S}" stroke="#ffffff" stroke-width="5" opacity="0.8"/></g>'
            + ripple_half(ring, near=True))


def held_frame(kind):
    arg, rot, drops = HELD[kind]
    d = ""
    if drops:
        d = "".join(f'<path d="M{x},{y} q-8,14 0,18 q8,-4 0,-18z" fill="#bfeaff" {stroke(4)}/>'
                    for x, y in ((40, 200), (206, 214), (220, 60)))
    return solid(f'<g transform="translate(128 126) rotate({f(rot)})">{draw(kind, arg)}</g>') + d


def frames():
    """The sheet's 15 frames, kind by kind: two floating, one held."""
    out = []
    for k in range(len(DRAWINGS)):
        out += [floating_frame(k, 0), floating_frame(k, 1), held_frame(k)]
    return out


def tint_filter(fid, kind):
    """The game's look of a floating item of the kind: multiplied by the tint,
    at its alpha."""
    r, g, b = (c / 255 * (1 - FILM) for c in TINT)
    a = OPACITY[kind]
    return (f'<filter id="{fid}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'<feColorMatrix type="matrix" values="{f(r, 4)} 0 0 0 {f(FILM, 4)}  0 {f(g, 4)} 0 0 {f(FILM, 4)}  '
            f'0 0 {f(b, 4)} 0 {f(FILM, 4)}  0 0 0 {f(a)} 0"/></filter>')


def as_in_play(kind, cx, cy, size, which=0):
    """A floating item of the kind, centred at (cx, cy) and size units across,
    as it shows in the pond: tinted, translucent, lightened by the surface film. The
    defs DEFS and tint_filter(f"inPlay{kind}", kind) must be in the picture."""
    s = size / S
    return (f'<g transform="translate({f(cx - size / 2)} {f(cy - size / 2)}) scale({f(s, 4)})">'
            f'<g filter="url(#inPlay{kind})">{floating_frame(kind, which)}</g></g>')
