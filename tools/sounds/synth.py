"""A tiny synthesiser: sample buffers as lists of floats at one rate, and the few shapes our
sounds are made of. Standard library only, deterministic for a seed."""
import math
import random
import struct
import wave

RATE = 22050


def samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def tone(freq, seconds, shape="sine", end_freq=None, curve=1.0):
    """An oscillator; with end_freq the pitch glides there (curve > 1 glides late)."""
    n = samples(seconds)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = freq if end_freq is None else freq + (end_freq - freq) * (t ** curve)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * p)
        elif shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif shape == "saw":
            v = 2.0 * p - 1.0
        else:  # triangle
            v = 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
        out[i] = v
    return out


def decay(buf, seconds_to_quiet, attack=0.002):
    """A fast attack, then an exponential fall to -60 dB after seconds_to_quiet."""
    k = math.log(1000.0) / max(1e-4, seconds_to_quiet)
    a = max(1, samples(attack))
    return [v * min(1.0, i / a) * math.exp(-k * i / RATE) for i, v in enumerate(buf)]


def adsr(buf, attack, hold, release):
    """Rises over attack, holds, then fades linearly over release (to the buffer's end at most)."""
    n = len(buf)
    a, h, r = samples(attack), samples(hold), samples(release)
    out = []
    for i, v in enumerate(buf):
        if i < a:
            g = i / max(1, a)
        elif i < a + h:
            g = 1.0
        else:
            g = max(0.0, 1.0 - (i - a - h) / max(1, r))
        out.append(v * g)
    return out[:n]


def lowpass(buf, cutoff, end_cutoff=None):
    """One-pole low-pass; with end_cutoff the cutoff sweeps across the buffer."""
    out = []
    y = 0.0
    n = len(buf)
    for i, v in enumerate(buf):
        c = cutoff if end_cutoff is None else cutoff + (end_cutoff - cutoff) * i / max(1, n - 1)
        alpha = 1.0 - math.exp(-2 * math.pi * c / RATE)
        y += alpha * (v - y)
        out.append(y)
    return out


def highpass(buf, cutoff):
    low = lowpass(buf, cutoff)
    return [v - l for v, l in zip(buf, low)]


def gain(buf, g):
    return [v * g for v in buf]


def add(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0.0) + (b[i] if i < len(b) else 0.0) for i in range(n)]


def place(dest, src, at_seconds, g=1.0, wrap=False):
    """Mixes src into dest from a time on; wrap folds what runs past the end back to the start
    (seamless loops), otherwise dest grows."""
    start = samples(at_seconds)
    for i, v in enumerate(src):
        j = start + i
        if j >= len(dest):
            if wrap:
                j %= len(dest)
            else:
                dest.extend([0.0] * (j - len(dest) + 1))
        dest[j] += v * g
    return dest


def echo(buf, delay_seconds, feedback, taps=3):
    d = samples(delay_seconds)
    out = list(buf) + [0.0] * (d * taps)
    g = 1.0
    for k in range(1, taps + 1):
        g *= feedback
        for i, v in enumerate(buf):
            out[i + d * k] += v * g
    return out


def soft_clip(buf, drive=1.0):
    return [math.tanh(v * drive) for v in buf]


def normalize(buf, peak):
    top = max((abs(v) for v in buf), default=0.0)
    return list(buf) if top == 0 else [v * peak / top for v in buf]


def fade_edges(buf, fade_in=0.0005, fade_out=0.006):
    """Short fades so a one-shot starts and ends without a click; the fade in is kept short enough
    to leave a shot's transient."""
    out = list(buf)
    a = min(len(buf) // 2, samples(fade_in))
    b = min(len(buf) // 2, samples(fade_out))
    for i in range(a):
        out[i] *= i / a
    for i in range(b):
        out[-1 - i] *= i / b
    return out


def normalize_rms(buf, rms, peak):
    """Scales to a loudness (root mean square), never past a peak: for loops, whose loudness is
    their average rather than a transient."""
    mean = math.sqrt(sum(v * v for v in buf) / max(1, len(buf)))
    top = max((abs(v) for v in buf), default=0.0)
    if mean == 0:
        return list(buf)
    g = min(rms / mean, peak / top)
    return [v * g for v in buf]


def note(name):
    """'A4' -> 440 Hz; sharps as 'C#4'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) - (1 if name[1] == "b" else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12.0)


def write_wav(path, buf):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in buf))


def make_rng(name):
    # A seed from the clip's name: each clip is the same on every run and unlike the others.
    return random.Random(sum((i + 1) * ord(c) for i, c in enumerate(name)))
