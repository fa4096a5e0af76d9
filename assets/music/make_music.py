#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""Renders the game's looping background music from its ABC score.

    make_music.py OUTPUT_DIR

For each track of the asset manifest: NAME.abc -> abc2midi -> fluidsynth
(FluidR3 General MIDI bank) -> NAME.wav, 44.1 kHz 16-bit stereo.

The loop must repeat without a seam. Notes ring and the reverb tails on past
the end of the tune, so a rendering of the bare tune would start dry and end
with a tail. Instead the last bars of the tune are played before it and the
first bars after it, and only the pass in between is kept: it begins with the
tails of the bars before it, exactly as it will when the game loops it. The
bars after it let the script check that the tune really comes round the same
way (the rendering there must equal the kept pass's own beginning).
fluidsynth renders at 48 kHz, where one beat at 120 bpm is 24000 samples (a
whole number of its 64-sample blocks), so every repeat comes out sample for
sample alike. The kept pass is one period of a periodic signal; it is brought
to 44.1 kHz (one beat = 22050 samples) through its spectrum, which keeps it
periodic, so the last sample leads into the first as smoothly as any two
neighbours inside the track.
Everything runs with fixed settings, so a rebuild gives the same bytes.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / "tools"))
import asset_manifest  # noqa: E402

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
# (tool, its Debian package)
TOOLS = (("abc2midi", "abcmidi"), ("fluidsynth", "fluidsynth"))
BODY_MARK = "% == body =="

BPM = 120
BARS = 32
BEATS_PER_BAR = 4
RENDER_RATE = 48000
OUT_RATE = 44100
PRE_BARS = 4     # long enough for every note and the reverb to die away
POST_BARS = 2
PEAK_DB = -1.0


def looped_score(text):
    """The score with every voice's bars laid out as: the last PRE_BARS bars,
    the whole tune, then the first POST_BARS bars."""
    head, body = text.split(BODY_MARK, 1)
    voices = []
    for line in body.splitlines():
        if line.startswith("V:"):
            voices.append((line, []))
        elif voices and line.strip() and not line.startswith("%"):
            voices[-1][1].append(line)
    out = [head.rstrip("\n")]
    for voice, lines in voices:
        bars = [b.strip() for b in " ".join(lines).split("|") if b.strip()]
        if len(bars) != BARS:
            sys.exit(f"{voice}: {len(bars)} bars, expected {BARS}")
        laid = bars[-PRE_BARS:] + bars + bars[:POST_BARS]
        out.append(voice)
        for i in range(0, len(laid), 4):
            out.append(" | ".join(laid[i:i + 4]) + " |")
    return "\n".join(out) + "\n"


def resample_periodic(x, n_out):
    """Resamples one period of a periodic signal to n_out samples."""
    n_in = len(x)
    bins = np.fft.rfft(x, axis=0)
    keep = n_out // 2 + 1
    bins = bins[:keep].copy()
    if n_out % 2 == 0:
        bins[-1] = bins[-1].real          # the new Nyquist bin must be real
    return np.fft.irfft(bins, n_out, axis=0) * (n_out / n_in)


def run(cmd, **kw):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, **kw)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out_dir = Path(sys.argv[1])
    tracks = asset_manifest.of_kind(asset_manifest.read(), "music")
    missing = [f"{tool} is not on the PATH (Debian package {package})"
               for tool, package in TOOLS if not shutil.which(tool)]
    if not Path(SOUNDFONT).is_file():
        missing.append(f"the soundfont {SOUNDFONT} is missing (Debian package fluid-soundfont-gm)")
    missing += [f"no score {HERE / (track.name + '.abc')} for the track {track.name!r}"
                for track in tracks if not (HERE / (track.name + ".abc")).is_file()]
    if missing:
        sys.exit("make_music: " + "\nmake_music: ".join(missing))
    out_dir.mkdir(parents=True, exist_ok=True)
    for track in tracks:
        render(HERE / (track.name + ".abc"), out_dir / (track.name + ".wav"))


def render(score, target):
    beats = BARS * BEATS_PER_BAR
    pass_in = beats * RENDER_RATE * 60 // BPM
    pass_out = beats * OUT_RATE * 60 // BPM
    pre_in = PRE_BARS * BEATS_PER_BAR * RENDER_RATE * 60 // BPM
    post_in = POST_BARS * BEATS_PER_BAR * RENDER_RATE * 60 // BPM
    assert pass_in * BPM == beats * RENDER_RATE * 60 and pass_in % 64 == 0 and pre_in % 64 == 0
    assert pass_out * BPM == beats * OUT_RATE * 60

    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        abc = tmp / "tune.abc"
        abc.write_text(looped_score(score.read_text()))
        midi = tmp / "tune.mid"
        run(["abc2midi", str(abc), "-o", str(midi), "-silent"])
        raw = tmp / "tune.f32"
        run(["fluidsynth", "-n", "-i", "-q", "-g", "0.5", "-r", str(RENDER_RATE),
             "-o", "synth.cpu-cores=1", "-o", "synth.reverb.active=1",
             "-o", "synth.chorus.active=0",
             "-T", "raw", "-O", "float", "-F", str(raw), SOUNDFONT, str(midi)])
        x = np.fromfile(raw, dtype="<f4").reshape(-1, 2).astype(float)
    if len(x) < pre_in + pass_in + post_in:
        sys.exit(f"rendering too short: {len(x)} frames")
    # right after the pass the rendering must go on exactly as the pass's own
    # start does (later on, faint tails of notes from more than PRE_BARS bars
    # back may make tiny differences; they do not touch the join)
    check = RENDER_RATE // 4
    drift = np.max(np.abs(x[pre_in + pass_in:pre_in + pass_in + check] - x[pre_in:pre_in + check]))
    if drift > 1e-4:
        sys.exit(f"the repeat differs by {drift}: the loop would not be seamless")

    loop = resample_periodic(x[pre_in:pre_in + pass_in], pass_out)
    loop *= 10.0 ** (PEAK_DB / 20.0) * 32767.0 / np.max(np.abs(loop))
    pcm = np.clip(np.round(loop), -32767, 32767).astype("<i2")

    part = target.with_suffix(".wav.tmp")
    with wave.open(str(part), "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(OUT_RATE)
        w.writeframes(pcm.tobytes())
    os.replace(part, target)


if __name__ == "__main__":
    main()
