# SPDX-License-Identifier: CC-BY-4.0
"""Interface drawing kit: boards, buttons, button sheets, icons and the pond scene.

Every interface picture (menus, HUD boards, signs, tutorial pages) is built from
these pieces so that they share one look: warm brown outlines, light paper
boards, soft top-lit gradients and a flat offset shadow (no blur filters, so a
full screen page renders fast).

Usage in a picture script:

    from ui import Doc
    d = Doc(640, 360)
    d.add(d.board(10, 10, 620, 340))
    d.print()

Button pictures are 2 x 2 cells: normal, lit, pressed, empty (see button_sheet).
"""
import math
import os

from PIL import ImageFont

import pelikorn as family
import world
from style import (PALETTE as P, OUTLINE, OUTLINE_THIN, f, svg, frame,
                   text as _text)

# The asset build names the bold font's file here: text is measured in the
# very file the pictures' text is set in.
BOLD_FONT_VARIABLE = "ORVANE_BOLD_FONT"
_font_cache = {}


def _bold_font(size):
    font = _font_cache.get(size)
    if font is None:
        path = os.environ.get(BOLD_FONT_VARIABLE)
        if not path:
            raise RuntimeError(f"{BOLD_FONT_VARIABLE} is not set: it names the bold font's file "
                               f"(tools/build_assets.py sets it)")
        if not os.path.isfile(path):
            raise FileNotFoundError(f"the bold font {path} is missing")
        font = _font_cache[size] = ImageFont.truetype(path, size)
    return font


def text_width(string, size):
    """Width in pixels of a string in the bold font."""
    return _bold_font(size).getlength(string)


def fit_size(string, max_width, size):
    """The largest size up to `size` at which the string fits into max_width."""
    w = text_width(string, size)
    if w <= max_width:
        return size
    return max(8, int(size * max_width / w))


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def mix(c1, c2, t):
    """Blend two #rrggbb colours, t = 0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, P["outline"], t)


class Doc:
    """One SVG document with a gradient registry (ids are made from the stops)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.parts = []
        self._defs = {}

    # -- gradients -------------------------------------------------------
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        key = ("l", tuple(map(tuple, stops)), x1, y1, x2, y2)
        if key not in self._defs:
            gid = f"g{len(self._defs)}"
            s = "".join(f'<stop offset="{st[0]}" stop-color="{st[1]}"'
                        + (f' stop-opacity="{st[2]}"' if len(st) > 2 else "") + "/>"
                        for st in stops)
            self._defs[key] = (gid, f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" '
                                    f'x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{self._defs[key][0]})"

    def rad(self, stops, cx=0.4, cy=0.35, r=0.7, fx=None, fy=None):
        key = ("r", tuple(map(tuple, stops)), cx, cy, r, fx, fy)
        if key not in self._defs:
            gid = f"g{len(self._defs)}"
            s = "".join(f'<stop offset="{st[0]}" stop-color="{st[1]}"'
                        + (f' stop-opacity="{st[2]}"' if len(st) > 2 else "") + "/>"
                        for st in stops)
            foc = ""
            if fx is not None:
                foc = f' fx="{fx}" fy="{fy}"'
            self._defs[key] = (gid, f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" '
                                    f'r="{r}"{foc}>{s}</radialGradient>')
        return f"url(#{self._defs[key][0]})"

    def raw_def(self, key, markup):
        self._defs[("raw", key)] = (key, markup)

    def shade(self, base, top=0.35, bottom=0.18):
        """Top-lit vertical gradient of one colour."""
        return self.lin([(0, lighten(base, top)), (0.55, base), (1, darken(base, bottom))])

    # -- output ----------------------------------------------------------
    def add(self, *markup):
        self.parts.extend(markup)
        return self

    def svg(self):
        defs = "".join(d[1] for d in self._defs.values())
        return svg(self.width, self.height, "".join(self.parts), defs)

    def print(self):
        import sys
        sys.stdout.write(self.svg())

    # -- primitives --------------------------------------------------------
    def text(self, x, y, s, size, fill=None, anchor="middle", outline=None, width=0,
             extra=""):
        return _text(f(x), f(y), esc(s), size, fill=fill, anchor=anchor,
                     outline=outline, outline_width=width, extra=extra)

    def ctext(self, x, cy, s, size, **kw):
        """Text whose capitals are centred vertically on cy."""
        return self.text(x, cy + 0.36 * size, s, size, **kw)

    def shadow_rect(self, x, y, w, h, r, dy=6, opacity=0.22):
        return (f'<rect x="{f(x + dy * 0.4)}" y="{f(y + dy)}" width="{f(w)}" height="{f(h)}" '
                f'rx="{f(r)}" fill="{P["outline"]}" opacity="{opacity}"/>')

    def board(self, x, y, w, h, r=26, fill=None, edge=None, title=None, title_size=44,
              shadow=True, stroke=OUTLINE):
        """A light paper board with an outline, an inner rim and an optional title."""
        fill = fill or P["paper"]
        edge = edge or P["paper_shade"]
        out = []
        if shadow:
            out.append(self.shadow_rect(x, y, w, h, r, dy=8))
        grad = self.lin([(0, lighten(fill, 0.5)), (0.35, fill), (1, mix(fill, edge, 0.55))])
        out.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
                   f'fill="{grad}" stroke="{P["outline"]}" stroke-width="{stroke}"/>')
        inset = stroke + 5
        out.append(f'<rect x="{f(x + inset)}" y="{f(y + inset)}" width="{f(w - 2 * inset)}" '
                   f'height="{f(h - 2 * inset)}" rx="{f(max(2, r - inset))}" fill="none" '
                   f'stroke="{edge}" stroke-width="3"/>')
        # a soft gloss along the top edge: the light comes from above
        out.append(f'<rect x="{f(x + r * 0.6)}" y="{f(y + stroke)}" width="{f(w - r * 1.2)}" '
                   f'height="{f(min(10, h * 0.08))}" rx="{f(min(5, h * 0.04))}" '
                   f'fill="#ffffff" opacity="0.55"/>')
        if title:
            out.append(self.title_banner(x + w / 2, y, title, title_size))
        return "".join(out)

    def title_banner(self, cx, top, title, size):
        """A title ribbon that sits across the top edge of a board."""
        tw = text_width(title, size)
        bw, bh = tw + size * 1.3, size * 1.35
        bx, by = cx - bw / 2, top - bh * 0.42
        fill = self.shade(P["wood"], 0.3, 0.2)
        return (self.shadow_rect(bx, by, bw, bh, bh / 2, dy=5, opacity=0.25)
                + f'<rect x="{f(bx)}" y="{f(by)}" width="{f(bw)}" height="{f(bh)}" '
                  f'rx="{f(bh / 2)}" fill="{fill}" stroke="{P["outline"]}" '
                  f'stroke-width="{OUTLINE}"/>'
                + f'<rect x="{f(bx + bh * 0.4)}" y="{f(by + 6)}" width="{f(bw - bh * 0.8)}" '
                  f'height="{f(bh * 0.16)}" rx="{f(bh * 0.08)}" fill="#ffffff" opacity="0.35"/>'
                + self.ctext(cx, by + bh / 2, title, size, fill=P["paper"],
                             outline=P["outline"], width=size * 0.16))

    # -- buttons -----------------------------------------------------------
    def plate(self, cx, cy, w, h, base, state, r=None):
        """A raised button body centred at (cx, cy) inside a cell.

        state 0 normal, 1 lit (lighter, golden rim), 2 pressed (sunk, no lip).
        The light is from above, so the plate is symmetric left to right and
        can be mirrored."""
        r = h / 2 if r is None else r
        lip = max(3, h * 0.09)
        x, y = cx - w / 2, cy - h / 2
        if state == 2:
            y += lip * 0.7
            lip = lip * 0.3
        face_h = h - lip
        if state == 1:
            base = lighten(base, 0.18)
        if state == 2:
            base = darken(base, 0.12)
        out = []
        if state == 1:
            out.append(f'<rect x="{f(x - 3)}" y="{f(y - 3)}" width="{f(w + 6)}" '
                       f'height="{f(h + 6)}" rx="{f(r + 3)}" fill="{P["gold"]}" opacity="0.9"/>')
        out.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
                   f'fill="{darken(base, 0.35)}" stroke="{P["outline"]}" '
                   f'stroke-width="{OUTLINE}"/>')
        out.append(f'<rect x="{f(x + OUTLINE / 2)}" y="{f(y + OUTLINE / 2)}" '
                   f'width="{f(w - OUTLINE)}" height="{f(face_h - OUTLINE / 2)}" '
                   f'rx="{f(max(1, r - OUTLINE / 2))}" fill="{self.shade(base, 0.32, 0.1)}"/>')
        gh = face_h * 0.28
        out.append(f'<rect x="{f(x + r * 0.55 + 3)}" y="{f(y + OUTLINE / 2 + 3)}" '
                   f'width="{f(max(2, w - r * 1.1 - 6))}" height="{f(gh)}" rx="{f(gh / 2)}" '
                   f'fill="#ffffff" opacity="{0.45 if state != 2 else 0.25}"/>')
        return "".join(out), (cx, y + face_h / 2)

    def round_plate(self, cx, cy, rr, base, state):
        lip = max(3, rr * 0.12)
        if state == 2:
            cy += lip * 0.7
            lip *= 0.3
        if state == 1:
            base = lighten(base, 0.15)
        if state == 2:
            base = darken(base, 0.1)
        out = []
        if state == 1:
            out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(rr + 3)}" fill="{P["gold"]}"/>')
        out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(rr)}" fill="{darken(base, 0.35)}" '
                   f'stroke="{P["outline"]}" stroke-width="{OUTLINE}"/>')
        fr = rr - OUTLINE / 2 - lip / 2
        fcy = cy - lip / 2
        out.append(f'<circle cx="{f(cx)}" cy="{f(fcy)}" r="{f(fr)}" '
                   f'fill="{self.rad([(0, lighten(base, 0.45)), (0.6, base), (1, darken(base, 0.1))], 0.5, 0.3, 0.75)}"/>')
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(fcy - fr * 0.55)}" rx="{f(fr * 0.6)}" '
                   f'ry="{f(fr * 0.25)}" fill="#ffffff" opacity="{0.5 if state != 2 else 0.3}"/>')
        return "".join(out), (cx, fcy)


