#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a portable Linux tarball, for x86-64 or aarch64 (64-bit Arm) systems
# with glibc as old as Debian 11's, X11 and OpenGL:
#
#     tools/linux/portable.sh ARCH BUILD_DIR ASSETS_BUILD_DIR [OUTPUT_DIR]
#
# ARCH is x86_64 or aarch64. Everything is built in a clean Debian 11 root
# (tools/linux/root.sh, bullseye-portable), the oldest system the tarball is
# for: its libraries (tools/libraries/deps.sh, built once into the cache)
# and programs then ask for no newer glibc than Debian 11's. aarch64 is
# cross-compiled there with Debian's cross compilers. The programs are built
# in BUILD_DIR with -DORVANE_PORTABLE=ON and no asset tools; the Assets are
# those of ASSETS_BUILD_DIR (a build made on this machine; they are the same
# files on every system). Writes OUTPUT_DIR/orvane-<version>-linux-ARCH.tar.gz
# (default BUILD_DIR/release) and prints its path.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
usage="usage: portable.sh x86_64|aarch64 BUILD_DIR ASSETS_BUILD_DIR [OUTPUT_DIR]"
inside=no
if [[ ${1:-} == --inside ]]; then
  inside=yes
  shift
fi
arch=${1:?$usage}
build=$(realpath -m "${2:?$usage}")
assets=$(realpath "${3:?$usage}")/Assets
out=$(realpath -m "${4:-$build/release}")
jobs=${ORVANE_JOBS:-$(nproc)}
cache=${ORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvane}
case "$arch" in
  x86_64) cross=() ;;
  aarch64) cross=(-DCMAKE_TOOLCHAIN_FILE="$here/aarch64.cmake") ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

if [[ $inside == no ]]; then
  # The sources come through this machine's apt; the root builds from them.
  "$root/tools/libraries/deps.sh" fetch
  mkdir -p "$build" "$out" "$cache"
  # The root sees this machine's environment: the cache's place, a compiler
  # cache if the caller uses one.
  exec "$here/root.sh" run bullseye-portable --bind "$root" --bind "$build" --bind "$out" --bind "$cache" \
    ${CCACHE_DIR:+--bind "$CCACHE_DIR"} -- \
    env ORVANE_CACHE="$cache" ORVANE_JOBS="$jobs" "$here/portable.sh" --inside "$arch" "$build" \
    "${assets%/Assets}" "$out"
fi

prefix=$("$root/tools/libraries/deps.sh" "linux-$arch")
# The default target: the programs and their launcher, with no asset tool here.
cmake -S "$root" -B "$build" "${cross[@]}" -DCMAKE_BUILD_TYPE=Release -DORVANE_PORTABLE=ON \
      -DORVANE_TESTS=OFF -DORVANE_BENCH=OFF -DORVANE_BUILD_ASSETS=OFF -DORVANE_ASSETS_DIR="$assets" \
      -DCMAKE_PREFIX_PATH="$prefix" -DSFML_DIR="$prefix/lib/cmake/SFML" > /dev/null
cmake --build "$build" -j"$jobs"
/usr/bin/python3 "$here/package.py" "$arch" "$root" "$build" "$assets" "$prefix" "$out"
