#!/usr/bin/python3
"""The pond's items, 256 x 256 frames, 3 columns x 5 rows: row k is kind k,
frames 3k and 3k + 1 float (a two-frame bob), frame 3k + 2 is held in the beak.

Kinds 0..2 are food (fish, shrimp, frog): warm, round, bright, with friendly
eyes. Kinds 3 and 4 are harm (a rusty torn can, a broken poison bottle): dark,
dull and jagged, each with a warning mark. They must be told apart at a glance
at 0.25..0.4 scale under the floating items' blue tint, so shapes are big,
values far apart and outlines thick.
"""
import math

from style import sheet
from world import C, OL, f, stroke

S = 256
W = 11          # outline width: about 3 view pixels at the items' scale


def sh(gid, light, base, dark, cx=0.35, cy=0.3, r=0.85):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="0.55" stop-color="{base}"/><stop offset="1" stop-color="{dark}"/></radialGradient>')


DEFS = (sh("fishG", "#ffc27a", C["food_fish"], "#c4601c")
        + sh("shrimpG", "#ffc0b4", C["food_shrimp"], C["shrimp_dark"])
        + sh("frogG", "#d8f57a", "#9ad83c", "#5a9a24")
        + f'<linearGradient id="canG" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#8e979f"/>'
          f'<stop offset="0.3" stop-color="#c4cbd1"/><stop offset="0.6" stop-color="#737c85"/>'
          f'<stop offset="1" stop-color="#40464d"/></linearGradient>'
        + f'<linearGradient id="glassG" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7b5aa6"/>'
          f'<stop offset="0.4" stop-color="#4b2f73"/><stop offset="1" stop-color="#2c1a48"/></linearGradient>')


def eye(x, y, r):
    return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#ffffff" {stroke(5)}/>'
            f'<circle cx="{f(x - r * 0.15)}" cy="{f(y)}" r="{f(r * 0.55)}" fill="{C["eye"]}"/>'
            f'<circle cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.3)}" r="{f(r * 0.22)}" fill="#ffffff"/>')


