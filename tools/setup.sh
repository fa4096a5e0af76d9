#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building needs; with "release" also
# those the Linux release needs (tools/linux/release.sh), with "test" those
# and what testing needs, with "windows" also the Windows cross build's.
# Quick when everything is already there.
set -euo pipefail

build_packages=(g++ make cmake pkg-config libsfml-dev libopenal-dev)
asset_packages=(librsvg2-bin sox python3 python3-numpy python3-pil abcmidi fluidsynth
                fluid-soundfont-gm fonts-liberation2 fonts-lato)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils
               netpbm imagemagick desktop-file-utils appstream)
# strace: the end-to-end test of the programs' file and socket access.
test_packages+=(strace)
# pytest runs the end-to-end and the Windows tests.
test_packages+=(python3-pytest)
# ./test compiles through a compiler cache kept between runs.
test_packages+=(ccache)

# The Linux release: the Debian package and its check, and the clean roots of
# other Debian releases, where the other packages and the portable tarballs
# are built; qemu-user runs the arm64 roots' programs (arch-test: mmdebstrap
# checks with it that they run).
release_packages=(dpkg-dev file lintian mmdebstrap qemu-user-static arch-test)

# About 1.1 GB; used only by tools/windows/build.sh.
windows_packages=(g++-mingw-w64-x86-64-posix wine nsis)

wanted=("${build_packages[@]}" "${asset_packages[@]}")
case "${1:-run}" in
  release) wanted+=("${release_packages[@]}") ;;
  test) wanted+=("${release_packages[@]}" "${test_packages[@]}") ;;
  windows) wanted+=("${windows_packages[@]}") ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
# Without --no-install-recommends apt would also upgrade shared Mesa packages.
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
