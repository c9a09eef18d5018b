#!/usr/bin/env python3
"""Writes the three boss templates (content/Units/BossBlue, BossGreen, BossOrange), their ground
marker sprites (content/Sprites/Boss/BlastFill, RushLane) and the boss demo scenes
(content/Scenes/BossDemoBlue, BossDemoGreen, BossDemoOrange).

Balance: health and damage are multiplied by the player's level in the game (damage also by two),
so the numbers are small. The boss level comes at level 7 and later; a squad that keeps its
distance and fires wins in well under a minute."""
import argparse
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # the tool leaves nothing but its output behind
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sprites"))
import png  # noqa: E402

BLUE, GREEN, ORANGE = 1, 2, 3
AXE = 2

# Per boss: colour of its markers, its numbers and its special attack's reach.
BOSSES = {
    "BossBlue": {"type": BLUE, "marker": [0.35, 0.65, 1.0, 0.75],
                 "stats": {"BaseHp": 60, "BaseDamage": 0.6, "BaseSpeed": 3.2, "specialSkillCooldown": 6,
                           "damageRange": 5, "chargingRange": 14, "chargingSpeed": 0.32, "rangeForJump": 8}},
    "BossGreen": {"type": GREEN, "marker": [0.45, 1.0, 0.4, 0.75],
                  "stats": {"BaseHp": 60, "BaseDamage": 0.6, "BaseSpeed": 2.8, "specialSkillCooldown": 5,
                            "damageRange": 7, "chargingRange": 12, "chargingSpeed": 0.3, "rangeForJump": 8}},
    "BossOrange": {"type": ORANGE, "marker": [1.0, 0.6, 0.2, 0.75],
                   "stats": {"BaseHp": 60, "BaseDamage": 0.6, "BaseSpeed": 3.0, "specialSkillCooldown": 6,
                             "damageRange": 6, "chargingRange": 12, "chargingSpeed": 0.3, "rangeForJump": 9}},
}


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def burst(name, color, count, speed, y=0.3, size=0.45, shape="circle"):
    return {"name": name, "transform": {"position": [0, y, 0]}, "components": [{
        "type": "ParticleSystem", "duration": 0.5, "looping": False, "playOnAwake": False,
        "startLifetime": 0.6, "startSpeed": speed, "startSize": size,
        "startColor": color, "endColor": [color[0], color[1], color[2], 0],
        "gravity": 0.6, "drag": 2.5, "rateOverTime": 0, "bursts": [{"time": 0, "count": count}],
        "shape": "sphere", "radius": 0.8, "maxParticles": count + 10}]}


def marker(name, sprite, color, active=False):
    comp = {"type": "GroundMarker", "width": 0, "length": 0, "color": color, "lift": 0.05}
    if sprite:
        comp["sprite"] = sprite
    return {"name": name, "active": active, "components": [comp]}


def boss_unit(name, entry):
    color = entry["marker"]
    fields = {"type": "BossStateMachine", "Col": ".", "Agent": ".", "Animator": "Visual/Body", "ManagerWeapon": ".",
              "Visual": "Visual", "bodyRoot": "Visual/Body/Hips/Torso", "Targeter": "Sensor",
              "psCrit": "CritBurst", "listTextDamage": [{"resource": "Effects/TextDamage"}],
              "RotationDamping": 6, "AttackSpeed": 1.4, "AttackRange": 3.2, "textHeight": 6.5,
              "selfDamage": "SelfDamage", "chargeZone": "ChargeZone", "limitZone": "LimitZone",
              "fillZone": "FillZone", "psBlast": "BlastBurst"}
    fields.update(entry["stats"])
    fields["bossType"] = entry["type"]
    return {
        "name": name, "layer": "Boss", "tag": "Enemy",
        "components": [
            fields,
            {"type": "CapsuleCollider", "radius": 1.2, "height": 5.6, "center": vec(0, 2.8, 0)},
            {"type": "NavMeshAgent", "speed": entry["stats"]["BaseSpeed"], "acceleration": 20, "angularSpeed": 360,
             "radius": 1.0, "height": 5.6, "updateRotation": True, "avoidance": True, "separationWeight": 1.0},
            {"type": "ManagerCharacterWeapon", "currentWeaponType": AXE, "attackRange": 3.2},
        ],
        "children": [
            {"name": "Visual", "transform": {"scale": [2, 2, 2]},
             "children": [{"name": "Body", "prefab": "Rigs/" + name}]},
            {"name": "Shadow", "components": [{"type": "BlobShadow", "radius": 1.8, "opacity": 0.45, "groundHeight": 0}]},
            {"name": "Sensor", "layer": "EnemySensor", "components": [
                {"type": "SphereCollider", "isTrigger": True, "radius": 10},
                {"type": "EnemyTargeter", "col": "."}]},
            # The contact blow: sees squad members only, off until a special attack turns it on.
            {"name": "SelfDamage", "layer": "EnemySensor", "components": [
                {"type": "CapsuleCollider", "isTrigger": True, "radius": 2.5, "height": 5.6, "center": vec(0, 2.8, 0),
                 "enabled": False},
                {"type": "EnemySelfDamage", "col": "."}]},
            marker("ChargeZone", "Sprites/Boss/RushLane", color),
            marker("LimitZone", "", [color[0], color[1], color[2], 0.95]),
            marker("FillZone", "Sprites/Boss/BlastFill", [color[0], color[1], color[2], 0.5]),
            burst("BlastBurst", [0.85, 0.78, 0.62, 0.9], 40, 9),
            burst("CritBurst", [1, 0.9, 0.25, 1], 18, 5, y=4.0, size=0.35),
        ],
    }


