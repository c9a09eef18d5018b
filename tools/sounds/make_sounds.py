#!/usr/bin/env python3
"""Writes the game's sounds into content/Sounds as 22050 Hz mono 16-bit WAV files, with
content/Sounds/index.json naming each clip. Deterministic: the same files on every run. The
background music is composed and rendered by make_music.py (Ogg Vorbis); it is only indexed here.

    python3 tools/sounds/make_sounds.py [--out DIR]
"""
import argparse
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # the tool leaves nothing but its output behind
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import effects  # noqa: E402
import music  # noqa: E402
import songs  # noqa: E402
from synth import RATE, make_rng, write_wav  # noqa: E402

# The shared clips of the game's sound data, in its field order: (field, kind, maker, what it is).
SOUND_DATA = [
    ("soundClick", "sound", effects.sound_click, "a button tap"),
    ("musicBg", "music", None, "home and level loading loop"),
    ("gachaClick", "music", music.gacha_click, "the ball machine rattling"),
    ("gachaResult", "sound", effects.gacha_result, "the ball machine's prize"),
    ("victory", "sound", effects.victory, "fanfare of a won level"),
    ("lose", "sound", effects.lose, "low sting of a lost level"),
    ("mergeSuccess", "sound", effects.merge_success, "weapons merged"),
    ("gameStart", "sound", effects.game_start, "a level starts"),
    ("treasureChest", "sound", effects.treasure_chest, "a chest opens"),
    ("allyCollect", "sound", effects.ally_collect, "an ally joins the squad"),
    ("raidBg", "music", None, "raid and arena loop"),
    ("normalBg", "music", None, "normal level loop"),
    ("bonusBg", "music", None, "bonus level loop"),
    ("soundMatch", "music", None, "looking for opponents"),
    ("brFindingAudio", "music", None, "opponents found"),
    ("bossBg", "music", None, "boss level loop"),
]

# Sounds that weapons, projectiles, mines and the interface carry themselves.
OTHER = [
    ("Weapons/pistol_shoot", effects.pistol_shoot, "pistol shot: a pop"),
    ("Weapons/revolver_shoot", effects.revolver_shoot, "revolver shot: a heavy pop"),
    ("Weapons/rifle_shoot", effects.rifle_shoot, "rifle shot: a crack"),
    ("Weapons/sniper_shoot", effects.sniper_shoot, "sniper shot: a loud crack with a tail"),
    ("Weapons/shotgun_shoot", effects.shotgun_shoot, "shotgun blast and pump"),
    ("Weapons/rpg_shoot", effects.rpg_shoot, "rocket launch"),
    ("Weapons/turret_shoot", effects.turret_shoot, "turret shot"),
    ("Weapons/drone_shoot", effects.drone_shoot, "drone shot"),
    ("Weapons/axe_swing", effects.axe_swing, "axe swing"),
    ("Weapons/explosion", effects.explosion, "rocket and grenade blast: a boom"),
    ("Weapons/mine_explode", effects.mine_explode, "mine: a beep and a boom"),
    ("Weapons/bullet_hit", effects.bullet_hit, "a bullet hits"),
    ("Weapons/axe_hit", effects.axe_hit, "the axe hits"),
    ("UI/coin", effects.coin, "coins: a chime"),
    ("UI/diamond", effects.diamond, "diamonds: a sparkle"),
    ("UI/whoosh", effects.whoosh, "a popup opens"),
    ("UI/wheel_tick", effects.wheel_tick, "a wheel or reel passes a stop"),
]

# Which clips each weapon type plays, for the weapon documents: shot, and what its projectile plays
# on a hit (the grenade fires silently; its blast is the hit).
WEAPONS = {
    "Pistol": ("Weapons/pistol_shoot", "Weapons/bullet_hit"),
    "AK47": ("Weapons/rifle_shoot", "Weapons/bullet_hit"),
    "Axe": ("Weapons/axe_swing", "Weapons/axe_hit"),
    "Grenade": (None, "Weapons/explosion"),
    "RPG": ("Weapons/rpg_shoot", "Weapons/explosion"),
    "Shotgun": ("Weapons/shotgun_shoot", "Weapons/bullet_hit"),
    "Sniper": ("Weapons/sniper_shoot", "Weapons/bullet_hit"),
    "Revolver": ("Weapons/revolver_shoot", "Weapons/bullet_hit"),
    "Drone": ("Weapons/drone_shoot", "Weapons/bullet_hit"),
    "Mine": (None, "Weapons/mine_explode"),
    "Turret": ("Weapons/turret_shoot", "Weapons/bullet_hit"),
}


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=str(root / "content" / "Sounds"))
    out = pathlib.Path(parser.parse_args().out)

    clips = [(f"{field}", kind, maker, what) for field, kind, maker, what in SOUND_DATA]
    clips += [(name, "sound", maker, what) for name, maker, what in OTHER]
    index = {"rate": RATE, "soundData": {}, "weapons": {}, "clips": []}
    total = 0
    pieces = {p.name: p for p in (make() for make in songs.PIECES)}
    for name, kind, maker, what in clips:
        if maker is None:  # rendered music
            piece = pieces[name]
            index["clips"].append({"path": f"Sounds/{name}", "kind": kind, "loop": True, "file": "ogg",
                                   "rate": 44100, "seconds": round(piece.loop_seconds, 3), "what": what})
            stale = out / f"{name}.wav"
            if stale.exists():  # a WAV beside the Ogg would be found first
                stale.unlink()
            continue
        buf = maker(make_rng(name))
        file = out / f"{name}.wav"
        file.parent.mkdir(parents=True, exist_ok=True)
        write_wav(file, buf)
        total += file.stat().st_size
        index["clips"].append({"path": f"Sounds/{name}", "kind": kind, "loop": kind == "music",
                               "seconds": round(len(buf) / RATE, 3), "what": what})
    for field, _, _, _ in SOUND_DATA:
        index["soundData"][field] = f"Sounds/{field}"
    for weapon, (shoot, hit) in WEAPONS.items():
        index["weapons"][weapon] = {"shootSound": f"Sounds/{shoot}" if shoot else "", "hitSound": f"Sounds/{hit}"}
    (out / "index.json").write_text(json.dumps(index, indent=2) + "\n")
    print(f"{len(clips)} clips, {total / 1024:.0f} KiB in {out}")


if __name__ == "__main__":
    main()
