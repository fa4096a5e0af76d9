#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the game's name constants from the asset manifest.

    make_asset_names.py MANIFEST OUTPUT_HEADER

The header is rewritten only when its text changes, so an unchanged manifest
rebuilds nothing.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import asset_manifest  # noqa: E402


def literal(text):
    """A C++ string literal of the UTF-8 bytes; every other byte escaped on
    its own, so no following letter is read as part of an escape."""
    parts, plain = [], ""
    for byte in text.encode("utf-8"):
        if 0x20 <= byte < 0x7F and chr(byte) not in '"\\':
            plain += chr(byte)
            continue
        if plain:
            parts.append(f'"{plain}"')
            plain = ""
        parts.append(f'"\\x{byte:02X}"')
    if plain or not parts:
        parts.append(f'"{plain}"')
    return " ".join(parts)


def constants(entries, value):
    """Single constants and arrays, in the manifest's order."""
    lines, arrays = [], {}
    for entry in entries:
        if entry.grouped:
            if entry.constant not in arrays:
                arrays[entry.constant] = []
                lines.append(entry.constant)
            arrays[entry.constant].append(value(entry))
        else:
            lines.append(f"inline constexpr const char* {entry.constant} = {value(entry)};")
    out = []
    for line in lines:
        if line in arrays:
            items = arrays[line]
            out.append(f"inline constexpr std::array<const char*, {len(items)}> {line} = {{")
            out += [f"    {item}," for item in items]
            out.append("};")
        else:
            out.append(line)
    return out


def array(type_, name, items):
    return ([f"inline constexpr std::array<{type_}, {len(items)}> {name} = {{{{"]
            + [f"    {item}," for item in items] + ["}};"])


def header(entries):
    pictures = asset_manifest.of_kind(entries, "picture")
    fonts = asset_manifest.of_kind(entries, "font")
    music = asset_manifest.of_kind(entries, "music")
    sounds = asset_manifest.of_kind(entries, "sound")
    start_up = [p for p in pictures if p.fields.get("preload", True)]

    layouts = []
    for picture in pictures:
        size = picture.size()
        frame = picture.fields.get("frame")
        if not size and not frame:
            continue
        width, height, at_most = size or (0, 0, False)
        frame_width, frame_height = frame or (0, 0)
        layouts.append(f"{{{literal(picture.name)}, {width}, {height}, {str(at_most).lower()}, "
                       f"{frame_width}, {frame_height}, {picture.fields.get('frames', 0)}, "
                       f"{picture.fields.get('columns', 0)}}}")

    out = [
        "// Generated from assets/manifest.txt by tools/make_asset_names.py: edit the manifest.",
        "#pragma once",
        "",
        "#include <array>",
        "",
        "namespace assets {",
        "",
        "// Pictures, below the asset folder.",
    ]
    out += constants(pictures, lambda e: literal(e.name))
    out += ["", "// Fonts, below the asset folder."]
    out += constants(fonts, lambda e: literal(e.name))
    out += ["", "// Every picture a start-up of the game loads, in the order it asks for them."]
    out += array("const char*", "StartUpPictures", [literal(p.name) for p in start_up])
    out += ["", "// File names of the effects by index (UTF-8 on disk) and of the music tracks."]
    out += array("const char*", "EffectNames", [literal(s.name) for s in sounds])
    out += array("const char*", "MusicNames", [literal(m.name) for m in music])
    out += ["", "// Every file of the manifest below the asset folder, each once."]
    out += array("const char*", "AllFiles", [literal(f) for f in dict.fromkeys(e.file for e in entries)])
    out += [
        "",
        "// What the game relies on in a picture's size. Zero: no demand. A sheet",
        "// holds whole frames of frameWidth by frameHeight (0: its full height),",
        "// at least minimumFrames of them, and exactly `columns` across unless 0.",
        "struct PictureLayout {",
        "    const char* name;",
        "    unsigned width, height;",
        "    bool atMost;",
        "    unsigned frameWidth, frameHeight, minimumFrames, columns;",
        "};",
    ]
    out += array("PictureLayout", "PictureLayouts", layouts)
    out += ["", "}  // namespace assets", "", "// Indices of the effects, in the order of the bank.", "namespace Sfx {"]
    out += [f"constexpr int {s.constant} = {index};" for index, s in enumerate(sounds)]
    out += [f"constexpr int Count = {len(sounds)};", "}  // namespace Sfx", ""]
    return "\n".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        entries = asset_manifest.read(sys.argv[1])
    except asset_manifest.ManifestError as error:
        sys.exit(str(error))
    target = Path(sys.argv[2])
    text = header(entries)
    if target.exists() and target.read_text(encoding="utf-8") == text:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    part = target.with_suffix(".tmp")
    part.write_text(text, encoding="utf-8")
    part.replace(target)


if __name__ == "__main__":
    main()