def button_sheet(cw, ch, cell):
    """A 2 x 2 button picture: cell(doc, state) draws one cell in cell coordinates.

    Cells: 0 normal, 1 lit, 2 pressed, 3 left empty."""
    assert cw % 1 == 0 and ch % 1 == 0
    d = Doc(2 * cw, 2 * ch)
    for state in range(3):
        d.add(frame(state, 2, cw, ch, cell(d, state)))
    return d


# The main menu's cells are placed a little unevenly; their plates are
# smaller than the cells so each can sit where the column needs it: 208 wide
# and 38 tall, which leaves room for a 3-unit nudge up or down with the lit
# rim and the pressed sink still inside the cell.
MAIN_MENU_PLATE_WIDTH = 208
MAIN_MENU_PLATE_HEIGHT = 38
MAIN_MENU_LABEL_SIZE = 23


def label_button(cw, ch, label, base, size=None, pad=6, icon=None, shift_x=0, width=None,
                 shift_y=0, height=None):
    """A pill button with a white outlined label (optional icon(doc, x, cy, s, state)).

    width and height (default: the cell less the padding) and shift_x and
    shift_y place the plate within its cell, which keeps its size (it is the
    hit area)."""
    dx, dy = shift_x, shift_y
    w, h = width or cw - 2 * pad, height or ch - 2 * pad
    assert abs(dx) + w / 2 <= cw / 2 - pad, "the plate must stay inside its cell"
    if shift_y or height:
        # the lit rim reaches 3 units past the plate; a pressed plate sinks by
        # most of its lip, and its outline reaches half its width past it
        lip = max(3, h * 0.09)
        assert ch / 2 + dy - h / 2 - 3 >= 0, "the lit plate must stay inside its cell"
        assert ch / 2 + dy + h / 2 + lip * 0.7 + OUTLINE / 2 <= ch, "the pressed plate must stay inside its cell"

    def cell(d, state):
        body, (lx, ly) = d.plate(cw / 2 + dx, ch / 2 + dy, w, h, base, state)
        s = size or int(h * 0.56)
        avail = w - h * 0.7
        extra = ""
        if icon:
            iw = h * 0.62
            s = fit_size(label, avail - iw - 6, s)
            tw = text_width(label, s)
            x0 = lx - (tw + iw + 6) / 2
            extra = icon(d, x0 + iw / 2, ly, iw, state)
            lx = x0 + iw + 6 + tw / 2
        else:
            s = fit_size(label, avail, s)
        return body + extra + d.ctext(lx, ly, label, s, fill="#ffffff",
                                      outline=P["outline"], width=max(3, s * 0.17))
    return button_sheet(cw, ch, cell)


def icon_button(cw, ch, base, icon, pad=4):
    """A round button; icon(doc, cx, cy, r, state) draws the symbol."""
    def cell(d, state):
        rr = min(cw, ch) / 2 - pad
        body, (cx, cy) = d.round_plate(cw / 2, ch / 2, rr, base, state)
        return body + icon(d, cx, cy, rr, state)
    return button_sheet(cw, ch, cell)


# -- small symbols ------------------------------------------------------------

def path(dpath, fill="none", stroke=None, width=OUTLINE, extra=""):
    st = (f' stroke="{stroke}" stroke-width="{f(width)}" stroke-linejoin="round" '
          f'stroke-linecap="round"') if stroke else ""
    return f'<path d="{dpath}" fill="{fill}"{st} {extra}/>'


def arrow_right(d, cx, cy, s, fill="#ffffff"):
    """A chunky right-pointing arrow of size s centred at (cx, cy)."""
    pts = [(-0.45, -0.16), (0.02, -0.16), (0.02, -0.4), (0.48, 0), (0.02, 0.4), (0.02, 0.16),
           (-0.45, 0.16)]
    dp = "M" + " L".join(f"{f(cx + x * s)},{f(cy + y * s)}" for x, y in pts) + " Z"
    return path(dp, fill=fill, stroke=P["outline"], width=OUTLINE)


