#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Linux release from this tree, on Debian 12:
#
#     tools/linux/release.sh [OUTPUT_DIR]      (default build-release)
#
# writes into OUTPUT_DIR
#   orvane_<version>_amd64.deb              for Debian 12
#   orvane_<version>+deb13_amd64.deb        for Debian 13
#   orvane_<version>_arm64.deb              for Debian 12 and Raspberry Pi OS 12 on arm64
#   orvane_<version>+deb13_arm64.deb        for Debian 13 and Raspberry Pi OS 13 on arm64
#   orvane-<version>-linux-x86_64.tar.gz    for other x86-64 Linux systems
#   orvane-<version>-linux-aarch64.tar.gz   for other 64-bit Arm Linux systems
# Each Debian package is built with its release's compiler and libraries in a
# clean root of that release (tools/linux/root.sh), the arm64 ones with its
# cross compilers, and passes that release's lintian. The tarballs are built
# in a clean Debian 11 root, the oldest system they run on
# (tools/linux/portable.sh). The Assets are generated once, here, in build/
# (they are the same files on every system). tests/linux/run tests the
# packages and the tarballs in clean roots.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(realpath -m "${1:-$root/build-release}")
cd "$root"

tools/setup.sh release
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j"$(nproc)" --target assets

mkdir -p "$out"
for suite in bookworm trixie; do
  for arch in amd64 arm64; do
    package=$(tools/linux/root.sh run "$suite-build" --bind "$root" -- \
              tools/linux/debian_build.sh "build-$suite-$arch" build "$arch" | tail -n1)
    cp "$package" "$out/"
  done
done
for arch in x86_64 aarch64; do
  tools/linux/portable.sh "$arch" "build-portable-$arch" build "$out" > /dev/null
done
ls -l "$out"
