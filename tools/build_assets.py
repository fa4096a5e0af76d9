#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Builds the game's Assets folder from the text sources under assets/.

    build_assets.py SOURCE_DIR OUTPUT_ASSETS_DIR WORK_DIR

What is built comes from assets/manifest.txt.
Pictures: each picture of the manifest has its source in assets/pictures, as
<path>.svg (rendered to Assets/<path>.png) or <path>.svg.py (run with
assets/pictures/lib on the import path; the SVG it prints is rendered the same
way). A source without a line in the manifest, or a line without a source, is
an error.
Sounds and music: assets/sounds/make_sounds.py and assets/music/make_music.py
are run with the output folder as their argument; they take their names from
the manifest.
Fonts: copied from Debian's packages under the names the manifest gives.

Nothing is guessed or left out: a missing font, licence, tool or source, or a
picture script that fails, stops the build with a message that names it. What
the build needs from the system (fonts, rsvg-convert) is checked before it
starts anything.

Outputs are rebuilt only when a source (or a shared library file it may use)
is newer. Every tool is called with fixed settings so a rebuild gives the same
bytes.

The music and the sounds are the longest single jobs, so they start first and
run beside the pictures. All picture scripts run in one long-lived Python
process (this file with --svg-worker) instead of one process each, and
rsvg-convert renders every SVG as soon as it is written, one per core.
"""
import concurrent.futures
import contextlib
import io
import json
import os
import runpy
import shutil
import subprocess
import sys
import traceback
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import asset_manifest  # noqa: E402

PY = "/usr/bin/python3"
RENDERER = "rsvg-convert"
# The picture library measures text (ui.text_width) in the file this names:
# the bold font the pictures' text is set in.
BOLD_FONT_VARIABLE = "ORVANE_BOLD_FONT"
BOLD_FONT_CONSTANT = "BoldFont"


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
    subprocess.run([RENDERER, "-f", "png", "-o", str(tmp), str(svg)],
                   check=True, env=env)
    os.replace(tmp, png)


def all_picture_sources(pictures: Path):
    """{path without .svg or .svg.py: source file} of every picture source."""
    sources = {}
    for src in sorted(pictures.rglob("*")) if pictures.exists() else []:
        relpath = src.relative_to(pictures)
        if relpath.parts[0] in ("lib", "__pycache__") or not src.is_file():
            continue
        name = relpath.as_posix()
        for suffix in (".svg.py", ".svg"):
            if name.endswith(suffix):
                sources[name[: -len(suffix)]] = src
                break
    return sources


def picture_sources(pictures: Path, entries, failures):
    """(source, its path without suffix) for each picture of the manifest. The
    first folder of a name matches regardless of case, as in the game, which
    spells one folder two ways."""
    sources = all_picture_sources(pictures)
    used = set()
    for entry in asset_manifest.of_kind(entries, "picture"):
        stem = entry.name[: -len(".png")]
        first, slash, rest = stem.partition("/")
        found = [key for key in sources
                 if key == stem or (slash and key.partition("/")[2] == rest
                                    and key.partition("/")[0].lower() == first.lower())]
        if not found:
            failures.append(f"asset build failed: no source for {entry.name} "
                            f"(manifest line {entry.line}) in {pictures}\n")
            continue
        key = stem if stem in found else min(found)
        used.add(key)
        yield sources[key], key
    for key in sorted(set(sources) - used):
        failures.append(f"asset build failed: {sources[key]} has no line in the asset manifest\n")


def run_picture_script(script: Path, fresh_under: str):
    """Runs one picture script as `python3 script` in its own folder would and
    returns (its SVG or None if it failed, what it wrote to stderr)."""
    out, err = io.StringIO(), io.StringIO()
    modules_before = set(sys.modules)
    saved = (sys.path[0], sys.argv, os.getcwd())
    sys.path[0], sys.argv = str(script.parent), [str(script)]
    os.chdir(script.parent)
    ok = True
    try:
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            try:
                runpy.run_path(str(script), run_name="__main__")
            except SystemExit as stop:
                if stop.code not in (None, 0):
                    if not isinstance(stop.code, int):
                        print(stop.code, file=sys.stderr)
                    ok = False
            except Exception as error:
                # The trace starts in the script, as it would in a process of its own.
                trace = error.__traceback__
                while trace and trace.tb_frame.f_code.co_filename != str(script):
                    trace = trace.tb_next
                traceback.print_exception(type(error), error, trace or error.__traceback__)
                ok = False
    finally:
        sys.path[0], sys.argv = saved[0], saved[1]
        os.chdir(saved[2])
        # The next script imports the picture library afresh, as it would in a
        # process of its own, so no script sees what another changed in it.
        for name in set(sys.modules) - modules_before:
            if (getattr(sys.modules[name], "__file__", None) or "").startswith(fresh_under):
                del sys.modules[name]
    return (out.getvalue().encode("utf-8") if ok else None), err.getvalue()


def svg_worker():
    """Reads {"fresh_under": dir, "jobs": [[script, svg], ...]} from stdin, writes
    each script's SVG and reports it as one JSON line on stdout."""
    request = json.load(sys.stdin)
    # Reports go out on a copy of stdout; anything a script writes straight to
    # file descriptor 1 lands on stderr instead of in the middle of a report.
    report = os.fdopen(os.dup(1), "w")
    os.dup2(2, 1)
    for index, (script, svg) in enumerate(request["jobs"]):
        svg_text, log = run_picture_script(Path(script), request["fresh_under"])
        if svg_text is not None:
            write_if_changed(Path(svg), svg_text)
        report.write(json.dumps({"index": index, "ok": svg_text is not None, "log": log}) + "\n")
        report.flush()


