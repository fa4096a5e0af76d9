# SPDX-License-Identifier: CC-BY-4.0
"""The game-over screen (full screen, under the score board centred at (640, 360)
and the tap prompt at (640, 690)): the pond at dusk, the nest empty."""
from style import PALETTE as P
from ui import (Doc, pond_scene, game_title, pelikorn_beak_tip, POND_BIRD, GAME_OVER_BOARD_SIZE,
                GAME_OVER_BOARD_INSET)

# The bird's beak shows whole beside the board, with this much room.
BEAK_ROOM = 12
board_right = 640 + GAME_OVER_BOARD_SIZE[0] / 2 - GAME_OVER_BOARD_INSET
tip_x, _ = pelikorn_beak_tip(*POND_BIRD)
if tip_x < board_right + BEAK_ROOM:
    raise SystemExit(f"the bird's beak tip (x {tip_x:.0f}) lies under the game-over board (right edge "
                     f"{board_right:.0f}): move the bird's head")

d = Doc(1280, 720)
d.add(pond_scene(d, dusk=True))
d.add(f'<rect width="1280" height="720" fill="{P["outline"]}" opacity="0.18"/>')
d.add(game_title(d, 640, 165, 120, word="Game over"))
d.print()
