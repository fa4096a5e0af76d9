# SPDX-License-Identifier: CC-BY-4.0
"""A hatchling growing into a grown pelikorn: five frames of 256 x 472 in a row.

The game pins (128, 430) to the nest slot, so every standing bird has its feet
there. 0 the chick stands up, 1 and 2 it shoots up and grows its feathers
(facing right, like the hatchlings), 3 the grown bird turns left and lifts its
wings, 4 it flies off to the top left (held while it flies away).
"""
import math

import pelikorn
from pelikorn import outlined, line, fluff_path
from style import sheet, OUTLINE_THICK, f

FRAME_W, FRAME_H = 256, 472
FEET = (128, 430)
O = OUTLINE_THICK


def placed_head(x, y, scale, facing, rot=0, mood="rest"):
    """The grown head with its neck joint at (x, y); facing -1 looks left."""
    px, py = pelikorn.HEAD_PIVOT
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(scale * -facing)},{f(scale)}) '
            f'translate({-px},{-py})">{pelikorn.head(mood, O / scale)}</g>')


_wing_ids = iter(range(1000))


def open_wing(x, y, angle, length, width, o=O):
    """A spread wing from the shoulder (x, y) towards angle degrees (0 = right,
    -90 = up): a pale wing with a scalloped trailing edge and a darker tip."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)          # along the wing
    nx, ny = -uy, ux                            # across it; the trailing edge side

    def at(along, across):
        return (x + ux * length * along + nx * width * across,
                y + uy * length * along + ny * width * across)

    def pt(p):
        return f"{f(p[0])},{f(p[1])}"

    d = f"M{pt(at(0, -0.35))} Q{pt(at(0.5, -0.75))} {pt(at(1.0, -0.1))}"
    # the trailing edge: five feather ends from the tip back to the body
    ends = [(0.84, 0.28), (0.66, 0.5), (0.48, 0.62), (0.3, 0.66), (0.06, 0.5)]
    prev = (1.0, -0.1)
    for e in ends:
        mid = ((prev[0] + e[0]) / 2, (prev[1] + e[1]) / 2 + 0.2)
        d += f" Q{pt(at(*mid))} {pt(at(*e))}"
        prev = e
    d += "Z"
    cid = f"wingtip{next(_wing_ids)}"
    cut = [at(0.58, -2), at(2, -2), at(2, 2), at(0.58, 2)]
    return (outlined(d, "url(#pk_wing)", o)
            + f'<clipPath id="{cid}"><path d="M{pt(cut[0])} L{pt(cut[1])} L{pt(cut[2])} L{pt(cut[3])}Z"/></clipPath>'
            + f'<path d="{d}" fill="url(#pk_primary)" clip-path="url(#{cid})"/>'
            + f'<path d="{d}" fill="none" stroke="{pelikorn.LINE}" stroke-width="{f(o)}" stroke-linejoin="round"/>'
            + line(f"M{pt(at(0.58, -0.5))} Q{pt(at(0.56, 0.1))} {pt(at(0.5, 0.55))}", o * 0.5)
            + line(f"M{pt(at(0.2, 0.1))} q{f(nx * 8 + ux * 6)},{f(ny * 8 + uy * 6)} {f(ux * 16)},{f(uy * 16)}"
                   f" M{pt(at(0.36, 0.2))} q{f(nx * 8 + ux * 6)},{f(ny * 8 + uy * 6)} {f(ux * 16)},{f(uy * 16)}",
                   o * 0.45, "#a89580"))


def body(cx, cy, rx, ry, rot=0, downy=0.0):
    """The trunk; downy (0..1) roughens its outline with chick fluff."""
    if downy:
        d = fluff_path(cx, cy, rx, ry, 16, 7 * downy, 10)
    else:
        d = (f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1 1 {f(cx + rx)},{f(cy)} "
             f"A{f(rx)},{f(ry)} 0 1 1 {f(cx - rx)},{f(cy)}Z")
    return (f'<g transform="rotate({f(rot)} {f(cx)} {f(cy)})">{outlined(d, "url(#pk_feather)", O)}'
            f'<ellipse cx="{f(cx + rx * 0.1)}" cy="{f(cy + ry * 0.45)}" rx="{f(rx * 0.6)}" ry="{f(ry * 0.28)}" '
            f'fill="{pelikorn.FEATHER_SHADE}" opacity="0.6"/></g>')


def legs(hips, feet, knee, facing, width=12):
    out = ""
    for (hx, hy), (fx, fy) in zip(hips, feet):
        out += pelikorn.leg(hx, hy, fx, fy, knee, width, O) + pelikorn.foot(fx, fy, 22, facing, O * 0.6)
    return out


def frame0():
    # the chick stands up in the nest
    s = 0.86
    chick = pelikorn.chick("beg", O / s)
    return (legs([(112, 392), (140, 392)], [(110, 430), (142, 430)], 0, 1, 10)
            + f'<g transform="translate({f(128 - 127 * s)},{f(404 - 236 * s)}) scale({s})">{chick}</g>')


def frame1():
    # a gangly youngster, still half down
    return (legs([(112, 350), (138, 350)], [(108, 430), (144, 430)], -10, 1)
            + pelikorn.neck("M146,300 C160,270 150,240 160,214", 24, O)
            + body(122, 318, 62, 50, -8, 0.8)
            + pelikorn.folded_wing(92, 306, 90, 40, O * 0.9)
            + placed_head(162, 214, 0.62, 1))


def frame2():
    # nearly grown: long legs, the wings tried out
    return (open_wing(100, 272, -130, 110, 48)
            + legs([(112, 330), (140, 330)], [(108, 430), (146, 430)], -14, 1)
            + pelikorn.neck("M150,278 C170,240 150,200 166,166", 26, O)
            + body(122, 292, 68, 50, -10, 0.3)
            + open_wing(110, 278, -160, 100, 44)
            + placed_head(168, 166, 0.74, 1))


def frame3():
    # grown: it turns to the left and lifts its wings to take off
    return (open_wing(152, 262, -78, 150, 60)
            + legs([(120, 316), (146, 316)], [(112, 430), (150, 430)], 22, -1)
            + pelikorn.neck("M100,262 C82,226 108,190 92,150", 28, O)
            + body(134, 284, 74, 50, -14)
            + open_wing(134, 270, -48, 140, 58)
            + placed_head(92, 150, 0.82, -1, -8, "happy"))


def frame4():
    # away: flying to the top left, neck stretched, legs trailing
    return (open_wing(172, 292, -84, 150, 60)
            + legs([(192, 316), (198, 324)], [(222, 348), (226, 360)], 6, 1, 9)
            + pelikorn.neck("M130,296 C112,288 104,266 92,254", 26, O)
            + body(164, 306, 70, 40, -16)
            + open_wing(156, 296, -56, 124, 56)
            + placed_head(90, 252, 0.66, -1, -12, "happy"))


frames = [frame0(), frame1(), frame2(), frame3(), frame4()]
print(sheet(5, 1, FRAME_W, FRAME_H, frames, pelikorn.defs()), end="")
