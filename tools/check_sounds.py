#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks the built sound effects and music.

    check_sounds.py ASSETS_DIR

For every WAV in ASSETS_DIR/"Sound effects" and ASSETS_DIR/Music prints the
sample rate, bits, channels, duration, peak and RMS level (dBFS), the level of
the loudest 100 ms, and the leading silence (time until the first sample above
-40 dBFS). For the music it also compares the step across the loop point (last
sample -> first sample) with the 99.9th percentile of the steps inside the
track. Exits with status 1 when a file breaks the rules the game's sounds
follow: 44.1 kHz 16-bit, peak at most -1 dBFS, audible within 5 ms, and a loop
join no rougher than the track itself.
"""
import os
import sys
import wave
from pathlib import Path

import numpy as np


def db(v):
    return 20.0 * np.log10(max(v, 1e-12))


def read(path):
    with wave.open(str(path), "rb") as w:
        rate, bits, ch, n = w.getframerate(), w.getsampwidth() * 8, w.getnchannels(), w.getnframes()
        raw = w.readframes(n)
    if bits != 16:
        return rate, bits, ch, None
    x = np.frombuffer(raw, dtype="<i2").astype(float).reshape(-1, ch) / 32768.0
    return rate, bits, ch, x


def loudest_100ms(mono, rate):
    win = max(1, int(0.1 * rate))
    c = np.concatenate([[0.0], np.cumsum(np.concatenate([mono ** 2, np.zeros(win)]))])
    return db(np.sqrt(np.max(c[win:] - c[:-win]) / win))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = Path(sys.argv[1])
    problems = []
    for folder in ["Sound effects", "Music"]:
        files = sorted((root / folder).glob("*.wav"))
        print(f"== {folder}: {len(files)} files")
        print(f"{'file':24s} {'rate':>6s} {'bits':>4s} {'ch':>2s} {'dur s':>7s} {'peak':>6s} "
              f"{'rms':>6s} {'100ms':>6s} {'lead ms':>7s}")
        loud = []
        for f in files:
            rate, bits, ch, x = read(f)
            if x is None:
                problems.append(f"{f.name}: {bits} bits")
                continue
            mono = x.mean(axis=1)
            peak = db(np.max(np.abs(x)))
            rms = db(np.sqrt(np.mean(x ** 2)))
            l100 = loudest_100ms(mono, rate)
            above = np.nonzero(np.max(np.abs(x), axis=1) > 10 ** (-40 / 20))[0]
            lead = above[0] / rate * 1000.0 if len(above) else float("inf")
            loud.append((l100, rms, f.name))
            print(f"{f.name:24s} {rate:6d} {bits:4d} {ch:2d} {len(x) / rate:7.3f} {peak:6.1f} "
                  f"{rms:6.1f} {l100:6.1f} {lead:7.2f}")
            if rate != 44100:
                problems.append(f"{f.name}: rate {rate}")
            if peak > -1.0 + 1e-6:
                problems.append(f"{f.name}: peak {peak:.2f} dBFS")
            if lead > 5.0:
                problems.append(f"{f.name}: leading silence {lead:.1f} ms")
            if folder == "Music":
                steps = np.abs(np.diff(x, axis=0)).max(axis=1)
                p999 = np.percentile(steps, 99.9)
                join = np.abs(x[0] - x[-1]).max()
                print(f"    loop join step {join * 32768:.0f} LSB, inner steps: median "
                      f"{np.median(steps) * 32768:.0f}, 99.9th pct {p999 * 32768:.0f}, "
                      f"max {steps.max() * 32768:.0f} LSB; join / 99.9th pct = {join / p999:.3f}")
                # the same check on the slope: the second difference across the join
                d2 = np.abs(np.diff(x, 2, axis=0)).max(axis=1)
                wrap = np.vstack([x[-2:], x[:2]])
                join2 = np.abs(np.diff(wrap, 2, axis=0)).max()
                print(f"    curvature across join {join2 * 32768:.0f} LSB vs 99.9th pct "
                      f"{np.percentile(d2, 99.9) * 32768:.0f} LSB")
                if join > p999:
                    problems.append(f"{f.name}: loop join step above the 99.9th percentile")
        if loud and folder == "Sound effects":
            l = sorted(loud)
            r = sorted(loud, key=lambda v: v[1])
            print(f"loudest-100ms range: {l[0][0]:.1f} ({l[0][2]}) .. {l[-1][0]:.1f} ({l[-1][2]}) "
                  f"= {l[-1][0] - l[0][0]:.1f} dB")
            print(f"whole-file RMS range: {r[0][1]:.1f} ({r[0][2]}) .. {r[-1][1]:.1f} ({r[-1][2]}) "
                  f"= {r[-1][1] - r[0][1]:.1f} dB")
    for p in problems:
        print("PROBLEM:", p)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
