# SPDX-License-Identifier: CC-BY-4.0
"""Shared look of every picture: palette, outline widths, text styles and SVG helpers.

Every picture generator imports this module, so a colour or a line width is
changed in one place for the whole game. See STYLE.md next to the sources.
"""

# Palette: bright, clean cartoon colours under one warm light from the top left.
PALETTE = {
    "outline": "#3b2f2a",       # warm dark brown, never pure black
    "ink": "#534d43",           # text on light boards (the HUD's (83,77,67))
    "paper": "#fbf3df",         # light boards behind text
    "paper_shade": "#ecd9b0",
    "wood": "#b7793f",
    "wood_dark": "#8a5428",
    "sky_top": "#7cc6f2",
    "sky_bottom": "#d9f1fb",
    "grass": "#7fc25a",
    "grass_dark": "#4f9a3c",
    "earth": "#b98a5a",
    "water": "#3fa7d6",
    "water_deep": "#1f78b4",
    "water_light": "#9fe0f5",
    "leaf": "#5fae4a",
    "leaf_dark": "#3f8a36",
    "bark": "#8c5a34",
    # the pelikorn (player bird, hatchlings, grown birds)
    "bird": "#f7f1e6",
    "bird_shade": "#d9cfc0",
    "beak": "#f6a531",
    "beak_dark": "#d9781d",
    "pouch": "#f9c56a",
    "eye": "#2c2420",
    "crest": "#f07a5a",
    # the enemy bird: its plumage is the sage green the game tints its
    # feathers with, (140, 182, 123), so a burst reads as its own feathers
    "enemy": "#8cb67b",
    "enemy_dark": "#4b6a4a",
    "enemy_beak": "#e8c840",
    # items
    "food_fish": "#f08c3a",
    # signals
    "good": "#58b947",
    "bad": "#e2483d",
    "gold": "#ffc93c",
    "white": "#ffffff",
}

# Outline widths in the picture's own pixels, by how large the thing is drawn.
OUTLINE_THICK = 8    # big shapes drawn at scale 0.25..0.5 (birds, nest, items)
OUTLINE = 5          # shapes drawn near 1:1 (buttons, boards, signs)
OUTLINE_THIN = 3     # small details

# The pictures' text is set in the game's bold font (the build's fontconfig
# sees only the game's two fonts).
FONT_BOLD = "Lato"          # weight 900


def f(v, places=2):
    """A number as short, stable SVG text: rounded to `places` decimals, no
    trailing zeros, never "-0". Every number a picture writes goes through it,
    so a source gives the same bytes on every run."""
    s = f"{v:.{places}f}"
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def svg(width, height, body, defs=""):
    """A whole SVG document of the given pixel size."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def frame(index, columns, frame_w, frame_h, body):
    """One frame of a sprite sheet: a nested SVG that clips its drawing to its cell.

    Frames are numbered left to right, then top to bottom, 0 at the top left,
    exactly as the game's Animation numbers them.
    """
    x = (index % columns) * frame_w
    y = (index // columns) * frame_h
    return (f'<svg x="{x}" y="{y}" width="{frame_w}" height="{frame_h}" '
            f'viewBox="0 0 {frame_w} {frame_h}" overflow="hidden">{body}</svg>')


def sheet(columns, rows, frame_w, frame_h, frames, defs=""):
    """A sprite sheet of columns x rows cells; frames is a list of SVG bodies."""
    body = "".join(frame(i, columns, frame_w, frame_h, f) for i, f in enumerate(frames))
    return svg(columns * frame_w, rows * frame_h, body, defs)


def text(x, y, string, size, fill=None, anchor="middle", weight=900, family=None,
         outline=None, outline_width=0, extra=""):
    """Text in the game's bold font (or another family), optionally outlined."""
    fill = fill or PALETTE["ink"]
    family = family or FONT_BOLD
    stroke = ""
    if outline:
        stroke = (f' stroke="{outline}" stroke-width="{outline_width}" '
                  f'stroke-linejoin="round" paint-order="stroke"')
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-weight="{weight}" '
            f'font-size="{size}" fill="{fill}" text-anchor="{anchor}"{stroke} {extra}>'
            f'{string}</text>')


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """stops: list of (offset 0..1, colour[, opacity])."""
    s = "".join(
        f'<stop offset="{st[0]}" stop-color="{st[1]}"'
        + (f' stop-opacity="{st[2]}"' if len(st) > 2 else "") + "/>"
        for st in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'{s}</linearGradient>')


def radial_gradient(gid, stops, cx=0.4, cy=0.35, r=0.7):
    s = "".join(
        f'<stop offset="{st[0]}" stop-color="{st[1]}"'
        + (f' stop-opacity="{st[2]}"' if len(st) > 2 else "") + "/>"
        for st in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'
