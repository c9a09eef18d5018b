"""One-shot sounds: shots, hits, blasts, interface and reward sounds. Each function returns a
buffer normalised to the loudness of its kind."""
from synth import (add, adsr, decay, echo, fade_edges, gain, highpass, lowpass, noise, normalize, note, place,
                   silence, soft_clip, tone)

LOUD, MID, SOFT = 0.9, 0.75, 0.6


def _thump(freq, end, seconds, quiet):
    return decay(tone(freq, seconds, "sine", end), quiet)


# --- weapons -------------------------------------------------------------------------------

def pistol_shoot(rng):
    # A pop: a short bright burst over a small low thump.
    burst = decay(lowpass(noise(0.12, rng), 5000, 1500), 0.06)
    return normalize(fade_edges(add(burst, gain(_thump(220, 90, 0.12, 0.08), 0.8))), MID)


def revolver_shoot(rng):
    burst = decay(lowpass(noise(0.25, rng), 4000, 900), 0.12)
    ring = decay(tone(1250, 0.25, "sine", 1100), 0.18)
    return normalize(fade_edges(add(add(burst, gain(_thump(160, 60, 0.25, 0.15), 1.0)), gain(ring, 0.12))), LOUD)


def rifle_shoot(rng):
    # A crack: a very fast, bright transient, then a little body.
    snap = decay(highpass(noise(0.15, rng), 2500), 0.025, attack=0.0005)
    body = decay(lowpass(noise(0.15, rng), 2500, 600), 0.07)
    return normalize(fade_edges(add(gain(snap, 1.2), add(body, gain(_thump(180, 70, 0.15, 0.06), 0.6)))), MID)


def sniper_shoot(rng):
    snap = decay(highpass(noise(0.6, rng), 3000), 0.04, attack=0.0005)
    body = decay(lowpass(noise(0.6, rng), 3000, 300), 0.3)
    tail = echo(gain(body, 0.6), 0.11, 0.35, taps=3)
    return normalize(fade_edges(add(add(gain(snap, 1.4), tail), _thump(120, 40, 0.6, 0.35))), LOUD)


def shotgun_shoot(rng):
    blast = decay(lowpass(noise(0.5, rng), 3000, 400), 0.22)
    out = add(soft_clip(gain(blast, 2.0)), gain(_thump(110, 45, 0.5, 0.25), 1.2))
    # The pump: two short clicks after the shot.
    click = decay(highpass(noise(0.03, rng), 2000), 0.02)
    place(out, gain(click, 0.35), 0.30)
    place(out, gain(click, 0.3), 0.38)
    return normalize(fade_edges(out), LOUD)


def turret_shoot(rng):
    burst = decay(lowpass(noise(0.1, rng), 6000, 2000), 0.05)
    clank = decay(tone(640, 0.1, "square", 420), 0.05)
    return normalize(fade_edges(add(burst, gain(clank, 0.25))), MID)


def drone_shoot(rng):
    # A light "pew": a falling square with a touch of noise.
    pew = decay(lowpass(tone(1800, 0.16, "square", 380, curve=0.6), 4000), 0.14)
    return normalize(fade_edges(add(pew, gain(decay(noise(0.16, rng), 0.03), 0.2))), SOFT)


def rpg_shoot(rng):
    # The launch: a thump, then a rushing whoosh that fades off.
    whoosh = adsr(lowpass(noise(0.6, rng), 800, 3500), 0.05, 0.15, 0.4)
    return normalize(fade_edges(add(gain(_thump(130, 50, 0.2, 0.12), 1.0), gain(whoosh, 0.7))), MID)


def explosion(rng):
    # A boom: low rumble, a sub-bass drop and a crackle on top.
    rumble = decay(lowpass(noise(1.0, rng), 900, 120), 0.8, attack=0.004)
    sub = _thump(90, 28, 1.0, 0.7)
    crackle = decay(highpass(noise(1.0, rng), 1500), 0.15)
    return normalize(fade_edges(soft_clip(add(add(gain(rumble, 1.6), gain(sub, 1.3)), gain(crackle, 0.3)), 1.5)), LOUD)


def mine_explode(rng):
    beep = adsr(tone(1400, 0.08, "square"), 0.002, 0.05, 0.02)
    out = gain(beep, 0.3)
    place(out, explosion(rng), 0.09)
    return normalize(fade_edges(out), LOUD)


def axe_swing(rng):
    whoosh = adsr(lowpass(noise(0.3, rng), 500, 2500), 0.12, 0.02, 0.14)
    return normalize(fade_edges(whoosh), SOFT)


def axe_hit(rng):
    thunk = add(_thump(170, 70, 0.2, 0.1), gain(decay(lowpass(noise(0.2, rng), 2500), 0.05), 0.8))
    return normalize(fade_edges(thunk), MID)


def bullet_hit(rng):
    thwack = add(decay(lowpass(noise(0.09, rng), 3500), 0.04), gain(_thump(300, 120, 0.09, 0.05), 0.7))
    return normalize(fade_edges(thwack), SOFT)


# --- interface and rewards -------------------------------------------------------------------

