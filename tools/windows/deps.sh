#!/usr/bin/env bash
# Cross-builds the libraries the Windows programs link against, once, into a
# cache outside the clone, and prints the folder they were installed to.
#
#     tools/windows/deps.sh
#
# The cache lives in ${ORVANE_CACHE:-${XDG_CACHE_HOME:-~/.cache}/orvane}. Its
# key is the hash of the pinned tarballs and of every file of this recipe, so
# a change to any of them builds afresh and a fresh clone reuses a build made
# by another clone on the same machine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${ORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvane}
jobs=${ORVANE_JOBS:-2}

recipe=("$here/sources.txt" "$here/toolchain.cmake" "$here/deps.sh" "$here"/patches/*.patch)
key=$(cat "${recipe[@]}" | sha256sum | cut -c1-16)
prefix="$cache/windows-deps-$key"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

log() { echo "windows deps: $*" >&2; }

# --- Sources, through apt -----------------------------------------------------
# A private apt setup that knows only the source indexes we ask for; the
# machine's own apt configuration stays untouched.
sources="$cache/sources"
apt_dir="$cache/apt"
mkdir -p "$sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
archive=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
archive=${archive:-http://deb.debian.org/debian}
suites=$(awk '!/^#/ && NF == 5 {print $3}' "$here/sources.txt" | sort -u)
: > "$apt_dir/sources.list"
for suite in $suites; do
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $suite main" \
    >> "$apt_dir/sources.list"
done
apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o Dir::Etc::sourceparts=/dev/null
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o Debug::NoLocking=1 -o APT::Sandbox::User=root -qq)

verified() {  # file sha256
  [[ -f "$1" ]] && echo "$2  $1" | sha256sum --check --status
}

updated=no
while read -r package version suite tarball sha256; do
  [[ -z "$package" || "$package" == \#* ]] && continue
  verified "$sources/$tarball" "$sha256" && continue
  if [[ $updated == no ]]; then
    log "reading the source indexes of: $suites"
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
done < "$here/sources.txt"

tarball_of() { awk -v p="$1" '$1 == p {print $4}' "$here/sources.txt"; }

# --- Build --------------------------------------------------------------------
work=$(mktemp -d "$cache/build-XXXXXX")
staging="$work/prefix"
trap 'rm -rf "$work"' EXIT
mkdir -p "$staging/licenses"

unpack() {  # package -> prints the source folder
  local dir="$work/src-$1"
  mkdir -p "$dir"
  tar -xf "$sources/$(tarball_of "$1")" -C "$dir" --strip-components=1
  echo "$dir"
}

cross_build() {  # package source_dir cmake_options...
  local name=$1 src=$2
  shift 2
  local started=$SECONDS
  log "building $name"
  cmake -S "$src" -B "$work/build-$name" -G "Unix Makefiles" \
        -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$staging" -DCMAKE_PREFIX_PATH="$staging" \
        -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@" > "$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; exit 1; }
  { cmake --build "$work/build-$name" -j"$jobs" && cmake --install "$work/build-$name"; } \
    >> "$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
  log "$name built in $((SECONDS - started)) s"
}

src=$(unpack libogg)
cross_build libogg "$src" -DINSTALL_DOCS=OFF
cp "$src/COPYING" "$staging/licenses/libogg.txt"

src=$(unpack libvorbis)
cross_build libvorbis "$src"
cp "$src/COPYING" "$staging/licenses/libvorbis.txt"

# libFLAC alone: no programs, no C++ library, no Ogg container (the game
# plays WAV files; SFML needs the library to link).
src=$(unpack flac)
cross_build flac "$src" -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
            -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DWITH_OGG=OFF -DWITH_STACK_PROTECTOR=OFF
cp "$src/COPYING.Xiph" "$staging/licenses/flac.txt"

# FreeType reads the two TrueType fonts and needs none of its optional helpers.
src=$(unpack freetype)
cross_build freetype "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
            -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cp "$src/docs/FTL.TXT" "$staging/licenses/freetype.txt"

# OpenAL Soft stays a DLL (LGPL): the player may replace it. It carries its
# own copy of the C and C++ runtimes, so it needs nothing but Windows itself.
src=$(unpack openal-soft)
cross_build openal-soft "$src" -DBUILD_SHARED_LIBS=ON -DLIBTYPE=SHARED \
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
cross_build libsfml "$src" -DSFML_USE_SYSTEM_DEPS=ON -DSFML_BUILD_NETWORK=OFF \
            -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOC=OFF -DSFML_INSTALL_PKGCONFIG_FILES=OFF
cp "$src/license.md" "$staging/licenses/sfml.txt"

touch "$staging/.complete"
rm -rf "$prefix"
mv "$staging" "$prefix"
log "cached in $prefix"
echo "$prefix"
