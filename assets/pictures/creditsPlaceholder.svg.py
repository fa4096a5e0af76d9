# SPDX-License-Identifier: CC-BY-4.0
"""The credits page (full screen). The back button lies at (100, 600), so the
board keeps to the right of it."""
from style import PALETTE as P
from ui import Doc, soft_background, hatchling, pelikorn_head

d = Doc(1280, 720)
d.add(soft_background(d))
bx, by, bw, bh = 220, 50, 1010, 640
d.add(d.board(bx, by, bw, bh, r=30, title="Credits", title_size=46))
cx = bx + bw / 2
d.add(d.ctext(cx, by + 78, "Made by the Orvane team", 36, fill=P["ink"]))
d.add(d.ctext(cx, by + 116, "Thank you for playing!", 22, fill=P["wood"]))

DASH = " \u2013 "
FONTS = [
    ("Lato Black by \u0141ukasz Dziedzic" + DASH + "SIL Open Font License 1.1",
     "the bold font, shipped as \u201cArial black.ttf\u201d"),
    ("Liberation Sans" + DASH + "SIL Open Font License 1.1",
     "the regular font, shipped as \u201carial.ttf\u201d"),
]
SOUND = "FluidR3_GM soundfont" + DASH + "MIT licence"
TOOLS = [
    ("SFML", "zlib licence"), ("librsvg", "LGPL 2.1 or later"),
    ("SoX", "GPL 2 or later"), ("abcMIDI", "GPL 2 or later"),
    ("FluidSynth", "LGPL 2.1 or later"), ("Python", "PSF licence"),
    ("NumPy", "BSD licence"), ("Pillow", "MIT-CMU (HPND) licence"),
]

left = bx + 70


def section(y, title):
    d.add(d.text(left - 20, y, title, 28, fill=P["wood"], anchor="start"))
    d.add(f'<path d="M{left - 20},{y + 10} L{bx + bw - 60},{y + 10}" stroke="{P["paper_shade"]}" '
          f'stroke-width="3" stroke-linecap="round"/>')
    return y + 38


y = section(by + 172, "Fonts")
for line, note in FONTS:
    d.add(d.text(left, y, line, 22, fill=P["ink"], anchor="start"))
    d.add(d.text(left + 16, y + 22, note, 17, fill=P["wood"], anchor="start"))
    y += 52
y = section(y + 8, "Sound")
d.add(d.text(left, y, SOUND, 22, fill=P["ink"], anchor="start"))
y = section(y + 46, "Made with")
for i, (name, lic) in enumerate(TOOLS):
    col, row = i % 2, i // 2
    d.add(d.text(left + col * 440, y + row * 31, name + DASH + lic, 22, fill=P["ink"], anchor="start"))

d.add(d.text(cx, by + bh - 28, "The licence texts are in the game's Assets/Licenses folder.", 18,
             fill=P["wood"]))
d.add(hatchling(d, bx + bw - 80, by + 120, 70))
d.print()
