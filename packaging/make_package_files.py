#!/usr/bin/python3
"""Makes the generated files an install needs, from their sources.

    make_package_files.py SOURCE_DIR OUTPUT_DIR

OUTPUT_DIR/icons/<N>x<N>/pelikorn.png and icons/scalable/pelikorn.svg: the
desktop icon, drawn by assets/pictures/icon.svg.py and rendered by
rsvg-convert at each size. OUTPUT_DIR/man/*.6.gz and changelog.gz: the manual
pages and the changelog, compressed the way Debian expects.

Every output is byte-identical on a rerun: gzip headers carry no name or time.
"""
import gzip
import os
import subprocess
import sys
from pathlib import Path

PY = "/usr/bin/python3"
ICON_SIZES = (64, 128, 256)
ICON_NAME = "pelikorn"
# The other programs share the main program's manual page.
MAN_ALIASES = ("pelikorn-640x360", "pelikorn-1280x720", "pelikorn-1280x720-fullscreen")


def write_if_changed(path: Path, data: bytes):
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_bytes(data)
    os.replace(tmp, path)


def gzipped(data: bytes) -> bytes:
    return gzip.compress(data, compresslevel=9, mtime=0)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, out = (Path(a).resolve() for a in sys.argv[1:])
    pictures = source / "assets" / "pictures"
    env = dict(os.environ, PYTHONPATH=str(pictures / "lib"), PYTHONHASHSEED="0")

    svg = subprocess.run([PY, str(pictures / "icon.svg.py")], check=True, capture_output=True,
                         env=env, cwd=pictures).stdout
    svg_path = out / "icons" / "scalable" / f"{ICON_NAME}.svg"
    write_if_changed(svg_path, svg)
    for size in ICON_SIZES:
        png = out / "icons" / f"{size}x{size}" / f"{ICON_NAME}.png"
        rendered = subprocess.run(["rsvg-convert", "-f", "png", "-w", str(size), "-h", str(size),
                                   str(svg_path)], check=True, capture_output=True).stdout
        write_if_changed(png, rendered)

    packaging = source / "packaging"
    page = (packaging / "pelikorn.6").read_bytes()
    write_if_changed(out / "man" / "pelikorn.6.gz", gzipped(page))
    for alias in MAN_ALIASES:
        write_if_changed(out / "man" / f"{alias}.6.gz", gzipped(b".so man6/pelikorn.6\n"))
    write_if_changed(out / "changelog.gz", gzipped((packaging / "changelog").read_bytes()))


if __name__ == "__main__":
    main()