def star(cx, cy, r, fill=None, stroke=True, points=5, inner=0.48):
    fill = fill or P["gold"]
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{f(cx + rr * math.cos(a))},{f(cy + rr * math.sin(a))}")
    st = f' stroke="{P["outline"]}" stroke-width="{OUTLINE_THIN}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"{st}/>'


def egg(d, cx, cy, s, stroke=OUTLINE_THIN):
    """An egg about s high, standing on its round end: the game's own egg."""
    d.raw_def("eggG", world.egg_defs())
    return world.whole_egg(cx, cy, s * world.EGG_WIDTH_SHARE, s, width=stroke)


def nest(d, cx, cy, w, eggs=0, chicks=0):
    """A twig nest seen from the side, with eggs or hatchlings in it."""
    o = P["outline"]
    h = w * 0.36
    out = []
    # back rim
    out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy - h * 0.25)}" rx="{f(w * 0.46)}" ry="{f(h * 0.3)}" '
               f'fill="{P["wood_dark"]}" stroke="{o}" stroke-width="{OUTLINE}"/>')
    spots = [(-0.22, -0.32), (0.0, -0.36), (0.22, -0.32)]
    for i in range(eggs):
        x, y = spots[i % 3]
        out.append(egg(d, cx + x * w, cy + y * h, w * 0.3))
    for i in range(chicks):
        x, y = spots[i % 3]
        out.append(hatchling(d, cx + x * w, cy + (y - 0.2) * h, w * 0.34))
    # front bowl
    bowl = d.shade(P["wood"], 0.25, 0.25)
    out.append(f'<path d="M{f(cx - w / 2)},{f(cy - h * 0.3)} Q{f(cx)},{f(cy - h * 0.05)} '
               f'{f(cx + w / 2)},{f(cy - h * 0.3)} Q{f(cx + w * 0.45)},{f(cy + h * 0.6)} {f(cx)},'
               f'{f(cy + h * 0.62)} Q{f(cx - w * 0.45)},{f(cy + h * 0.6)} {f(cx - w / 2)},'
               f'{f(cy - h * 0.3)} Z" fill="{bowl}" stroke="{o}" stroke-width="{OUTLINE}" '
               f'stroke-linejoin="round"/>')
    for i in range(7):
        t = (i + 0.5) / 7
        x1 = cx - w * 0.44 + w * 0.88 * t
        out.append(f'<path d="M{f(x1 - w * 0.08)},{f(cy + h * (0.02 + 0.1 * (i % 2)))} '
                   f'Q{f(x1)},{f(cy + h * 0.2)} {f(x1 + w * 0.1)},{f(cy + h * (0.08 + 0.12 * (i % 3)))}" '
                   f'fill="none" stroke="{P["wood_dark"]}" stroke-width="{f(max(2, w * 0.02))}" '
                   f'stroke-linecap="round"/>')
    return "".join(out)


def hatchling(d, cx, cy, s, mood="happy"):
    """A fluffy pelikorn chick (head and shoulders) about s high, facing left."""
    o = P["outline"]
    k = s / 100
    body = d.rad([(0, "#ffffff"), (0.6, P["bird"]), (1, P["bird_shade"])], 0.4, 0.35, 0.7)
    out = [f'<g transform="translate({f(cx)},{f(cy)}) scale({f(k)})">']
    out.append(f'<ellipse cx="0" cy="18" rx="36" ry="32" fill="{body}" stroke="{o}" stroke-width="6"/>')
    out.append(f'<circle cx="-4" cy="-22" r="26" fill="{body}" stroke="{o}" stroke-width="6"/>')
    out.append(f'<path d="M-6,-46 Q-2,-62 8,-58 Q2,-52 4,-46" fill="{P["crest"]}" stroke="{o}" '
               f'stroke-width="4" stroke-linejoin="round"/>')
    if mood == "sad":
        out.append(f'<path d="M-26,-14 L-56,-6 L-28,-2 Z" fill="{P["beak"]}" stroke="{o}" '
                   f'stroke-width="5" stroke-linejoin="round"/>')
        out.append(f'<path d="M-20,-30 L-8,-26" stroke="{o}" stroke-width="4" stroke-linecap="round"/>')
        out.append(f'<path d="M-19,-22 Q-14,-27 -9,-22" fill="none" stroke="{P["eye"]}" '
                   f'stroke-width="4" stroke-linecap="round"/>')
    else:
        out.append(f'<path d="M-26,-20 L-60,-26 L-28,-12 Z" fill="{P["beak"]}" stroke="{o}" '
                   f'stroke-width="5" stroke-linejoin="round"/>')
        out.append(f'<path d="M-26,-10 L-56,-14 L-28,-4 Z" fill="{P["pouch"]}" stroke="{o}" '
                   f'stroke-width="5" stroke-linejoin="round"/>')
        out.append(f'<circle cx="-14" cy="-28" r="6" fill="{P["eye"]}"/>'
                   f'<circle cx="-16" cy="-30" r="2" fill="#ffffff"/>')
    out.append(f'<path d="M16,10 Q30,14 30,34" fill="none" stroke="{P["bird_shade"]}" '
               f'stroke-width="5" stroke-linecap="round"/>')
    out.append("</g>")
    return "".join(out)


def pelikorn_head(d, cx, cy, s, angle=0, holding=None, mood="rest"):
    """The big bird's head facing left, drawn from the family's own parts
    (lib/pelikorn.py): s is the head's scale (about 100 = 1:1), (cx, cy) the
    back of the head where the neck joins. A carried item is drawn over the
    head, as in play."""
    markup = family.head(mood)
    d.raw_def("pk_family_defs", family.defs())
    return (f'<g transform="translate({f(cx)},{f(cy)}) rotate({f(angle)}) '
            f'scale({f(s / 100 * HEAD_SCALE)}) translate({-family.HEAD_PIVOT[0]},{-family.HEAD_PIVOT[1]})">'
            + markup
            + (f'<g transform="translate({family.HEAD_PIVOT[0]},{family.HEAD_PIVOT[1]}) '
               f'scale({f(1 / HEAD_SCALE)})">{holding}</g>' if holding else "")
            + "</g>")


# The head picture's beak tip, and the head's scale in pelikorn_head().
BEAK_TIP = (5, 110)
HEAD_SCALE = 1.15


def pelikorn_beak_tip(x, y, s, neck):
    """Where pelikorn(d, x, y, s, neck) draws the tip of the beak."""
    k = s / 100
    hx, hy = x + neck[3][0] * k, y + neck[3][1] * k
    return (hx + (BEAK_TIP[0] - family.HEAD_PIVOT[0]) * HEAD_SCALE * k,
            hy + (BEAK_TIP[1] - family.HEAD_PIVOT[1]) * HEAD_SCALE * k)


