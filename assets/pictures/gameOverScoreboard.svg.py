# SPDX-License-Identifier: CC-BY-4.0
"""The game-over score board, centred at (640, 360); the game writes three lines
from x 500 at y 350, 400 and 450 (score, adult pelikorns, years). The board
hugs those lines, its title just above them, so it shows no empty top."""
from style import PALETTE as P, f
from ui import Doc, star, hatchling, GAME_OVER_BOARD_SIZE, GAME_OVER_BOARD_INSET

W, H = GAME_OVER_BOARD_SIZE
X0, Y0 = 640 - W / 2, 360 - H / 2
d = Doc(W, H)
BOARD_TOP, BOARD_BOTTOM = 302, 505      # in the view
d.add(d.board(GAME_OVER_BOARD_INSET, BOARD_TOP - Y0, W - 2 * GAME_OVER_BOARD_INSET, BOARD_BOTTOM - BOARD_TOP,
              title="Your colony", title_size=36))
ix = 470 - X0
# one icon in front of each line (line tops 350 / 400 / 450, so centres ~ +16)
d.add(star(ix, 366 - Y0, 17))
d.add(hatchling(d, ix + 2, 416 - Y0, 40))
sy = 466 - Y0
d.add(f'<circle cx="{ix}" cy="{sy}" r="11" fill="{P["gold"]}" stroke="{P["outline"]}" stroke-width="3"/>')
for k in range(8):
    import math
    a = k * math.pi / 4
    d.add(f'<path d="M{f(ix + 15 * math.cos(a))},{f(sy + 15 * math.sin(a))} '
          f'L{f(ix + 20 * math.cos(a))},{f(sy + 20 * math.sin(a))}" stroke="{P["beak_dark"]}" '
          f'stroke-width="3.5" stroke-linecap="round"/>')
for y in (392, 442):
    d.add(f'<path d="M{495 - X0},{y - Y0} L{835 - X0},{y - Y0}" stroke="{P["paper_shade"]}" '
          f'stroke-width="2" stroke-dasharray="2 7" stroke-linecap="round"/>')
d.print()
