"""The game's background music as data: each piece loops from its last bar into its first, with a
melody, a bass line, chords and drums over at least two sections. Bright and light, under the
effects. Chords are scale degrees of the piece's key, one per bar ('5' is the dominant triad,
'5:7' adds its seventh). Tempos are whole microseconds a beat so a loop is an exact length."""
from arrange import Piece

# General MIDI programs (0-based) used here.
PIANO, EPIANO, GLOCK, VIBES, MARIMBA, XYLO = 0, 4, 9, 11, 12, 13
NYLON, STEEL_GTR, MUTED_GTR = 24, 25, 28
FINGER_BASS, PICK_BASS, SYNTH_BASS = 33, 34, 38
STRINGS, PIZZ, BRASS, SYNTH_BRASS = 48, 45, 61, 62
FLUTE, PICCOLO, WHISTLE = 73, 72, 78
SQUARE_LEAD, SAW_LEAD, WARM_PAD, KALIMBA, STEEL_DRUM = 80, 81, 89, 108, 114

FOUR_ON_FLOOR = {"kick": "x...x...x...x...", "hat": "..x...x...x...x.", "clap": "....x.......x..."}
BACKBEAT = {"kick": "x.....x.x.......", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.x."}
SHUFFLE = {"kick": "x..x..x.x..x....", "snare": "....x.......x...", "shaker": "xxxxxxxxxxxxxxxx"}
LIGHT = {"rim": "....x.......x...", "shaker": "x.xxx.xxx.xxx.xx", "kick": "x.......x......."}
FILL = "........xxxxaxaa"


def music_bg():
    # Home and level loading: an easy walk in C, marimba tune over electric piano.
    a = {"chords": ["1", "6", "4", "5", "1", "6", "2", "5"], "crash": True,
         "parts": {"lead": {"rhythm": ["x.x.x-x.", "x-x.x---", "x.x.xxx.", "x---x---"], "seed": 11},
                   "bass": "R..RF.R.", "keys": ".x.x.x.x", "drums": BACKBEAT}}
    b = {"chords": ["4", "5", "3", "6", "4", "5", "1", "1"], "fill": FILL,
         "parts": {"lead": {"rhythm": ["x--x--x.", "x-x-x---", "x--x--x.", "x.x.x---"], "seed": 12, "start": 9},
                   "flute": {"rhythm": ["x-------", "x-------", "x-------", "x---x---"], "seed": 13, "start": 11},
                   "bass": "R.ORR.FA", "keys": "x-x-x-x-", "drums": dict(BACKBEAT, open="..............x.")}}
    c = {"chords": ["6", "4", "1", "5", "6", "4", "2", "5"],
         "parts": {"flute": {"rhythm": ["x---x.x.", "x-------", "x---x.x.", "x---x---"], "seed": 14, "start": 9},
                   "bass": "R---F---", "keys": "x-------", "drums": LIGHT}}
    a2 = dict(a, crash=False, fill=FILL)
    return Piece("musicBg", 120, "C", "major", [a, b, c, a2], {
        "lead": {"kind": "melody", "program": MARIMBA, "octave": 72, "velocity": 96, "pan": 50},
        "flute": {"kind": "melody", "program": FLUTE, "octave": 72, "velocity": 80, "pan": 80, "reverb": 60},
        "bass": {"kind": "bass", "program": FINGER_BASS, "octave": 36, "velocity": 92},
        "keys": {"kind": "comp", "program": EPIANO, "octave": 60, "velocity": 62, "pan": 74, "chorus": 40},
        "drums": {"kind": "drums", "velocity": 80, "reverb": 30},
    }, seed=1)


def normal_bg():
    # A normal fight: driving and cheerful in G, a square lead with xylophone answers.
    a = {"chords": ["1", "5", "6", "4", "1", "5", "4", "5"], "crash": True,
         "parts": {"lead": {"rhythm": ["x.xxx.x.", "x-x-x.x.", "x.xxx.x.", "x---x---"], "seed": 21},
                   "bass": "RRORRROR", "keys": ".x.x.x.x", "drums": FOUR_ON_FLOOR}}
    b = {"chords": ["6", "4", "1", "5", "6", "4", "2", "5"], "fill": FILL,
         "parts": {"xylo": {"rhythm": ["xxx.xxx.", "x.x.x---", "xxx.xxx.", "x.x.x---"], "seed": 22, "start": 9},
                   "bass": "R.RFR.RA", "keys": "x-.xx-.x",
                   "drums": dict(FOUR_ON_FLOOR, hat="x.x.x.x.x.x.x.x.", open="..x...x...x...x.")}}
    c = {"chords": ["4", "4", "1", "1", "4", "4", "5", "5"],
         "parts": {"lead": {"rhythm": ["x-------", "x---x---", "x-------", "x---x-x-"], "seed": 23, "start": 9},
                   "bass": "R-------", "keys": "x-------", "drums": LIGHT}}
    a2 = dict(a, crash=False, fill=FILL,
              parts=dict(a["parts"], xylo={"rhythm": ["x...x...", "x...x...", "x...x...", "x---x---"], "seed": 24, "start": 11}))
    return Piece("normalBg", 125, "G", "major", [a, b, c, a2], {
        "lead": {"kind": "melody", "program": SQUARE_LEAD, "octave": 60, "velocity": 78, "pan": 56, "gate": 0.7},
        "xylo": {"kind": "melody", "program": XYLO, "octave": 72, "velocity": 92, "pan": 84},
        "bass": {"kind": "bass", "program": PICK_BASS, "octave": 36, "velocity": 90, "gate": 0.6},
        "keys": {"kind": "comp", "program": MUTED_GTR, "octave": 60, "velocity": 70, "pan": 40},
        "drums": {"kind": "drums", "velocity": 84, "reverb": 24},
    }, seed=2)


def boss_bg():
    # The boss: bigger and bolder in D dorian, brass over strings and toms, still bright.
    drums_a = {"kick": "x..x..x.x..x..x.", "snare": "....a.......a...", "hat": "x.x.x.x.x.x.x.x.",
               "lowtom": "..............xx"}
    a = {"chords": ["1", "1", "7", "4", "1", "1", "7", "5"], "crash": True,
         "parts": {"lead": {"rhythm": ["x.x.x-x.", "x-x-x---", "x.x.xxx.", "x---x---"], "seed": 31, "span": (2, 10)},
                   "bass": "RROORROO", "pad": "x-------", "drums": drums_a}}
    b = {"chords": ["3", "7", "4", "1", "3", "7", "4", "5"], "fill": FILL,
         "parts": {"brass": {"rhythm": ["x--x--x.", "x-------", "x--x--x.", "x---x---"], "seed": 32, "start": 9},
                   "lead": {"rhythm": ["....xxxx", "x.x.....", "....xxxx", "x.x....."], "seed": 33},
                   "bass": "R.RRF.RA", "pad": "x---x---",
                   "drums": dict(drums_a, hat="xxxxxxxxxxxxxxxx", crash="x...............")}}
    c = {"chords": ["4", "5", "1", "1", "4", "5", "7", "5"],
         "parts": {"brass": {"rhythm": ["x-------", "x---x---", "x-------", "x---x-x-"], "seed": 34, "start": 7},
                   "bass": "R---R-F-", "pad": "x-------",
                   "drums": {"kick": "x.......x.......", "midtom": "....x.......x.x.", "shaker": "x.xxx.xxx.xxx.xx"}}}
    a2 = dict(a, crash=False, fill=FILL)
    return Piece("bossBg", 150, "D", "dorian", [a, b, c, a2, b], {
        "lead": {"kind": "melody", "program": SAW_LEAD, "octave": 60, "velocity": 76, "pan": 52, "gate": 0.75},
        "brass": {"kind": "melody", "program": BRASS, "octave": 60, "velocity": 88, "pan": 76},
        "bass": {"kind": "bass", "program": SYNTH_BASS, "octave": 36, "velocity": 92, "gate": 0.55},
        "pad": {"kind": "comp", "program": STRINGS, "octave": 60, "velocity": 64, "reverb": 70},
        "drums": {"kind": "drums", "velocity": 90, "reverb": 36},
    }, seed=3)


def bonus_bg():
    # The gold rush: skipping and sparkling in F, steel drums and glockenspiel.
    a = {"chords": ["1", "4", "5", "1", "1", "4", "2", "5"], "crash": True,
         "parts": {"lead": {"rhythm": ["x.xx.xx.", "x.x.x---", "x.xx.xx.", "xxx.x---"], "seed": 41},
                   "bass": "R.FRR.FR", "keys": ".x.x.x.x", "drums": SHUFFLE}}
    b = {"chords": ["4", "1", "4", "5", "4", "1", "2", "5"], "fill": FILL,
         "parts": {"glock": {"rhythm": ["x.x.x.x.", "x---x---", "x.x.x.x.", "x-x-x---"], "seed": 42, "start": 11},
                   "arp": "x.xxx.xxx.xxx.xx", "bass": "R.ORR.OA",
                   "keys": "x..x..x.", "drums": dict(SHUFFLE, tamb="....x.......x...")}}
    c = {"chords": ["6", "2", "5", "1", "6", "2", "5", "5"],
         "parts": {"lead": {"rhythm": ["x---x---", "x-x-x---", "x---x---", "x-x-x-x-"], "seed": 43, "start": 9},
                   "arp": "x.x.x.x.x.x.x.x.", "bass": "R---F---", "drums": LIGHT}}
    a2 = dict(a, crash=False, fill=FILL, parts=dict(a["parts"], arp="x.xxx.xxx.xxx.xx"))
    return Piece("bonusBg", 150, "F", "major", [a, b, c, a2], {
        "lead": {"kind": "melody", "program": STEEL_DRUM, "octave": 72, "velocity": 94, "pan": 54},
        "glock": {"kind": "melody", "program": GLOCK, "octave": 72, "velocity": 76, "pan": 84, "reverb": 60},
        "arp": {"kind": "arp", "program": KALIMBA, "octave": 72, "velocity": 60, "pan": 30},
        "bass": {"kind": "bass", "program": FINGER_BASS, "octave": 36, "velocity": 92, "gate": 0.6},
        "keys": {"kind": "comp", "program": PIANO, "octave": 60, "velocity": 58, "pan": 70},
        "drums": {"kind": "drums", "velocity": 82, "reverb": 26},
    }, seed=4)


def raid_bg():
    # Raids and the arena: a brisk march in E minor, snare rolls, pizzicato and trumpets.
    march = {"kick": "x.......x.......", "snare": "x.xxx.x.x.xxx.x.", "hat": "....x.......x..."}
    a = {"chords": ["1", "6", "7", "1", "1", "6", "4", "5"], "crash": True,
         "parts": {"pizz": {"rhythm": ["xxxxxxxx", "xxx.x.x.", "xxxxxxxx", "x.x.x---"], "seed": 51},
                   "bass": "R.F.R.F.", "pad": "x-------", "drums": march}}
    b = {"chords": ["3", "7", "6", "7", "3", "7", "4", "5"], "fill": FILL,
         "parts": {"brass": {"rhythm": ["x--x--x.", "x-x-x---", "x--x--x.", "x---x---"], "seed": 52, "start": 9},
                   "pizz": {"rhythm": ["x.x.x.x.", "x.x.x.x.", "x.x.x.x.", "x.x.x---"], "seed": 53, "start": 4},
                   "bass": "R.RFR.RA", "pad": "x---x---", "drums": dict(march, kick="x...x...x...x...")}}
    c = {"chords": ["6", "6", "1", "1", "6", "6", "5", "5"],
         "parts": {"brass": {"rhythm": ["x-------", "x---x---", "x-------", "x-x-x---"], "seed": 54, "start": 7},
                   "bass": "R-------", "pad": "x-------",
                   "drums": {"snare": "....x.......x.xx", "kick": "x.......x.......", "shaker": "x.x.x.x.x.x.x.x."}}}
    a2 = dict(a, crash=False, fill=FILL)
    return Piece("raidBg", 125, "E", "minor", [a, b, c, a2], {
        "pizz": {"kind": "melody", "program": PIZZ, "octave": 72, "velocity": 96, "pan": 50},
        "brass": {"kind": "melody", "program": BRASS, "octave": 60, "velocity": 84, "pan": 78},
        "bass": {"kind": "bass", "program": FINGER_BASS, "octave": 36, "velocity": 92, "gate": 0.6},
        "pad": {"kind": "comp", "program": STRINGS, "octave": 60, "velocity": 58, "reverb": 70},
        "drums": {"kind": "drums", "velocity": 80, "reverb": 34},
    }, seed=5)


def sound_match():
    # Looking for opponents: a light ticking pulse, a searching kalimba arpeggio and a vibes tune.
    tick = {"block": "x...x...x...x...", "shaker": "..x...x...x...x.", "kick": "x.......x.......", "rim": "............x..."}
    a = {"chords": ["1", "5", "6", "4", "1", "5", "6", "5"], "crash": True,
         "parts": {"arp": "xxxxxxxxxxxxxxxx", "bass": "R---R---", "pad": "x-------", "drums": tick}}
    b = {"chords": ["4", "1", "4", "5", "4", "1", "2", "5"], "fill": "............xxxx",
         "parts": {"vibes": {"rhythm": ["x--x--x.", "x-------", "x--x--x.", "x---x---"], "seed": 61, "start": 9},
                   "arp": "x.xxx.xxx.xxx.xx", "bass": "R.F.R.F.", "pad": "x---x---",
                   "drums": dict(tick, kick="x.......x.x.....", clap="....x.......x...")}}
    a2 = dict(a, crash=False, parts=dict(a["parts"], vibes={"rhythm": ["x---x---", "x-x-x---", "x---x---", "x---x---"], "seed": 62}))
    return Piece("soundMatch", 120, "A", "mixolydian", [a, b, a2], {
        "vibes": {"kind": "melody", "program": VIBES, "octave": 72, "velocity": 92, "pan": 60, "reverb": 60},
        "arp": {"kind": "arp", "program": KALIMBA, "octave": 72, "velocity": 70, "pan": 40, "gate": 2.0},
        "bass": {"kind": "bass", "program": SYNTH_BASS, "octave": 36, "velocity": 82, "gate": 0.7},
        "pad": {"kind": "comp", "program": WARM_PAD, "octave": 60, "velocity": 60, "reverb": 70},
        "drums": {"kind": "drums", "velocity": 74, "reverb": 30},
    }, seed=6)


def br_finding():
    # A match was found: a proud, rising groove in Bb with brass stabs and a whistle tune.
    a = {"chords": ["1", "4", "5", "1", "1", "4", "2", "5"], "crash": True,
         "parts": {"brass": {"rhythm": ["x.x.x-x.", "x-------", "x.x.x-x.", "x---x---"], "seed": 71},
                   "bass": "R.ORR.OR", "keys": "x..x..x.", "drums": FOUR_ON_FLOOR}}
    b = {"chords": ["6", "4", "1", "5", "6", "4", "2", "5"], "fill": FILL,
         "parts": {"whistle": {"rhythm": ["x--x--x.", "x-x-x---", "x--x--x.", "x---x---"], "seed": 72, "start": 9},
                   "bass": "R.RFR.RA", "keys": ".x.x.x.x",
                   "drums": dict(FOUR_ON_FLOOR, hat="x.x.x.x.x.x.x.x.", open="..x...x...x...x.")}}
    c = {"chords": ["4", "5", "6", "6", "4", "5", "1", "5"],
         "parts": {"brass": {"rhythm": ["x-------", "x---x---", "x-------", "x---x-x-"], "seed": 73, "start": 9},
                   "bass": "R---F---", "keys": "x-------", "drums": LIGHT}}
    a2 = dict(a, crash=False, fill=FILL)
    return Piece("brFindingAudio", 128, "Bb", "major", [a, b, c, a2], {
        "brass": {"kind": "melody", "program": SYNTH_BRASS, "octave": 60, "velocity": 84, "pan": 56},
        "whistle": {"kind": "melody", "program": WHISTLE, "octave": 72, "velocity": 78, "pan": 78, "reverb": 60},
        "bass": {"kind": "bass", "program": SYNTH_BASS, "octave": 36, "velocity": 90, "gate": 0.6},
        "keys": {"kind": "comp", "program": EPIANO, "octave": 60, "velocity": 62, "pan": 40, "chorus": 40},
        "drums": {"kind": "drums", "velocity": 82, "reverb": 26},
    }, seed=7)


# Every background clip of the sound data that is music.
PIECES = [music_bg, normal_bg, boss_bg, bonus_bg, raid_bg, sound_match, br_finding]