def pelikorn(d, x, y, s, neck=None):
    """The big bird standing, facing left; (x, y) is the water line under its body, s its scale
    (100 = a body about 240 px long). neck: list of (dx, dy) from the body to the head in
    body units; default an elegant S."""
    o = P["outline"]
    k = s / 100
    body = d.rad([(0, "#ffffff"), (0.55, P["bird"]), (1, P["bird_shade"])], 0.35, 0.3, 0.8)
    out = [f'<g transform="translate({f(x)},{f(y)}) scale({f(k)})">']
    # legs under water are hidden by the water line the caller draws later
    out.append(f'<path d="M-20,-10 L-24,16 M30,-10 L32,16" stroke="{P["beak_dark"]}" '
               f'stroke-width="10" stroke-linecap="round"/>')
    # tail and body
    out.append(path("M90,-70 Q150,-80 170,-50 Q140,-40 100,-30 Z", fill=P["bird_shade"],
                    stroke=o, width=8))
    out.append(path("M-90,-80 Q-100,-150 -20,-150 Q80,-150 120,-90 Q140,-40 90,-10 "
                    "Q20,10 -40,-6 Q-90,-20 -90,-80 Z", fill=body, stroke=o, width=8))
    # wing
    out.append(path("M-30,-110 Q40,-140 100,-90 Q110,-60 70,-46 Q10,-40 -20,-70 Z",
                    fill=d.shade(P["bird_shade"], 0.4, 0.1), stroke=o, width=7))
    out.append(path("M20,-80 Q50,-70 80,-64 M10,-96 Q50,-96 88,-78", stroke=darken(P["bird_shade"], 0.25),
                    width=5))
    # neck: a thick stroke with an outline, from the chest up to the head
    pts = neck or [(-70, -120), (-110, -180), (-60, -250), (-90, -320)]
    dp = (f"M{pts[0][0]},{pts[0][1]} C{pts[1][0]},{pts[1][1]} {pts[2][0]},{pts[2][1]} "
          f"{pts[3][0]},{pts[3][1]}")
    out.append(path(dp, stroke=o, width=58))
    out.append(path(dp, stroke=P["bird"], width=44))
    out.append(path(dp, stroke="#ffffff", width=14, extra='opacity="0.6" transform="translate(-8,-2)"'))
    hx, hy = pts[3]
    out.append(pelikorn_head(d, hx, hy, 100))
    out.append("</g>")
    return "".join(out)


def enemy_bird(d, cx, cy, s, knocked=False, face_left=False):
    """The sage-green egg thief in its dark mask, wings up, about s wide,
    facing right."""
    o = P["outline"]
    c = P["enemy"]
    body = d.rad([(0, lighten(c, 0.4)), (0.6, c), (1, P["enemy_dark"])], 0.4, 0.3, 0.75)
    flip = " scale(-1,1)" if face_left else ""
    out = [f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s / 100)}){flip}">']
    out.append(path("M-10,-6 Q-40,-70 -70,-60 Q-56,-36 -30,10 Z",
                    fill=d.shade(P["enemy_dark"], 0.3, 0.1), stroke=o, width=6))
    out.append(path("M-46,4 L-70,-4 L-66,14 L-44,14 Z", fill=P["enemy_dark"], stroke=o, width=5))
    out.append(f'<ellipse cx="0" cy="10" rx="44" ry="28" fill="{body}" stroke="{o}" stroke-width="6"/>')
    # the near wing raised behind the head, so its mask and eye show
    out.append(path("M-4,0 Q-2,-66 28,-74 Q26,-34 20,8 Z",
                    fill=d.shade(c, 0.25, 0.1), stroke=o, width=6))
    out.append(f'<circle cx="34" cy="-14" r="22" fill="{body}" stroke="{o}" stroke-width="6"/>')
    out.append(path("M14,-22 Q30,-30 50,-27 L52,-10 Q32,-12 14,-8 Z", fill=world.C["enemy_mask"]))
    out.append(path("M52,-20 L84,-10 L52,-2 Z", fill=P["enemy_beak"], stroke=o, width=5))
    if knocked:
        out.append(path("M32,-24 l10,10 M42,-24 l-10,10", stroke="#ffffff", width=4))
    else:
        out.append(f'<circle cx="38" cy="-18" r="6" fill="{world.C["enemy_eye"]}" stroke="{o}" stroke-width="2"/>'
                   f'<circle cx="39" cy="-18" r="3" fill="{P["eye"]}"/>'
                   f'<path d="M26,-30 L46,-24" stroke="{o}" stroke-width="5" stroke-linecap="round"/>')
    out.append(path("M-6,36 l-4,14 M10,36 l4,14", stroke=P["enemy_beak"], width=5))
    out.append("</g>")
    return "".join(out)


def hand(d, cx, cy, s, pressed=True):
    """A pointing hand (the player's finger) whose fingertip is at (cx, cy)."""
    o = P["outline"]
    skin = d.shade("#f7c9a0", 0.3, 0.15)
    out = [f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s / 100)})">']
    if pressed:
        out.append(f'<circle cx="0" cy="0" r="22" fill="none" stroke="{P["gold"]}" stroke-width="6"/>'
                   f'<circle cx="0" cy="0" r="36" fill="none" stroke="{P["gold"]}" stroke-width="4" '
                   f'opacity="0.6"/>')
    out.append(path("M-9,0 Q-10,-4 -4,-6 Q4,-6 5,0 L9,34 Q24,28 34,36 Q46,36 50,46 "
                    "Q60,46 62,58 L58,92 Q50,112 24,112 Q0,112 -6,92 L-14,62 Q-26,54 -22,46 "
                    "Q-16,42 -4,52 Z", fill=skin, stroke=o, width=6))
    out.append(path("M20,50 L22,66 M38,50 L38,64", stroke=darken("#f7c9a0", 0.35), width=4))
    out.append("</g>")
    return "".join(out)


def mouse(d, cx, cy, s):
    """A computer mouse about s tall, centred on (cx, cy), its left button
    pressed and lit, its cable leaving from the top."""
    o = P["outline"]
    k = s / 100
    body = d.shade("#f4f1ea", 0.3, 0.18)
    out = [f'<g transform="translate({f(cx)},{f(cy)}) scale({f(k)})">']
    out.append(path("M0,-48 Q2,-58 12,-60", stroke=o, width=7))
    out.append(f'<rect x="-34" y="-50" width="68" height="100" rx="34" fill="{body}" stroke="{o}" '
               f'stroke-width="7"/>')
    out.append(path("M-30,-14 L-30,-18 Q-30,-46 -3,-46 L-3,-14 Z", fill=P["gold"]))
    out.append(path("M-31,-14 L31,-14 M0,-47 L0,-14", stroke=o, width=6))
    out.append("</g>")
    return "".join(out)


def continue_prompt(label, icon):
    """The prompt on the title and game-over screens: one picture (not a
    button sheet), shown at (640, 690) at scale 0.8. Its cell reaches below
    the screen's bottom edge, so the plate sits high in it and ends about 4
    view units above the edge. icon(d, x, y) draws the gesture at the plate's
    left end, around (x, y)."""
    w, h = 420, 80
    d = Doc(w, h)
    body, (_, cy) = d.plate(w / 2, h / 2 - 4, w - 8, h - 18, P["beak"], 0)
    d.add(body)
    d.add(icon(d, 50, cy - 20))
    d.add(d.ctext(w / 2 + 24, cy, label, fit_size(label, w - 130, 36), fill="#ffffff", outline=P["outline"],
                  width=6))
    return d


