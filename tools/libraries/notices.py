# SPDX-License-Identifier: MIT
"""The NOTICES.txt of the Windows release and of the portable Linux tarball:
which libraries are in them, where each comes from and under which licence,
filled in from sources.txt, which pins every library."""
from pathlib import Path
from types import SimpleNamespace

PATCHES = Path(__file__).parent / "patches"

TEMPLATE = """\
Third-party software in this folder, and where each comes from
===============================================================

Every library was built from the source package in Debian's archive named
below, unchanged but for the small build patches in tools/libraries/patches
of the Orvane source tree (the library names SFML's build looks for, and a
setting of OpenAL Soft's build file that older CMake does not know).

{programs} (linked in statically):
- SFML {libsfml.upstream} (Debian source package libsfml {libsfml.debian}), zlib licence:
  sfml.txt
- FreeType {freetype.upstream} (freetype {freetype.debian}), FreeType Licence:
  freetype.txt. Portions of this software are copyright (c) 2022 The
  FreeType Project (https://freetype.org). All rights reserved.
- libogg {libogg.upstream} (libogg {libogg.debian}), BSD-style: libogg.txt
- libvorbis {libvorbis.upstream} (libvorbis {libvorbis.debian}), BSD-style: libvorbis.txt
- libFLAC {flac.upstream} (flac {flac.debian}), BSD-style: flac.txt
{runtime}

{openal_file}:
- OpenAL Soft {openal_soft.upstream} (openal-soft {openal_soft.debian} from Debian {openal_soft.suite}), GNU LGPL 2.1
  or later: openal-soft.txt. Its complete source is
  {openal_soft.tarball} beside this file, with the patch applied to
  it ({openal_patch}); it was built as {openal_kind} so that you can
  replace it with your own build.

Assets (the game's own pictures, sounds and music are CC BY 4.0, see
Assets/Licenses/CC-BY-4.0.txt):
- arial.ttf is Liberation Sans Regular, Arial black.ttf is Lato Black, both
  SIL Open Font License 1.1: Assets/FONTS.txt and Assets/Licenses/
- The music is rendered with the FluidR3 General MIDI soundfont (MIT):
  Assets/Licenses/FluidR3_GM.txt
"""


def pinned_sources() -> dict:
    """Each library's Debian and upstream version, suite and tarball."""
    sources = {}
    for line in (Path(__file__).parent / "sources.txt").read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        package, debian, suite, tarball, _sha256 = line.split()
        upstream = debian.split(":")[-1].rsplit("-", 1)[0].split("+")[0]
        sources[package.replace("-", "_")] = SimpleNamespace(
            debian=debian, suite=suite, tarball=tarball, upstream=upstream)
    return sources


def notices(programs: str, runtime: str, openal_file: str, openal_kind: str) -> str:
    """programs: the files the static libraries are in; runtime: the list
    entries of the compiler's runtimes linked in; openal_file: OpenAL Soft's
    library file, built as openal_kind."""
    openal_patch = ", ".join(path.name for path in sorted(PATCHES.glob("openal-soft-*.patch")))
    return TEMPLATE.format(programs=programs, runtime=runtime, openal_file=openal_file,
                           openal_kind=openal_kind, openal_patch=openal_patch, **pinned_sources())
