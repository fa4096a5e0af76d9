#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The enemy bird, 256 x 256 frames, 3 x 2: 0-1 flying (wings up, down),
2-3 knocked (tumbling, dazed, ruffled), 4-5 eating (munching). It faces right;
the game mirrors it when it swoops to the left. Drawn at half size.

When junk knocks it down, the game throws out a hundred of its feathers,
tinted sage green (140, 182, 123): so this is a sage-green bird whose wing
and tail feathers are the burst's feathers (a lit vane, a darker narrow
side, a dark quill and outline, a round blunt end), and a few of them come
loose already in its knocked frames. A dark bandit's mask round its yellow
eyes keeps it a thief among the green of the trees.
"""
import math
import random

from style import sheet, OUTLINE_THICK, f
from world import C, pts, stroke

S = 256
W = OUTLINE_THICK + 2
DARK, MID, LIGHT = C["enemy_dark"], C["enemy"], C["enemy_light"]


def feather_fan(x, y, tips, colour, width=W):
    """Long pointed plumes from one root point to each tip (the crest)."""
    out = []
    for tx, ty in tips:
        a = math.atan2(ty - y, tx - x)
        nx, ny = -math.sin(a), math.cos(a)
        ln = math.hypot(tx - x, ty - y)
        wdt = ln * 0.16
        mx, my = x + (tx - x) * 0.5, y + (ty - y) * 0.5
        out.append(f'<path d="M{f(x)},{f(y)} Q{f(mx + nx * wdt)},{f(my + ny * wdt)} {f(tx)},{f(ty)} '
                   f'Q{f(mx - nx * wdt)},{f(my - ny * wdt)} {f(x)},{f(y)}Z" fill="{colour}" {stroke(width)}/>')
    return "".join(out)


def flight_feather(x, y, tx, ty, light, dark, side=1, share=0.17, width=W):
    """One flight feather from its root (x, y) to its tip (tx, ty), as the
    burst's feather looks: a lit vane, a darker narrow side, a dark quill
    down the middle and a blunt round end. side picks the narrow side."""
    a = math.atan2(ty - y, tx - x)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy * side, ux * side
    ln = math.hypot(tx - x, ty - y)
    wide, narrow = ln * share, ln * share * 0.62

    def at(t, off):
        return x + ux * ln * t + nx * off, y + uy * ln * t + ny * off

    end = at(0.9, 0)
    w1, w2, w3 = at(0.45, wide * 1.15), at(0.86, wide * 0.95), at(1.0, wide * 0.25)
    n1, n2, n3 = at(0.5, -narrow * 1.1), at(0.88, -narrow * 0.9), at(1.0, -narrow * 0.2)
    tip = at(1.02, 0)
    whole = (f"M{f(x)},{f(y)} Q{f(w1[0])},{f(w1[1])} {f(w2[0])},{f(w2[1])} "
             f"Q{f(w3[0])},{f(w3[1])} {f(tip[0])},{f(tip[1])} "
             f"Q{f(n3[0])},{f(n3[1])} {f(n2[0])},{f(n2[1])} Q{f(n1[0])},{f(n1[1])} {f(x)},{f(y)}Z")
    narrow_half = (f"M{f(x)},{f(y)} L{f(tip[0])},{f(tip[1])} "
                   f"Q{f(n3[0])},{f(n3[1])} {f(n2[0])},{f(n2[1])} Q{f(n1[0])},{f(n1[1])} {f(x)},{f(y)}Z")
    return (f'<path d="{whole}" fill="{light}"/>'
            f'<path d="{narrow_half}" fill="{dark}"/>'
            f'<path d="M{f(x)},{f(y)} L{f(end[0])},{f(end[1])}" {stroke(3)}/>'
            f'<path d="{whole}" fill="none" {stroke(width)}/>')


def feather_row(x, y, tips, light, dark, side=1, width=W):
    return "".join(flight_feather(x, y, tx, ty, light, dark, side, width=width) for tx, ty in tips)


def wing(pose, light, dark):
    sx, sy = 118, 122
    if pose == "up":
        tips = [(32, 30), (62, 16), (96, 16), (128, 34)]
        side = -1
    elif pose == "down":
        tips = [(30, 214), (60, 236), (96, 240), (128, 226)]
        side = 1
    else:  # spread to the side (hovering, eating)
        tips = [(14, 84), (18, 118), (30, 150), (54, 172)]
        side = 1
    base = feather_row(sx, sy, tips, light, dark, side)
    cover_fill = "url(#enemyG)" if light != dark else dark  # the far wing lies in shade
    cover = f'<ellipse cx="{sx - 6}" cy="{sy}" rx="34" ry="24" fill="{cover_fill}" {stroke(W)}/>'
    return base + cover


def head(eyes, beak, bx=184, by=96):
    crest = feather_fan(bx - 10, by - 26, [(bx - 44, by - 66), (bx - 20, by - 74), (bx + 2, by - 70)], DARK, W - 2)
    h = f'<circle cx="{bx}" cy="{by}" r="40" fill="url(#enemyG)" {stroke(W)}/>'
    # hooked beak pointing right
    if beak == "open":
        upper = (f'<path d="M{bx + 26},{by - 10} Q{bx + 62},{by - 18} {bx + 66},{by + 4} Q{bx + 60},{by + 2} '
                 f'{bx + 54},{by + 8} Q{bx + 42},{by + 2} {bx + 28},{by + 8}Z" fill="{C["enemy_beak"]}" {stroke(W - 2)}/>')
        lower = (f'<path d="M{bx + 26},{by + 14} Q{bx + 50},{by + 30} {bx + 58},{by + 40} Q{bx + 40},{by + 42} '
                 f'{bx + 22},{by + 28}Z" fill="{C["enemy_beak_dark"]}" {stroke(W - 2)}/>')
        mouth = f'<path d="M{bx + 28},{by + 8} L{bx + 54},{by + 10} L{bx + 52},{by + 32} L{bx + 26},{by + 16}Z" fill="#7a2030"/>'
        b = mouth + lower + upper
    else:
        b = (f'<path d="M{bx + 24},{by - 12} Q{bx + 62},{by - 16} {bx + 68},{by + 10} Q{bx + 66},{by + 24} '
             f'{bx + 56},{by + 22} Q{bx + 58},{by + 14} {bx + 52},{by + 12} Q{bx + 40},{by + 20} {bx + 24},{by + 16}Z" '
             f'fill="{C["enemy_beak"]}" {stroke(W - 2)}/>'
             f'<path d="M{bx + 28},{by + 4} L{bx + 54},{by + 6}" {stroke(4)}/>')
    ex, ey = bx + 10, by - 8
    # the bandit's mask: a dark band across the eyes, from the beak to the nape
    mask = (f'<path d="M{bx - 38},{by - 16} Q{bx - 6},{by - 30} {bx + 27},{by - 25} L{bx + 30},{by + 4} '
            f'Q{bx - 4},{by + 2} {bx - 39},{by + 6} Z" fill="{C["enemy_mask"]}"/>')
    if eyes == "angry":
        e = (f'<circle cx="{ex}" cy="{ey}" r="15" fill="{C["enemy_eye"]}" {stroke(5)}/>'
             f'<circle cx="{ex + 4}" cy="{ey + 2}" r="6" fill="{C["eye"]}"/>'
             f'<path d="M{ex - 20},{ey - 24} L{ex + 22},{ey - 10}" {stroke(10)}/>')
    elif eyes == "dizzy":
        e = (f'<circle cx="{ex}" cy="{ey}" r="15" fill="#ffffff" {stroke(5)}/>'
             f'<path d="M{ex},{ey} m-2,0 a2,2 0 1,1 4,0 a5,5 0 1,1 -9,-1 a8,8 0 1,1 15,3" fill="none" {stroke(4)}/>')
    else:  # munching: eyes squeezed happily
        e = (f'<path d="M{ex - 14},{ey + 2} Q{ex},{ey - 14} {ex + 14},{ey + 2}" fill="none" '
             f'{stroke(6, C["enemy_eye"])}/>'
             f'<path d="M{ex - 18},{ey - 22} L{ex + 20},{ey - 14}" {stroke(8)}/>')
    shine = f'<ellipse cx="{bx - 16}" cy="{by - 18}" rx="12" ry="7" fill="#ffffff" opacity="0.3" transform="rotate(-30 {bx - 16} {by - 18})"/>'
    return crest + h + shine + mask + b + e


def body(wing_pose, eyes, beak, ruffled=False, legs="dangle"):
    tail = feather_row(74, 150, [(10, 150), (14, 176), (24, 198)], MID, DARK, -1)
    if legs == "dangle":
        lg = "".join(f'<path d="M{x},{170} L{x + 6},{206} M{x + 6},206 l-10,10 M{x + 6},206 l2,14 M{x + 6},206 l12,8" '
                     f'fill="none" stroke="{C["enemy_beak_dark"]}" stroke-width="7" stroke-linecap="round"/>'
                     for x in (112, 138))
        under = "".join(f'<path d="M{x},170 L{x + 6},206" {stroke(13)}/>' for x in (112, 138))
        lg = under + lg
    else:
        lg = ""
    torso = (f'<ellipse cx="124" cy="140" rx="66" ry="46" fill="url(#enemyG)" {stroke(W)} '
             f'transform="rotate(-14 124 140)"/>'
             f'<ellipse cx="140" cy="156" rx="34" ry="22" fill="{LIGHT}" opacity="0.8" transform="rotate(-14 140 156)"/>')
    far_wing = f'<g transform="translate(16 -6)">{wing(wing_pose, DARK, DARK)}</g>'
    ruff = ""
    if ruffled:
        ruff = feather_row(120, 110, [(100, 70), (132, 66), (150, 78)], MID, DARK, 1, W - 3)
    return far_wing + tail + lg + torso + ruff + head(eyes, beak) + wing(wing_pose, MID, DARK)


def stars(cx, cy, seed):
    rnd = random.Random(seed)
    out = []
    for k in range(3):
        a = 2 * math.pi * k / 3 + rnd.uniform(0, 0.5)
        x, y = cx + math.cos(a) * 50, cy + math.sin(a) * 18
        p = []
        for i in range(10):
            r = 13 if i % 2 == 0 else 5.5
            b = -math.pi / 2 + i * math.pi / 5
            p.append((x + math.cos(b) * r, y + math.sin(b) * r))
        out.append(f'<polygon points="{pts(p)}" fill="{C["gold"]}" {stroke(4)}/>')
    return "".join(out)


def loose_feathers(seed, count=4):
    """Feathers knocked loose, as the burst's feathers look, flying off all
    round the tumbling bird, near the cell's edge so the bird hides none."""
    rnd = random.Random(seed)
    out = []
    for k in range(count):
        a = 2 * math.pi * (k + rnd.uniform(0.1, 0.5)) / count
        r = rnd.uniform(92, 100)
        x, y = 128 + math.cos(a) * r, 128 + math.sin(a) * r
        turn = a + math.pi / 2 + rnd.uniform(-0.6, 0.6)
        ln = rnd.uniform(54, 62)
        dx, dy = math.cos(turn) * ln / 2, math.sin(turn) * ln / 2
        out.append(flight_feather(x - dx, y - dy, x + dx, y + dy, MID, DARK, 1, share=0.19, width=6))
    return "".join(out)