def speaker(cx, cy, r, colour=None, waves=True, crossed=False):
    c = colour or P["ink"]
    s = r / 40
    out = [f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">']
    out.append(f'<path d="M-30,-10 L-16,-10 L4,-28 L4,28 L-16,10 L-30,10 Z" fill="{c}" '
               f'stroke="{c}" stroke-width="6" stroke-linejoin="round"/>')
    if waves:
        out.append(f'<path d="M14,-12 Q22,0 14,12 M22,-22 Q36,0 22,22" fill="none" stroke="{c}" '
                   f'stroke-width="7" stroke-linecap="round"/>')
    if crossed:
        out.append(f'<path d="M14,-14 L36,14 M36,-14 L14,14" fill="none" stroke="{P["bad"]}" '
                   f'stroke-width="9" stroke-linecap="round"/>')
    out.append("</g>")
    return "".join(out)


# -- the pond scene (title and game over) ----------------------------------------------

def cloud(cx, cy, s, opacity=1.0):
    o = P["outline"]
    k = s / 100
    return (f'<g transform="translate({f(cx)},{f(cy)}) scale({f(k)})" opacity="{opacity}">'
            f'<path d="M-60,20 Q-80,20 -78,4 Q-76,-12 -56,-12 Q-54,-38 -26,-38 Q-14,-60 14,-54 '
            f'Q40,-50 42,-28 Q72,-30 74,-4 Q76,20 54,20 Z" fill="#ffffff" stroke="{lighten(o, 0.55)}" '
            f'stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M-60,14 Q0,26 60,14" fill="none" stroke="{P["sky_top"]}" stroke-width="6" '
            f'opacity="0.35" stroke-linecap="round"/></g>')


def tree(d, x, y, s, dusk=False):
    """A round cartoon tree whose foot is at (x, y)."""
    o = P["outline"]
    k = s / 100
    leaf = P["leaf"] if not dusk else mix(P["leaf"], "#b05a6a", 0.25)
    g = d.rad([(0, lighten(leaf, 0.35)), (0.6, leaf), (1, darken(leaf, 0.25))], 0.35, 0.3, 0.8)
    return (f'<g transform="translate({f(x)},{f(y)}) scale({f(k)})">'
            f'<path d="M-14,0 Q-8,-60 -10,-110 L10,-110 Q8,-60 16,0 Z" fill="{P["bark"]}" '
            f'stroke="{o}" stroke-width="6"/>'
            f'<path d="M-90,-120 Q-110,-180 -60,-200 Q-60,-260 0,-262 Q60,-262 64,-204 '
            f'Q112,-184 92,-124 Q80,-86 30,-96 Q0,-80 -30,-96 Q-78,-86 -90,-120 Z" fill="{g}" '
            f'stroke="{o}" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="M-50,-190 Q-40,-220 -10,-226" fill="none" stroke="#ffffff" stroke-width="8" '
            f'opacity="0.35" stroke-linecap="round"/></g>')


def reeds(x, y, s, flip=False):
    o = P["outline"]
    k = s / 100
    sx = -k if flip else k
    return (f'<g transform="translate({f(x)},{f(y)}) scale({f(sx)},{f(k)})">'
            f'<path d="M0,0 Q-6,-80 -24,-150 M10,0 Q14,-90 8,-170 M20,0 Q32,-60 52,-120" fill="none" '
            f'stroke="{o}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M0,0 Q-6,-80 -24,-150 M10,0 Q14,-90 8,-170 M20,0 Q32,-60 52,-120" fill="none" '
            f'stroke="{P["grass_dark"]}" stroke-width="6" stroke-linecap="round"/>'
            f'<rect x="-2" y="-176" width="18" height="46" rx="9" fill="{P["wood_dark"]}" '
            f'stroke="{o}" stroke-width="5" transform="rotate(-3)"/></g>')


def lily(d, cx, cy, s, flower=False):
    o = P["outline"]
    rx, ry = s * 0.5, s * 0.2
    a1, a2 = math.radians(-25), math.radians(25)
    out = (f'<path d="M{f(cx)},{f(cy)} L{f(cx + rx * math.cos(a1))},{f(cy + ry * math.sin(a1))} '
           f'A{f(rx)},{f(ry)} 0 1 0 {f(cx + rx * math.cos(a2))},{f(cy + ry * math.sin(a2))} Z" '
           f'fill="{d.shade(P["leaf"], 0.3, 0.1)}" '
           f'stroke="{o}" stroke-width="{OUTLINE_THIN}" stroke-linejoin="round"/>')
    if flower:
        out += (f'<ellipse cx="{f(cx - s * 0.08)}" cy="{f(cy - s * 0.1)}" rx="{f(s * 0.14)}" '
                f'ry="{f(s * 0.1)}" fill="#ffd0e0" stroke="{o}" stroke-width="{OUTLINE_THIN}"/>'
                f'<circle cx="{f(cx - s * 0.08)}" cy="{f(cy - s * 0.12)}" r="{f(s * 0.04)}" '
                f'fill="{P["gold"]}"/>')
    return out


# The big bird of the pond scene: where it stands, its scale and its neck.
# Its beak's tip must stay clear of the game-over board.
POND_BIRD = (1075, 560, 100, [(-70, -120), (-120, -170), (-40, -240), (-56, -300)])
# The game-over board's picture, centred at (640, 360), and the board's inset in it.
GAME_OVER_BOARD_SIZE = (460, 330)
GAME_OVER_BOARD_INSET = 10


def pond_scene(d, dusk=False, bird=True):
    """The whole 1280 x 720 pond: sky, far bank, trees, the pond and its nest bank."""
    W, H = 1280, 720
    o = P["outline"]
    if dusk:
        sky = d.lin([(0, "#6f6fb8"), (0.55, "#f0a07a"), (1, "#ffd9a0")])
        water = d.lin([(0, "#f2c0a0"), (0.04, "#9aa0d0"), (0.16, "#4a5a9a"), (1, "#3c4d8c")])
        bank, bank_dark = mix(P["grass"], "#a06a6a", 0.3), mix(P["grass_dark"], "#70406a", 0.3)
        hills = mix("#9ccf8a", "#b98aa0", 0.45)
    else:
        sky = d.lin([(0, P["sky_top"]), (1, P["sky_bottom"])])
        water = d.lin([(0, P["water_light"]), (0.18, P["water"]), (1, P["water_deep"])])
        bank, bank_dark = P["grass"], P["grass_dark"]
        hills = "#a8dc8e"
    out = [f'<rect width="{W}" height="{H}" fill="{sky}"/>']
    # the sun sits at the top left: the light of every picture comes from there
    sun = "#fff6c8" if not dusk else "#ffe0a0"
    sx, sy = (150, 110) if not dusk else (260, 330)
    out.append(f'<circle cx="{sx}" cy="{sy}" r="260" fill="{d.rad([(0, sun, 0.9), (0.3, sun, 0.45), (1, sun, 0)], 0.5, 0.5, 0.5)}"/>')
    out.append(f'<circle cx="{sx}" cy="{sy}" r="62" fill="{sun}" stroke="{mix(sun, P["gold"], 0.6)}" stroke-width="6"/>')
    for cx, cy, s, op in ((250, 250, 80, 0.9), (1140, 90, 100, 0.95), (760, 265, 60, 0.8)):
        out.append(cloud(cx, cy, s, op if not dusk else op * 0.7))
    # far hills and the far bank
    out.append(f'<path d="M0,330 Q160,250 340,300 Q520,240 720,300 Q900,250 1080,290 Q1200,260 '
               f'1280,280 L1280,420 L0,420 Z" fill="{hills}" opacity="0.9"/>')
    out.append(tree(d, 315, 420, 40 * 1.3, dusk))
    out.append(tree(d, 1015, 400, 60 * 1.2, dusk))
    out.append(tree(d, 130, 380, 34, dusk))
    out.append(tree(d, 1220, 395, 45, dusk))
    ground = d.lin([(0, lighten(bank, 0.15)), (0.4, bank), (1, bank_dark)])
    out.append(f'<path d="M0,380 Q300,350 640,372 Q960,390 1280,370 L1280,720 L0,720 Z" '
               f'fill="{ground}" stroke="{o}" stroke-width="{OUTLINE}"/>')
    # near bank on the left where the nest is: earth shore
    out.append(f'<path d="M0,470 Q120,460 220,500 Q300,540 300,720 L0,720 Z" '
               f'fill="{d.shade(P["earth"], 0.2, 0.25)}" stroke="{o}" stroke-width="{OUTLINE}" opacity="0.95"/>')
    # the pond: the same circle the items float in
    out.append(f'<circle cx="900" cy="1350" r="900" fill="{water}" stroke="{o}" '
               f'stroke-width="{OUTLINE}"/>')
    out.append(f'<circle cx="900" cy="1350" r="880" fill="none" stroke="#ffffff" stroke-width="6" '
               f'opacity="0.5"/>')
    # a few calm ripples, away from the menu area in the lower middle
    rip = "#ffffff"
    for x, y, w in ((1010, 470, 90), (420, 690, 60), (1180, 640, 80), (880, 520, 50)):
        out.append(f'<path d="M{x - w / 2},{y} Q{x},{y - 8} {x + w / 2},{y}" fill="none" '
                   f'stroke="{rip}" stroke-width="4" stroke-linecap="round" opacity="0.55"/>')
    out.append(lily(d, 1190, 680, 90, flower=True))
    out.append(lily(d, 390, 690, 70))
    out.append(reeds(1250, 470, 60))
    out.append(reeds(250, 560, 70, flip=True))
    # the nest on its bank
    out.append(nest(d, 110, 540, 200, eggs=0 if dusk else 3))
    if bird:
        out.append(pelikorn(d, *POND_BIRD))
        # rings on the water round the legs
        out.append(f'<ellipse cx="1080" cy="574" rx="120" ry="16" fill="none" stroke="#ffffff" '
                   f'stroke-width="5" opacity="0.7"/>'
                   f'<ellipse cx="1080" cy="576" rx="165" ry="24" fill="none" stroke="#ffffff" '
                   f'stroke-width="3" opacity="0.4"/>')
    return "".join(out)


def game_title(d, cx, baseline, size, word="Orvane"):
    """The game's name in big outlined letters with a golden fill."""
    fill = d.lin([(0, "#fff3b0"), (0.45, P["gold"]), (1, P["beak_dark"])])
    o = P["outline"]
    return (d.text(cx + size * 0.03, baseline + size * 0.06, word, size, fill=o,
                   outline=o, width=size * 0.14, extra='opacity="0.35"')
            + d.text(cx, baseline, word, size, fill=fill, outline=o, width=size * 0.12)
            + d.text(cx, baseline, word, size, fill="none", outline=None,
                     extra=f'stroke="#ffffff" stroke-width="{f(size * 0.02)}" opacity="0.5"'))


# -- text layout and full pages ---------------------------------------------------------

def wrap(string, size, max_width):
    """Split a sentence into lines that fit max_width in the bold font."""
    words, rows, row = string.split(), [], ""
    for w in words:
        trial = (row + " " + w).strip()
        if row and text_width(trial, size) > max_width:
            rows.append(row)
            row = w
        else:
            row = trial
    if row:
        rows.append(row)
    return rows


def paragraphs(d, x, y, items, size, max_width, gap=1.25, para_gap=0.7, fill=None,
               bullet=None):
    """Sentences as wrapped paragraphs from baseline y; each may start with a bullet
    drawn by bullet(d, x, cy, index). Returns (markup, y after the last line)."""
    out = []
    for i, sentence in enumerate(items):
        rows = wrap(sentence, size, max_width - (34 if bullet else 0))
        tx = x + (34 if bullet else 0)
        if bullet:
            out.append(bullet(d, x + 12, y - size * 0.36, i))
        for r in rows:
            out.append(d.text(tx, y, r, size, fill=fill or P["ink"], anchor="start"))
            y += size * gap
        y += size * para_gap
    return "".join(out), y


def dot_bullet(d, x, cy, i):
    return (f'<circle cx="{f(x)}" cy="{f(cy)}" r="10" fill="{P["beak"]}" '
            f'stroke="{P["outline"]}" stroke-width="{OUTLINE_THIN}"/>')


def soft_background(d, w=1280, h=720):
    """A calm sky and water backdrop for full-screen pages."""
    sky = d.lin([(0, P["sky_top"]), (0.7, P["sky_bottom"]), (1, P["water_light"])])
    out = f'<rect width="{w}" height="{h}" fill="{sky}"/>'
    out += (f'<path d="M0,{h - 90} Q{w / 4},{h - 120} {w / 2},{h - 96} Q{w * 0.75},{h - 74} {w},{h - 104} '
            f'L{w},{h} L0,{h} Z" fill="{P["grass"]}" opacity="0.55"/>')
    out += cloud(120, 80, 60, 0.8) + cloud(1170, 110, 70, 0.8) + cloud(980, 40, 40, 0.6)
    return out


def panel(d, x, y, w, h, water_line=None):
    """A picture frame for tutorial drawings: sky above, pond below."""
    clip = f"panel{int(x)}_{int(y)}"
    d.raw_def(clip, f'<clipPath id="{clip}"><rect x="{f(x)}" y="{f(y)}" width="{f(w)}" '
                    f'height="{f(h)}" rx="18"/></clipPath>')
    wl = y + h * 0.55 if water_line is None else water_line
    sky = d.lin([(0, P["sky_top"]), (1, P["sky_bottom"])])
    water = d.lin([(0, P["water_light"]), (0.2, P["water"]), (1, P["water_deep"])])
    return (f'<g clip-path="url(#{clip})"><rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" '
            f'fill="{sky}"/>'
            f'<rect x="{f(x)}" y="{f(wl)}" width="{f(w)}" height="{f(y + h - wl)}" fill="{water}"/>'
            f'<path d="M{f(x)},{f(wl)} L{f(x + w)},{f(wl)}" stroke="#ffffff" stroke-width="4" '
            f'opacity="0.7"/></g>'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="18" fill="none" '
            f'stroke="{P["outline"]}" stroke-width="{OUTLINE}"/>')


def tutorial_page(d, number, heading, sentences, art, text_size=30):
    """One tutorial page: a board with a numbered heading, a drawing on the left
    and short sentences on the right. art(d, x, y, w, h) draws into the panel.
    The bottom corners stay free for the page arrows."""
    d.add(soft_background(d))
    bx, by, bw, bh = 110, 34, 1060, 652
    d.add(d.board(bx, by, bw, bh, r=30))
    # heading: a numbered badge and the title
    d.add(f'<circle cx="{bx + 62}" cy="{by + 62}" r="34" fill="{d.shade(P["beak"], 0.3, 0.15)}" '
          f'stroke="{P["outline"]}" stroke-width="{OUTLINE}"/>')
    d.add(d.ctext(bx + 62, by + 62, str(number), 38, fill="#ffffff", outline=P["outline"], width=6))
    d.add(d.ctext(bx + 112, by + 62, heading, 48, fill=P["ink"], anchor="start"))
    # page dots at the top right
    for i in range(5):
        cx = bx + bw - 150 + i * 28
        filled = P["beak"] if i + 1 == number else P["paper_shade"]
        d.add(f'<circle cx="{cx}" cy="{by + 62}" r="9" fill="{filled}" stroke="{P["outline"]}" '
              f'stroke-width="3"/>')
    px, py, pw, ph = bx + 30, by + 120, 600, 500
    d.add(panel(d, px, py, pw, ph))
    d.add(f'<g>{art(d, px, py, pw, ph)}</g>')
    tx = px + pw + 34
    body, _ = paragraphs(d, tx, py + 44, sentences, text_size, bx + bw - tx - 30, bullet=dot_bullet)
    d.add(body)
    return d


def pond_item(d, kind, cx, cy, s, which=0):
    """A floating item of the kind (0 fish, 1 shrimp, 2 frog, 3 rusty can,
    4 poison bottle) about s across, drawn from the game's own item pictures
    and tinted as it shows in the pond, for the How to play pages."""
    import items
    d.raw_def("itemDefs", items.DEFS)
    d.raw_def(f"inPlay{kind}", items.tint_filter(f"inPlay{kind}", kind))
    return items.as_in_play(kind, cx, cy, s * 1.4, which)


def water_patch(d, x, y, w, h):
    """A small pool of pond water on a paper panel, behind floating items, so
    that they show over water as they do in play: a rounded, slightly wavy
    shore round the box (x, y, w, h)."""
    cx, cy, a, b = x + w / 2, y + h / 2, w / 2, h / 2
    pts = []
    n = 28
    for i in range(n):
        t = 2 * math.pi * i / n
        c, s_ = math.cos(t), math.sin(t)
        # a squarish ellipse, its shore rippled a little
        k = (abs(c) ** 3.5 + abs(s_) ** 3.5) ** (-1 / 3.5) * (1 + 0.025 * math.sin(3 * t + w))
        pts.append((cx + a * c * k, cy + b * s_ * k))
    dp = f"M{f(pts[0][0])},{f(pts[0][1])}"
    for i in range(n):   # a smooth closed curve through the points
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        dp += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}"
    dp += "Z"
    clip = f"patch{int(x)}_{int(y)}"
    d.raw_def(clip, f'<clipPath id="{clip}"><path d="{dp}"/></clipPath>')
    water = d.lin([(0, P["water_light"]), (0.3, P["water"]), (1, P["water_deep"])])
    ripples = "".join(
        f'<path d="M{f(x + w * u - 14)},{f(y + h * v)} q14,-4 28,0" fill="none" stroke="#ffffff" '
        f'stroke-width="3" stroke-linecap="round" opacity="0.35"/>'
        for u, v in ((0.2, 0.84), (0.55, 0.9), (0.82, 0.74)))
    return (f'<path d="{dp}" fill="{water}"/>'
            f'<g clip-path="url(#{clip})">{ripples}'
            f'<path d="{dp}" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.45" '
            f'transform="translate(0 4)"/></g>'
            f'<path d="{dp}" fill="none" stroke="{P["outline"]}" stroke-width="{OUTLINE_THIN}"/>')


