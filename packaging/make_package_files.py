#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Makes the generated files an install needs, from their sources.

    make_package_files.py SOURCE_DIR OUTPUT_DIR VERSION

OUTPUT_DIR/icons/<N>x<N>/pelikorn.png and icons/scalable/pelikorn.svg: the
desktop icon, drawn by assets/pictures/icon.svg.py and rendered by
rsvg-convert at each size. OUTPUT_DIR/man/*.6.gz and changelog.gz: the manual
pages and the changelog, compressed the way Debian expects.
OUTPUT_DIR/io.orvane.Orvane.metainfo.xml: the AppStream data with the
programs of programs.txt and one release entry per changelog entry.

VERSION is the project's version (set once, in CMakeLists.txt). The newest
changelog entry must be for it: its date dates the manual page and the
release. A version without its changelog entry stops the build.

Every output is byte-identical on a rerun: gzip headers carry no name or time.
"""
import email.utils
import gzip
import os
import re
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape

PY = "/usr/bin/python3"
ICON_SIZES = (64, 128, 256)
ICON_NAME = "pelikorn"
MAN_PAGE = "pelikorn"


def programs(packaging: Path):
    """The game's programs, as programs.txt lists them."""
    lines = (packaging / "programs.txt").read_text().splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def write_if_changed(path: Path, data: bytes):
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_bytes(data)
    os.replace(tmp, path)


def gzipped(data: bytes) -> bytes:
    return gzip.compress(data, compresslevel=9, mtime=0)


def changelog_entries(text: str):
    """(version, ISO date, [change, ...]) of each entry, newest first."""
    entries = []
    for block in re.split(r"\n(?=\S)", text.strip()):
        head = re.match(r"\S+ \(([^)]+)\)", block)
        trailer = re.search(r"^ -- .+?>  (.+)$", block, re.M)
        if not head or not trailer:
            sys.exit(f"changelog: cannot read the entry starting {block.splitlines()[0]!r}")
        date = email.utils.parsedate_to_datetime(trailer.group(1)).date().isoformat()
        changes = [" ".join(item.split()) for item in
                   re.findall(r"^  \* (.+?)(?=^  \*|^ -- )", block, re.M | re.S)]
        entries.append((head.group(1), date, changes))
    return entries


def releases_xml(entries) -> str:
    lines = ["<releases>"]
    for version, date, changes in entries:
        lines.append(f'    <release version="{escape(version)}" date="{date}">')
        lines.append("      <description>")
        if len(changes) == 1:
            lines.append(f"        <p>{escape(changes[0])}</p>")
        else:
            lines.append("        <ul>")
            lines += [f"          <li>{escape(change)}</li>" for change in changes]
            lines.append("        </ul>")
        lines.append("      </description>")
        lines.append("    </release>")
    lines.append("  </releases>")
    return "\n".join(lines)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, out = (Path(a).resolve() for a in sys.argv[1:3])
    version = sys.argv[3]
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
    changelog = (packaging / "changelog").read_text(encoding="utf-8")
    entries = changelog_entries(changelog)
    if entries[0][0] != version:
        sys.exit(f"packaging/changelog: the newest entry is for {entries[0][0]}, the project is "
                 f"{version}; add an entry for {version}")
    release_date = entries[0][1]

    page = (packaging / "pelikorn.6").read_text(encoding="utf-8")
    page = page.replace("@VERSION@", version).replace("@DATE@", release_date)
    write_if_changed(out / "man" / f"{MAN_PAGE}.6.gz", gzipped(page.encode()))
    # The other programs share the main program's manual page.
    for alias in programs(packaging):
        if alias != MAN_PAGE:
            write_if_changed(out / "man" / f"{alias}.6.gz", gzipped(f".so man6/{MAN_PAGE}.6\n".encode()))
    write_if_changed(out / "changelog.gz", gzipped(changelog.encode()))

    metainfo = (packaging / "io.orvane.Orvane.metainfo.xml").read_text(encoding="utf-8")
    metainfo = metainfo.replace("<releases/>", releases_xml(entries))
    binaries = "".join(f"\n    <binary>{escape(name)}</binary>" for name in programs(packaging))
    metainfo = metainfo.replace("<provides/>", f"<provides>{binaries}\n  </provides>")
    write_if_changed(out / "io.orvane.Orvane.metainfo.xml", metainfo.encode())


if __name__ == "__main__":
    main()
