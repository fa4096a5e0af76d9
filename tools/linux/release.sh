#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Linux release from this tree, on Debian 12:
#
#     tools/linux/release.sh [OUTPUT_DIR]      (default build-release)
#
# writes into OUTPUT_DIR
#   orvane_<version>_amd64.deb             for Debian 12
#   orvane_<version>+deb13_amd64.deb       for Debian 13
#   orvane-<version>-linux-x86_64.tar.gz   for other x86-64 Linux systems
#                                          with glibc 2.36 or newer
# Each Debian package is built with its release's compiler and libraries in a
# clean root of that release (tools/linux/root.sh) and passes that release's
# lintian. The Assets are generated once, here, in build/ (they are the same
# files on every system). tests/linux/run tests the packages and the tarball
# in clean roots.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(realpath -m "${1:-$root/build-release}")
cd "$root"

if [[ $(. /etc/os-release && echo "$ID $VERSION_ID") != "debian 12" ]]; then
  echo "release.sh: run on Debian 12: the tarball's programs need the glibc they were built with" >&2
  exit 1
fi
tools/setup.sh release
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j"$(nproc)" --target assets

mkdir -p "$out"
for suite in bookworm trixie; do
  package=$(tools/linux/root.sh run "$suite-build" --bind "$root" -- \
            tools/linux/debian_build.sh "build-$suite" build | tail -n1)
  cp "$package" "$out/"
done
tools/linux/portable.sh build-portable build "$out" > /dev/null
ls -l "$out"
