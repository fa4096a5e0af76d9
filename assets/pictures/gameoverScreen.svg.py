# SPDX-License-Identifier: CC-BY-4.0
"""The game-over screen (full screen, under the score board centred at (640, 360)
and the tap prompt at (640, 690)): the pond at dusk, the nest empty."""
from style import PALETTE as P
from ui import Doc, pond_scene, game_title

d = Doc(1280, 720)
d.add(pond_scene(d, dusk=True))
d.add(f'<rect width="1280" height="720" fill="{P["outline"]}" opacity="0.18"/>')
d.add(game_title(d, 640, 165, 120, word="Game over"))
d.print()
