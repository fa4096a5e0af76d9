# SPDX-License-Identifier: CC-BY-4.0
"""One segment of the player's neck, 36 x 40, centred on (18, 20).

The game draws the neck as one band through the ten segments and takes its
look across the band from this picture's middle column, top to bottom: an
outline of the usual weight (8 pixels, 4 in the view at half size), the lit
upper side, the feather colour and the shade under the light, then the
outline again. The band keeps the outline rows at their width and stretches
the feathers between them, so keep the outline exactly 8 pixels deep at the
top and the bottom of the middle column. Alone, the segment is an outlined
feather ball.
"""
import pelikorn
from style import svg, PALETTE, OUTLINE_THICK

W, H = 36, 40
O = OUTLINE_THICK
# across the neck, top to bottom: lit above, shade below
STOPS = [(0, "#ffffff"), (0.3, "#ffffff"), (0.55, pelikorn.FEATHER),
         (0.85, pelikorn.FEATHER_SHADE), (1, "#c9b8a2")]
fill = ('<linearGradient id="neck_across" x1="0" y1="0" x2="0" y2="1">'
        + "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in STOPS)
        + "</linearGradient>")
# the stroke straddles the shape's edge, so the shape is inset by half of it:
# the outline then runs from the picture's edge O pixels inwards
body = (f'<rect x="{O / 2}" y="{O / 2}" width="{W - O}" height="{H - O}" rx="{(W - O) / 2}" '
        f'fill="url(#neck_across)" stroke="{PALETTE["outline"]}" stroke-width="{O}"/>')
print(svg(W, H, body, fill), end="")
