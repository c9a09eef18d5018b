"""Background loops: light drums, a bass line and a short melody over a few bars, rendered so
that the end runs seamlessly into the start. They peak well below the effects."""
from synth import add, adsr, decay, gain, highpass, lowpass, noise, normalize_rms, note, place, silence, tone

MUSIC_PEAK = 0.4
MUSIC_RMS = 0.085


def _kick(rng):
    return decay(tone(150, 0.25, "sine", 45, curve=0.5), 0.2)


def _snare(rng):
    return add(decay(lowpass(noise(0.2, rng), 5000), 0.12), gain(decay(tone(190, 0.2), 0.08), 0.5))


def _hat(rng):
    return decay(highpass(noise(0.05, rng), 6000), 0.03)


def _pluck(freq, seconds, shape="triangle", cutoff=3000):
    return decay(lowpass(tone(freq, seconds, shape), cutoff), seconds * 0.9)


def _bass(freq, seconds):
    return adsr(lowpass(tone(freq, seconds, "square"), 600), 0.005, seconds * 0.6, seconds * 0.35)


def loop(rng, bpm, beats, drums, bass, lead, lead_shape="triangle", lead_cutoff=3000, lead_gain=0.35,
         drum_gain=1.0, bass_gain=0.45):
    """drums: a string per 16th step of 'k' kick, 's' snare, 'h' hat, '.' rest (repeated to fill);
    bass and lead: lists of (beat, note, beats long)."""
    beat = 60.0 / bpm
    step = beat / 4
    out = silence(beat * beats)
    kick, snare, hat = _kick(rng), _snare(rng), _hat(rng)
    steps = int(beats * 4)
    for i in range(steps):
        c = drums[i % len(drums)]
        if c == "k":
            place(out, kick, i * step, 0.9 * drum_gain, wrap=True)
        elif c == "s":
            place(out, snare, i * step, 0.45 * drum_gain, wrap=True)
        elif c == "h":
            place(out, hat, i * step, 0.18 * drum_gain, wrap=True)
        elif c == "x":  # kick and hat together
            place(out, kick, i * step, 0.9 * drum_gain, wrap=True)
            place(out, hat, i * step, 0.18 * drum_gain, wrap=True)
    for at, n, length in bass:
        place(out, _bass(note(n), length * beat), at * beat, bass_gain, wrap=True)
    for at, n, length in lead:
        place(out, _pluck(note(n), length * beat, lead_shape, lead_cutoff), at * beat, lead_gain, wrap=True)
    return normalize_rms(out, MUSIC_RMS, MUSIC_PEAK)


def _line(pattern, start=0.0, each=0.5):
    """'C5 E5 - G5' -> notes every `each` beats; '-' is a rest."""
    out = []
    for i, n in enumerate(pattern.split()):
        if n != "-":
            out.append((start + i * each, n, each * 1.6))
    return out


def music_bg(rng):
    # Home and level loading: bright and easy, 120 bpm, two bars.
    bass = [(0, "C3", 1), (1, "C3", 1), (2, "A2", 1), (3, "A2", 1), (4, "F2", 1), (5, "F2", 1), (6, "G2", 1), (7, "G2", 1)]
    lead = _line("E5 G5 C6 G5 A5 G5 E5 - F5 A5 C6 A5 D5 G5 B5 G5")
    return loop(rng, 120, 8, "k.h.s.h.k.hks.h.", bass, lead)


def normal_bg(rng):
    # A normal fight: driving eighths, 126 bpm, two bars in A minor.
    bass = [(i * 0.5, n, 0.5) for i, n in enumerate(["A2", "A2", "A3", "A2", "A2", "A3", "A2", "A3",
                                                     "F2", "F2", "F3", "F2", "G2", "G2", "G3", "G2"])]
    lead = _line("A4 - C5 E5 - C5 D5 E5 F5 - E5 C5 D5 - B4 -")
    return loop(rng, 126, 8, "x.h.s.hhx.h.s.hh", bass, lead, "square", 2200, 0.22)


def boss_bg(rng):
    # The boss: heavier and darker, 140 bpm, low saw bass and a chromatic riff.
    bass = [(i * 0.5, n, 0.5) for i, n in enumerate(["D2", "D2", "D2", "Eb2", "D2", "D2", "F2", "E2"] * 2)]
    lead = _line("D4 - D4 F4 - Eb4 D4 - D4 - A4 G#4 - F4 E4 -")
    return loop(rng, 140, 8, "k.hks.h.kkh.s.hs", bass, lead, "saw", 1500, 0.25, drum_gain=1.1, bass_gain=0.55)


def bonus_bg(rng):
    # The gold rush: fast and happy, bells over a skipping beat.
    bass = [(0, "F2", 1), (1, "F3", 1), (2, "C3", 1), (3, "C3", 1), (4, "D3", 1), (5, "D3", 1), (6, "C3", 1), (7, "C3", 1)]
    lead = _line("F5 A5 C6 A5 F5 A5 C6 F6 D6 C6 A5 C6 G5 A5 Bb5 C6")
    return loop(rng, 140, 8, "k.h.shh.k.hks.hh", bass, lead, "sine", 6000, 0.4)


def raid_bg(rng):
    # Raids and the arena: martial drums with a tom-like bass pulse, tense fourths above.
    bass = [(i, n, 1) for i, n in enumerate(["E2", "E2", "G2", "E2", "D2", "D2", "B1", "D2"])]
    lead = _line("E4 - A4 - B4 - A4 - G4 - D4 - E4 - - -")
    return loop(rng, 126, 8, "k.sskss.k.sskshs", bass, lead, "square", 1800, 0.2, drum_gain=0.9)


def sound_match(rng):
    # Looking for opponents: a ticking pulse with a searching arpeggio, one bar at 120 bpm.
    lead = _line("C5 G5 C6 G5 D5 A5 D6 A5", each=0.5)
    return loop(rng, 120, 4, "h.h.h.h.h.h.h.hh", [(0, "C3", 2), (2, "D3", 2)], lead, "sine", 5000, 0.4, drum_gain=1.4)


def br_finding(rng):
    # A match was found: a rising sweep into a hit, then a proud groove.
    out = loop(rng, 120, 8, "k...s...k.k.s...", [(i, "G2" if i < 4 else "C3", 1) for i in range(8)],
               _line("- - G4 C5 E5 G5 E5 C5 G5 - - - C6 - - -"), "square", 2500, 0.22)
    riser = adsr(lowpass(noise(1.0, rng), 300, 5000), 0.9, 0.0, 0.1)
    place(out, gain(riser, 0.18), 0.0, wrap=True)
    return normalize_rms(out, MUSIC_RMS, MUSIC_PEAK)


def gacha_click(rng):
    # The ball machine shaking: a loop of rattling balls and ratchet clicks.
    out = silence(2.0)
    for i in range(32):
        at = i / 16 + rng.uniform(-0.01, 0.01)
        click = decay(lowpass(noise(0.05, rng), rng.uniform(2500, 6000)), rng.uniform(0.015, 0.03))
        place(out, click, at % 2.0, rng.uniform(0.4, 0.9), wrap=True)
    for i in range(8):
        place(out, decay(tone(rng.choice([900, 1100, 1300]), 0.08, "triangle"), 0.06), i * 0.25, 0.25, wrap=True)
    return normalize_rms(out, MUSIC_RMS, MUSIC_PEAK)

