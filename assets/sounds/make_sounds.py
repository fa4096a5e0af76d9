#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""Synthesises every sound effect of the game.

    make_sounds.py OUTPUT_DIR

Writes one 44.1 kHz 16-bit mono WAV per effect of the asset manifest, named
exactly as the game loads it. Every effect is built from sine partials with their own pitch and
amplitude curves, and from noise shaped in time and frequency. Each effect
has its own fixed random seed, so a rerun writes the same bytes.

All effects are levelled to the same short-term loudness (loudest 100 ms,
weighted a little towards the ear's sensitive range), never peak above
-1 dBFS, start on their first sample and end with a short fade.
"""
import os
import sys
import wave
import zlib

from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "tools"))
import asset_manifest  # noqa: E402

SR = 44100
TARGET_LOUDNESS_DB = -14.0   # loudest 100 ms, weighted
PEAK_LIMIT_DB = -1.2         # a little under -1 dBFS to leave room for rounding
TAU = 2.0 * np.pi


# ----------------------------------------------------------------------------
# Building blocks
# ----------------------------------------------------------------------------

def secs(n):
    return np.arange(n) / SR


def samples(duration):
    return int(round(duration * SR))


def curve(duration, points, kind="lin"):
    """A control curve through (time, value) points, one value per sample.
    kind "exp" interpolates in the log domain (for pitches)."""
    t = secs(samples(duration))
    xs = np.array([p[0] for p in points], dtype=float)
    ys = np.array([p[1] for p in points], dtype=float)
    if kind == "exp":
        return np.exp(np.interp(t, xs, np.log(ys)))
    return np.interp(t, xs, ys)


def decay_env(duration, attack, tau, hold=0.0):
    """Fast linear attack, optional hold, then exponential decay."""
    t = secs(samples(duration))
    env = np.minimum(1.0, t / attack) if attack > 0 else np.ones_like(t)
    tail = np.clip(t - attack - hold, 0.0, None)
    return env * np.exp(-tail / tau)


def phase_of(freq):
    """Running phase of a per-sample frequency curve."""
    return TAU * np.cumsum(freq) / SR


def harmonic(freq, weights, amp_fn=None, nyquist_guard=16000.0):
    """Sum of harmonics of a per-sample fundamental.

    weights[k-1] is the level of harmonic k; amp_fn(k, f_k) may further weight
    each harmonic per sample (formants). Harmonics above the guard fade out to
    keep the sound free of aliasing."""
    ph = phase_of(freq)
    out = np.zeros_like(freq)
    for k, w in enumerate(weights, start=1):
        if w == 0.0:
            continue
        fk = freq * k
        guard = np.clip((nyquist_guard + 2000.0 - fk) / 2000.0, 0.0, 1.0)
        a = w * guard
        if amp_fn is not None:
            a = a * amp_fn(k, fk)
        out += a * np.sin(k * ph)
    return out


def formants(peaks):
    """Spectral envelope with resonances given as (centre Hz, width Hz, gain)."""
    def fn(_k, f):
        g = np.full_like(f, 0.04)
        for centre, width, gain in peaks:
            g = g + gain / (1.0 + ((f - centre) / width) ** 2)
        return g
    return fn


def saw_weights(n, tilt=1.0):
    return [1.0 / k ** tilt for k in range(1, n + 1)]


def spectral_filter(x, gain_fn):
    """Zero-phase filter through the spectrum of the whole signal."""
    n = len(x)
    size = 1 << int(np.ceil(np.log2(n + 2048)))
    bins = np.fft.rfft(x, size)
    f = np.fft.rfftfreq(size, 1.0 / SR)
    return np.fft.irfft(bins * gain_fn(f), size)[:n]


def bandpass(centre, width, order=2):
    return lambda f: 1.0 / (1.0 + np.abs((f - centre) / width) ** order)


def lowpass(cut, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (f / cut) ** (2 * order))


def highpass(cut, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (cut / np.maximum(f, 1e-3)) ** (2 * order))


def peak_normalised(x):
    """x scaled to a peak of 1; silence stays silent."""
    return x / (np.max(np.abs(x)) + 1e-12)


def noise_burst(rng, t, tau, gain_fn):
    """White noise dying away with time constant tau, filtered, at a peak of 1."""
    return peak_normalised(spectral_filter(rng.standard_normal(len(t)) * np.exp(-t / tau), gain_fn))


def shaped_noise(rng, duration, gain_fn, frame=512, hop=128):
    """Noise whose spectrum changes over time: gain_fn(t, f) gives the level
    of frequency f at time t (both numpy arrays, t a column)."""
    n = samples(duration)
    frames = n // hop + frame // hop + 1
    f = np.fft.rfftfreq(frame, 1.0 / SR)
    t = (np.arange(frames) * hop - frame / 2)[:, None] / SR
    bins = (rng.standard_normal((frames, len(f)))
            + 1j * rng.standard_normal((frames, len(f)))) * gain_fn(np.maximum(t, 0.0), f[None, :])
    blocks = np.fft.irfft(bins, frame, axis=1) * np.hanning(frame)[None, :]
    out = np.zeros(frames * hop + frame)
    for i in range(frames):
        out[i * hop:i * hop + frame] += blocks[i]
    out = out[frame // 2:frame // 2 + n]
    return out / (np.std(out) + 1e-12)


def white(rng, duration):
    return rng.standard_normal(samples(duration))


def place(total, parts):
    """Mixes (start time, signal) parts into one buffer of `total` seconds."""
    out = np.zeros(samples(total))
    for start, sig in parts:
        sig = np.array(sig, dtype=float)
        fade = min(samples(0.003), len(sig) // 4)
        if fade > 1:
            sig[-fade:] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, fade))
        i = samples(start)
        j = min(len(out), i + len(sig))
        if j > i:
            out[i:j] += sig[:j - i]
    return out


# ----------------------------------------------------------------------------
# Recurring sound shapes
# ----------------------------------------------------------------------------

def chirp(duration, pitch_points, harm=(1.0, 0.18, 0.05), attack=0.004, tau=None,
          vib_rate=0.0, vib_depth=0.0, rough=0.0, rng=None):
    """A small bird's chirp: a whistle-like tone that bends in pitch."""
    n = samples(duration)
    f = curve(duration, pitch_points, "exp")
    t = secs(n)
    if vib_depth:
        f = f * (1.0 + vib_depth * np.sin(TAU * vib_rate * t))
    tone = harmonic(f, list(harm))
    if rough:
        tone *= 1.0 - rough * (0.5 + 0.5 * np.sin(TAU * 95.0 * t))
    if tau is None:
        # rounded swell that dies away at the end of the chirp
        env = np.minimum(1.0, t / attack) * np.sin(np.pi * np.clip(t / duration, 0, 1)) ** 0.6
        env = np.maximum(env, np.minimum(1.0, t / attack) * 0.35 * (1 - t / duration))
    else:
        env = decay_env(duration, attack, tau)
    return tone * env


def droplet(rng, f0=None, duration=None):
    """One water droplet / bubble: a sine gliding upwards, dying fast."""
    f0 = f0 if f0 is not None else rng.uniform(700, 2400)
    duration = duration if duration is not None else rng.uniform(0.03, 0.07)
    n = samples(duration)
    t = secs(n)
    rise = rng.uniform(4.0, 12.0)
    f = f0 * (1.0 + rise * t)
    env = np.minimum(1.0, t / 0.0015) * np.exp(-t / (duration * 0.35))
    return np.sin(phase_of(f)) * env


def splash_sound(seed, duration, body_centre, body_fall, body_tau, impact_level,
                 drops, drop_span, drop_level, low_plop=None):
    """Something hitting water: an impact crash, a hissing body of spray whose
    colour falls as it settles, and scattered droplets."""
    rng = np.random.default_rng(seed)
    n = samples(duration)
    t = secs(n)

    def spray(tt, f):
        centre = body_centre * np.exp(-tt / body_fall) + 500.0
        width = centre * 0.9
        level = np.exp(-tt / body_tau) * np.minimum(1.0, tt / 0.004 + 0.25)
        return level / (1.0 + ((f - centre) / width) ** 2) * highpass(180.0)(f)

    body = shaped_noise(rng, duration, spray)
    impact = white(rng, duration) * np.exp(-t / 0.018)
    impact = spectral_filter(impact, lambda f: lowpass(7000.0)(f) * highpass(250.0)(f))
    impact = peak_normalised(impact)
    parts = [(0.0, body * 0.6), (0.0, impact * impact_level)]
    for _ in range(drops):
        start = drop_span * rng.beta(1.3, 2.2)
        parts.append((start, droplet(rng) * drop_level * rng.uniform(0.4, 1.0)))
    if low_plop:
        f0, level = low_plop
        pn = samples(0.12)
        pt = secs(pn)
        plop = np.sin(phase_of(f0 * (1.0 + 5.0 * pt))) * np.exp(-pt / 0.03) * np.minimum(1, pt / 0.001)
        parts.append((0.0, plop * level))
    out = place(duration, parts)
    return out


def croak(rng, duration, pitch_points, formant_set, attack=0.01, tau=None,
          noise_level=0.08, jitter=0.01, trill_rate=0.0, trill_depth=0.0,
          env_points=None, n_harm=30, tilt=0.9):
    """A voiced bird call: a buzzy source through the bird's formants."""
    n = samples(duration)
    t = secs(n)
    f = curve(duration, pitch_points, "exp")
    # slow random pitch wander makes the voice sound alive
    wander = spectral_filter(rng.standard_normal(n), lowpass(25.0, 1))
    wander /= np.std(wander) + 1e-12
    f = f * (1.0 + jitter * wander)
    if trill_depth:
        f = f * (1.0 + trill_depth * np.sin(TAU * trill_rate * t))
    voice = harmonic(f, saw_weights(n_harm, tilt), formants(formant_set))
    voice = peak_normalised(voice)
    breath = spectral_filter(rng.standard_normal(n),
                             lambda fr: formants(formant_set)(0, fr) * highpass(400.0)(fr))
    breath /= np.std(breath) + 1e-12
    sig = voice + noise_level * breath
    if env_points is not None:
        env = curve(duration, env_points)
    else:
        env = decay_env(duration, attack, tau if tau else duration)
    if trill_depth:
        env = env * (1.0 - 0.45 * (0.5 + 0.5 * np.sin(TAU * trill_rate * t)))
    return sig * env


def tick(rng, level, centre, length=0.004, ring=0.012):
    """One crackle of a breaking shell: a tiny noise burst with a hard ring."""
    n = samples(length + ring * 6)
    t = secs(n)
    burst = rng.standard_normal(n) * np.exp(-t / (length / 2.5))
    burst = spectral_filter(burst, lambda f: highpass(900.0)(f) * lowpass(9000.0)(f))
    ring_tone = np.sin(TAU * centre * t + rng.uniform(0, TAU)) * np.exp(-t / ring) * 0.6
    ring_tone *= np.minimum(1.0, t / 0.0005)
    return level * (peak_normalised(burst) + ring_tone)


# ----------------------------------------------------------------------------
# The effects
# ----------------------------------------------------------------------------

def make_pop(seed):
    # restarted every frame of a strike: tiny, bright and instant
    d = 0.048
    t = secs(samples(d))
    f = curve(d, [(0, 1500), (0.012, 900), (d, 620)], "exp")
    tone = harmonic(f, [1.0, 0.25, 0.08]) * np.exp(-t / 0.013)
    rng = np.random.default_rng(seed)
    click = noise_burst(rng, t, 0.0012, highpass(1500.0))
    return tone + 0.35 * click


def make_pop2(seed):
    # a cork-like pop: a puff and a hollow falling tone
    d = 0.11
    rng = np.random.default_rng(seed)
    t = secs(samples(d))
    f = curve(d, [(0, 1100), (0.03, 520), (d, 380)], "exp")
    tone = harmonic(f, [1.0, 0.35, 0.1]) * np.exp(-t / 0.028)
    puff = noise_burst(rng, t, 0.006, bandpass(1800.0, 1200.0))
    return tone + 0.45 * puff


def make_pop3(seed):
    # a bubble bursting: rising blip
    d = 0.085
    rng = np.random.default_rng(seed)
    t = secs(samples(d))
    f = curve(d, [(0, 700), (0.05, 1500), (d, 1700)], "exp")
    tone = harmonic(f, [1.0, 0.12]) * np.minimum(1.0, t / 0.0008) * np.exp(-t / 0.022)
    click = noise_burst(rng, t, 0.001, highpass(2500.0))
    return tone + 0.25 * click


def make_button(seed):
    # a short dry click of a plastic button
    rng = np.random.default_rng(seed)
    d = 0.055
    t = secs(samples(d))
    snap = noise_burst(rng, t, 0.0015, lambda f: highpass(1200.0)(f) * lowpass(8000.0)(f))
    body = np.sin(TAU * 2300.0 * t) * np.exp(-t / 0.006) * 0.6
    thock = np.sin(TAU * 650.0 * t) * np.exp(-t / 0.012) * 0.5
    return snap + body + thock


def make_sound1(seed):
    # a soft, round blip
    d = 0.2
    t = secs(samples(d))
    f = curve(d, [(0, 620), (0.025, 880), (d, 880)], "exp")
    return harmonic(f, [1.0, 0.08]) * decay_env(d, 0.002, 0.055)


def make_bojoing(seed):
    # the neck springs forward: a twangy spring that wobbles up in pitch
    rng = np.random.default_rng(seed)
    d = 0.6
    t = secs(samples(d))
    base = curve(d, [(0, 140), (0.07, 300), (d, 320)], "exp")
    wobble = 1.0 + 0.22 * np.exp(-t / 0.16) * np.sin(TAU * 16.0 * t)
    f = base * wobble
    twang = harmonic(f, saw_weights(14, 1.2), formants([(1200, 500, 1.0), (2600, 700, 0.5)]))
    twang = peak_normalised(twang)
    metal = (np.sin(phase_of(f * 2.76)) * 0.3 + np.sin(phase_of(f * 5.4)) * 0.15) * np.exp(-t / 0.08)
    pluck = noise_burst(rng, t, 0.004, highpass(1000.0))
    return (twang + metal) * decay_env(d, 0.001, 0.2) + 0.3 * pluck


def make_boing(seed):
    # a cartoon boing: round tone, quick lift, slowly calming wobble
    d = 0.85
    t = secs(samples(d))
    depth = 4.5 * np.exp(-t / 0.3)                       # semitones
    lift = 5.0 * (1.0 - np.exp(-t / 0.025))
    f = 150.0 * 2.0 ** ((lift + depth * np.sin(TAU * 7.5 * t)) / 12.0)
    tone = harmonic(f, [1.0, 0.45, 0.2, 0.1, 0.05], formants([(700, 400, 1.0)]))
    return tone * decay_env(d, 0.002, 0.3)


def make_rubber(seed, d, pitch_points, formant_set, creak_points):
    """A rubber band being stretched: a stick-slip creak climbing in pitch."""
    rng = np.random.default_rng(seed)
    n = samples(d)
    t = secs(n)
    f = curve(d, pitch_points, "exp")
    wander = spectral_filter(rng.standard_normal(n), lowpass(40.0, 1))
    wander /= np.std(wander) + 1e-12
    creak_f = curve(d, creak_points, "exp") * (1.0 + 0.06 * wander)
    # the creak: a pulse train of stick-slip events through the band's resonances
    creak = harmonic(creak_f, saw_weights(60, 0.6), formants(formant_set))
    creak = peak_normalised(creak)
    # the tightening band itself: a tone that rises with the tension
    tension = harmonic(f, [1.0, 0.5, 0.3, 0.15]) * 0.45
    rub = shaped_noise(rng, d, lambda tt, fr: bandpass(2500.0, 1500.0)(fr) * (0.4 + tt * 0))
    env = curve(d, [(0, 0.75), (0.05, 1.0), (d - 0.08, 1.0), (d, 0.0)])
    return (creak + tension + 0.12 * rub) * env


def make_kuminauha(seed):
    return make_rubber(seed, 0.62, [(0, 110), (0.62, 260)],
                       [(950, 300, 1.0), (2300, 500, 0.6)],
                       [(0, 38), (0.62, 95)])


def make_kuminauha2_1(seed):
    return make_rubber(seed, 0.42, [(0, 130), (0.42, 340)],
                       [(1150, 320, 1.0), (2700, 600, 0.5)],
                       [(0, 45), (0.42, 120)])


def make_piip_piip(seed):
    a = chirp(0.1, [(0, 2900), (0.035, 3700), (0.1, 3300)])
    b = chirp(0.11, [(0, 3000), (0.04, 3900), (0.11, 3400)])
    return place(0.27, [(0.0, a), (0.155, b)])


def make_piip_piip_2(seed):
    a = chirp(0.09, [(0, 3200), (0.03, 4000), (0.09, 3500)])
    b = chirp(0.12, [(0, 3400), (0.05, 4300), (0.12, 3600)], vib_rate=40, vib_depth=0.02)
    return place(0.27, [(0.0, a), (0.14, b)])


def make_yksi_piip(seed):
    return chirp(0.13, [(0, 3000), (0.045, 3900), (0.13, 3400)])


def make_piipyksi2(seed):
    return chirp(0.16, [(0, 3600), (0.05, 4100), (0.16, 2900)], vib_rate=35, vib_depth=0.015)


def make_iloinen(seed):
    # happy: quick upward chirps climbing higher each time, ending in a trill
    parts = []
    start = 0.0
    for i, base in enumerate([2600, 2950, 3300, 3700]):
        c = chirp(0.075, [(0, base), (0.05, base * 1.3), (0.075, base * 1.35)])
        parts.append((start, c))
        start += 0.1
    parts.append((start, chirp(0.16, [(0, 3900), (0.16, 4400)], vib_rate=28, vib_depth=0.05)))
    return place(start + 0.17, parts)


def make_vihainen(seed):
    # angry: fast harsh downward chirps
    rng = np.random.default_rng(seed)
    parts = []
    start = 0.0
    for i in range(5):
        top = 2500 - 60 * i + rng.uniform(-60, 60)
        c = chirp(0.065, [(0, top), (0.065, top * 0.62)],
                  harm=(1.0, 0.55, 0.4, 0.3, 0.2), attack=0.002, rough=0.6)
        parts.append((start, c))
        start += 0.085
    out = place(start + 0.02, parts)
    hiss = spectral_filter(white(rng, start + 0.02), bandpass(3500.0, 1500.0))
    hiss = peak_normalised(hiss)
    env = np.abs(out)
    env = spectral_filter(env, lowpass(60.0, 1))
    return out + 0.5 * hiss * np.clip(env, 0, None)


def brass_note(freq_points, d, vib=0.0):
    t = secs(samples(d))
    f = curve(d, freq_points, "exp") * (1.0 + vib * np.sin(TAU * 5.5 * t) * np.clip((t - 0.15) / 0.2, 0, 1))
    # the "wah": brightness follows a mute opening and closing
    open_ = 0.35 + 0.65 * np.sin(np.pi * np.clip(t / d, 0, 1)) ** 0.7
    amps = lambda k, fk: np.exp(-(k - 1) / (1.0 + 5.0 * open_))
    tone = harmonic(f, [1.0] * 16, amps)
    env = np.minimum(1.0, t / 0.008) * curve(d, [(0, 1.0), (d * 0.8, 0.85), (d, 0.0)])
    return tone * env


def make_failure(seed):
    # a sad trombone-like "wah wah wah waaah"
    notes = [(0.0, 293.7, 0.3), (0.32, 277.2, 0.3), (0.64, 261.6, 0.3)]
    parts = [(s, brass_note([(0, f), (d, f * 0.985)], d)) for s, f, d in notes]
    parts.append((0.96, brass_note([(0, 246.9), (0.6, 244.0), (0.85, 232.0)], 0.85, vib=0.018)))
    return place(1.82, parts)


def make_fail2(seed):
    # a soft hollow voice sinking through a minor arpeggio
    def reed(f0, d, glide=1.0):
        t = secs(samples(d))
        f = curve(d, [(0, f0), (d * 0.6, f0), (d, f0 * glide)], "exp")
        tone = harmonic(f, [1.0, 0.05, 0.45, 0.03, 0.22, 0.02, 0.1])
        env = np.minimum(1.0, t / 0.006) * curve(d, [(0, 1), (d * 0.7, 0.8), (d, 0)])
        return tone * env
    parts = [(0.0, reed(523.3, 0.26)), (0.27, reed(415.3, 0.26)),
             (0.54, reed(349.2, 0.26)), (0.81, reed(329.6, 0.6, glide=0.82))]
    return place(1.42, parts)


def make_maisk(seed, d, thump_f, squelch_centre, drops, heavy):
    # something soft smacks wet: low thump, squelchy noise, flung droplets
    rng = np.random.default_rng(seed)
    t = secs(samples(d))
    f = thump_f * np.exp(-t / 0.05) + 45.0
    thump = np.sin(phase_of(f)) * np.exp(-t / (0.05 * heavy)) * np.minimum(1.0, t / 0.001)

    def squelch(tt, fr):
        c = squelch_centre * (1.0 - 0.5 * np.minimum(1.0, tt / 0.15))
        return np.exp(-tt / (0.06 * heavy)) / (1.0 + ((fr - c) / (c * 0.7)) ** 2) * highpass(120.0)(fr)

    wet = shaped_noise(rng, d, squelch)
    # wobbly, gurgling amplitude makes the noise sound wet rather than hissy
    wet *= 1.0 + 0.6 * np.sin(TAU * 38.0 * t + 2.0 * np.sin(TAU * 9.0 * t))
    smack = noise_burst(rng, t, 0.004, lowpass(5000.0))
    parts = [(0.0, thump * 0.9 + wet * 0.35 + smack * 0.6)]
    for _ in range(drops):
        parts.append((rng.uniform(0.04, d * 0.6), droplet(rng, rng.uniform(500, 1400)) * rng.uniform(0.15, 0.35)))
    return place(d, parts)


def make_energy(seed):
    # a rising zap: a buzzy sweep with a fast shimmer, thickened by a fifth
    d = 0.62
    t = secs(samples(d))
    f = curve(d, [(0, 160), (d, 1900)], "exp") * (1.0 + 0.04 * np.sin(TAU * 32.0 * t) * (t / d))
    a = harmonic(f, saw_weights(24, 1.0))
    b = harmonic(f * 1.5, saw_weights(12, 1.3))
    ring = np.sin(phase_of(f * 4.0)) * (0.5 + 0.5 * np.sin(TAU * 60.0 * t))
    env = np.minimum(1.0, t / 0.003) * curve(d, [(0, 0.8), (d * 0.75, 1.0), (d, 0.0)])
    return (a + 0.5 * b + 0.25 * ring) * env


def make_kuoriutuminen(seed):
    # an egg starting to crack: a few tentative crackles
    rng = np.random.default_rng(seed)
    times = [0.0, 0.11, 0.17, 0.36, 0.44, 0.5, 0.63]
    levels = [1.0, 0.55, 0.8, 0.6, 0.9, 0.5, 0.75]
    parts = []
    for s, lv in zip(times, levels):
        parts.append((s, tick(rng, lv, rng.uniform(2600, 4800))))
        # the egg's hollow knock under the crackle
        kn = samples(0.05)
        kt = secs(kn)
        parts.append((s, 0.35 * lv * np.sin(TAU * rng.uniform(650, 800) * kt) * np.exp(-kt / 0.012)))
    return place(0.75, parts)


def make_kuoriutuminen_kaksi(seed):
    # the shell breaks open: a crunchy crack, falling bits of shell, a first peep
    rng = np.random.default_rng(seed)
    parts = []
    for i in range(12):                       # the crunch
        s = 0.0 if i == 0 else rng.uniform(0.0, 0.07)
        parts.append((s, tick(rng, rng.uniform(0.5, 1.0), rng.uniform(1800, 5000), length=0.006)))
    bang = spectral_filter(white(rng, 0.06) * np.exp(-secs(samples(0.06)) / 0.012),
                           lambda f: bandpass(1800.0, 1500.0)(f))
    bang = peak_normalised(bang)
    parts.append((0.0, 0.8 * bang))
    for i in range(9):                        # pieces landing in the nest
        s = 0.12 + 0.05 * i + rng.uniform(-0.015, 0.015)
        parts.append((s, tick(rng, 0.55 * 0.85 ** i, rng.uniform(3500, 6500), length=0.002, ring=0.008)))
    parts.append((0.62, 0.5 * chirp(0.12, [(0, 3300), (0.05, 4000), (0.12, 3700)])))
    return place(0.8, parts)


def make_vihollislintu(seed):
    # the enemy bird's screech: harsh, rough, sliding down ("kreee-aah")
    rng = np.random.default_rng(seed)
    d = 0.72
    sig = croak(rng, d, [(0, 1050), (0.06, 1350), (0.3, 1150), (d, 760)],
                [(1700, 450, 1.0), (3000, 700, 0.8), (4200, 900, 0.4)],
                noise_level=0.35, jitter=0.02, n_harm=18, tilt=0.5,
                env_points=[(0, 0.7), (0.02, 1.0), (0.45, 0.9), (d, 0.0)])
    t = secs(len(sig))
    rough = 1.0 - 0.55 * np.abs(np.sin(TAU * 24.0 * t)) ** 6               # rasp
    return sig * rough


PELIKORN_VOICE = [(850, 250, 1.0), (1700, 400, 0.55), (2900, 600, 0.2)]


def make_pelikorn(variant, seed):
    # calls of the big wading bird: low nasal honks, each call its own shape
    rng = np.random.default_rng(seed)
    if variant == 1:      # one full honk
        return croak(rng, 0.5, [(0, 380), (0.08, 470), (0.5, 400)], PELIKORN_VOICE,
                     env_points=[(0, 0.6), (0.03, 1.0), (0.4, 0.8), (0.5, 0.0)])
    if variant == 2:      # "ha-honk"
        a = croak(rng, 0.2, [(0, 360), (0.2, 390)], PELIKORN_VOICE,
                  env_points=[(0, 0.6), (0.02, 1.0), (0.16, 0.7), (0.2, 0.0)])
        b = croak(rng, 0.36, [(0, 430), (0.06, 500), (0.36, 450)], PELIKORN_VOICE,
                  env_points=[(0, 0.6), (0.02, 1.0), (0.28, 0.8), (0.36, 0.0)])
        return place(0.62, [(0.0, a), (0.25, b)])
    if variant == 3:      # a rising, questioning call
        return croak(rng, 0.85, [(0, 300), (0.6, 520), (0.85, 560)], PELIKORN_VOICE,
                     trill_rate=6.0, trill_depth=0.015,
                     env_points=[(0, 0.6), (0.04, 1.0), (0.7, 0.9), (0.85, 0.0)])
    if variant == 4:      # "kek-kek-kek"
        parts = []
        for i in range(3):
            c = croak(rng, 0.13, [(0, 540 - 20 * i), (0.13, 470 - 20 * i)], PELIKORN_VOICE,
                      env_points=[(0, 0.7), (0.01, 1.0), (0.1, 0.6), (0.13, 0.0)])
            parts.append((0.17 * i, c))
        return place(0.48, parts)
    # a long trumpeting call with a rolling trill and a falling end
    return croak(rng, 1.15, [(0, 420), (0.1, 480), (0.8, 470), (1.15, 360)], PELIKORN_VOICE,
                 trill_rate=13.0, trill_depth=0.03,
                 env_points=[(0, 0.6), (0.04, 1.0), (0.9, 0.85), (1.15, 0.0)])


def make_point(seed):
    # a bright two-note ding, like a small glockenspiel
    def bell(f0, d):
        t = secs(samples(d))
        out = np.zeros_like(t)
        for ratio, amp, tau in [(1.0, 1.0, 0.35), (2.0, 0.35, 0.18), (3.01, 0.2, 0.09), (4.16, 0.1, 0.05)]:
            out += amp * np.sin(TAU * f0 * ratio * t) * np.exp(-t / tau)
        return out * np.minimum(1.0, t / 0.0008)
    return place(0.95, [(0.0, 0.8 * bell(1318.5, 0.95)), (0.085, bell(1975.5, 0.865))])


def make_loiskis(seed):
    return splash_sound(seed, 0.5, 2600.0, 0.09, 0.08, 0.7, 10, 0.35, 0.3)


def make_loiskis2(seed):
    return splash_sound(seed, 0.7, 3200.0, 0.14, 0.12, 0.9, 16, 0.5, 0.35)


def make_loiskis3(seed):
    return splash_sound(seed, 0.6, 2000.0, 0.08, 0.07, 0.5, 12, 0.42, 0.35, low_plop=(260.0, 0.9))


def make_splash(seed):
    return splash_sound(seed, 0.75, 3000.0, 0.12, 0.11, 1.0, 20, 0.5, 0.32, low_plop=(320.0, 0.5))


# How each effect of the manifest is made, by file name.
MAKERS = {
    "bojoing": make_bojoing,
    "sound1": make_sound1,
    "kuminauha": make_kuminauha,
    "kuminauha2_1": make_kuminauha2_1,
    "button": make_button,
    "piip piip": make_piip_piip,
    "piip piip 2": make_piip_piip_2,
    "failure": make_failure,
    "fail2": make_fail2,
    "m\u00e4isk": lambda s: make_maisk(s, 0.38, 150.0, 1100.0, 4, 1.0),
    "m\u00e4isk2": lambda s: make_maisk(s, 0.5, 110.0, 800.0, 7, 1.5),
    "Energy": make_energy,
    "iloinen piip piip": make_iloinen,
    "kuoriutuminen": make_kuoriutuminen,
    "kuoriutuminen kaksi": make_kuoriutuminen_kaksi,
    "vihainen piipiip": make_vihainen,
    "yksi piip": make_yksi_piip,
    "vihollislintu": make_vihollislintu,
    "pop": make_pop,
    "pop2": make_pop2,
    "pop3": make_pop3,
    "piipyksi2": make_piipyksi2,
    "pelikorn1": lambda s: make_pelikorn(1, s),
    "pelikorn2": lambda s: make_pelikorn(2, s),
    "pelikorn3": lambda s: make_pelikorn(3, s),
    "pelikorn4": lambda s: make_pelikorn(4, s),
    "pelikorn5": lambda s: make_pelikorn(5, s),
    "boing": make_boing,
    "point": make_point,
    "loiskis": make_loiskis,
    "loiskis2": make_loiskis2,
    "loiskis3": make_loiskis3,
    "splash": make_splash,
}


# ----------------------------------------------------------------------------
# Levelling and writing
# ----------------------------------------------------------------------------

def loudness_db(x):
    """Loudest 100 ms of the sound, with lows below 120 Hz counting less and
    the 2-5 kHz range a little more, as the ear hears it."""
    w = spectral_filter(x, lambda f: highpass(120.0)(f) * (1.0 + 0.6 / (1.0 + ((f - 3200.0) / 2200.0) ** 2)))
    win = samples(0.1)
    padded = np.concatenate([w ** 2, np.zeros(win)])
    c = np.concatenate([[0.0], np.cumsum(padded)])
    best = np.max(c[win:] - c[:-win]) / win
    return 10.0 * np.log10(best + 1e-20)


def finish(x):
    x = np.asarray(x, dtype=float)
    fade = min(samples(0.012), len(x) // 4)
    x[-fade:] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, fade))
    x = x * 10.0 ** ((TARGET_LOUDNESS_DB - loudness_db(x)) / 20.0)
    limit = 10.0 ** (PEAK_LIMIT_DB / 20.0)
    # clicks and cracks have sharp peaks: tame up to 6 dB of them with a
    # quick look-ahead limiter, then simply turn down whatever is left over
    x = limit_peaks(x, limit * 10.0 ** (-0.3 / 20.0), max_cut_db=6.0)
    peak = np.max(np.abs(x))
    if peak > limit:
        x *= limit / peak
    return x