def disc_sprite(size=128):
    """A filled disc with a brighter rim: the blast circle's growing fill."""
    px = bytearray(size * size * 4)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - c, y - c) / c
            a = 0 if r > 1 else (255 if r > 0.9 else int(150 + 60 * r))
            i = (y * size + x) * 4
            px[i:i + 4] = bytes((255, 255, 255, a))
    return size, size, px


def lane_sprite(w=64, h=256):
    """A rectangle with solid edges and chevrons pointing along the rush."""
    px = bytearray(w * h * 4)
    for y in range(h):
        for x in range(w):
            edge = x < 5 or x >= w - 5 or y < 4 or y >= h - 4
            chevron = (abs(x - w / 2) + y) % 48 < 10
            a = 230 if edge else (170 if chevron else 90)
            i = (y * w + x) * 4
            px[i:i + 4] = bytes((255, 255, 255, a))
    return w, h, px


def demo_scene(name, boss, gap):
    return {"name": name, "services": False, "objects": [
        {"name": "Camera", "transform": {"position": [0, 22, 30], "rotation": [50, 0, 0]}, "components": [{"type": "Camera"}]},
        {"name": "Sun", "transform": {"position": [0, 10, 0], "rotation": [50, 35, 0]},
         "components": [{"type": "DirectionalLight", "color": [1, 0.96, 0.88], "intensity": 0.85,
                         "ambient": [0.46, 0.5, 0.58]}]},
        # The frame driver: the bosses' timers run on it.
        {"name": "CoreGame", "components": [{"type": "CoreGame"}]},
        {"name": "Level", "prefab": "Map/mapBoss0"},
        {"name": "Squad", "prefab": "Units/Squad"},
        {"name": "Pool", "prefab": "Effects/ManagerPooling"},
        {"name": "SquadSpawn", "transform": {"position": [0, 0, 40]}},
        {"name": "BossSpawn", "transform": {"position": [-3, 0, 40 + gap]}},
        {"name": "Boss", "prefab": "Units/" + boss, "active": False},
        {"name": "Demo", "components": [{"type": "BossDemo", "squad": "../Squad", "spawn": "../SquadSpawn",
                                         "bossSpawn": "../BossSpawn", "listBoss": ["../Boss"]}]},
    ]}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = os.path.normpath(os.path.join(here, "..", "..", "content"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=content)
    args = parser.parse_args()
    for sub in ("Units", "Scenes", os.path.join("Sprites", "Boss")):
        os.makedirs(os.path.join(args.content, sub), exist_ok=True)
    for name, entry in BOSSES.items():
        with open(os.path.join(args.content, "Units", name + ".json"), "w") as f:
            json.dump(boss_unit(name, entry), f, indent=1)
            f.write("\n")
        scene = "BossDemo" + name[len("Boss"):]
        with open(os.path.join(args.content, "Scenes", scene + ".json"), "w") as f:
            # The Green boss spins from striking: it starts within reach.
            json.dump(demo_scene(scene, name, 3.5 if entry["type"] == GREEN else 8), f, indent=1)
            f.write("\n")
    for sprite, (w, h, px) in (("BlastFill", disc_sprite()), ("RushLane", lane_sprite())):
        png.write(os.path.join(args.content, "Sprites", "Boss", sprite + ".png"), w, h, px)
    print("wrote %d boss templates, demo scenes and marker sprites under %s" % (len(BOSSES), args.content))


if __name__ == "__main__":
    main()