def scene(rot, body_svg, extra=""):
    # everything is scaled down a little round the cell's centre so tips and tilts stay inside
    return (f'<g transform="translate(128 128) scale(0.92) rotate({rot}) translate(-128 -128)">{body_svg}</g>{extra}')


def crumbs(seed):
    rnd = random.Random(seed)
    return "".join(f'<circle cx="{f(rnd.uniform(200, 246))}" cy="{f(rnd.uniform(130, 200))}" r="{f(rnd.uniform(3.5, 6))}" '
                   f'fill="{C["food_fish"]}" {stroke(3)}/>' for _ in range(4))


def main():
    defs = (f'<radialGradient id="enemyG" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="{LIGHT}"/>'
            f'<stop offset="0.55" stop-color="{MID}"/><stop offset="1" stop-color="{DARK}"/></radialGradient>')
    frames = [
        scene(0, body("up", "angry", "closed")),
        scene(0, body("down", "angry", "closed")),
        scene(28, body("up", "dizzy", "open", ruffled=True), loose_feathers(2) + stars(160, 52, 1)),
        scene(-150, body("down", "dizzy", "open", ruffled=True), loose_feathers(3)),
        scene(6, body("mid", "happy", "open", legs="tuck")) + crumbs(4),
        scene(6, body("mid", "happy", "closed", legs="tuck")) + crumbs(5),
    ]
    print(sheet(3, 2, S, S, frames, defs), end="")


main()
