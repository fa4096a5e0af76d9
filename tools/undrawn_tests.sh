#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints a googletest filter of the unit and scenario test suites that do not
# draw: those that pass on this machine with no display at all (a test that
# makes a window, a texture or a render target stops without one). The arm64
# tests run these under qemu-user, where drawing is too slow for every test.
#
#     tools/undrawn_tests.sh [BUILD_DIR]     (default: build)
#
# Each suite runs in a process of its own, beside the Release build's Assets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
cd "$root/build"
export ORVANE_SOURCE_DIR=$root
ulimit -c 0  # a suite that draws aborts: no core files
suites=$("$build/tests/unit_tests" --gtest_list_tests | awk '/^[^ ]+\.$/ {sub(/\.$/, ""); print}')
undrawn=()
# The shell's own note of each suite that aborted goes with the rest.
for suite in $suites; do
  if env -u DISPLAY -u WAYLAND_DISPLAY "$build/tests/unit_tests" --gtest_brief=1 --gtest_filter="$suite.*" \
       > /dev/null; then
    undrawn+=("$suite.*")
  fi
done 2> /dev/null
(IFS=:; echo "${undrawn[*]}")
