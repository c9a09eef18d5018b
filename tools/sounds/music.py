"""The ball machine's rattle, a loop the game plays on the music channel. The background music
itself is composed in songs.py and rendered by make_music.py."""
from synth import decay, lowpass, noise, normalize_rms, place, silence, tone

MUSIC_PEAK = 0.4
MUSIC_RMS = 0.085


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

