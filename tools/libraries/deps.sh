#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libraries a release's programs link in, once per platform, into a
# cache outside the clone, and prints the folder they were installed to:
#
#     tools/libraries/deps.sh PLATFORM     linux-x86_64, linux-aarch64 or windows-x64
#     tools/libraries/deps.sh fetch        fetches the pinned sources, builds nothing
#
# One sequence for every platform, from the pinned sources of sources.txt
# (beside this file): libogg, libvorbis, libFLAC, FreeType and SFML as static
# libraries, OpenAL Soft as a shared library (LGPL: the player may replace it)
# that carries its own C++ runtime. platform_options below holds what differs:
# the compilers, hardening, and the sound systems OpenAL Soft reaches.
# Every patch in patches/ named after a source package applies to it.
#
# The Linux libraries are built on the oldest system their programs are for
# (tools/linux/portable.sh runs this in a clean Debian 11 root): what is built
# there asks for no newer glibc than that system's. The Windows ones are
# cross-compiled with MinGW-w64 (tools/windows/build.sh).
#
# The cache lives in ${ORVANE_CACHE:-${XDG_CACHE_HOME:-~/.cache}/orvane}. Its
# key hashes the pinned sources, this recipe, the platform's toolchain file,
# the patches and the compiler, so a change to any of them builds afresh and a
# fresh clone reuses what another clone on the same machine built.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tools=$(cd "$here/.." && pwd)
cache=${ORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvane}
jobs=${ORVANE_JOBS:-2}
sources_list=$here/sources.txt
sources=$cache/sources
platform=${1:?usage: deps.sh linux-x86_64 | linux-aarch64 | windows-x64 | fetch}

log() { echo "deps.sh: $*" >&2; }

# --- the sources ---------------------------------------------------------------

# Every tarball of sources.txt into $sources, through apt from Debian's
# archive. A private apt setup knows only the source indexes we ask for; the
# machine's own apt configuration stays untouched. apt checks each download
# against the signed Sources index and the sha256 of sources.txt pins it.
fetch_sources() {
  local apt_dir=$cache/apt archive suites updated=no
  mkdir -p "$sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  archive=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  archive=${archive:-http://deb.debian.org/debian}
  suites=$(awk '!/^#/ && NF == 5 {print $3}' "$sources_list" | sort -u)
  local apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o Dir::Etc::sourceparts=/dev/null
                     -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
                     -o Debug::NoLocking=1 -o APT::Sandbox::User=root -qq)
  local package version suite tarball sha256
  while read -r package version suite tarball sha256; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    verified "$sources/$tarball" "$sha256" && continue
    if [[ $updated == no ]]; then
      log "reading the source indexes of: $suites"
      : > "$apt_dir/sources.list"
      for each in $suites; do
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $each main" \
          >> "$apt_dir/sources.list"
      done
      apt-get "${apt_options[@]}" update >&2
      updated=yes
    fi
    log "fetching $package $version"
    # The pinned Debian version, or else the suite's current one: a later
    # revision usually keeps the upstream tarball, which the sha256 decides.
    (cd "$sources" && { apt-get "${apt_options[@]}" source --download-only --tar-only "$package=$version" >&2 ||
                        apt-get "${apt_options[@]}" source --download-only --tar-only "$package/$suite" >&2; }) || true
    if ! verified "$sources/$tarball" "$sha256"; then
      log "$tarball: not fetched, or not the pinned tarball (sha256 $sha256)"
      exit 1
    fi
  done < "$sources_list"
}

verified() {  # file sha256
  [[ -f "$1" ]] && echo "$2  $1" | sha256sum --check --status
}

tarball_of() { awk -v p="$1" '$1 == p {print $4}' "$sources_list"; }

unpack() {  # package -> prints the source folder, patched
  local dir="$work/src-$1" patch
  mkdir -p "$dir"
  tar -xf "$sources/$(tarball_of "$1")" -C "$dir" --strip-components=1
  for patch in "$here/patches/$1"-*.patch; do
    [[ -f $patch ]] && patch -d "$dir" -p1 --quiet < "$patch"
  done
  echo "$dir"
}

build_library() {  # name source_dir cmake_options...
  local name=$1 src=$2
  shift 2
  local started=$SECONDS
  log "building $name for $platform"
  cmake -S "$src" -B "$work/build-$name" -G "Unix Makefiles" "${build_options[@]}" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$staging" -DCMAKE_PREFIX_PATH="$staging" \
        -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@" \
        > "$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
  { cmake --build "$work/build-$name" -j"$jobs" && cmake --install "$work/build-$name"; } \
    >> "$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
  log "$name built in $((SECONDS - started)) s"
}

# --- what differs per platform -------------------------------------------------

