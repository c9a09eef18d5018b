"""Turns a piece written as data (tempo, key, sections of chords and part patterns) into MIDI tracks.

Patterns are strings with one character per step, bars separated by spaces or not at all:
  melody rhythm, per 8th: 'x' a note, '-' holds the one before, '.' rest
  bass, per 8th: 'R' root, 'F' fifth, 'O' root an octave up, 'A' a step toward the next bar's root
  comp, per 8th: 'x' the chord, '-' hold, '.' rest; 'arp' parts play chord tones rising per 16th
  drums, per 16th: 'x' a hit, 'a' an accented hit, '.' rest
A melody is a shape (its moves, drawn once per section from a fixed seed) realised over each bar's
chord, so a phrase comes back over new harmony as a variant of itself and ends on the tonic."""
import random

import midi

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
}
NOTE_NAMES = {"C": 0, "C#": 1, "Db": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7,
              "Ab": 8, "A": 9, "Bb": 10, "B": 11}
DRUMS = {"kick": 36, "snare": 38, "rim": 37, "clap": 39, "hat": 42, "pedal": 44, "open": 46,
         "crash": 49, "ride": 51, "tamb": 54, "cowbell": 56, "shaker": 70, "lowtom": 45,
         "midtom": 47, "hitom": 50, "clave": 75, "block": 76, "triangle": 81}

EIGHTH = midi.TICKS_PER_BEAT // 2
SIXTEENTH = midi.TICKS_PER_BEAT // 4
BAR = midi.TICKS_PER_BEAT * 4


def steps(pattern):
    return pattern.replace(" ", "").replace("|", "")


