#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Gathers the Windows release folder and zips it.

    package.py SOURCE_DIR BUILD_DIR ASSETS_DIR DEPS_PREFIX OUTPUT_DIR

BUILD_DIR is the cross build (its .exe files and windows/version.txt),
ASSETS_DIR the generated Assets folder (the same files on every system),
DEPS_PREFIX the cross-built libraries (OpenAL32.dll and their licences).
Writes OUTPUT_DIR/orvane-<version>-windows-x64/ (the folder the installer
packs), OUTPUT_DIR/orvane-<version>-windows-x64.zip holding that folder, and
OUTPUT_DIR/uninstall-files.nsh: the uninstaller's list of exactly the files
and folders it installs. The same inputs give the same bytes.
"""
import os
import shutil
import sys
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "libraries"))
from notices import notices  # noqa: E402
from release_folder import PROGRAMS, copy_assets  # noqa: E402

# The runtimes linked into every .exe and into OpenAL32.dll, as Debian ships them.
RUNTIME_LICENCES = {
    "mingw-w64-runtime.txt": "/usr/share/doc/mingw-w64-x86-64-dev/copyright",
    "gcc-runtime.txt": "/usr/share/doc/gcc-mingw-w64-base/copyright",
}
ZIP_TIME = (2026, 1, 1, 0, 0, 0)

NOTICES = dict(
    programs="pelikorn*.exe",
    runtime="""\
- The MinGW-w64 C runtime and winpthreads (mingw-w64 10.0.0) and the GCC 12
  runtime libraries (libstdc++, libgcc, under the GCC Runtime Library
  Exception): mingw-w64-runtime.txt, gcc-runtime.txt""",
    openal_file="OpenAL32.dll", openal_kind="a DLL")


def crlf(text: str) -> bytes:
    return text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")


def stage(source: Path, build: Path, assets: Path, deps: Path, folder: Path):
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    for program in PROGRAMS:
        shutil.copyfile(build / f"{program}.exe", folder / f"{program}.exe")
    shutil.copyfile(deps / "bin" / "OpenAL32.dll", folder / "OpenAL32.dll")
    copy_assets(assets, folder / "Assets")
    (folder / "README.txt").write_bytes(crlf((source / "tools" / "windows" / "README.txt").read_text()))
    (folder / "LICENSE.txt").write_bytes(crlf((source / "LICENSE").read_text()))
    licences = folder / "Licenses"
    licences.mkdir()
    (licences / "NOTICES.txt").write_bytes(crlf(notices(**NOTICES)))
    for path in sorted((deps / "licenses").iterdir()):
        if path.suffix == ".txt":
            (licences / path.name).write_bytes(crlf(path.read_text(errors="replace")))
        else:
            shutil.copyfile(path, licences / path.name)
    for name, path in RUNTIME_LICENCES.items():
        (licences / name).write_bytes(crlf(Path(path).read_text()))


def write_zip(folder: Path, archive: Path):
    tmp = archive.with_name(archive.name + ".tmp")
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as out:
        for path in sorted(folder.rglob("*")):
            name = path.relative_to(folder.parent).as_posix()
            if path.is_dir():
                info = zipfile.ZipInfo(name + "/", ZIP_TIME)
                info.external_attr = 0o40755 << 16
                out.writestr(info, b"")
            else:
                info = zipfile.ZipInfo(name, ZIP_TIME)
                info.external_attr = 0o100644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                out.writestr(info, path.read_bytes())
    os.replace(tmp, archive)


def uninstall_list(folder: Path) -> str:
    """NSIS lines removing every installed file, then each folder deepest
    first; a folder the player put files in is left with them."""
    lines = []
    for path in sorted(p for p in folder.rglob("*") if p.is_file()):
        lines.append(f'Delete "$INSTDIR\\{path.relative_to(folder)}"'.replace("/", "\\"))
    folders = sorted((p for p in folder.rglob("*") if p.is_dir()),
                     key=lambda p: (-len(p.parts), str(p)))
    for path in folders:
        lines.append(f'RMDir "$INSTDIR\\{path.relative_to(folder)}"'.replace("/", "\\"))
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    source, build, assets, deps, out = (Path(a).resolve() for a in sys.argv[1:])
    version = (build / "windows" / "version.txt").read_text().strip()
    name = f"orvane-{version}-windows-x64"
    folder = out / name
    stage(source, build, assets, deps, folder)
    write_zip(folder, out / f"{name}.zip")
    (out / "uninstall-files.nsh").write_text(uninstall_list(folder), encoding="utf-8")
    print(out / f"{name}.zip")


if __name__ == "__main__":
    main()