def sliding(x, win, fn):
    pad = np.pad(x, (win // 2, win - 1 - win // 2), mode="edge")
    return fn(np.lib.stride_tricks.sliding_window_view(pad, win), axis=1)


def limit_peaks(x, ceiling, max_cut_db):
    """Look-ahead peak limiter: the gain dips smoothly around every peak that
    stands above the ceiling, by at most max_cut_db."""
    win = samples(0.002)
    floor = 10.0 ** (-max_cut_db / 20.0)
    env = sliding(np.abs(x), 2 * win + 1, np.max)
    g = np.clip(ceiling / np.maximum(env, 1e-12), floor, 1.0)
    g = sliding(g, 2 * win + 1, np.min)
    g = sliding(g, win + 1, np.mean)
    return x * g


def write_wav(path, x):
    pcm = np.clip(np.round(x * 32767.0), -32767, 32767).astype("<i2")
    with open(path, "wb") as fh:
        with wave.open(fh, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(SR)
            w.writeframes(pcm.tobytes())


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out_dir = os.fsencode(sys.argv[1])
    os.makedirs(out_dir, exist_ok=True)
    # A file may serve two indices of the bank; it is made once.
    names = list(dict.fromkeys(e.name for e in asset_manifest.of_kind(asset_manifest.read(), "sound")))
    unmade = [name for name in names if name not in MAKERS]
    unlisted = [name for name in MAKERS if name not in names]
    if unmade or unlisted:
        sys.exit(f"effects of the manifest without a maker: {unmade}; makers without a manifest line: {unlisted}")
    for name in names:
        make = MAKERS[name]
        seed = zlib.crc32(name.encode("utf-8"))
        x = finish(make(seed))
        path = os.path.join(out_dir, name.encode("utf-8") + b".wav")
        tmp = path + b".tmp"
        write_wav(tmp, x)
        os.replace(tmp, path)


if __name__ == "__main__":
    main()
