#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building (and, with "test", testing) needs.
# Quick when everything is already there.
set -euo pipefail

build_packages=(g++ make cmake pkg-config libsfml-dev libopenal-dev)
asset_packages=(librsvg2-bin sox python3 python3-numpy python3-pil abcmidi fluidsynth
                fluid-soundfont-gm fonts-liberation2 fonts-lato)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils
               netpbm imagemagick desktop-file-utils appstream dpkg-dev file lintian)
# strace: the end-to-end test of the programs' file and socket access.
test_packages+=(strace)

wanted=("${build_packages[@]}" "${asset_packages[@]}")
if [[ "${1:-run}" == "test" ]]; then
  wanted+=("${test_packages[@]}")
fi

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
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=120 update -qq
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=120 install -y --no-install-recommends "${missing[@]}"