def fish(bend=0.0):
    """A plump orange fish facing left; bend swings the tail (-1..1)."""
    t = bend * 26
    tail = (f'<path d="M52,0 L{f(100 + t * 0.3)},{f(-46 + t)} Q{f(86 + t * 0.2)},{f(t * 0.8)} '
            f'{f(100 + t * 0.3)},{f(46 + t)}Z" fill="{C["food_fish"]}" {stroke(W)}/>')
    fin = f'<path d="M-10,-44 Q10,-78 40,-50 Z" fill="#e8782a" {stroke(W)}/>'
    body = f'<ellipse cx="-10" cy="0" rx="78" ry="50" fill="url(#fishG)" {stroke(W)}/>'
    belly = f'<path d="M-72,10 Q-20,48 40,22 Q-10,34 -72,10Z" fill="{C["fish_belly"]}" opacity="0.9"/>'
    stripes = "".join(f'<path d="M{x},-44 Q{x + 10},0 {x},44" fill="none" stroke="#d9651e" stroke-width="7" '
                      f'stroke-linecap="round" opacity="0.7"/>' for x in (8, 30))
    gill = f'<path d="M-40,-26 Q-26,0 -40,26" fill="none" {stroke(6)}/>'
    mouth = f'<path d="M-84,6 Q-76,12 -68,8" fill="none" {stroke(5)}/>'
    shine = f'<ellipse cx="-30" cy="-26" rx="26" ry="10" fill="#ffffff" opacity="0.55" transform="rotate(-12 -30 -26)"/>'
    return tail + fin + body + belly + stripes + gill + mouth + eye(-52, -10, 14) + shine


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
                   f'fill="{C["shrimp_dark"]}" {stroke(W - 2)}/>')
    # legs under the curl
    for i in range(1, 5):
        x, y, rr, a = segs[i]
        a = math.radians(a)
        ix, iy = x - math.cos(a) * rr, y - math.sin(a) * rr
        out.append(f'<path d="M{f(ix)},{f(iy)} l{f(-math.cos(a) * 22 + 4)},{f(-math.sin(a) * 22 + 6)}" '
                   f'fill="none" {stroke(7)}/>')
    for x, y, rr, a in reversed(segs):
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rr)}" fill="url(#shrimpG)" {stroke(W)}/>')
    hx, hy, hr, _ = segs[0]
    ant = (f'<path d="M{f(hx - 20)},{f(hy - 20)} Q{f(hx - 40)},{f(hy - 60)} {f(hx + 30 + curl * 8)},{f(hy - 70)}" '
           f'fill="none" {stroke(6)}/>'
           f'<path d="M{f(hx - 26)},{f(hy - 10)} Q{f(hx - 70)},{f(hy - 40)} {f(hx - 62)},{f(hy - 72)}" fill="none" {stroke(6)}/>')
    nose = f'<path d="M{f(hx - 30)},{f(hy + 4)} L{f(hx - 62)},{f(hy + 14)} L{f(hx - 26)},{f(hy + 20)}Z" fill="{C["shrimp_dark"]}" {stroke(7)}/>'
    shine = f'<ellipse cx="{f(hx - 6)}" cy="{f(hy - 16)}" rx="14" ry="8" fill="#ffffff" opacity="0.6"/>'
    return (f'<g transform="translate(0 16)">' + "".join(out) + ant + nose + shine
            + eye(hx - 10, hy - 2, 14) + '</g>')


def frog(blink=False, legs=0.0):
    """A round lime frog seen from the front, sitting on the water."""
    l = legs * 12
    feet = (f'<ellipse cx="{f(-74 - l)}" cy="52" rx="34" ry="18" fill="#7fc22e" {stroke(W)}/>'
            f'<ellipse cx="{f(74 + l)}" cy="52" rx="34" ry="18" fill="#7fc22e" {stroke(W)}/>')
    body = f'<ellipse cx="0" cy="14" rx="84" ry="62" fill="url(#frogG)" {stroke(W)}/>'
    belly = f'<ellipse cx="0" cy="34" rx="50" ry="32" fill="#f4f2a0" {stroke(5)}/>'
    bumps = (f'<circle cx="-40" cy="-44" r="32" fill="url(#frogG)" {stroke(W)}/>'
             f'<circle cx="40" cy="-44" r="32" fill="url(#frogG)" {stroke(W)}/>'
             f'<ellipse cx="0" cy="-24" rx="60" ry="20" fill="#a6dc48"/>')
    eyes = (f'<path d="M-56,-46 Q-40,-36 -24,-46" fill="none" {stroke(7)}/>'
            f'<path d="M24,-46 Q40,-36 56,-46" fill="none" {stroke(7)}/>' if blink
            else eye(-40, -46, 19) + eye(40, -46, 19))
    smile = f'<path d="M-38,-6 Q0,22 38,-6" fill="none" {stroke(7)}/>'
    cheeks = ('<ellipse cx="-56" cy="2" rx="12" ry="7" fill="#f07a5a" opacity="0.6"/>'
              '<ellipse cx="56" cy="2" rx="12" ry="7" fill="#f07a5a" opacity="0.6"/>')
    shine = '<ellipse cx="-48" cy="-6" rx="16" ry="8" fill="#ffffff" opacity="0.45" transform="rotate(-25 -48 -6)"/>'
    return feet + body + belly + bumps + eyes + smile + cheeks + shine


def can(dent=0.0):
    """A rusty tin can on its side, torn lid sticking out, a hazard sticker."""
    body = (f'<path d="M-70,-56 L62,-56 L62,56 L-70,56Z" fill="url(#canG)" {stroke(W)}/>')
    ribs = "".join(f'<path d="M{x},-52 L{x},52" stroke="#6e757c" stroke-width="5" opacity="0.55"/>'
                   for x in (-34, 0, 34))
    rust = ('<g fill="#b0552a" opacity="0.9">'
            '<path d="M-60,20 q14,-16 30,-4 q10,14 -6,26 q-18,8 -24,-22z"/>'
            '<path d="M20,-50 q16,8 26,-2 l6,20 q-20,10 -34,-4z"/>'
            '<circle cx="44" cy="34" r="9"/><circle cx="-10" cy="40" r="6"/></g>')
    bottom = f'<ellipse cx="62" cy="0" rx="22" ry="56" fill="#7a838c" {stroke(W)}/>'
    mouth = f'<ellipse cx="-70" cy="0" rx="24" ry="56" fill="#2f2a2c" {stroke(W)}/>'
    inner = '<ellipse cx="-64" cy="6" rx="12" ry="36" fill="#5a3426" opacity="0.8"/>'
    lid = (f'<path d="M-76,-50 L-118,-86 L-106,-70 L-128,-62 L-108,-50 L-122,-34 L-84,-36Z" '
           f'fill="#b7bec6" {stroke(W - 2)}/>')
    zig = (f'<polyline points="-92,-58 -82,-44 -92,-30 -80,-16 -92,-2 -80,12 -92,26 -82,40 -90,54" '
           f'fill="none" stroke="#f4f6f8" stroke-width="5" stroke-linejoin="miter"/>')
    # a warning sticker: a yellow triangle with "!"
    tri = (f'<path d="M6,-34 L38,26 L-26,26Z" fill="#ffd23c" {stroke(7)}/>'
           f'<path d="M6,-14 L6,6" {stroke(8)}/><circle cx="6" cy="17" r="4.5" fill="{OL}"/>')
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
    label = f'<rect x="-6" y="-38" width="72" height="76" rx="10" fill="#f4ecd8" {stroke(7)}/>'
    skull = (f'<path d="M30,-28 C14,-28 6,-16 6,-4 C6,6 12,10 16,12 L16,20 L44,20 L44,12 C48,10 54,6 54,-4 '
             f'C54,-16 46,-28 30,-28Z" fill="#ffffff" {stroke(6)}/>'
             f'<circle cx="21" cy="-4" r="6.5" fill="{OL}"/><circle cx="39" cy="-4" r="6.5" fill="{OL}"/>'
             f'<path d="M30,4 l-4,7 l8,0z" fill="{OL}"/>'
             f'<path d="M6,26 L54,34 M6,34 L54,26" {stroke(7)}/>')
    shine = ('<path d="M-24,-44 Q40,-50 80,-36" fill="none" stroke="#ffffff" stroke-width="8" '
             'stroke-linecap="round" opacity="0.45"/>')
    crack = f'<polyline points="70,-44 62,-26 74,-12 64,4" fill="none" stroke="#c9b5ea" stroke-width="4"/>'
    return ooze + body + shine + crack + label + skull


def ripple(r, opacity):
    return (f'<ellipse cx="128" cy="196" rx="{f(r)}" ry="{f(r * 0.24)}" fill="none" stroke="#ffffff" '
            f'stroke-width="8" opacity="{opacity}"/>')


def floating(drawing, dy, rot, ring):
    return (ripple(ring, 0.7)
            + f'<g transform="translate(128 {f(124 + dy)}) rotate({f(rot)})">{drawing}</g>')


def held(drawing, rot, drops=True):
    d = ""
    if drops:
        d = "".join(f'<path d="M{x},{y} q-8,14 0,18 q8,-4 0,-18z" fill="#bfeaff" {stroke(4)}/>'
                    for x, y in ((40, 200), (206, 214), (220, 60)))
    return f'<g transform="translate(128 126) rotate({f(rot)})">{drawing}</g>' + d


def main():
    frames = [
        floating(fish(-0.6), -4, -4, 96), floating(fish(0.6), 4, 3, 108), held(fish(1.0), -18),
        floating(shrimp(0), -4, -6, 86), floating(shrimp(1), 4, 4, 98), held(shrimp(1.5), 20),
        floating(frog(False, 0), -3, -3, 100), floating(frog(True, 1), 4, 3, 110), held(frog(False, 1.4), -10),
        floating(can(0), -3, -12, 100), floating(can(1), 4, -6, 110), held(can(0), 24, False),
        floating(bottle(0), -3, -8, 104), floating(bottle(1), 4, -2, 114), held(bottle(1), 30, False),
    ]
    print(sheet(3, 5, S, S, frames, DEFS), end="")


main()
