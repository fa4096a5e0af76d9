"""One round segment of the player's neck, 36 x 40, centred on (18, 20).

Ten of them overlap along a curve. An outline, even a thin dark rim, shows
as a string of beads where they overlap, so the segment is a soft ball that
only shades towards the feather shadow at its rim: the neck reads as one
soft tube.
"""
import pelikorn
from style import svg

W, H = 36, 40
# centred on the ellipse so the rim darkens all round; the focus sits up and
# to the left, where the light comes from
STOPS = [(0, "#ffffff"), (0.55, pelikorn.FEATHER), (0.85, pelikorn.FEATHER_SHADE),
         (1, "#c4b29c")]
ball = ('<radialGradient id="neck_ball" cx="0.5" cy="0.5" r="0.5" fx="0.38" fy="0.34">'
        + "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in STOPS)
        + "</radialGradient>")
body = f'<ellipse cx="{W / 2}" cy="{H / 2}" rx="{W / 2}" ry="{H / 2}" fill="url(#neck_ball)"/>'
print(svg(W, H, body, ball), end="")