def held_item(d, kind, cx, cy, s, angle=0):
    """An item as it shows in the beak or in flight: its held picture, untinted."""
    import items
    d.raw_def("itemDefs", items.DEFS)
    k = s * 1.4 / items.S
    return (f'<g transform="translate({f(cx)},{f(cy)}) rotate({f(angle)}) scale({f(k, 4)}) translate(-128 -128)">'
            f'{items.held_frame(kind)}</g>')


def curved_arrow(d, x1, y1, cx, cy, x2, y2, colour=None, width=10, dashed=False):
    """A quadratic arrow from (x1, y1) to (x2, y2) with a head at the end."""
    colour = colour or P["gold"]
    ang = math.atan2(y2 - cy, x2 - cx)
    hl = width * 2.6
    p1 = (x2 - hl * math.cos(ang - 0.5), y2 - hl * math.sin(ang - 0.5))
    p2 = (x2 - hl * math.cos(ang + 0.5), y2 - hl * math.sin(ang + 0.5))
    ex, ey = x2 - hl * 0.6 * math.cos(ang), y2 - hl * 0.6 * math.sin(ang)
    dash = f' stroke-dasharray="{f(width * 1.4)} {f(width * 1.4)}"' if dashed else ""
    dp = f"M{f(x1)},{f(y1)} Q{f(cx)},{f(cy)} {f(ex)},{f(ey)}"
    head = f"M{f(x2)},{f(y2)} L{f(p1[0])},{f(p1[1])} L{f(p2[0])},{f(p2[1])} Z"
    return (f'<path d="{dp}" fill="none" stroke="{P["outline"]}" stroke-width="{f(width + 6)}" '
            f'stroke-linecap="round"{dash}/>'
            + path(head, fill=P["outline"], stroke=P["outline"], width=6)
            + f'<path d="{dp}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
              f'stroke-linecap="round"{dash}/>'
            + path(head, fill=colour, stroke=colour, width=1))


