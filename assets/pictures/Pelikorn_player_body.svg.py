# SPDX-License-Identifier: CC-BY-4.0
"""The player's body, facing left, standing in the pond at the right edge.

The game puts the pixel (10, 100) at the neck's root and draws the body at half
size; it reaches right and down from there into the water. The bird wades: its
legs go into the water at a waterline just below the belly, ringed by ripples,
and below it they fade into the pond, so an item floating in front of the bird
lies in the water before its legs, not on them. The body is drawn in a larger design space
and shrunk round the neck's root so that it keeps the proportions of the head.

An item floating further up the pond, behind the bird, is drawn before it:
its lower half goes behind the bird's back or tail and its top shows above.
So that it reads as floating in the water beyond the bird and not as lying
on its back, the back and the tail are ringed by a band of the far water's
glinting surface, fading out down the flanks: what lies behind shows a strip
of water between itself and the bird.
"""
import pelikorn
from pelikorn import outlined, line, FEATHER_SHADE
from style import svg, OUTLINE_THICK

W, H = 450, 440
NECK_ROOT = (10, 100)
SHRINK = 0.74
O = OUTLINE_THICK / SHRINK      # so lines come out as thick as everywhere else

# The waterline (about y 630 in the view) and where each leg crosses it.
WATERLINE = 411
LEGS = ((250, 300, 238, 560, 28), (322, 300, 332, 560, 32))   # hip, foot, knee shift


def leg_at_waterline(x0, y0, x1, y1, knee_dx):
    kx, ky = (x0 + x1) / 2 + knee_dx, (y0 + y1) / 2
    if WATERLINE <= ky:
        return x0 + (kx - x0) * (WATERLINE - y0) / (ky - y0)
    return kx + (x1 - kx) * (WATERLINE - ky) / (y1 - ky)


def ripples(x, front):
    """Two rings round a leg on the water: their far halves behind the leg,
    their near halves in front of it."""
    out = ""
    for rx, ry, width, opacity in ((34, 9, 6, 0.9), (54, 14, 4, 0.45)):
        sweep = 0 if front else 1
        out += (f'<path d="M{x - rx},{WATERLINE} A{rx},{ry} 0 0 {sweep} {x + rx},{WATERLINE}" '
                f'fill="none" stroke="#ffffff" stroke-width="{width}" stroke-linecap="round" '
                f'opacity="{opacity}"/>')
    return out


# Under the waterline the legs are seen through the water: they fade fast
# just below it, then slowly down to the feet.
WADE = (f'<linearGradient id="pk_wade" gradientUnits="userSpaceOnUse" x1="0" y1="{WATERLINE - 2}" '
        f'x2="0" y2="560">'
        f'<stop offset="0" stop-color="#ffffff"/>'
        f'<stop offset="0.06" stop-color="#595959"/>'
        f'<stop offset="1" stop-color="#141414"/></linearGradient>'
        f'<mask id="pk_wade_mask" maskUnits="userSpaceOnUse" x="0" y="0" width="{W / SHRINK + 100}" '
        f'height="{H / SHRINK + 100}"><rect x="0" y="0" width="{W / SHRINK + 100}" '
        f'height="{H / SHRINK + 100}" fill="url(#pk_wade)"/></mask>')

# The band of far water round the back and the tail, in design units, and
# where it fades out down the flanks.
WATER_RING = 21
WATER_RING_FADE = (150, 250)
WATER_RING_COLOUR = "#93d5ef"
WATER_RIPPLE = "#ffffff"
RIPPLE_WIDTH = 5
NECK_CLEAR = 70           # no band this near the neck's root
RING = (f'<radialGradient id="pk_ring_clear"><stop offset="0.5" stop-color="#000000"/>'
        f'<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>'
        f'<linearGradient id="pk_ring_fade" gradientUnits="userSpaceOnUse" x1="0" y1="{WATER_RING_FADE[0]}" '
        f'x2="0" y2="{WATER_RING_FADE[1]}"><stop offset="0" stop-color="#ffffff"/>'
        f'<stop offset="1" stop-color="#000000"/></linearGradient>'
        f'<mask id="pk_ring_mask" maskUnits="userSpaceOnUse" x="-100" y="-100" width="800" height="600">'
        f'<rect x="-100" y="-100" width="800" height="600" fill="url(#pk_ring_fade)"/>'
        # none where the neck grows out of the body: its outline meets the body's
        f'<circle cx="{NECK_ROOT[0]}" cy="{NECK_ROOT[1]}" r="{2 * NECK_CLEAR}" fill="url(#pk_ring_clear)"/></mask>')

parts = []
# legs first: the body hides their tops; the ripples' far halves behind them
crossings = [leg_at_waterline(*leg) for leg in LEGS]
parts.extend(ripples(x, front=False) for x in crossings)
parts.append('<g mask="url(#pk_wade_mask)">'
             + "".join(pelikorn.leg(x0, y0, x1, y1, k, 24, O) for x0, y0, x1, y1, k in LEGS) + "</g>")
parts.extend(ripples(x, front=True) for x in crossings)
TAIL = ["M430,150 C480,110 540,92 592,96 C582,112 566,122 548,128 "
        "C572,132 588,144 594,160 C560,168 520,176 470,210 Z",
        "M440,160 C490,130 540,120 580,124 C560,140 530,150 500,160 "
        "C530,166 556,176 570,190 C530,196 490,210 460,226 Z"]
BODY = ("M0,96 C-4,66 18,52 50,54 C84,50 130,38 222,34 C332,28 430,70 476,140 "
        "C504,184 496,250 452,292 C400,340 300,352 210,340 C120,328 54,290 26,230 "
        "C8,192 -2,140 0,96 Z")
# the far water's band round the back and the tail, behind everything of the bird
# a white ripple line along its outer edge: the far water's surface line
ripple = "".join(f'<path d="{d}" fill="{WATER_RIPPLE}" stroke="{WATER_RIPPLE}" '
                 f'stroke-width="{2 * WATER_RING + O}" stroke-linejoin="round"/>' for d in TAIL + [BODY])
water = "".join(f'<path d="{d}" fill="{WATER_RING_COLOUR}" stroke="{WATER_RING_COLOUR}" '
                f'stroke-width="{2 * (WATER_RING - RIPPLE_WIDTH) + O}" stroke-linejoin="round"/>' for d in TAIL + [BODY])
parts.append(f'<g mask="url(#pk_ring_mask)">{ripple}{water}</g>')
# tail feathers behind the body, pointing back and up
parts.append(outlined("M430,150 C480,110 540,92 592,96 C582,112 566,122 548,128 "
                      "C572,132 588,144 594,160 C560,168 520,176 470,210 Z", "url(#pk_primary)", O))
parts.append(outlined("M440,160 C490,130 540,120 580,124 C560,140 530,150 500,160 "
                      "C530,166 556,176 570,190 C530,196 490,210 460,226 Z", "url(#pk_wing)", O))
# the body: breast at the left rising into the neck's root, round back, belly
body = ("M0,96 C-4,66 18,52 50,54 C84,50 130,38 222,34 C332,28 430,70 476,140 "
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
print(svg(W, H, group, pelikorn.defs() + WADE + RING), end="")
