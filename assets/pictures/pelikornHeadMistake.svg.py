#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""One of the three lives in the HUD, 72 x 64: a red heart with the
pelikorn's head in it (ui.life_mark, which How to play draws too).

Three of them stand in a row at the bottom left, over the nest's bank and
the pond's edge, so the heart is bright and outlined dark. The game
multiplies a mark's colour by (30, 30, 30) once a mistake uses it up: the
heart turns black, a life lost.
"""
from ui import Doc, LIFE_W, LIFE_H, life_mark

d = Doc(LIFE_W, LIFE_H)
d.add(life_mark(d, 0, 0))
d.print()
