# SPDX-License-Identifier: MIT
# Sourced by tools/windows/deps.sh and tools/linux/deps.sh, which build the
# libraries the Windows programs and the portable Linux tarball link in from
# the same pinned sources (sources.txt beside this file).
#
# Before sourcing, set: cache (the cache folder), work (an empty scratch
# folder), staging (the install prefix), jobs, and build_options (the CMake
# options every library is configured with, e.g. a toolchain file).
# Provides: fetch_sources, tarball_of PACKAGE, unpack PACKAGE (prints the
# unpacked folder) and build_library NAME SOURCE_DIR CMAKE_OPTIONS...
libraries=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sources_list=$libraries/sources.txt
sources=$cache/sources

log() { echo "${0##*/}: $*" >&2; }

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
  : > "$apt_dir/sources.list"
  for suite in $suites; do
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $suite main" \
      >> "$apt_dir/sources.list"
  done
  local apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o Dir::Etc::sourceparts=/dev/null
                     -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
                     -o Debug::NoLocking=1 -o APT::Sandbox::User=root -qq)
  local package version suite tarball sha256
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
  done < "$sources_list"
}

verified() {  # file sha256
  [[ -f "$1" ]] && echo "$2  $1" | sha256sum --check --status
}

tarball_of() { awk -v p="$1" '$1 == p {print $4}' "$sources_list"; }

unpack() {  # package -> prints the source folder
  local dir="$work/src-$1"
  mkdir -p "$dir"
  tar -xf "$sources/$(tarball_of "$1")" -C "$dir" --strip-components=1
  echo "$dir"
}

build_library() {  # name source_dir cmake_options...
  local name=$1 src=$2
  shift 2
  local started=$SECONDS
  log "building $name"
  cmake -S "$src" -B "$work/build-$name" -G "Unix Makefiles" "${build_options[@]}" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$staging" -DCMAKE_PREFIX_PATH="$staging" \
        -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@" > "$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; exit 1; }
  { cmake --build "$work/build-$name" -j"$jobs" && cmake --install "$work/build-$name"; } \
    >> "$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
  log "$name built in $((SECONDS - started)) s"
}