def badge(d, cx, cy, good=True, r=22):
    """A round check (good) or cross (bad) mark."""
    c = P["good"] if good else P["bad"]
    out = (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{d.shade(c, 0.3, 0.1)}" '
           f'stroke="{P["outline"]}" stroke-width="{OUTLINE_THIN + 1}"/>')
    k = r / 22
    if good:
        dp = f"M{f(cx - 10 * k)},{f(cy)} L{f(cx - 2 * k)},{f(cy + 8 * k)} L{f(cx + 11 * k)},{f(cy - 8 * k)}"
    else:
        dp = (f"M{f(cx - 8 * k)},{f(cy - 8 * k)} L{f(cx + 8 * k)},{f(cy + 8 * k)} "
              f"M{f(cx + 8 * k)},{f(cy - 8 * k)} L{f(cx - 8 * k)},{f(cy + 8 * k)}")
    return out + path(dp, stroke="#ffffff", width=6 * k)


def neck_and_head(d, bx, by, hx, hy, s=100, mood="rest", holding=None):
    """A curved neck from the body point (bx, by) to a head at (hx, hy)."""
    mx, my = (bx + hx) / 2 + 40, (by + hy) / 2 + 10
    dp = f"M{f(bx)},{f(by)} Q{f(mx)},{f(my)} {f(hx)},{f(hy)}"
    w = 30 * s / 100
    return (f'<path d="{dp}" fill="none" stroke="{P["outline"]}" stroke-width="{f(w + 12)}" '
            f'stroke-linecap="round"/>'
            f'<path d="{dp}" fill="none" stroke="{P["bird"]}" stroke-width="{f(w)}" '
            f'stroke-linecap="round"/>'
            + pelikorn_head(d, hx, hy, s, mood=mood, holding=holding))