def build_pictures(pictures: Path, entries, out: Path, work: Path, lib_files, env, failures):
    jobs = []   # (source, svg to write or None for a plain SVG, png)
    for src, rel in picture_sources(pictures, entries, failures):
        png = out / (rel + ".png")
        if src.name.endswith(".svg.py"):
            if is_stale(png, [src] + lib_files):
                jobs.append((src, work / "svg" / (rel + ".svg"), png))
        elif is_stale(png, [src]):
            jobs.append((src, None, png))
    scripted = [job for job in jobs if job[1] is not None]

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        renders = [pool.submit(render_svg, src, png, env) for src, svg, png in jobs if svg is None]
        if scripted:
            worker = subprocess.Popen([PY, str(Path(__file__).resolve()), "--svg-worker"],
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      env=env, text=True)
            worker.stdin.write(json.dumps({
                "fresh_under": str(pictures) + os.sep,
                "jobs": [[str(src), str(svg)] for src, svg, _ in scripted]}))
            worker.stdin.close()
            reported = set()
            for line in worker.stdout:
                result = json.loads(line)
                src, svg, png = scripted[result["index"]]
                reported.add(result["index"])
                if result["ok"]:
                    renders.append(pool.submit(render_svg, svg, png, env))
                else:
                    failures.append(f"asset build failed: {PY} {src}\n{result['log']}")
            code = worker.wait()
            unreported = [src for i, (src, _, _) in enumerate(scripted) if i not in reported]
            failures.extend(f"asset build failed: {PY} {src} (the picture worker stopped)\n"
                            for src in unreported)
            if code != 0 and not unreported:
                failures.append(f"asset build failed: the picture worker exited with {code}\n")
        for render in renders:
            try:
                render.result()
            except (subprocess.CalledProcessError, OSError) as error:
                failures.append(f"asset build failed: {error}\n")


def start_generator(script: Path, kind, entries, out_dir: Path, stamp: Path, extra_sources, env,
                    failures):
    """Starts a sound or music script if its output is out of date. The
    script must be there when the manifest lists files of its kind."""
    if not any(asset_manifest.of_kind(entries, kind)):
        return None
    if not script.exists():
        failures.append(f"asset build failed: no {script} to make the manifest's {kind} files\n")
        return None
    if not is_stale(stamp, [script] + list(extra_sources)):
        return None
    out_dir.mkdir(parents=True, exist_ok=True)
    return subprocess.Popen([PY, str(script), str(out_dir)], env=env, cwd=script.parent), stamp


def finish_generator(started, failures):
    if started is None:
        return
    process, stamp = started
    if process.wait() != 0:
        failures.append(f"asset build failed: {' '.join(process.args)}\n")
        return
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.write_text("ok\n")


def font_entries(entries):
    """(file the game loads, real font, its licence file in the package docs)."""
    return [(e.name, e.system_file("source"), e.system_file("licence"))
            for e in asset_manifest.of_kind(entries, "font")]


