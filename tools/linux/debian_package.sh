#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package of a build and checks it with this system's
# lintian; prints the package's path.
#
#     tools/linux/debian_package.sh BUILD_DIR
#
# The package goes to BUILD_DIR/package/. Run it on the release the package
# is for: it depends on the libraries the build linked, as that release
# names them.
set -euo pipefail
build=$(realpath "${1:?usage: debian_package.sh BUILD_DIR}")
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B package > /dev/null)
package=$(ls "$build"/package/orvane_*.deb)
# Errors and warnings fail; lintian's notes (informational tags) do not.
lintian --fail-on error,warning "$package" >&2
echo "$package"
