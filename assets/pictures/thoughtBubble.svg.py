#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""A hatchling's thought bubble: a puffy cloud on two little trailing puffs,
dreaming of a fish."""
import math

from style import svg, OUTLINE, f
from world import C, stroke

W, H = 256, 200


def main():
    defs = (f'<radialGradient id="tb" cx="0.35" cy="0.3" r="0.85"><stop offset="0" stop-color="#ffffff"/>'
            f'<stop offset="0.7" stop-color="{C["paper"]}"/><stop offset="1" stop-color="{C["paper_shade"]}"/>'
            f'</radialGradient>')
    cx, cy = 140, 80
    puffs = [(cx + math.cos(a) * 78, cy + math.sin(a) * 44, 34 + 6 * math.cos(3 * a))
             for a in [k * 2 * math.pi / 9 for k in range(9)]]
    outl = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="none" {stroke(OUTLINE * 2)}/>' for x, y, r in puffs)
    outl += f'<ellipse cx="{cx}" cy="{cy}" rx="86" ry="52" fill="none" {stroke(OUTLINE * 2)}/>'
    fill = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>' for x, y, r in puffs)
    fill += f'<ellipse cx="{cx}" cy="{cy}" rx="86" ry="52"/>'
    trail = (f'<circle cx="48" cy="156" r="16" fill="url(#tb)" {stroke(OUTLINE)}/>'
             f'<circle cx="22" cy="184" r="10" fill="url(#tb)" {stroke(OUTLINE)}/>')
    fish = (f'<g transform="translate({cx} {cy}) scale(0.55)">'
            f'<path d="M40,0 L80,-30 L72,0 L80,30Z" fill="{C["food_fish"]}" {stroke(8)}/>'
            f'<ellipse cx="-6" cy="0" rx="56" ry="34" fill="{C["food_fish"]}" {stroke(8)}/>'
            f'<circle cx="-32" cy="-8" r="8" fill="{C["eye"]}"/></g>')
    body = outl + f'<g fill="url(#tb)">{fill}</g>' + trail + fish
    print(svg(W, H, body, defs), end="")


main()
