# SPDX-License-Identifier: CC-BY-4.0
"""The credits page (full screen). The back button lies at (100, 600), so the
board keeps to the right of it.

It must read in the 640 x 360 window too, where it shows at half size: no
text is smaller than TEXT_LEAST (12 pixels there), and small lines are dark."""
from style import PALETTE as P
from ui import Doc, soft_background, hatchling

d = Doc(1280, 720)
d.add(soft_background(d))
bx, by, bw, bh = 220, 50, 1010, 640
d.add(d.board(bx, by, bw, bh, r=30, title="Credits", title_size=46))
cx = bx + bw / 2
TEXT_LEAST = 24
LINE, NOTE = 26, TEXT_LEAST
NOTE_COLOUR = P["wood_dark"]
d.add(d.ctext(cx, by + 76, "Made by the Orvane team", 36, fill=P["ink"]))
d.add(d.ctext(cx, by + 114, "Thank you for playing!", LINE, fill=NOTE_COLOUR))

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
    ("NumPy", "BSD licence"), ("Pillow", "MIT-CMU licence"),
]

left = bx + 70


def section(y, title):
    d.add(d.text(left - 20, y, title, 30, fill=P["wood"], anchor="start"))
    d.add(f'<path d="M{left - 20},{y + 10} L{bx + bw - 60},{y + 10}" stroke="{P["paper_shade"]}" '
          f'stroke-width="3" stroke-linecap="round"/>')
    return y + 38


y = section(by + 166, "Fonts")
for line, note in FONTS:
    d.add(d.text(left, y, line, LINE, fill=P["ink"], anchor="start"))
    d.add(d.text(left + 16, y + 28, note, NOTE, fill=NOTE_COLOUR, anchor="start"))
    y += 64
y = section(y + 6, "Sound")
d.add(d.text(left, y, SOUND, LINE, fill=P["ink"], anchor="start"))
y = section(y + 50, "Made with")
for i, (name, lic) in enumerate(TOOLS):
    col, row = i % 2, i // 2
    d.add(d.text(left + col * 450, y + row * 34, name + DASH + lic, LINE, fill=P["ink"], anchor="start"))

d.add(d.text(cx, by + bh - 24, "The licence texts are in the game's Assets/Licenses folder.", NOTE,
             fill=NOTE_COLOUR))
d.add(hatchling(d, bx + bw - 80, by + 120, 70))
d.print()
