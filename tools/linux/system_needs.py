# SPDX-License-Identifier: MIT
"""What a portable tarball needs of the system, as system-libraries.txt
beside this file lists it for each architecture."""
from pathlib import Path
from types import SimpleNamespace

LISTED = Path(__file__).resolve().parent / "system-libraries.txt"


def system_needs(arch: str) -> SimpleNamespace:
    """libraries: the sonames the programs may need; glibc: the newest glibc
    version they ask for, e.g. "2.29"; packages: the Debian packages holding
    them."""
    libraries, glibc, packages = [], None, set()
    for line in LISTED.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, package, *archs = line.split()
        if archs and arch not in archs:
            continue
        packages.add(package)
        if name.startswith("GLIBC_"):
            glibc = name.removeprefix("GLIBC_")
        else:
            libraries.append(name)
    if glibc is None:
        raise SystemExit(f"{LISTED}: no glibc version for {arch}")
    return SimpleNamespace(libraries=libraries, glibc=glibc, packages=sorted(packages))
