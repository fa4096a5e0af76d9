#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows release from this tree:
#
#     tools/windows/build.sh [BUILD_DIR [LINUX_BUILD_DIR]]   (default: build-windows)
#
# With LINUX_BUILD_DIR the Assets it generated are packed (they are the same
# files on every system) instead of generating them again.
# Installs what it needs from Debian's archive (MinGW-w64, Wine, NSIS and the
# packages the asset build uses), cross-builds the libraries once into the
# cache (tools/libraries/deps.sh), cross-builds the programs and writes
# BUILD_DIR/release/orvane-<version>-windows-x64.zip and
# BUILD_DIR/release/orvane-<version>-windows-x64-setup.exe.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:-$root/build-windows}")
build_assets=ON
assets_from=$build/Assets
if [[ $# -ge 2 ]]; then
  build_assets=OFF
  assets_from=$(realpath "$2")/Assets
fi
jobs=${ORVANE_JOBS:-2}

"$root/tools/setup.sh" windows

prefix=$("$root/tools/libraries/deps.sh" windows-x64)

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release \
      -DORVANE_TESTS=OFF -DORVANE_BENCH=OFF -DORVANE_BUILD_ASSETS=$build_assets > /dev/null
cmake --build "$build" -j"$jobs"

release="$build/release"
mkdir -p "$release"
/usr/bin/python3 "$here/package.py" "$root" "$build" "$assets_from" "$prefix" "$release" > /dev/null
version=$(cat "$build/windows/version.txt")
name="orvane-$version-windows-x64"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$release/$name" \
         -DICON="$build/windows/pelikorn.ico" -DUNINSTALL_FILES="$release/uninstall-files.nsh" \
         -DOUTFILE="$release/$name-setup.exe" "$here/installer.nsi"
echo "Windows release: $release/$name.zip"
echo "                 $release/$name-setup.exe"