class Key:
    def __init__(self, tonic, scale):
        self.root = NOTE_NAMES[tonic]
        self.scale = SCALES[scale]

    def pitch(self, index, octave_base=60):
        """Scale step `index` (0 = the tonic at octave_base) as a MIDI note."""
        return octave_base + self.root + 12 * (index // 7) + self.scale[index % 7]

    def chord_steps(self, degree):
        """The triad on scale degree 1..7 as scale-step indices (root, third, fifth)."""
        d = degree - 1
        return [d, d + 2, d + 4]


def _chord_degree(chord):
    return int(chord.split(":")[0])


def _nearest_chord_step(key, chord, target):
    tones = {s % 7 for s in key.chord_steps(_chord_degree(chord))}
    best = None
    for delta in range(0, 8):
        for cand in (target - delta, target + delta):
            if cand % 7 in tones:
                return cand
    return best if best is not None else target


def melody_shape(rhythm_bars, seed, span=(3, 11)):
    """Moves for every onset of a phrase rhythm: (bar, eighth, length in eighths, move)."""
    rng = random.Random(seed)
    out = []
    for bar, pattern in enumerate(rhythm_bars):
        p = steps(pattern)
        i = 0
        while i < len(p):
            if p[i] == "x":
                length = 1
                while i + length < len(p) and p[i + length] == "-":
                    length += 1
                strong = i % 4 == 0
                move = rng.choice([-2, -1, 0, 1, 2, 2]) if strong else rng.choice([-1, -1, 1, 1, 2, -2])
                out.append((bar, i, length, move))
                i += length
            else:
                i += 1
    return out, span


def realise_melody(key, chords, shape, start_step=7, cadence=True):
    """Pitches (as scale steps) for a shape over the chords of its bars; the last note of a cadence
    phrase lands on the tonic."""
    moves, (low, high) = shape
    notes = []
    current = start_step
    for n, (bar, eighth, length, move) in enumerate(moves):
        chord = chords[bar % len(chords)]
        target = current + move
        if target < low:
            target += 3
        if target > high:
            target -= 3
        if eighth % 4 == 0:
            target = _nearest_chord_step(key, chord, target)
        if cadence and n == len(moves) - 1:
            target = min((7, 14, 0), key=lambda t: abs(t - current))
        current = target
        notes.append((bar, eighth, length, target))
    return notes


class Piece:
    def __init__(self, name, bpm, tonic, scale, sections, parts, seed, tail_seconds=4.0):
        self.name, self.bpm, self.seed = name, bpm, seed
        self.key = Key(tonic, scale)
        self.sections = sections
        self.parts = parts
        self.tail_seconds = tail_seconds
        self.micros_per_beat = int(round(60_000_000 / bpm))

    @property
    def bars(self):
        return sum(len(s["chords"]) for s in self.sections)

    @property
    def loop_ticks(self):
        return self.bars * BAR

    @property
    def loop_seconds(self):
        return self.bars * 4 * self.micros_per_beat / 1_000_000

    def loop_frames(self, rate):
        return int(round(self.bars * 4 * self.micros_per_beat * rate / 1_000_000))

    def tracks(self):
        end = self.loop_ticks + int(self.tail_seconds * 1_000_000 / self.micros_per_beat * midi.TICKS_PER_BEAT)
        tracks = [midi.tempo_track(self.micros_per_beat, end)]
        rng = random.Random(self.seed)
        for channel, (part_name, part) in enumerate(self.parts.items()):
            ch = midi.DRUM_CHANNEL if part["kind"] == "drums" else (channel if channel < 9 else channel + 1)
            t = midi.Track(part_name, ch, part.get("program"))
            t.control(0, 7, part.get("volume", 100))
            t.control(0, 10, part.get("pan", 64))
            t.control(0, 91, part.get("reverb", 40))
            t.control(0, 93, part.get("chorus", 0))
            tracks.append(t)
            bar0 = 0
            for si, section in enumerate(self.sections):
                pattern = section.get("parts", {}).get(part_name)
                if pattern is not None:
                    _write_part(t, part, pattern, section, self.key, bar0, rng, self.seed * 100 + si, self.sections, si)
                bar0 += len(section["chords"])
        return tracks


def _velocity(rng, base, accent=False):
    return base + (14 if accent else 0) + rng.randint(-5, 5)


def _write_part(track, part, pattern, section, key, bar0, rng, seed, sections, section_index):
    kind = part["kind"]
    chords = section["chords"]
    base_vel = part.get("velocity", 90)
    octave = part.get("octave", 60)
    if kind == "drums":
        for voice, line in pattern.items():
            p = steps(line)
            bars = len(chords)
            for b in range(bars):
                for i in range(16):
                    c = p[(b * 16 + i) % len(p)]
                    if c in "xa":
                        tick = (bar0 + b) * BAR + i * SIXTEENTH
                        track.note(tick, SIXTEENTH, DRUMS[voice], _velocity(rng, base_vel, c == "a" or i % 4 == 0))
        # A fill into the next section on its last bar, unless the section asks for none.
        fill = section.get("fill")
        if fill:
            b = bar0 + len(chords) - 1
            for i, c in enumerate(steps(fill)):
                if c in "xa":
                    track.note(b * BAR + i * SIXTEENTH, SIXTEENTH, DRUMS["snare" if c == "x" else "hitom"],
                               _velocity(rng, base_vel - 10 + i * 2, c == "a"))
        if section.get("crash"):
            track.note(bar0 * BAR, BAR, DRUMS["crash"], base_vel)
        return
    if kind == "melody":
        rhythm = pattern["rhythm"]  # one string per bar of a phrase
        phrase_bars = len(rhythm)
        shape = melody_shape(rhythm, pattern.get("seed", seed), pattern.get("span", (3, 11)))
        for p0 in range(0, len(chords), phrase_bars):
            phrase_chords = chords[p0:p0 + phrase_bars]
            last = p0 + phrase_bars >= len(chords)
            notes = realise_melody(key, phrase_chords, shape, pattern.get("start", 7), cadence=last)
            for bar, eighth, length, step in notes:
                tick = (bar0 + p0 + bar) * BAR + eighth * EIGHTH
                gate = part.get("gate", 0.9)
                track.note(tick, length * EIGHTH * gate, key.pitch(step, octave) + pattern.get("transpose", 0),
                           _velocity(rng, base_vel, eighth % 4 == 0))
        return
    for b, chord in enumerate(chords):
        degree = _chord_degree(chord)
        root_step = degree - 1
        if b + 1 < len(chords):
            next_root = _chord_degree(chords[b + 1]) - 1
        else:
            nxt = sections[(section_index + 1) % len(sections)]["chords"][0]
            next_root = _chord_degree(nxt) - 1
        p = steps(pattern)
        start = (b * 8) % len(p) if kind != "arp" else (b * 16) % len(p)
        if kind == "bass":
            bar_steps = p[start:start + 8]
            for i, c in enumerate(bar_steps):
                if c in "RFOA":
                    length = 1
                    while i + length < len(bar_steps) and bar_steps[i + length] == "-":
                        length += 1
                    s = {"R": root_step, "F": root_step + 4, "O": root_step + 7,
                         "A": next_root + (1 if next_root < root_step else -1)}[c]
                    if root_step >= 4:
                        s -= 7  # keep the bass low and its roots close together
                    track.note((bar0 + b) * BAR + i * EIGHTH, length * EIGHTH * part.get("gate", 0.85),
                               key.pitch(s, octave), _velocity(rng, base_vel, i % 4 == 0))
        elif kind == "comp":
            bar_steps = p[start:start + 8]
            tones = key.chord_steps(degree)
            # Voiced close around the part's octave: inversions keep the hand still.
            pitches = sorted(key.pitch(s, octave) for s in tones)
            pitches = [q - 12 if q - octave > 9 else q for q in pitches]
            if chord.endswith(":7"):
                pitches.append(key.pitch(root_step + 6, octave) - (12 if key.pitch(root_step + 6, octave) - octave > 11 else 0))
            for i, c in enumerate(bar_steps):
                if c == "x":
                    length = 1
                    while i + length < len(bar_steps) and bar_steps[i + length] == "-":
                        length += 1
                    for q in pitches:
                        track.note((bar0 + b) * BAR + i * EIGHTH, length * EIGHTH * part.get("gate", 0.9), q,
                                   _velocity(rng, base_vel, i == 0))
        elif kind == "arp":
            bar_steps = p[start:start + 16]
            tones = key.chord_steps(degree) + [root_step + 7]
            n = 0
            for i, c in enumerate(bar_steps):
                if c == "x":
                    track.note((bar0 + b) * BAR + i * SIXTEENTH, SIXTEENTH * part.get("gate", 1.5),
                               key.pitch(tones[n % len(tones)], octave), _velocity(rng, base_vel, i % 4 == 0))
                    n += 1
