# SPDX-License-Identifier: CC-BY-4.0
"""Title picture, also the main menu's background: the pond with the pelikorn."""
from ui import Doc, pond_scene, game_title

d = Doc(1280, 720)
d.add(pond_scene(d))
d.add(game_title(d, 640, 190, 170))
d.print()
