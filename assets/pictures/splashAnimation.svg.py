#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""A water splash, 7 frames of 176 x 114 in one row: a crown of water rises,
throws drops and falls back into rings. Played once, drawn centred at alpha 180."""
import math
import random

from style import sheet, f
from world import C

FW, FH = 176, 114
CX, BASE = 88, 96
EDGE = "#2f86b8"   # the splash's outline: a water blue, lighter than the brown (it is half see-through)


def crown(height, spread, seed, open_=1.0):
    """Water sheets thrown up round the impact: round-tipped tongues on a low mound."""
    rnd = random.Random(seed)
    n = 5
    d = f"M{f(CX - spread - 12)},{BASE}"
    for i in range(n):
        t = i / (n - 1)
        x = CX - spread + 2 * spread * t
        h = height * (0.6 + 0.4 * math.sin(math.pi * t)) * rnd.uniform(0.85, 1.05)
        lean = (t - 0.5) * 30 * open_
        r = max(4.0, spread / n * 0.55)
        tip = (x + lean, BASE - h)
        d += (f" Q{f(x - r * 1.4)},{f(BASE - h * 0.3)} {f(tip[0] - r)},{f(tip[1] + r)}"
              f" A{f(r)},{f(r)} 0 0 1 {f(tip[0] + r)},{f(tip[1] + r)}"
              f" Q{f(x + r * 1.4)},{f(BASE - h * 0.3)} {f(x + spread / n)},{f(BASE - h * 0.22)}")
    d += f" L{f(CX + spread + 12)},{BASE}Z"
    return (f'<path d="{d}" fill="url(#spl)" stroke="{EDGE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M{f(CX - spread * 0.6)},{f(BASE - height * 0.3)} Q{f(CX - spread * 0.2)},{f(BASE - height * 0.55)} '
            f'{f(CX)},{f(BASE - height * 0.35)}" fill="none" stroke="#ffffff" stroke-width="5" '
            f'stroke-linecap="round"/>')


def drops(seed, n, lift, spread, size):
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        t = (i + 0.5) / n
        x = CX - spread + 2 * spread * t + rnd.uniform(-6, 6)
        y = BASE - lift * (0.6 + 0.4 * math.sin(math.pi * t)) + rnd.uniform(-6, 6)
        r = size * rnd.uniform(0.7, 1.1)
        out.append(f'<path d="M{f(x)},{f(y - r * 1.6)} Q{f(x + r)},{f(y - r * 0.2)} {f(x)},{f(y + r)} '
                   f'Q{f(x - r)},{f(y - r * 0.2)} {f(x)},{f(y - r * 1.6)}Z" fill="#e8f8ff" stroke="{EDGE}" stroke-width="3"/>')
    return "".join(out)


def rings(rx, opacity):
    return (f'<ellipse cx="{CX}" cy="{BASE}" rx="{f(rx)}" ry="{f(rx * 0.2)}" fill="{C["splash_shade"]}" '
            f'stroke="#ffffff" stroke-width="5" opacity="{opacity}"/>')


def main():
    defs = (f'<linearGradient id="spl" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
            f'<stop offset="0.6" stop-color="{C["splash"]}"/><stop offset="1" stop-color="{C["splash_shade"]}"/>'
            f'</linearGradient>')
    frames = [
        rings(30, 1) + crown(30, 22, 1, 0.2),
        rings(44, 1) + crown(56, 32, 2, 0.6) + drops(3, 3, 66, 26, 8),
        rings(56, 1) + crown(74, 44, 4, 1.0) + drops(5, 5, 84, 54, 9),
        rings(64, 0.95) + crown(56, 52, 6, 1.3) + drops(7, 5, 78, 68, 9),
        rings(72, 0.85) + crown(32, 56, 8, 1.5) + drops(9, 4, 46, 76, 8),
        rings(78, 0.7) + crown(14, 58, 10, 1.6) + drops(11, 4, 18, 80, 6),
        rings(84, 0.45),
    ]
    print(sheet(7, 1, FW, FH, frames, defs), end="")


main()
