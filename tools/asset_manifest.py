# SPDX-License-Identifier: MIT
"""Reads assets/manifest.txt, the one list of the game's files.

Each line: kind, constant, "file name", then key=value layout fields. See the
manifest's own header for what they mean. Used by the asset build, the sound
script and the generator of the game's name constants.
"""
import re
import shlex
from dataclasses import dataclass, field
from pathlib import Path

MANIFEST = Path(__file__).resolve().parent.parent / "assets" / "manifest.txt"

KINDS = ("picture", "font", "music", "sound")
FIELDS = {
    "picture": {"size", "size<", "frame", "frames", "columns", "preload"},
    "font": {"source", "licence"},
    "music": set(),
    "sound": set(),
}
CONSTANT = re.compile(r"[A-Z][A-Za-z0-9]*(\[\])?")
SIZE = re.compile(r"([1-9][0-9]*)x([1-9][0-9]*|\*)")
COUNT = re.compile(r"[1-9][0-9]*")


class ManifestError(Exception):
    pass


@dataclass
class Entry:
    kind: str
    constant: str          # without a trailing []
    grouped: bool          # the constant names an array of entries
    name: str              # as the game names it (no extension for sounds and music)
    fields: dict = field(default_factory=dict)
    line: int = 0

    @property
    def file(self):
        """The path below Assets/."""
        if self.kind == "sound":
            return f"Sound effects/{self.name}.wav"
        if self.kind == "music":
            return f"Music/{self.name}.wav"
        return self.name

    def system_file(self, key):
        """The first path of a font's `key=` field (paths split by "|") that
        exists here, or None."""
        for candidate in self.fields[key].split("|"):
            if Path(candidate).is_file():
                return Path(candidate)
        return None

    def size(self):
        """(width, height, at_most) or None."""
        for key, at_most in (("size", False), ("size<", True)):
            if key in self.fields:
                w, h = self.fields[key]
                return w, h, at_most
        return None


def _size(text, where, allow_star):
    match = SIZE.fullmatch(text)
    if not match or (match.group(2) == "*" and not allow_star):
        raise ManifestError(f"{where}: not a size: {text!r}")
    return int(match.group(1)), 0 if match.group(2) == "*" else int(match.group(2))


def parse(text, origin="manifest"):
    entries = []
    for number, raw in enumerate(text.splitlines(), 1):
        where = f"{origin}:{number}"
        try:
            words = shlex.split(raw, comments=True)
        except ValueError as error:
            raise ManifestError(f"{where}: {error}") from None
        if not words:
            continue
        if len(words) < 3 or words[0] not in KINDS:
            raise ManifestError(f"{where}: expected: kind constant \"name\" [fields]")
        kind, constant, name = words[:3]
        if not CONSTANT.fullmatch(constant):
            raise ManifestError(f"{where}: not a constant name: {constant!r}")
        if not name or name.startswith("/") or ".." in name.split("/"):
            raise ManifestError(f"{where}: not a name below Assets/: {name!r}")
        entry = Entry(kind, constant.rstrip("[]"), constant.endswith("[]"), name, {}, number)
        for word in words[3:]:
            key, sep, value = word.partition("=")
            if not sep or key not in FIELDS[kind] or key in entry.fields:
                raise ManifestError(f"{where}: unknown or repeated field {word!r} for a {kind}")
            if key in ("size", "size<"):
                entry.fields[key] = _size(value, where, allow_star=False)
            elif key == "frame":
                entry.fields[key] = _size(value, where, allow_star=True)
            elif key in ("frames", "columns"):
                if not COUNT.fullmatch(value):
                    raise ManifestError(f"{where}: not a count: {word!r}")
                entry.fields[key] = int(value)
            elif key == "preload":
                if value not in ("yes", "no"):
                    raise ManifestError(f"{where}: preload is yes or no: {word!r}")
                entry.fields[key] = value == "yes"
            else:
                entry.fields[key] = value
        if kind == "picture" and not name.endswith(".png"):
            raise ManifestError(f"{where}: a picture is a .png: {name!r}")
        if kind == "font" and not ("source" in entry.fields and "licence" in entry.fields):
            raise ManifestError(f"{where}: a font needs source= and licence=")
        if ("frames" in entry.fields or "columns" in entry.fields) and "frame" not in entry.fields:
            raise ManifestError(f"{where}: frames= and columns= need frame=")
        entries.append(entry)
    _check_unique(entries, origin)
    return entries


def _check_unique(entries, origin):
    first = {}
    for entry in entries:
        seen = first.setdefault(entry.constant, entry)
        # Only the entries of one array share a constant.
        if seen is not entry and not (entry.grouped and seen.grouped and entry.kind == seen.kind):
            raise ManifestError(f"{origin}:{entry.line}: {entry.constant} is already used "
                                f"on line {seen.line}")
    files = {}
    for entry in entries:
        # Sounds may repeat: one file can serve two effect indices.
        if entry.kind == "sound":
            continue
        key = entry.file.lower()
        if key in files:
            raise ManifestError(f"{origin}:{entry.line}: {entry.file} is already listed "
                                f"on line {files[key]}")
        files[key] = entry.line


def read(path=MANIFEST):
    path = Path(path)
    return parse(path.read_text(encoding="utf-8"), str(path))


def of_kind(entries, kind):
    return [entry for entry in entries if entry.kind == kind]
