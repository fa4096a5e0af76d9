#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Renders every PNG of a built Assets folder into a few gallery pages for review.

    contact_sheet.py ASSETS_DIR OUT_DIR [--max-tile PIXELS]

Each picture is shown on a checkerboard (so transparency shows) with its file
name and pixel size. Sprite sheets get their frame grid drawn over them and
every frame numbered the way the game's Animation numbers them (left to right,
then top to bottom). A sheet whose size is not a multiple of its frame size is
labelled in red. Writes OUT_DIR/gallery_1.png, gallery_2.png, ...
"""
import argparse
import os
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, str(Path(__file__).resolve().parent))
import asset_manifest  # noqa: E402

# Frame sizes of the sprite sheets (file name relative to Assets -> (w, h),
# h None for the full height), from the asset manifest.
FRAMES = {e.name: (e.fields["frame"][0], e.fields["frame"][1] or None)
          for e in asset_manifest.of_kind(asset_manifest.read(), "picture") if "frame" in e.fields}
# Every button picture is 2 x 2 cells of half its size: those named "...button..."
# and these. The two prompts are named like buttons but are whole pictures.
BUTTONS = {"OptionsMenu/Done.png", "OptionsMenu/minus.png", "OptionsMenu/plus.png"}
WHOLE_PICTURES = {"Buttons/taptoProceedButton.png", "Buttons/clicktoProceedButton.png"}


def frame_size(rel: str, size):
    if rel in FRAMES:
        w, h = FRAMES[rel]
        return w, (h if h is not None else size[1])
    if rel in WHOLE_PICTURES:
        return None
    if rel in BUTTONS or "button" in Path(rel).name.lower():
        return size[0] // 2, size[1] // 2
    return None


def font(size, bold=False):
    names = (["/usr/share/fonts/truetype/lato/Lato-Black.ttf"] if bold else []) + [
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]
    for n in names:
        if os.path.exists(n):
            return ImageFont.truetype(n, size)
    return ImageFont.load_default()


def checkerboard(w, h, cell=12):
    im = Image.new("RGB", (w, h), (205, 205, 205))
    d = ImageDraw.Draw(im)
    for y in range(0, h, cell):
        for x in range((y // cell) % 2 * cell, w, cell * 2):
            d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=(235, 235, 235))
    return im


def tile(path: Path, rel: str, max_tile: int):
    """One labelled tile: the picture, scaled to fit, on a checkerboard with its grid."""
    label_font, num_font = font(18, bold=True), font(16, bold=True)
    try:
        im = Image.open(path)
        im.load()
        im = im.convert("RGBA")
    except Exception as e:  # a broken file is shown as such, not skipped
        t = Image.new("RGB", (640, 80), (255, 220, 220))
        ImageDraw.Draw(t).text((8, 8), f"{rel}\nUNREADABLE: {e}"[:120], fill=(160, 0, 0), font=label_font)
        return t
    w, h = im.size
    k = min(1.0, max_tile / max(w, h))
    sw, sh = max(1, round(w * k)), max(1, round(h * k))
    shown = im.resize((sw, sh), Image.LANCZOS) if k < 1 else im
    board = checkerboard(sw, sh)
    board.paste(shown, (0, 0), shown)
    d = ImageDraw.Draw(board)
    fs = frame_size(rel, (w, h))
    note, bad = "", False
    if fs:
        fw, fh = fs
        bad = fw <= 0 or fh <= 0 or w % fw or h % fh
        cols, rows = max(1, w // max(fw, 1)), max(1, h // max(fh, 1))
        note = f"  frames {fw}x{fh}, {cols}x{rows}"
        for c in range(1, cols):
            d.line([(c * fw * k, 0), (c * fw * k, sh)], fill=(230, 40, 160), width=2)
        for r in range(1, rows):
            d.line([(0, r * fh * k), (sw, r * fh * k)], fill=(230, 40, 160), width=2)
        for i in range(cols * rows):
            x, y = (i % cols) * fw * k + 4, (i // cols) * fh * k + 2
            d.text((x, y), str(i), fill=(230, 40, 160), font=num_font, stroke_width=2,
                   stroke_fill=(255, 255, 255))
    d.rectangle([0, 0, sw - 1, sh - 1], outline=(120, 120, 120))
    caption = f"{rel}  {w}x{h}" + (f"  shown at {k:.2f}" if k < 1 else "") + note
    cw = max(sw, int(label_font.getlength(caption)) + 8)
    t = Image.new("RGB", (cw, sh + 28), (250, 250, 250))
    t.paste(board, (0, 28))
    ImageDraw.Draw(t).text((2, 3), caption, fill=(200, 0, 0) if bad else (40, 40, 40), font=label_font)
    return t


def pages(tiles, page_w=2400, page_h=2400, gap=16):
    """Shelf packing of the tiles into pages of at most page_w x page_h."""
    out, page, x, y, shelf = [], [], gap, gap, 0
    for t in tiles:
        if x + t.width + gap > page_w and x > gap:
            x, y, shelf = gap, y + shelf + gap, 0
        if y + t.height + gap > page_h and page:
            out.append((page, y))
            page, x, y, shelf = [], gap, gap, 0
        page.append((t, x, y))
        x += t.width + gap
        shelf = max(shelf, t.height)
    if page:
        out.append((page, y + shelf + gap))
    images = []
    for items, height in out:
        width = max(px + t.width for t, px, _ in items) + gap
        im = Image.new("RGB", (width, max(height, max(py + t.height for t, _, py in items) + gap)),
                       (60, 64, 72))
        for t, px, py in items:
            im.paste(t, (px, py))
        images.append(im)
    return images


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("assets")
    ap.add_argument("out")
    ap.add_argument("--max-tile", type=int, default=720)
    a = ap.parse_args()
    root = Path(a.assets)
    if not root.is_dir():
        sys.exit(f"no such folder: {root}")
    seen, files = set(), []
    for p in sorted(root.rglob("*.png")):
        real = p.resolve()
        if real in seen:     # "buttons" is a link to "Buttons"
            continue
        seen.add(real)
        files.append((p, p.relative_to(root).as_posix()))
    # big pictures first, so the shelves pack tightly
    def height(path):
        try:
            with Image.open(path) as im:
                return im.size[1]
        except Exception:
            return 0
    files.sort(key=lambda pr: (-min(height(pr[0]), a.max_tile) // 100, pr[1]))
    tiles = [tile(p, rel, a.max_tile) for p, rel in files]
    out = Path(a.out)
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("gallery_*.png"):
        old.unlink()
    for i, im in enumerate(pages(tiles), 1):
        im.save(out / f"gallery_{i}.png")
        print(out / f"gallery_{i}.png", f"{im.width}x{im.height}")
    print(f"{len(files)} pictures")


if __name__ == "__main__":
    main()