platform_options() {
  case "$platform" in
    linux-x86_64 | linux-aarch64)
      compiler=g++
      toolchain=
      if [[ $platform == linux-aarch64 ]]; then
        compiler=aarch64-linux-gnu-g++
        toolchain=$tools/linux/aarch64.cmake
      fi
      # Position independent, to link into the programs (PIE); hardened as
      # Debian builds its own libraries.
      local hardening="-fstack-protector-strong -D_FORTIFY_SOURCE=2"
      build_options=(-DCMAKE_POSITION_INDEPENDENT_CODE=ON
                     "-DCMAKE_C_FLAGS=$hardening" "-DCMAKE_CXX_FLAGS=$hardening"
                     "-DCMAKE_SHARED_LINKER_FLAGS=-Wl,-z,relro,-z,now -Wl,--as-needed")
      flac_options=()
      # The desktop sound systems are required at build time, so the library
      # can always reach them, and loaded only when present at run time.
      # PipeWire is reached through its PulseAudio service (pipewire-pulse,
      # which every desktop running PipeWire has): OpenAL Soft's own PipeWire
      # backend needs newer PipeWire headers than the oldest system has.
      openal_options=(-DALSOFT_DLOPEN=ON -DALSOFT_REQUIRE_PULSEAUDIO=ON -DALSOFT_REQUIRE_ALSA=ON
                      -DALSOFT_BACKEND_PIPEWIRE=OFF -DALSOFT_BACKEND_JACK=OFF -DALSOFT_BACKEND_SNDIO=OFF
                      -DALSOFT_BACKEND_PORTAUDIO=OFF -DALSOFT_RTKIT=OFF)
      ;;
    windows-x64)
      compiler=x86_64-w64-mingw32-g++-posix
      toolchain=$tools/windows/toolchain.cmake
      build_options=()
      flac_options=(-DWITH_STACK_PROTECTOR=OFF)
      # It needs nothing but Windows itself: winpthreads inside it too.
      openal_options=(-DALSOFT_STATIC_WINPTHREAD=ON)
      ;;
    *) echo "deps.sh: unknown platform $platform (linux-x86_64, linux-aarch64 or windows-x64)" >&2; exit 2 ;;
  esac
  [[ -n $toolchain ]] && build_options+=("-DCMAKE_TOOLCHAIN_FILE=$toolchain")
  return 0
}

# --- the sequence --------------------------------------------------------------

if [[ $platform == fetch ]]; then
  fetch_sources
  exit 0
fi
platform_options
if ! command -v "$compiler" > /dev/null; then
  log "no $compiler here: the $platform libraries are built with it"
  exit 1
fi
key=$({ cat "$sources_list" "$0" "$here"/patches/*.patch ${toolchain:+"$toolchain"}
        "$compiler" --version | head -n1; getconf GNU_LIBC_VERSION; } | sha256sum | cut -c1-16)
prefix="$cache/$platform-deps-$key"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
fetch_sources
work=$(mktemp -d "$cache/build-XXXXXX")
staging="$work/prefix"
trap 'rm -rf "$work"' EXIT
mkdir -p "$staging/licenses"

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
              -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DWITH_OGG=OFF "${flac_options[@]}"
cp "$src/COPYING.Xiph" "$staging/licenses/flac.txt"

# FreeType reads the two TrueType fonts and needs none of its optional helpers.
src=$(unpack freetype)
build_library freetype "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
              -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cp "$src/docs/FTL.TXT" "$staging/licenses/freetype.txt"

src=$(unpack openal-soft)
build_library openal-soft "$src" -DBUILD_SHARED_LIBS=ON -DLIBTYPE=SHARED \
              -DALSOFT_UTILS=OFF -DALSOFT_EXAMPLES=OFF -DALSOFT_TESTS=OFF -DALSOFT_NO_CONFIG_UTIL=ON \
              -DALSOFT_INSTALL_CONFIG=OFF -DALSOFT_INSTALL_HRTF_DATA=OFF \
              -DALSOFT_INSTALL_AMBDEC_PRESETS=OFF -DALSOFT_INSTALL_EXAMPLES=OFF \
              -DALSOFT_INSTALL_UTILS=OFF -DALSOFT_STATIC_LIBGCC=ON -DALSOFT_STATIC_STDCXX=ON \
              "${openal_options[@]}"
cp "$src/COPYING" "$staging/licenses/openal-soft.txt"
# The LGPL asks for the library's source beside the binary: the upstream
# tarball and the patch applied to it.
cp "$sources/$(tarball_of openal-soft)" "$here"/patches/openal-soft-*.patch "$staging/licenses/"

src=$(unpack libsfml)
build_library libsfml "$src" -DSFML_USE_SYSTEM_DEPS=ON -DSFML_BUILD_NETWORK=OFF \
              -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOC=OFF -DSFML_INSTALL_PKGCONFIG_FILES=OFF
cp "$src/license.md" "$staging/licenses/sfml.txt"

touch "$staging/.complete"
rm -rf "$prefix"
mv "$staging" "$prefix"
log "cached in $prefix"
echo "$prefix"
