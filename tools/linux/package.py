#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Gathers a portable Linux tarball.

    package.py ARCH SOURCE_DIR BUILD_DIR ASSETS_DIR DEPS_PREFIX OUTPUT_DIR

ARCH is x86_64 or aarch64; BUILD_DIR the portable build (-DORVANE_PORTABLE=ON;
its programs, their launcher and CMakeCache.txt, which holds the version),
ASSETS_DIR the generated Assets folder (the same files on every system),
DEPS_PREFIX the libraries of tools/libraries/deps.sh (OpenAL Soft and the
licences). Writes OUTPUT_DIR/orvane-<version>-linux-ARCH/ and
OUTPUT_DIR/orvane-<version>-linux-ARCH.tar.gz holding that folder; prints the
tarball's path. The same inputs give the same bytes.

The folder holds a launcher under each program's name, which starts the
program of that name in bin/ or says in words why the system cannot run it;
OpenAL Soft in lib/; the Assets, the README, the licences.
"""
import gzip
import io
import re
import shutil
import subprocess
import sys
import tarfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "libraries"))
from notices import notices  # noqa: E402
from release_folder import PROGRAMS, copy_assets  # noqa: E402
from system_needs import system_needs  # noqa: E402

OPENAL = "libopenal.so.1"
LAUNCHER = "orvane-launcher"
# The runtime linked into the programs and into OpenAL Soft, as Debian ships it.
RUNTIME_LICENCES = {"gcc-runtime.txt": "/usr/share/doc/libstdc++6/copyright"}
TAR_TIME = 1767225600  # 2026-01-01: the files' time in the tarball
NOTICES = dict(
    programs="pelikorn*",
    runtime="""\
- The GCC runtime libraries (libstdc++, libgcc) of the compiler that built
  them, under the GCC Runtime Library Exception: gcc-runtime.txt""",
    openal_file=f"lib/{OPENAL}", openal_kind="a shared library")
HERE = Path(__file__).resolve().parent
# How the README names the systems of each architecture.
SYSTEMS = {"x86_64": "64-bit x86 (PC)", "aarch64": "64-bit Arm (aarch64, such as a Raspberry Pi 4 or 5)"}


def readme(arch: str, version: str) -> str:
    needs = system_needs(arch)
    listed = "\n".join(f"  {library}" for library in needs.libraries)
    return (HERE / "README.txt").read_text().format(
        version=version, arch=arch, system=SYSTEMS[arch], glibc=needs.glibc, system_libraries=listed)


def version_of(build: Path) -> str:
    cache = (build / "CMakeCache.txt").read_text()
    return re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.+)$", cache, re.M).group(1)


STRIP = {"x86_64": "strip", "aarch64": "aarch64-linux-gnu-strip"}


def copy_stripped(arch: str, source: Path, destination: Path):
    subprocess.run([STRIP[arch], "--strip-unneeded", "-o", str(destination), str(source)], check=True)
    destination.chmod(0o755)


def stage(arch: str, source: Path, build: Path, assets: Path, deps: Path, folder: Path, version: str):
    if folder.exists():
        shutil.rmtree(folder)
    (folder / "bin").mkdir(parents=True)
    for program in PROGRAMS:
        copy_stripped(arch, build / program, folder / "bin" / program)
        copy_stripped(arch, build / LAUNCHER, folder / program)
    (folder / "lib").mkdir()
    copy_stripped(arch, (deps / "lib" / OPENAL).resolve(), folder / "lib" / OPENAL)
    copy_assets(assets, folder / "Assets")
    (folder / "README.txt").write_text(readme(arch, version))
    shutil.copyfile(source / "LICENSE", folder / "LICENSE.txt")
    licences = folder / "Licenses"
    licences.mkdir()
    (licences / "NOTICES.txt").write_text(notices(**NOTICES))
    for path in sorted((deps / "licenses").iterdir()):
        shutil.copyfile(path, licences / path.name)
    for name, path in RUNTIME_LICENCES.items():
        shutil.copyfile(path, licences / name)


def write_tarball(folder: Path, archive: Path):
    """Sorted entries, one time, owned by root, modes 755 and 644."""
    data = io.BytesIO()
    with tarfile.open(fileobj=data, mode="w", format=tarfile.PAX_FORMAT) as tar:
        for path in [folder] + sorted(folder.rglob("*")):
            info = tar.gettarinfo(str(path), path.relative_to(folder.parent).as_posix())
            info.mtime, info.uid, info.gid, info.uname, info.gname = TAR_TIME, 0, 0, "root", "root"
            executable = path.is_dir() or path.stat().st_mode & 0o111
            info.mode = 0o755 if executable else 0o644
            if path.is_file():
                with open(path, "rb") as content:
                    tar.addfile(info, content)
            else:
                tar.addfile(info)
    tmp = archive.with_name(archive.name + ".tmp")
    with open(tmp, "wb") as out, gzip.GzipFile(fileobj=out, mode="wb", compresslevel=9, mtime=0,
                                               filename="") as compressed:
        compressed.write(data.getvalue())
    tmp.replace(archive)


def main():
    if len(sys.argv) != 7 or sys.argv[1] not in STRIP:
        sys.exit(__doc__)
    arch = sys.argv[1]
    source, build, assets, deps, out = (Path(a).resolve() for a in sys.argv[2:])
    version = version_of(build)
    name = f"orvane-{version}-linux-{arch}"
    folder = out / name
    stage(arch, source, build, assets, deps, folder, version)
    write_tarball(folder, out / f"{name}.tar.gz")
    print(out / f"{name}.tar.gz")


if __name__ == "__main__":
    main()
