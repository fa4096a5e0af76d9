#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game, its unit and scenario tests and its Debian package with
# the compiler and libraries of the Debian release it runs on; meant for a
# clean build root of that release:
#
#     tools/linux/root.sh run trixie-build --bind "$PWD" -- \
#         tools/linux/debian_build.sh BUILD_DIR ASSETS_BUILD_DIR [ARCH [--no-tests]]
#
# ARCH is amd64 (the default) or arm64, cross-compiled with Debian's cross
# compilers against the release's arm64 libraries (tools/linux/aarch64.cmake);
# its tests run under qemu-user (tools/unit_tests.sh sees to it). With
# --no-tests the unit and scenario tests are not built.
# The Assets are the same files on every system: they are taken from
# ASSETS_BUILD_DIR/Assets (a build made on this machine) rather than made
# again. The package, versioned for the release (1.0.0 on Debian 12,
# 1.0.0+deb13 on Debian 13) and carrying packaging/lintian-overrides-debNN if
# there is one, is BUILD_DIR/package/orvane_<version>_<arch>.deb; lintian of
# that release passes it. BUILD_DIR/tests/unit_tests runs with
# tools/unit_tests.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
usage="usage: debian_build.sh BUILD_DIR ASSETS_BUILD_DIR [amd64 | arm64 [--no-tests]]"
build=$(realpath -m "${1:?$usage}")
assets=$(realpath "${2:?$usage}")/Assets
arch=${3:-amd64}
tests=(ON unit_tests)
if [[ ${4:-} == --no-tests ]]; then
  tests=(OFF)
elif [[ -n ${4:-} ]]; then
  echo "$usage" >&2
  exit 2
fi
[[ -d $assets ]] || { echo "debian_build.sh: no Assets in $assets" >&2; exit 1; }
release=$(. /etc/os-release && echo "$VERSION_ID")
# Debian 12, the first release the game shipped for, keeps the plain version;
# a later release's package sorts after it, so apt upgrades across.
suffix=+deb$release
[[ $release == 12 ]] && suffix=
overrides=$root/packaging/lintian-overrides-deb$release
[[ -f $overrides ]] || overrides=
case "$arch" in
  amd64) cross=() ;;
  arm64) cross=(-DCMAKE_TOOLCHAIN_FILE="$root/tools/linux/aarch64.cmake") ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

# Only what the tests and the package need: cpack builds nothing more.
mapfile -t programs < <(awk '!/^#/ && NF' "$root/packaging/programs.txt")
cmake -S "$root" -B "$build" "${cross[@]}" -DCMAKE_BUILD_TYPE=Release -DORVANE_TESTS="${tests[0]}" -DORVANE_BENCH=OFF \
      -DORVANE_BUILD_ASSETS=OFF -DORVANE_ASSETS_DIR="$assets" -DORVANE_DEB_VERSION_SUFFIX="$suffix" \
      -DORVANE_DEB_LINTIAN_OVERRIDES="$overrides" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON > /dev/null
cmake --build "$build" -j"${ORVANE_JOBS:-$(nproc)}" --target "${tests[@]:1}" "${programs[@]}" package-files
DEB_HOST_ARCH=$arch "$root/tools/linux/debian_package.sh" "$build"
