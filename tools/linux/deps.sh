#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libraries the portable Linux tarball's programs link in, once,
# into a cache outside the clone, and prints the folder they were installed to.
#
#     tools/linux/deps.sh
#
# The same pinned sources as the Windows build (tools/libraries/sources.txt):
# SFML, FreeType, libogg, libvorbis and libFLAC as static libraries, and
# OpenAL Soft as a shared library (LGPL: the player may replace it) that
# carries its own C++ runtime and loads the sound systems it finds (PipeWire,
# PulseAudio, ALSA) at run time, so it needs none of them to start. Built on
# Debian 12, the oldest release the tarball is for: its glibc 2.36 is the
# oldest the programs need.
#
# The cache lives in ${ORVANE_CACHE:-${XDG_CACHE_HOME:-~/.cache}/orvane}, keyed
# by the hash of the pinned sources and of this recipe.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${ORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvane}
jobs=${ORVANE_JOBS:-2}

libraries=$here/../libraries
key=$(cat "$libraries/sources.txt" "$libraries/lib.sh" "$here/deps.sh" | sha256sum | cut -c1-16)
prefix="$cache/linux-deps-$key"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/build-XXXXXX")
staging="$work/prefix"
trap 'rm -rf "$work"' EXIT
mkdir -p "$staging/licenses"
# Position independent, to link into the programs (PIE); hardened as Debian
# builds its own libraries.
hardening="-fstack-protector-strong -D_FORTIFY_SOURCE=2"
build_options=(-DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_INSTALL_LIBDIR=lib
               "-DCMAKE_C_FLAGS=$hardening" "-DCMAKE_CXX_FLAGS=$hardening"
               "-DCMAKE_SHARED_LINKER_FLAGS=-Wl,-z,relro,-z,now -Wl,--as-needed")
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
              -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DWITH_OGG=OFF
cp "$src/COPYING.Xiph" "$staging/licenses/flac.txt"

# FreeType reads the two TrueType fonts and needs none of its optional helpers.
src=$(unpack freetype)
build_library freetype "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
              -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cp "$src/docs/FTL.TXT" "$staging/licenses/freetype.txt"

# OpenAL Soft: the desktop sound systems are required at build time, so the
# library can always reach them, and loaded only when present at run time.
src=$(unpack openal-soft)
build_library openal-soft "$src" -DBUILD_SHARED_LIBS=ON -DLIBTYPE=SHARED \
              -DALSOFT_UTILS=OFF -DALSOFT_EXAMPLES=OFF -DALSOFT_TESTS=OFF -DALSOFT_NO_CONFIG_UTIL=ON \
              -DALSOFT_INSTALL_CONFIG=OFF -DALSOFT_INSTALL_HRTF_DATA=OFF \
              -DALSOFT_INSTALL_AMBDEC_PRESETS=OFF -DALSOFT_INSTALL_EXAMPLES=OFF \
              -DALSOFT_INSTALL_UTILS=OFF -DALSOFT_STATIC_LIBGCC=ON -DALSOFT_STATIC_STDCXX=ON \
              -DALSOFT_DLOPEN=ON -DALSOFT_REQUIRE_PIPEWIRE=ON -DALSOFT_REQUIRE_PULSEAUDIO=ON \
              -DALSOFT_REQUIRE_ALSA=ON -DALSOFT_BACKEND_JACK=OFF -DALSOFT_BACKEND_SNDIO=OFF \
              -DALSOFT_BACKEND_PORTAUDIO=OFF -DALSOFT_RTKIT=OFF
cp "$src/COPYING" "$staging/licenses/openal-soft.txt"
# The LGPL asks for the library's source beside the binary: it is the
# unmodified upstream tarball.
cp "$sources/$(tarball_of openal-soft)" "$staging/licenses/"

src=$(unpack libsfml)
build_library libsfml "$src" -DSFML_USE_SYSTEM_DEPS=ON -DSFML_BUILD_NETWORK=OFF \
              -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOC=OFF -DSFML_INSTALL_PKGCONFIG_FILES=OFF
cp "$src/license.md" "$staging/licenses/sfml.txt"

touch "$staging/.complete"
rm -rf "$prefix"
mv "$staging" "$prefix"
log "cached in $prefix"
echo "$prefix"
