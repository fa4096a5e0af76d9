#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the portable Linux tarball, for x86-64 systems with glibc 2.36 or
# newer, X11 and OpenGL:
#
#     tools/linux/portable.sh BUILD_DIR ASSETS_BUILD_DIR [OUTPUT_DIR]
#
# The libraries come from tools/linux/deps.sh (built once into the cache);
# the programs are built in BUILD_DIR with -DORVANE_PORTABLE=ON; the Assets
# are those of ASSETS_BUILD_DIR (a build made on this machine; they are the
# same files on every system). Writes
# OUTPUT_DIR/orvane-<version>-linux-x86_64.tar.gz (default BUILD_DIR/release)
# and prints its path. Run on Debian 12: its glibc is the oldest the tarball
# supports.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:?usage: portable.sh BUILD_DIR ASSETS_BUILD_DIR [OUTPUT_DIR]}")
assets=$(realpath "${2:?usage: portable.sh BUILD_DIR ASSETS_BUILD_DIR [OUTPUT_DIR]}")/Assets
out=$(realpath -m "${3:-$build/release}")
jobs=${ORVANE_JOBS:-$(nproc)}

prefix=$("$here/deps.sh")
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVANE_PORTABLE=ON -DORVANE_TESTS=OFF \
      -DORVANE_BENCH=OFF -DORVANE_BUILD_ASSETS=OFF -DCMAKE_PREFIX_PATH="$prefix" \
      -DSFML_DIR="$prefix/lib/cmake/SFML" > /dev/null
cmake --build "$build" -j"$jobs" --target pelikorn pelikorn-640x360 pelikorn-1280x720 \
      pelikorn-1280x720-fullscreen
mkdir -p "$out"
/usr/bin/python3 "$here/package.py" "$root" "$build" "$assets" "$prefix" "$out"
