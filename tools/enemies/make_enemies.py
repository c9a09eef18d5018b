#!/usr/bin/env python3
"""Writes the enemy templates (content/Units/Enemy, EnemyAlphabet, EnemyMob), the 28 alphabet
bodies (content/AlphabetBody/<name>_New) and the enemies demo scene (content/Scenes/EnemiesDemo).

The balance numbers live here: health and damage are multiplied by the player's level (and the
difficulty) in the game, so they are small. A new squad (one member of 100 health, 10 damage a
shot, plus the allies it picks up) wins the first three levels when it keeps moving and fights
one group at a time."""
import argparse
import json
import os

# The body names of the alphabet enemies, as the game spells them (there is no J).
LETTERS = [c for c in "ABCDEFGHIKLMNOPQRSTUVWXYZ"]
BODIES = LETTERS + ["CAT", "TOILET", "SPEAKER"]

PLAIN = {"BaseHp": 10, "BaseDamage": 0.22, "BaseSpeed": 3.5}
ALPHABET = {"BaseHp": 13, "BaseDamage": 0.22, "BaseSpeed": 3.0}


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def crit_burst():
    return {"name": "CritBurst", "transform": {"position": [0, 1.6, 0]}, "components": [{
        "type": "ParticleSystem", "duration": 0.4, "looping": False, "playOnAwake": False,
        "startLifetime": 0.45, "startSpeed": 5, "startSize": 0.3,
        "startColor": [1, 0.9, 0.25, 1], "endColor": [1, 0.45, 0.1, 0],
        "gravity": 0.4, "drag": 2.0, "rateOverTime": 0, "bursts": [{"time": 0, "count": 18}],
        "shape": "sphere", "radius": 0.4, "maxParticles": 40}]}


def enemy_unit(name, machine, stats, extra_fields=None):
    fields = {"type": machine, "Col": ".", "Agent": ".", "Animator": "Visual/Body", "ManagerWeapon": ".",
              "Visual": "Visual", "bodyRoot": "Visual/Body/Hips/Torso", "Targeter": "Sensor",
              "psCrit": "CritBurst", "listTextDamage": [{"resource": "Effects/TextDamage"}],
              "RotationDamping": 10, "AttackSpeed": 1, "AttackRange": 8}
    fields.update(stats)
    fields.update(extra_fields or {})
    return {
        "name": name, "layer": "Enemy", "tag": "Enemy",
        "components": [
            fields,
            {"type": "CapsuleCollider", "radius": 0.5, "height": 2.6, "center": vec(0, 1.3, 0)},
            {"type": "NavMeshAgent", "speed": stats["BaseSpeed"], "acceleration": 30, "angularSpeed": 540,
             "radius": 0.45, "height": 2.6, "updateRotation": True, "avoidance": True, "separationWeight": 1.0},
            {"type": "ManagerCharacterWeapon", "currentWeaponType": 0, "attackRange": 8},
        ],
        "children": [
            {"name": "Visual", "transform": {"scale": [2, 2, 2]},
             "children": [{"name": "Body", "prefab": "Rigs/EnemySoldier"}]},
            {"name": "Shadow", "components": [{"type": "BlobShadow", "radius": 0.8, "opacity": 0.4}]},
            # Sees squad members only (the layer's collision row), never other enemies.
            {"name": "Sensor", "layer": "EnemySensor", "components": [
                {"type": "SphereCollider", "isTrigger": True, "radius": 10},
                {"type": "EnemyTargeter", "col": "."}]},
            crit_burst(),
        ],
    }


def enemy_mob():
    return {"name": "EnemyMob", "components": [{
        "type": "EnemyMob", "listEnemy": [{"resource": "Units/Enemy"}],
        "listEnemyAlphabet": [{"resource": "Units/EnemyAlphabet"}]}]}


def alphabet_body(name):
    # The body's own animator sits on the rig; the unit plays it through this component.
    return {"name": name + "_New", "components": [{"type": "EnemyAlphaBetBody", "animator": "Rig"}],
            # A little smaller than the rig: about a soldier's height under the unit's visual scale.
            "children": [{"name": "Rig", "prefab": "Rigs/Alphabet/" + name, "transform": {"scale": [0.8, 0.8, 0.8]}}]}


def demo_scene():
    # Three rows facing the squad: body type and weapon of each enemy, front row first.
    rows = [[(0, 0), (26, 0), (27, 0), (28, 1)],   # plain, CAT, TOILET, SPEAKER
            [(1, 0), (0, 1), (13, 0), (19, 1)],    # A, plain, N, T
            [(24, 0), (16, 0), (0, 0), (11, 0)]]   # Y, P, plain, L
    spawns = []
    for r, z in enumerate([21.0, 24.5, 28.0]):
        for x in [-4.5, -1.5, 1.5, 4.5]:
            spawns.append({"name": "Spawn%d" % len(spawns), "transform": {"position": [x + (0.6 if r == 1 else 0), 0, z]}})
    refs = [s["name"] for s in spawns]
    groups = [{"enemyData": [{"BodyType": b, "WeaponType": w} for b, w in row]} for row in rows]
    return {
        "name": "EnemiesDemo", "services": False,
        "objects": [
            {"name": "Camera", "transform": {"position": [0, 15, 4.5], "rotation": [48, 0, 0]},
             "components": [{"type": "Camera"}]},
            {"name": "Sun", "transform": {"position": [0, 10, 0], "rotation": [50, 35, 0]},
             "components": [{"type": "DirectionalLight", "color": [1, 0.96, 0.88], "intensity": 0.85,
                             "ambient": [0.46, 0.5, 0.58]}]},
            {"name": "Level", "prefab": "Map/map1"},
            {"name": "Squad", "prefab": "Units/Squad"},
            {"name": "Pool", "prefab": "Effects/ManagerPooling"},
            {"name": "Enemies", "components": [{"type": "ManagerEnemyMob", "listEnemyMob": [{"resource": "Units/EnemyMob"}],
                                                "listEnemyMobData": groups, "listEnemyPosition": refs}],
             "children": spawns},
            # Far enough into the level that the follow camera shows ground all the way down.
            {"name": "SquadSpawn", "transform": {"position": [0, 0, 9]}},
            {"name": "Demo", "components": [{"type": "EnemiesDemo", "squad": "../Squad",
                                             "spawn": "../SquadSpawn", "groups": "../Enemies"}]},
        ],
    }


def write(root, rel, doc):
    path = os.path.join(root, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "content"))
    args = parser.parse_args()
    write(args.out, "Units/Enemy", enemy_unit("Enemy", "EnemyStateMachine", PLAIN))
    write(args.out, "Units/EnemyAlphabet",
          enemy_unit("EnemyAlphabet", "EnemyAlphabetStateMachine", ALPHABET, {"plainBody": "Visual/Body"}))
    write(args.out, "Units/EnemyMob", enemy_mob())
    for name in BODIES:
        write(args.out, "AlphabetBody/%s_New" % name, alphabet_body(name))
    write(args.out, "Scenes/EnemiesDemo", demo_scene())
    print("wrote 3 enemy templates, %d alphabet bodies and the demo scene to %s" % (len(BODIES), os.path.normpath(args.out)))


if __name__ == "__main__":
    main()
