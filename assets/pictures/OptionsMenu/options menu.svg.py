# SPDX-License-Identifier: CC-BY-4.0
"""Options board: title, the Music and Sounds labels, a plain track for each
row's minus / value / plus, and room for the Done button.

Centred at (640, 360); rows at y 323 and 378; minus at x 667, plus at x 748,
the value text between them from x 686; Done at (620, 440)."""
from style import PALETTE as P, f
from ui import Doc, speaker, path, text_width

W, H = 420, 330
X0, Y0 = 640 - W / 2, 360 - H / 2
d = Doc(W, H)
d.add(d.board(12, 32, W - 24, H - 50, title="Options", title_size=40))
for label, row in (("Music", 323), ("Sounds", 378)):
    y = row - Y0
    # a sunk track behind minus, value and plus
    tx0, tx1 = 640 - X0, 775 - X0
    d.add(f'<rect x="{tx0}" y="{y - 22}" width="{tx1 - tx0}" height="44" rx="22" '
          f'fill="{P["paper_shade"]}" stroke="{P["wood"]}" stroke-width="2" opacity="0.9"/>')
    d.add(f'<rect x="{686 - X0 - 4}" y="{y - 15}" width="46" height="30" rx="8" fill="{P["paper"]}"/>')
    d.add(d.ctext(630 - X0, y, label, 28, fill=P["ink"], anchor="end"))
# small symbols just in front of the labels
LABEL_END, GAP = 630, 26
music_x = LABEL_END - text_width("Music", 28) - GAP
sound_x = LABEL_END - text_width("Sounds", 28) - GAP
d.add(f'<g transform="translate({f(music_x - X0)},{323 - Y0})">'
      + path("M-8,8 L-8,-12 L10,-16 L10,4", stroke=P["ink"], width=4)
      + f'<circle cx="-12" cy="9" r="6" fill="{P["ink"]}"/><circle cx="6" cy="5" r="6" fill="{P["ink"]}"/></g>')
d.add(speaker(sound_x - X0 - 4, 378 - Y0, 20))
d.print()
