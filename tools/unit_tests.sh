#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The unit and scenario tests in one process per core, googletest splitting
# them by index; much quicker than ctest, which starts a process per test.
#
#     tools/unit_tests.sh [BUILD_DIR [GOOGLETEST_OPTIONS...]]    (default: build)
#
# The tests run in build/, beside the Release build's Assets. A BUILD_DIR made
# with -DORVANE_SANITIZE=ON gets the sanitizers' environment; one cross-built
# for arm64 runs under qemu-user. Needs a display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
shift || true
preload=
if grep -q '^ORVANE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  source "$root/tools/sanitizer_env.sh"
  preload=$sanitizer_preload
fi
# A cross build names the emulator its tests run under (tools/linux/aarch64.cmake).
emulator=$(sed -n 's/^ORVANE_QEMU:FILEPATH=//p' "$build/CMakeCache.txt")
[[ $emulator == *NOTFOUND ]] && emulator=
shards=${ORVANE_SHARDS:-$(nproc)}
# With one process per core already, Mesa's software renderer rasterises on
# each process's own thread instead of starting render threads of its own:
# the same pictures for about a sixth less processor time.
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
cd "$root/build"
export ORVANE_SOURCE_DIR=$root
pids=()
for (( index = 0; index < shards; index++ )); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$index LD_PRELOAD=$preload \
    ${emulator:+"$emulator"} "$build/tests/unit_tests" --gtest_brief=1 "$@" &
  pids+=("$!")
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
exit "$status"