def missing_inputs(entries, env):
    """What the build needs from the system and cannot find, one message each."""
    missing = []
    for entry in asset_manifest.of_kind(entries, "font"):
        for key, what in (("source", "font"), ("licence", "licence")):
            if entry.system_file(key) is None:
                paths = " or ".join(entry.fields[key].split("|"))
                missing.append(f"asset build failed: the {what} {paths} of {entry.name} "
                               f"(manifest line {entry.line}) is missing\n")
    if not any(e.constant == BOLD_FONT_CONSTANT for e in asset_manifest.of_kind(entries, "font")):
        missing.append(f"asset build failed: the manifest names no {BOLD_FONT_CONSTANT}, "
                       f"the font the pictures' text is set in\n")
    if any(asset_manifest.of_kind(entries, "picture")) and not shutil.which(RENDERER, path=env.get("PATH")):
        missing.append(f"asset build failed: {RENDERER} is not on the PATH "
                       f"(Debian package librsvg2-bin)\n")
    return missing


def copy_fonts(source: Path, entries, out: Path, font_dir: Path):
    fonts = font_entries(entries)
    licence_dir = out / "Licenses"
    licence_dir.mkdir(exist_ok=True)
    for name, real, licence in fonts:
        if is_stale(out / name, [real]):
            shutil.copyfile(real, out / name)
        write_if_changed(licence_dir / (real.stem + ".txt"), licence.read_bytes())
    notes = source / "fonts" / "FONTS.txt"
    if notes.exists():
        write_if_changed(out / "FONTS.txt", notes.read_bytes())
    for extra in sorted((source / "licenses").glob("*.txt")) if (source / "licenses").exists() else []:
        write_if_changed(licence_dir / extra.name, extra.read_bytes())

    font_dir.mkdir(exist_ok=True)
    for name, real, _ in fonts:
        if is_stale(font_dir / real.name, [real]):
            shutil.copyfile(real, font_dir / real.name)


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--svg-worker":
        svg_worker()
        return
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, out, work = (Path(a).resolve() for a in sys.argv[1:])
    manifest = source / "manifest.txt"
    try:
        entries = asset_manifest.read(manifest)
    except asset_manifest.ManifestError as error:
        sys.exit(f"asset build failed: {error}")
    out.mkdir(parents=True, exist_ok=True)
    work.mkdir(parents=True, exist_ok=True)

    pictures = source / "pictures"
    lib = pictures / "lib"
    font_dir = work / "fonts"
    env = dict(os.environ)
    env["FONTCONFIG_FILE"] = str(fonts_conf(work, font_dir))
    env["PYTHONPATH"] = str(lib)
    env["PYTHONHASHSEED"] = "0"
    env["SOURCE_DATE_EPOCH"] = "0"
    missing = missing_inputs(entries, env)
    if missing:
        sys.stderr.write("".join(missing))
        sys.exit(1)
    bold = next(e for e in asset_manifest.of_kind(entries, "font") if e.constant == BOLD_FONT_CONSTANT)
    env[BOLD_FONT_VARIABLE] = str(font_dir / bold.system_file("source").name)
    lib_files = sorted(p for p in lib.rglob("*.py")) if lib.exists() else []

    # The longest jobs first, so they overlap everything else.
    failures = []
    generators = [
        start_generator(source / "music" / "make_music.py", "music", entries, out / "Music",
                        work / "stamps" / "music", sorted((source / "music").glob("*")) + [manifest],
                        env, failures),
        start_generator(source / "sounds" / "make_sounds.py", "sound", entries, out / "Sound effects",
                        work / "stamps" / "sounds", sorted((source / "sounds").glob("*")) + [manifest],
                        env, failures),
    ]
    # Fonts before the pictures: the pictures' text is set in them.
    copy_fonts(source, entries, out, font_dir)
    build_pictures(pictures, entries, out, work, lib_files, env, failures)
    for started in generators:
        finish_generator(started, failures)

    # The game spells one folder both ways and its asset lookup matches the
    # spelling on disk; drop the link older builds made for it.
    if (out / "buttons").is_symlink():
        (out / "buttons").unlink()

    # Report every broken source at once, after building all the others.
    for message in failures:
        sys.stderr.write(message)
    if failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