def _bell(freq, seconds, quiet):
    # Two inharmonic partials give a chime rather than a beep.
    return add(decay(tone(freq, seconds), quiet), gain(decay(tone(freq * 2.76, seconds), quiet * 0.5), 0.35))


def sound_click(rng):
    tick = decay(tone(1500, 0.05, "triangle", 1100), 0.03, attack=0.0005)
    return normalize(fade_edges(add(tick, gain(decay(highpass(noise(0.05, rng), 3000), 0.008), 0.5))), SOFT)


def coin(rng):
    out = _bell(note("B5"), 0.12, 0.1)
    place(out, _bell(note("E6"), 0.35, 0.3), 0.07)
    return normalize(fade_edges(out), MID)


def whoosh(rng):
    w = adsr(lowpass(noise(0.35, rng), 600, 4000), 0.15, 0.03, 0.17)
    return normalize(fade_edges(w), SOFT)


def game_start(rng):
    out = gain(adsr(lowpass(noise(0.5, rng), 400, 5000), 0.3, 0.05, 0.15), 0.5)
    for i, n in enumerate(["C5", "E5", "G5", "C6"]):
        place(out, gain(decay(tone(note(n), 0.35, "square"), 0.3), 0.35), 0.08 * i)
    return normalize(fade_edges(lowpass(out, 6000)), MID)


def _brass(freq, seconds):
    body = add(tone(freq, seconds, "saw"), gain(tone(freq * 1.005, seconds, "saw"), 0.7))
    return adsr(lowpass(lowpass(body, 2400), 2400), 0.02, seconds - 0.12, 0.1)


def victory(rng):
    # A fanfare: three short notes up, then a held major chord with a drum hit.
    out = silence(2.0)
    for i, n in enumerate(["G4", "C5", "E5"]):
        place(out, _brass(note(n), 0.16), 0.17 * i, 0.5)
    for n in ["C5", "E5", "G5", "C6"]:
        place(out, adsr(_brass(note(n), 1.3), 0.02, 0.9, 0.38), 0.55, 0.35)
    place(out, decay(lowpass(noise(0.6, rng), 1500, 300), 0.4), 0.55, 0.6)
    place(out, _bell(note("C7"), 0.9, 0.8), 0.57, 0.15)
    return normalize(fade_edges(out), LOUD)


def lose(rng):
    # A low sting: a falling minor line ending on a dark, buzzing low note.
    out = silence(1.7)
    for i, n in enumerate(["G3", "Eb3", "C3"]):
        length = 0.3 if i < 2 else 1.0
        place(out, adsr(lowpass(tone(note(n), length, "saw"), 900), 0.01, length - 0.25, 0.22), 0.28 * i, 0.5)
    place(out, _thump(70, 35, 1.2, 1.0), 0.56, 0.5)
    return normalize(fade_edges(out), MID)


def treasure_chest(rng):
    # Lid creak, a wooden thud, then a sparkle of rising bells.
    creak = adsr(lowpass(tone(180, 0.35, "saw", 260), 700), 0.05, 0.2, 0.1)
    out = gain(add(creak, gain(lowpass(noise(0.35, rng), 500), 0.2)), 0.5)
    place(out, add(_thump(140, 60, 0.25, 0.15), gain(decay(lowpass(noise(0.25, rng), 1200), 0.08), 0.7)), 0.34)
    for i, n in enumerate(["E6", "G#6", "B6", "E7"]):
        place(out, _bell(note(n), 0.6, 0.5), 0.45 + 0.07 * i, 0.35)
    return normalize(fade_edges(out), LOUD)


def ally_collect(rng):
    out = gain(decay(tone(note("A5"), 0.12, "square"), 0.1), 0.5)
    place(out, gain(decay(tone(note("E6"), 0.25, "square"), 0.22), 0.5), 0.07)
    return normalize(fade_edges(lowpass(out, 5000)), MID)


def merge_success(rng):
    out = silence(1.0)
    for i, n in enumerate(["C5", "G5", "C6", "E6", "G6"]):
        place(out, _bell(note(n), 0.6, 0.5), 0.07 * i, 0.4)
    place(out, gain(adsr(highpass(noise(0.7, rng), 5000), 0.3, 0.1, 0.3), 0.15), 0.1)
    return normalize(fade_edges(out), MID)


def gacha_result(rng):
    out = gain(adsr(lowpass(noise(0.25, rng), 800, 6000), 0.2, 0.0, 0.05), 0.4)
    for n in ["C6", "E6", "G6"]:
        place(out, _bell(note(n), 0.9, 0.8), 0.22, 0.3)
    place(out, _brass(note("C5"), 0.5), 0.22, 0.25)
    return normalize(fade_edges(out), LOUD)


def diamond(rng):
    out = silence(0.5)
    for i, n in enumerate(["E6", "B6", "E7"]):
        place(out, _bell(note(n), 0.35, 0.3), 0.05 * i, 0.4)
    return normalize(fade_edges(out), MID)


def wheel_tick(rng):
    return normalize(fade_edges(decay(highpass(noise(0.04, rng), 1800), 0.02, attack=0.0003)), SOFT)