def body_blob(d, cx, cy, s=100):
    """The big bird's body, standing in water at the right edge of a drawing."""
    o = P["outline"]
    k = s / 100
    body = d.rad([(0, "#ffffff"), (0.55, P["bird"]), (1, P["bird_shade"])], 0.35, 0.3, 0.8)
    return (f'<g transform="translate({f(cx)},{f(cy)}) scale({f(k)})">'
            f'<path d="M-60,-40 Q-70,-100 0,-100 Q90,-100 120,-40 Q130,10 60,20 Q-20,30 -50,0 Z" '
            f'fill="{body}" stroke="{o}" stroke-width="7"/>'
            f'<path d="M-10,-70 Q50,-90 100,-40 Q90,-10 50,-6 Q0,-10 -10,-70 Z" '
            f'fill="{d.shade(P["bird_shade"], 0.4, 0.1)}" stroke="{o}" stroke-width="6"/></g>')


def plain_panel(d, x, y, w, h):
    """A light inset frame for picture rows."""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="18" '
            f'fill="{d.lin([(0, "#fffaf0"), (1, P["paper_shade"])])}" stroke="{P["outline"]}" '
            f'stroke-width="{OUTLINE}"/>')


def flying_bird(d, cx, cy, s):
    """A grown pelikorn flying off to the top left, wings raised."""
    o = P["outline"]
    k = s / 100
    body = d.rad([(0, "#ffffff"), (0.6, P["bird"]), (1, P["bird_shade"])], 0.35, 0.3, 0.8)
    return (f'<g transform="translate({f(cx)},{f(cy)}) scale({f(k)}) rotate(-12)">'
            f'<path d="M10,-6 Q40,-80 100,-90 Q80,-40 40,6 Z" fill="{d.shade(P["bird_shade"], 0.4, 0.1)}" '
            f'stroke="{o}" stroke-width="6" stroke-linejoin="round"/>'
            f'<ellipse cx="20" cy="10" rx="52" ry="24" fill="{body}" stroke="{o}" stroke-width="6"/>'
            f'<path d="M66,6 L96,-4 L92,20 Z" fill="{P["bird_shade"]}" stroke="{o}" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M-24,2 Q-40,-10 -44,-26" fill="none" stroke="{o}" stroke-width="24" stroke-linecap="round"/>'
            f'<path d="M-24,2 Q-40,-10 -44,-26" fill="none" stroke="{P["bird"]}" stroke-width="14" stroke-linecap="round"/>'
            f'</g>'
            + pelikorn_head(d, cx - 44 * k, cy - 34 * k, 46 * k))


def mistake_mark(d, cx, cy, r, used):
    """A round mark with the bird's head, dark once a mistake used it up."""
    face = P["paper"] if not used else "#4a423c"
    out = (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{face}" stroke="{P["outline"]}" '
           f'stroke-width="{OUTLINE}"/>')
    head = pelikorn_head(d, cx + r * 0.35, cy - r * 0.1, r * 0.9)
    if used:
        head = f'<g opacity="0.35">{head}</g>'
    clip = f"mm{int(cx)}_{int(cy)}"
    d.raw_def(clip, f'<clipPath id="{clip}"><circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - 3)}"/></clipPath>')
    return out + f'<g clip-path="url(#{clip})">{head}</g>'


def score_mark(d, cx, cy, amount, scale=0.5):
    """A floating score mark as the game shows it at its full size, scaled:
    the chip of plusPoint.png or minusPoint.png and the number on it, white
    with a dark edge (the game writes a loss with its minus, a gain without
    its plus, which the chip carries)."""
    kind = "plus" if amount > 0 else "minus"
    w, h, body, defs = world.point_badge_parts(kind, gid=f"mark_{kind}")
    d.raw_def(f"mark_{kind}", defs)
    number = d.ctext(w / 2, h / 2, str(amount), 60, fill="#ffffff", outline=P["outline"],
                     width=2 * world.BADGE_NUMBER_EDGE)
    return (f'<g transform="translate({f(cx)},{f(cy)}) scale({f(scale)}) translate({f(-w / 2)},{f(-h / 2)})">'
            f'{body}{number}</g>')


# A life in the HUD: the picture's size, and the colour the game multiplies a
# lost life by.
LIFE_W, LIFE_H = 72, 64
LIFE_LOST = 30 / 255


def life_mark(d, x, y, lost=False):
    """One of the three lives, its top-left corner at (x, y), 72 x 64: a red
    heart with the game's dark outline and the pelikorn's white head in it,
    bright on whatever lies behind it. A lost life is the same picture
    multiplied by (30, 30, 30), as the game darkens it: a black heart."""
    o = P["outline"]
    # a transparent margin all round, so the mark never shows cut at its cell edge
    cx, cy, rx, ry = x + LIFE_W / 2, y + LIFE_H / 2, LIFE_W / 2 - 7, LIFE_H / 2 - 7

    def pt(u, v):
        return f"{f(cx + u * rx)},{f(cy + v * ry)}"
    heart = (f"M{pt(0, -0.52)} C{pt(0.08, -1.02)} {pt(1.02, -1.08)} {pt(1.0, -0.34)} "
             f"C{pt(0.98, 0.2)} {pt(0.42, 0.58)} {pt(0, 1.0)} "
             f"C{pt(-0.42, 0.58)} {pt(-0.98, 0.2)} {pt(-1.0, -0.34)} "
             f"C{pt(-1.02, -1.08)} {pt(-0.08, -1.02)} {pt(0, -0.52)} Z")
    fill = d.rad([(0, "#ff9d8c"), (0.5, P["bad"]), (1, world.C["bad_dark"])], 0.35, 0.3, 0.8)
    out = [f'<path d="{heart}" fill="{fill}" stroke="{o}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>',
           f'<ellipse cx="{f(cx - rx * 0.52)}" cy="{f(cy - ry * 0.55)}" rx="{f(rx * 0.2)}" ry="{f(ry * 0.12)}" '
           f'fill="#ffffff" opacity="0.7" transform="rotate(-35 {f(cx - rx * 0.52)} {f(cy - ry * 0.55)})"/>',
           pelikorn_head(d, cx + rx * 0.42, cy - ry * 0.2, 16)]
    markup = "".join(out)
    if lost:
        k = f(LIFE_LOST, 4)
        d.raw_def("lifeLost", f'<filter id="lifeLost" color-interpolation-filters="sRGB"><feColorMatrix '
                              f'type="matrix" values="{k} 0 0 0 0 0 {k} 0 0 0 0 0 {k} 0 0 0 0 0 1 0"/></filter>')
        markup = f'<g filter="url(#lifeLost)">{markup}</g>'
    return markup


def small_label(d, cx, cy, s, size=24, fill=None):
    """A short caption on a paper pill, for tutorial drawings."""
    w = text_width(s, size) + size * 1.1
    h = size * 1.5
    return (f'<rect x="{f(cx - w / 2)}" y="{f(cy - h / 2)}" width="{f(w)}" height="{f(h)}" '
            f'rx="{f(h / 2)}" fill="{P["paper"]}" stroke="{P["outline"]}" stroke-width="{OUTLINE_THIN}"/>'
            + d.ctext(cx, cy, s, size, fill=fill or P["ink"]))
