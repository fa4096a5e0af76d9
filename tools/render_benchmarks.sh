#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The renderer's figures for BENCHMARKS.md, on an X server of its own big
# enough for the largest window: every screen against the fill floor at
# 1280x720 and 1920x1080 and typical play at 3840x2160, each drawn the fast
# and the plain way; the floor against itself (A/A); play at peak load
# against the same drawables drawn directly, and its A/A; the game's memory
# at 1920x1080 and 3840x2160. About an hour on a machine of 2 cores (see
# BENCHMARKS.md for the last run's time).
#
#     tools/render_benchmarks.sh [BUILD_DIR [OUTPUT_DIR]]
#
# BUILD_DIR (default: build) holds bench, memory_report and Assets;
# the output (default: BUILD_DIR/render-figures) gets the console tables and
# Google Benchmark's JSON. Set BENCH_FILTER to run fewer benchmarks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
out=$(realpath -m "${2:-$build/render-figures}")
filter=${BENCH_FILTER:-'BM_Screen|BM_FloorAgainstItself|BM_PlayFieldBusiest'}
mkdir -p "$out"

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
  [[ -s $display_file ]] && break
  sleep 0.1
done
export DISPLAY=":$(cat "$display_file")" ALSOFT_DRIVERS=null

cd "$build"
echo "== frames ($(date -u '+%F %T') UTC, load $(cut -d' ' -f1-3 /proc/loadavg))"
./bench --benchmark_filter="$filter" --benchmark_counters_tabular=true \
  --benchmark_out="$out/frames.json" --benchmark_out_format=json | tee "$out/frames.txt"
for size in 1920x1080 3840x2160; do
  echo "== memory at $size ($(date -u '+%F %T') UTC, load $(cut -d' ' -f1-3 /proc/loadavg))"
  # Ten seconds of play at 4K: the textures are all made within the first two.
  frames=3600
  [[ $size == 3840x2160 ]] && frames=600
  ./memory_report "$size" "$frames" | tee "$out/memory-$size.txt"
done
