# SPDX-License-Identifier: MIT
"""What the Windows and the Linux release folders share."""
import shutil
from pathlib import Path

# The game's programs, as packaging/programs.txt lists them.
PROGRAMS = tuple(line.strip() for line in
                 (Path(__file__).resolve().parents[2] / "packaging" / "programs.txt").read_text().splitlines()
                 if line.strip() and not line.startswith("#"))


def copy_assets(assets: Path, destination: Path):
    """Copies the Assets folder's files into destination. The build's Assets
    holds links (a folder's second spelling, for the names the game uses in
    two cases); a release holds each file once, under its own name."""
    for path in sorted(assets.rglob("*")):
        if path.is_symlink() or not path.is_file() or _has_linked_parent(assets, path):
            continue
        target = destination / path.relative_to(assets)
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(path, target)


def _has_linked_parent(root: Path, path: Path) -> bool:
    relative = path.relative_to(root)
    return any((root / parent).is_symlink() for parent in relative.parents if parent != Path("."))
