#!/usr/bin/python3
"""Builds the game's Assets folder from the text sources under assets/.

    build_assets.py SOURCE_DIR OUTPUT_ASSETS_DIR WORK_DIR

Pictures: every assets/pictures/<path>.svg is rendered to Assets/<path>.png;
every assets/pictures/<path>.svg.py is run (with assets/pictures/lib on the
import path) and the SVG it prints is rendered the same way.
Sounds and music: assets/sounds/make_sounds.py and assets/music/make_music.py
are run with the output folder as their argument.
Fonts: copied from Debian's packages under the names the game loads.

Outputs are rebuilt only when a source (or a shared library file it may use)
is newer. Every tool is called with fixed settings so a rebuild gives the same
bytes.
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
from pathlib import Path

PY = "/usr/bin/python3"

FONTS = [
    # (file the game loads, real font, its licence file in the package docs)
    ("arial.ttf", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
     "/usr/share/doc/fonts-liberation2/copyright"),
    ("Arial black.ttf", "/usr/share/fonts/truetype/lato/Lato-Black.ttf",
     "/usr/share/doc/fonts-lato/copyright"),
]


def newest_mtime(paths):
    return max((p.stat().st_mtime for p in paths if p.exists()), default=0.0)


def is_stale(target: Path, sources) -> bool:
    return not target.exists() or target.stat().st_mtime < newest_mtime(sources)


def write_if_changed(path: Path, data: bytes):
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def fonts_conf(work: Path, font_dir: Path) -> Path:
    """A fontconfig file that sees only the game's own two fonts."""
    conf = work / "fonts.conf"
    write_if_changed(conf, f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>{font_dir}</dir>
  <cachedir>{work / 'fontcache'}</cachedir>
</fontconfig>
""".encode())
    return conf


def render_svg(svg: Path, png: Path, env):
    png.parent.mkdir(parents=True, exist_ok=True)
    tmp = png.with_suffix(".tmp.png")
    subprocess.run(["rsvg-convert", "-f", "png", "-o", str(tmp), str(svg)],
                   check=True, env=env)
    os.replace(tmp, png)


def build_picture(src: Path, rel: str, out: Path, work: Path, lib_files, env):
    png = out / (rel + ".png")
    if src.name.endswith(".svg.py"):
        if not is_stale(png, [src] + lib_files):
            return None
        svg_text = subprocess.run([PY, str(src)], check=True, capture_output=True,
                                  env=env, cwd=src.parent).stdout
        svg = work / "svg" / (rel + ".svg")
        svg.parent.mkdir(parents=True, exist_ok=True)
        svg.write_bytes(svg_text)
        render_svg(svg, png, env)
    else:
        if not is_stale(png, [src]):
            return None
        render_svg(src, png, env)
    return rel


def picture_sources(pictures: Path):
    for src in sorted(pictures.rglob("*")):
        relpath = src.relative_to(pictures)
        if relpath.parts[0] in ("lib", "__pycache__") or not src.is_file():
            continue
        name = relpath.as_posix()
        if name.endswith(".svg.py"):
            yield src, name[: -len(".svg.py")]
        elif name.endswith(".svg"):
            yield src, name[: -len(".svg")]


def run_generator(script: Path, out_dir: Path, stamp: Path, extra_sources, env):
    if not script.exists():
        return
    sources = [script] + list(extra_sources)
    if not is_stale(stamp, sources):
        return
    out_dir.mkdir(parents=True, exist_ok=True)
    subprocess.run([PY, str(script), str(out_dir)], check=True, env=env, cwd=script.parent)
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.write_text("ok\n")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, out, work = (Path(a).resolve() for a in sys.argv[1:])
    out.mkdir(parents=True, exist_ok=True)
    work.mkdir(parents=True, exist_ok=True)

    # Fonts first: the pictures' text is set in them.
    licence_dir = out / "Licenses"
    licence_dir.mkdir(exist_ok=True)
    for name, real, licence in FONTS:
        if Path(real).exists() and is_stale(out / name, [Path(real)]):
            shutil.copyfile(real, out / name)
        if Path(licence).exists():
            write_if_changed(licence_dir / (Path(real).stem + ".txt"), Path(licence).read_bytes())
    notes = source / "fonts" / "FONTS.txt"
    if notes.exists():
        write_if_changed(out / "FONTS.txt", notes.read_bytes())
    for extra in sorted((source / "licenses").glob("*.txt")) if (source / "licenses").exists() else []:
        write_if_changed(licence_dir / extra.name, extra.read_bytes())

    font_dir = work / "fonts"
    font_dir.mkdir(exist_ok=True)
    for name, real, _ in FONTS:
        if Path(real).exists() and is_stale(font_dir / Path(real).name, [Path(real)]):
            shutil.copyfile(real, font_dir / Path(real).name)

    pictures = source / "pictures"
    lib = pictures / "lib"
    env = dict(os.environ)
    env["FONTCONFIG_FILE"] = str(fonts_conf(work, font_dir))
    env["PYTHONPATH"] = str(lib)
    env["PYTHONHASHSEED"] = "0"
    env["SOURCE_DATE_EPOCH"] = "0"
    lib_files = sorted(p for p in lib.rglob("*.py")) if lib.exists() else []

    jobs = list(picture_sources(pictures)) if pictures.exists() else []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        futures = [pool.submit(build_picture, src, rel, out, work, lib_files, env)
                   for src, rel in jobs]
        futures.append(pool.submit(
            run_generator, source / "sounds" / "make_sounds.py", out / "Sound effects",
            work / "stamps" / "sounds", sorted((source / "sounds").glob("*")), env))
        futures.append(pool.submit(
            run_generator, source / "music" / "make_music.py", out / "Music",
            work / "stamps" / "music", sorted((source / "music").glob("*")), env))
        failures = []
        for f in futures:
            try:
                f.result()
            except subprocess.CalledProcessError as error:
                failures.append(error)

    # The game spells one folder both ways and its asset lookup matches the
    # spelling on disk; drop the link older builds made for it.
    if (out / "buttons").is_symlink():
        (out / "buttons").unlink()

    # Report every broken source at once, after building all the others.
    for error in failures:
        print(f"asset build failed: {' '.join(map(str, error.cmd))}", file=sys.stderr)
        if error.stderr:
            sys.stderr.write(error.stderr.decode(errors="replace"))
    if failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
