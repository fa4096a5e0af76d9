"""The player's body, facing left, standing in the pond at the right edge.

The game puts the pixel (10, 100) at the neck's root and draws the body at half
size; it reaches right and down from there into the water, where the pond's
translucent surface covers the legs. The body is drawn in a larger design space
and shrunk round the neck's root so that it keeps the proportions of the head.
"""
import pelikorn
from pelikorn import outlined, line, FEATHER_SHADE
from style import svg, OUTLINE_THICK

W, H = 450, 440
NECK_ROOT = (10, 100)
SHRINK = 0.74
O = OUTLINE_THICK / SHRINK      # so lines come out as thick as everywhere else

parts = []
# legs first: the body hides their tops
parts.append(pelikorn.leg(250, 300, 238, 560, 28, 24, O))
parts.append(pelikorn.leg(322, 300, 332, 560, 32, 24, O))
# tail feathers behind the body, pointing back and up
parts.append(outlined("M430,150 C480,110 540,92 592,96 C582,112 566,122 548,128 "
                      "C572,132 588,144 594,160 C560,168 520,176 470,210 Z", "url(#pk_primary)", O))
parts.append(outlined("M440,160 C490,130 540,120 580,124 C560,140 530,150 500,160 "
                      "C530,166 556,176 570,190 C530,196 490,210 460,226 Z", "url(#pk_wing)", O))
# the body: breast at the left rising into the neck's root, round back, belly
body = ("M0,96 C2,76 28,72 36,86 C62,74 122,40 222,34 C332,28 430,70 476,140 "
        "C504,184 496,250 452,292 C400,340 300,352 210,340 C120,328 54,290 26,230 "
        "C8,192 -2,140 0,96 Z")
parts.append(outlined(body, "url(#pk_feather)", O))
# a shade over the belly, under the light
parts.append(f'<path d="M40,250 C90,310 190,338 290,336 C380,334 440,306 470,262 '
             f'C450,318 380,344 290,346 C180,348 90,320 40,250 Z" fill="{FEATHER_SHADE}"/>')
# soft breast feathers
for x, y in ((40, 150), (60, 196), (96, 238), (34, 112)):
    parts.append(line(f"M{x},{y} q11,11 24,4", O * 0.45, "#c9bba7"))
# folded wing
parts.append(pelikorn.folded_wing(118, 104, 400, 150, O))
# a lit rim on the back
parts.append('<path d="M70,72 C120,48 200,40 260,42" stroke="#ffffff" stroke-width="10" '
             'stroke-linecap="round" fill="none" opacity="0.85"/>')
# the neck's root, so the first segments grow out of the body without a seam
parts.append(f'<ellipse cx="{NECK_ROOT[0] + 10}" cy="{NECK_ROOT[1] + 6}" rx="20" ry="22" fill="url(#pk_feather)"/>')
parts.append(line("M4,90 C1,104 1,118 3,130", O))

x0, y0 = NECK_ROOT
group = (f'<g transform="translate({x0},{y0}) scale({SHRINK}) translate({-x0},{-y0})">'
         + "".join(parts) + "</g>")
print(svg(W, H, group, pelikorn.defs()), end="")
