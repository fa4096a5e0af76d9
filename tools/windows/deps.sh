#!/usr/bin/env bash
# Cross-builds the libraries the Windows programs link against, once, into a
# cache outside the clone, and prints the folder they were installed to.
#
#     tools/windows/deps.sh
#
# The cache lives in ${ORVANE_CACHE:-${XDG_CACHE_HOME:-~/.cache}/orvane}. Its
# key is the hash of the pinned tarballs (tools/libraries/sources.txt) and of
# every file of this recipe, so a change to any of them builds afresh and a
# fresh clone reuses a build made by another clone on the same machine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${ORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvane}
jobs=${ORVANE_JOBS:-2}

libraries=$here/../libraries
recipe=("$libraries/sources.txt" "$libraries/lib.sh" "$here/toolchain.cmake" "$here/deps.sh"
        "$here"/patches/*.patch)
key=$(cat "${recipe[@]}" | sha256sum | cut -c1-16)
prefix="$cache/windows-deps-$key"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/build-XXXXXX")
staging="$work/prefix"
trap 'rm -rf "$work"' EXIT
mkdir -p "$staging/licenses"
build_options=(-DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake")
# shellcheck source=../libraries/lib.sh
source "$libraries/lib.sh"
fetch_sources

src=$(unpack libogg)
build_library libogg "$src" -DINSTALL_DOCS=OFF
cp "$src/COPYING" "$staging/licenses/libogg.txt"

src=$(unpack libvorbis)
build_library libvorbis "$src"
cp "$src/COPYING" "$staging/licenses/libvorbis.txt"

# libFLAC alone: no programs, no C++ library, no Ogg container (the game
# plays WAV files; SFML needs the library to link).
src=$(unpack flac)
build_library flac "$src" -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
            -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DWITH_OGG=OFF -DWITH_STACK_PROTECTOR=OFF
cp "$src/COPYING.Xiph" "$staging/licenses/flac.txt"

# FreeType reads the two TrueType fonts and needs none of its optional helpers.
src=$(unpack freetype)
build_library freetype "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
            -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cp "$src/docs/FTL.TXT" "$staging/licenses/freetype.txt"

# OpenAL Soft stays a DLL (LGPL): the player may replace it. It carries its
# own copy of the C and C++ runtimes, so it needs nothing but Windows itself.
src=$(unpack openal-soft)
build_library openal-soft "$src" -DBUILD_SHARED_LIBS=ON -DLIBTYPE=SHARED \
            -DALSOFT_UTILS=OFF -DALSOFT_EXAMPLES=OFF -DALSOFT_TESTS=OFF -DALSOFT_NO_CONFIG_UTIL=ON \
            -DALSOFT_INSTALL_CONFIG=OFF -DALSOFT_INSTALL_HRTF_DATA=OFF \
            -DALSOFT_INSTALL_AMBDEC_PRESETS=OFF -DALSOFT_INSTALL_EXAMPLES=OFF \
            -DALSOFT_INSTALL_UTILS=OFF -DALSOFT_STATIC_LIBGCC=ON -DALSOFT_STATIC_STDCXX=ON \
            -DALSOFT_STATIC_WINPTHREAD=ON
cp "$src/COPYING" "$staging/licenses/openal-soft.txt"
# The LGPL asks for the library's source beside the binary: it is the
# unmodified upstream tarball.
cp "$sources/$(tarball_of openal-soft)" "$staging/licenses/"

src=$(unpack libsfml)
patch -d "$src" -p1 --quiet < "$here/patches/sfml-2.5.1-windows-library-names.patch"
build_library libsfml "$src" -DSFML_USE_SYSTEM_DEPS=ON -DSFML_BUILD_NETWORK=OFF \
            -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOC=OFF -DSFML_INSTALL_PKGCONFIG_FILES=OFF
cp "$src/license.md" "$staging/licenses/sfml.txt"

touch "$staging/.complete"
rm -rf "$prefix"
mv "$staging" "$prefix"
log "cached in $prefix"
echo "$prefix"
