#!/usr/bin/env python3
"""Writes the level objects content/Map/<name>.json.

Every level object carries its kind (MapNormal, MapBoss, MapBonus, MapRaid), a walkable ground
with a NavMeshSurface whose renderer uses Material/Ground, a TeamSpawnPosition, and the authored
parts its kind plays with: enemy groups and their spawn points, allies, the fighting zone, the
portal, final-fight waves, gold piles, the boss arena, raid waves. Levels get longer, busier and
better armed as the level number grows. Deterministic: the same script writes the same files.

    python3 tools/levels/make_levels.py [--out content/Map]
"""
import argparse
import json
import math
import os
import random

# Weapon and body values as the game stores them.
PISTOL, AK47, AXE, GRENADE, RPG, SHOTGUN, SNIPER = 0, 1, 2, 3, 4, 5, 6
LETTERS = list(range(1, 26))  # A..Z without J
BOSS_BLUE, BOSS_GREEN, BOSS_ORANGE = 1, 2, 3
# The plain enemy template the final-fight waves are copied from.
FINAL_FIGHT_ENEMY = "Units/Enemy"

# Normal maps in rotation order; the index is how far into the game the map comes.
NORMAL_MAPS = ["map1", "map4", "map8", "map9", "map12", "map16", "map17", "map20", "map24", "map25",
               "map28", "map32", "map33", "map36", "map40"]
NAV_SETTINGS = {"agentRadius": 0.5, "agentHeight": 2.0, "agentMaxClimb": 0.4, "agentMaxSlope": 45,
                "cellSize": 0.3, "cellHeight": 0.2, "minRegionArea": 4}


def vec(x, y, z):
    return {"x": round(x, 3), "y": round(y, 3), "z": round(z, 3)}


def node(name, position=(0, 0, 0), rotation=None, components=None, children=None, layer=None, active=True):
    n = {"name": name}
    if layer:
        n["layer"] = layer
    if not active:
        n["active"] = False
    t = {"position": [round(v, 3) for v in position]}
    if rotation:
        t["rotation"] = [round(v, 3) for v in rotation]
    n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def solid(name, position, size, material, primitive="box", rotation=None, carve=True, color=None, layer="Obstacle"):
    """A crate, barrel or wall: drawn, collided with, and left out of the walkable mesh."""
    renderer = {"type": "MeshRenderer", "material": material}
    if color:
        renderer["color"] = color
    comps = [{"type": "MeshFilter", "primitive": primitive, "size": vec(*size)}, renderer]
    if primitive == "cylinder":
        comps.append({"type": "CapsuleCollider", "radius": round(size[0] / 2, 3), "height": round(size[1], 3)})
    else:
        comps.append({"type": "BoxCollider", "size": vec(*size)})
    if carve:
        comps.append({"type": "NavMeshObstacle", "shape": "cylinder" if primitive == "cylinder" else "box",
                      "size": vec(*size)})
    return node(name, position, rotation, comps, layer=layer)


def crate(name, x, z, s=1.2, rot=0):
    return solid(name, (x, s / 2, z), (s, s, s), "Material/Crate", rotation=(0, rot, 0))


def barrel(name, x, z):
    return solid(name, (x, 0.6, z), (0.9, 1.2, 0.9), "Material/Barrel", primitive="cylinder")


def wall(name, x, z, length, rot=0, height=1.4, thick=0.8):
    return solid(name, (x, height / 2, z), (length, height, thick), "Material/GroundSide", rotation=(0, rot, 0))


def ground(width, length, z0=0.0, x0=0.0):
    size = (width, 0.5, length)
    return node("Ground", (x0, -0.25, z0 + length / 2), layer="Ground", components=[
        {"type": "MeshFilter", "primitive": "box", "size": vec(*size)},
        {"type": "MeshRenderer", "material": "Material/Ground"},
        {"type": "BoxCollider", "size": vec(*size)},
        dict({"type": "NavMeshSurface", "useBaked": False}, **NAV_SETTINGS),
    ])


def edges(width, length, z0=0.0):
    """Darker, non-walkable banks along the path, so the tinted path reads as the way to go."""
    out = []
    for side, x in (("L", -width / 2 - 1.5), ("R", width / 2 + 1.5)):
        size = (3, 0.8, length)
        out.append(node("Bank" + side, (x, -0.1, z0 + length / 2), layer="Obstacle", components=[
            {"type": "MeshFilter", "primitive": "box", "size": vec(*size)},
            {"type": "MeshRenderer", "material": "Material/GroundSide"},
            {"type": "BoxCollider", "size": vec(*size)}]))
    return out


# The group template every enemy spawner copies (content/Units/EnemyMob, from tools/enemies).
ENEMY_MOB_POOL = [{"resource": "Units/EnemyMob"}]


def enemy(weapon, body=0):
    return {"BodyType": body, "WeaponType": weapon}


def weapons_for(tier):
    """Enemy weapons by strength tier: pistols first, rifles and shotguns later, snipers and RPGs last.
    No revolvers: a revolver holder carries no weapon and could never shoot."""
    table = [[PISTOL], [PISTOL, PISTOL, AK47], [PISTOL, AK47, PISTOL], [AK47, SHOTGUN, PISTOL],
             [AK47, SHOTGUN, SNIPER], [AK47, SHOTGUN, SNIPER, RPG], [SHOTGUN, SNIPER, RPG, GRENADE]]
    return table[min(tier, len(table) - 1)]


def enemy_list(rng, count, tier, letter_share):
    pool = weapons_for(tier)
    out = []
    for _ in range(count):
        body = rng.choice(LETTERS) if rng.random() < letter_share else 0
        out.append(enemy(rng.choice(pool), body))
    return out


def cluster(center_x, center_z, count, width, spacing=1.6):
    """Spawn points of one group: rows across the path around its centre, kept off the banks."""
    per_row = max(1, min(count, int((width - 2) // spacing)))
    points = []
    for i in range(count):
        row, col = divmod(i, per_row)
        in_row = min(per_row, count - row * per_row)
        x = center_x + (col - (in_row - 1) / 2) * spacing
        x = max(-width / 2 + 1, min(width / 2 - 1, x))
        points.append((x, center_z + row * spacing))
    return points


def portal(z, x=0.0):
    parts = [
        solid("PillarL", (-1.6, 1.5, 0), (0.6, 3, 0.6), "Material/CrateEdge", carve=False, layer="Portal"),
        solid("PillarR", (1.6, 1.5, 0), (0.6, 3, 0.6), "Material/CrateEdge", carve=False, layer="Portal"),
        solid("Lintel", (0, 3.2, 0), (3.8, 0.5, 0.6), "Material/CrateEdge", carve=False, layer="Portal"),
        node("Door", (0, 1.5, 0), layer="Portal", components=[
            {"type": "MeshFilter", "primitive": "box", "size": vec(2.6, 2.9, 0.1)},
            {"type": "MeshRenderer", "material": "Material/SquadBlueDark", "color": [0.55, 0.35, 0.85, 1]}]),
    ]
    return node("Portal", (x, 0, z), layer="Portal", children=parts)


def fighting_zone(z, width, depth, x=0.0):
    return node("FightingZone", (x, 0, z), layer="FightZone", components=[
        {"type": "FightingZone"},
        {"type": "BoxCollider", "isTrigger": True, "center": vec(0, 1, 0), "size": vec(width, 2, depth)},
    ], children=[node("Marker", (0, 0.02, 0), components=[
        {"type": "MeshFilter", "primitive": "box", "size": vec(width, 0.04, depth)},
        {"type": "MeshRenderer", "material": "Material/Gold", "color": [0.95, 0.85, 0.45, 1]}])])


def obstacle_rows(rng, pattern, width, rows_z):
    """Obstacles laid across the path at the given depths; every row leaves a gap of 3 m or more."""
    out = []
    half = width / 2
    for r, z in enumerate(rows_z):
        name = "Row%d" % r
        kind = pattern[r % len(pattern)]
        if kind == "slalom":
            side = -1 if r % 2 == 0 else 1
            length = width * 0.55
            out.append(wall(name + "Wall", side * (half - length / 2), z, length))
        elif kind == "narrows":
            length = (width - 3.6) / 2
            out.append(wall(name + "WallL", -half + length / 2, z, length))
            out.append(wall(name + "WallR", half - length / 2, z, length))
        elif kind == "island":
            out.append(crate(name + "Crate0", -0.7, z, 1.3, rng.randint(0, 30)))
            out.append(crate(name + "Crate1", 0.7, z + 0.3, 1.1, rng.randint(0, 30)))
            out.append(barrel(name + "Barrel", 0, z + 1.4))
        elif kind == "diagonal":
            length = width * 0.5
            side = -1 if r % 2 == 0 else 1
            out.append(wall(name + "Wall", side * (half - length / 2 - 0.3), z, length, rot=side * 25))
        else:  # "sides": crates and barrels against the banks
            out.append(crate(name + "CrateL", -half + 0.9, z, 1.2, rng.randint(0, 40)))
            out.append(barrel(name + "BarrelR", half - 0.8, z + 0.8))
            out.append(crate(name + "CrateR", half - 0.9, z - 0.6, 1.0, rng.randint(0, 40)))
    return out


PATTERNS = [["sides"], ["sides", "island"], ["slalom"], ["island", "sides"], ["narrows", "sides"],
            ["slalom", "island"], ["diagonal"], ["narrows", "island"], ["slalom", "narrows"],
            ["diagonal", "island"], ["island", "slalom", "sides"], ["narrows", "diagonal"],
            ["slalom", "island", "narrows"], ["diagonal", "narrows", "island"], ["slalom", "diagonal", "narrows"]]


def path_level(name, index, rng):
    """A normal level: a path with obstacle rows, enemy groups between them, allies, a fighting zone
    and the portal at the far end. `index` 0 is the first map, 1.. the rotation."""
    tier = index // 2
    width = 9.0 + (index % 3)
    groups = 2 + (index + 1) // 2 if index else 2
    group_size = 3 + index // 3
    length = 34 + groups * 11
    rows_z = [10 + i * (length - 30) / max(1, groups) for i in range(groups)]
    pattern = PATTERNS[(index - 1) % len(PATTERNS)] if index else ["sides"]

    children = [ground(width, length)] + edges(width, length)
    children.append(node("Obstacles", children=obstacle_rows(rng, pattern, width, rows_z)))
    children.append(node("TeamSpawnPosition", (0, 0, 3)))

    spawn_nodes, group_data, spawn_refs = [], [], []
    letter_share = 0 if index == 0 else min(0.8, 0.15 + 0.05 * index)
    for g in range(groups):
        z = rows_z[g] + (length - 30) / max(1, groups) / 2
        size = group_size + (1 if g == groups - 1 and index else 0)
        group_data.append({"enemyData": enemy_list(rng, size, tier, letter_share)})
        for (x, pz) in cluster(rng.uniform(-1.5, 1.5), z, size, width):
            sname = "Spawn%d" % len(spawn_nodes)
            spawn_nodes.append(node(sname, (x, 0, pz), rotation=(0, 180, 0)))
            spawn_refs.append(sname)
    children.append(node("EnemyGroups", components=[{"type": "ManagerEnemyMob", "listEnemyMob": ENEMY_MOB_POOL,
                                                     "listEnemyMobData": group_data,
                                                     "listEnemyPosition": spawn_refs}], children=spawn_nodes))

    allies = []
    for a in range(1 + min(3, (index + 1) // 3) if index else 1):
        z = rows_z[min(a, len(rows_z) - 1)] - 3.5
        allies.append(node("Ally%d" % a, (rng.choice([-2.5, 2.5]), 0, z)))
    children.append(node("Allies", components=[{"type": "ManagerAllyMob",
                                                "listAllyMobData": [a["name"] for a in allies]}], children=allies))

    zone_z = length - 9
    children.append(fighting_zone(zone_z, min(8, width - 1), 5))
    children.append(portal(length - 2.5))
    waves = []
    for w in range(1 + min(2, (index + 2) // 5)):
        waves.append({"listEnemy": enemy_list(rng, 2 + w + index // 4, tier + 1, letter_share)})
    # The waves' pool: one plain enemy waiting inactive, copied as the waves need more.
    pool = node("Enemies", children=[{"name": "Enemy", "prefab": FINAL_FIGHT_ENEMY, "active": False}])
    children.append(node("FinalFight", components=[{"type": "ManagerFinalFight", "listEnemyObject": ["Enemies/Enemy"],
                                                    "listEnemyWave": waves, "timeBetweenWave": 3.0,
                                                    "destination": "../FightingZone"}], children=[pool]))
    kind = {"type": "MapNormal", "ManagerEnemyMob": "EnemyGroups", "ManagerAllyMob": "Allies",
            "ManagerFinalFight": "FinalFight", "FightingZone": "FightingZone", "Portal": "Portal",
            "TeamSpawnPosition": "TeamSpawnPosition"}
    return node(name, components=[kind], children=children)


def boss_level(name, index, rng):
    """A corridor with a few enemy groups opening into a square arena; the boss comes out of the
    portal at the far side and a wall closes the entrance behind the squad."""
    boss = [BOSS_BLUE, BOSS_GREEN, BOSS_ORANGE][index % 3]
    corridor_w, corridor_l = 9.0, 30.0 + 4 * index
    arena = 22.0 + 2 * index
    # One ground for corridor and arena, so the whole walkable floor takes the level's tint; the
    # corridor is fenced by low blocks that the walkable mesh leaves out.
    children = [ground(arena, corridor_l + arena)]
    fence = (arena - corridor_w) / 2
    obstacles = [solid("Fence" + side, (sign * (corridor_w / 2 + fence / 2), 0.4, corridor_l / 2), (fence, 0.8, corridor_l),
                       "Material/GroundSide") for side, sign in (("L", -1), ("R", 1))]
    obstacles += obstacle_rows(rng, [["sides"], ["island"], ["narrows"]][index % 3], corridor_w, [9, 20])
    for i, (x, z) in enumerate([(-arena / 2 + 3, corridor_l + 4), (arena / 2 - 3, corridor_l + 4),
                                (-arena / 2 + 3, corridor_l + arena - 4), (arena / 2 - 3, corridor_l + arena - 4)]):
        obstacles.append(barrel("ArenaBarrel%d" % i, x, z) if i % 2 else crate("ArenaCrate%d" % i, x, z, 1.4, 15 * i))
    children.append(node("Obstacles", children=obstacles))
    children.append(node("TeamSpawnPosition", (0, 0, 3)))

    # The corridor is a warm-up before the boss: small groups, lightly armed, and allies to pick
    # up first, so that a squad arriving at its first boss level still has health for the boss.
    groups, spawn_nodes, spawn_refs = [], [], []
    for g in range(2 + index // 2):
        z = 14 + g * (corridor_l - 18) / (2 + index // 2)
        size = 2 + index // 2
        groups.append({"enemyData": enemy_list(rng, size, index, 0.3)})
        for (x, pz) in cluster(0, z, size, corridor_w):
            sname = "Spawn%d" % len(spawn_nodes)
            spawn_nodes.append(node(sname, (x, 0, pz), rotation=(0, 180, 0)))
            spawn_refs.append(sname)
    children.append(node("EnemyGroups", components=[{"type": "ManagerEnemyMob", "listEnemyMob": ENEMY_MOB_POOL,
                                                     "listEnemyMobData": groups,
                                                     "listEnemyPosition": spawn_refs}], children=spawn_nodes))
    allies = [node("Ally%d" % a, (x, 0, 7)) for a, x in enumerate((-2.5, 2.5))]
    children.append(node("Allies", components=[{"type": "ManagerAllyMob",
                                                "listAllyMobData": [a["name"] for a in allies]}], children=allies))
    children.append(fighting_zone(corridor_l + 4, 8, 4))
    block = wall("BlockEntrance", 0, corridor_l + 0.5, corridor_w + 1, height=2.2)
    block["active"] = False
    block["components"] = [c for c in block["components"] if c["type"] != "NavMeshObstacle"]
    # The boss's pool: its template waiting inactive until the squad reaches the arena.
    boss_name = {BOSS_BLUE: "BossBlue", BOSS_GREEN: "BossGreen", BOSS_ORANGE: "BossOrange"}[boss]
    template = {"name": boss_name, "prefab": "Units/" + boss_name, "active": False}
    children.append(node("Boss", components=[{"type": "ManagerBoss", "blockEntrance": "BlockEntrance",
                                              "bossType": boss, "listBoss": [boss_name]}],
                         children=[block, template]))
    children.append(portal(corridor_l + arena - 3))
    kind = {"type": "MapBoss", "ManagerEnemyMob": "EnemyGroups", "ManagerBoss": "Boss", "ManagerAllyMob": "Allies",
            "FightingZone": "FightingZone", "Portal": "Portal", "TeamSpawnPosition": "TeamSpawnPosition"}
    return node(name, components=[kind], children=children)


PILE_POOL = [{"resource": "Bonus/Pile"}]


def bonus_level(name, index, rng):
    """A short wide yard of gold piles to shoot down against the clock."""
    width, length = 14.0, 40.0 + 4 * index
    children = [ground(width, length)] + edges(width, length)
    children.append(node("Obstacles", children=[barrel("Barrel%d" % i, (-1) ** i * (width / 2 - 1), 8 + i * 7)
                                                for i in range(3 + index)]))
    children.append(node("TeamSpawnPosition", (0, 0, 3)))
    piles, pile_nodes = [], []
    count = 4 + 2 * index
    for p in range(count):
        row, col = divmod(p, 2)
        x = (-1 if col == 0 else 1) * (2.5 + (row % 2))
        z = 14 + row * (length - 20) / max(1, (count + 1) // 2)
        pname = "Pile%d" % p
        pile_nodes.append(node(pname, (x, 0, z)))
        piles.append({"numberOfLevel": 4 + index * 2 + p // 2, "xScale": 1.6, "yScale": 0.25, "zScale": 1.6,
                      "pileTransform": pname})
    children.append(node("Piles", components=[{"type": "ManagerPile", "listPile": PILE_POOL, "listPileData": piles,
                                               "plateBaseHp": 10 + 5 * index}], children=pile_nodes))
    kind = {"type": "MapBonus", "ManagerPile": "Piles", "TeamSpawnPosition": "TeamSpawnPosition"}
    return node(name, components=[kind], children=children)


# A raid's pools: the ally pickup is the waiting ally of the normal levels (the Ally inside the
# group document), the enemy a template whose body-type Init wears the letter bodies.
RAID_ALLY_PICKUP = "Units/AllyMob"
RAID_ENEMY = "Units/EnemyAlphabet"


def raid_waves(rng, strength, gates):
    """Waves of timed turns, each turn from its own gate. Waves grow by a turn every other wave and
    turns by an enemy every third step of strength; weapons, the number of waves and the pace grow
    with it. Every enemy wears a letter body."""
    waves = []
    tier = 1 + strength // 2
    # Stronger raids send their turns closer together, so more enemies are out at once.
    gap = max(3.5, 6.0 - 0.5 * strength)
    for w in range(3 + strength // 3):
        turns = []
        for t in range(2 + w // 2):
            count = 2 + (w + strength) // 3 + (1 if t and strength >= 3 else 0)
            turns.append({"timeToSpawn": round(1.5 + t * gap, 1),
                          "listEnemyData": [enemy(rng.choice(weapons_for(tier + w // 2)), rng.choice(LETTERS))
                                            for _ in range(count)],
                          "spawnPosition": "../Gates/" + gates[(w + t) % len(gates)][0]})
        waves.append({"listEnemySpawnTurn": turns})
    return waves


def raid_level(name, index, rng, chosen):
    """A square arena; waves of timed spawn turns come from its four gates. Raids picked from the
    raid menu have more and harder waves than the ones met in the rotation, and each raid of a list
    is harder than the one before. Ally pickups drop near the middle, where the squad holds."""
    size = 24.0 + 2 * (index % 3)
    half = size / 2
    children = [ground(size, size, z0=-half)]
    layout = index % 3
    obstacles = []
    if layout == 0:
        obstacles += [crate("Crate%d" % i, x, z, 1.3, 20 * i) for i, (x, z) in
                      enumerate([(-5, -5), (5, -5), (-5, 5), (5, 5)])]
    elif layout == 1:
        obstacles += [wall("WallN", 0, 6, 6), wall("WallS", 0, -6, 6), barrel("BarrelE", 6, 0), barrel("BarrelW", -6, 0)]
    else:
        obstacles += [barrel("Barrel%d" % i, 7 * math.cos(i * math.pi / 3), 7 * math.sin(i * math.pi / 3))
                      for i in range(6)]
    # A low rim around the arena with a 3 m gate in the middle of each side.
    seg = half - 1.5
    for side, (x, z, rot) in (("N", (0, half + 0.4, 0)), ("S", (0, -half - 0.4, 0)),
                              ("E", (half + 0.4, 0, 90)), ("W", (-half - 0.4, 0, 90))):
        for part, sign in (("A", -1), ("B", 1)):
            offset = sign * (1.5 + seg / 2)
            obstacles.append(wall("Rim" + side + part, x + (0 if rot else offset), z + (offset if rot else 0), seg, rot=rot))
    children.append(node("Obstacles", children=obstacles))
    children.append(node("TeamSpawnPosition", (0, 0, 0)))

    gates = [("GateN", (0, half - 1.5)), ("GateS", (0, -half + 1.5)), ("GateE", (half - 1.5, 0)), ("GateW", (-half + 1.5, 0))]
    gate_nodes = [node(g, (x, 0, z), rotation=(0, math.degrees(math.atan2(-x, -z)), 0)) for g, (x, z) in gates]
    strength = index + (1 if chosen else 0)
    waves = raid_waves(rng, strength, gates)

    # Drops come early and often: a fresh squad is one member, and the drops are how it grows.
    drops = 3 + (1 if chosen else 0)
    ally_points = [node("AllyPoint%d" % i, (2.5 * math.cos(i * math.pi / drops), 0, 2.5 * math.sin(i * math.pi / drops)))
                   for i in range(2 * drops)]
    allies = [{"numEnemyNeedToKill": 2 + 2 * i + strength // 2,
               "allySpawnPos": ["../AllyPoints/AllyPoint%d" % (2 * i), "../AllyPoints/AllyPoint%d" % (2 * i + 1)]}
              for i in range(drops)]
    skills = [{"numEnemyNeedToKill": 4 + 2 * i} for i in range(2 + (1 if chosen else 0))]
    children.append(node("Gates", children=gate_nodes))
    children.append(node("AllyPoints", children=ally_points))
    pools = [node("AllyPickups", children=[{"name": "AllyMob", "prefab": RAID_ALLY_PICKUP}]),
             node("Enemies", children=[{"name": "Enemy", "prefab": RAID_ENEMY, "active": False}])]
    children.append(node("Raid", components=[{"type": "ManagerRaid",
                                              "listAllyObject": ["AllyPickups/AllyMob/Ally"],
                                              "listEnemyObject": ["Enemies/Enemy"],
                                              "listAllySpawnData": allies,
                                              "listSkillPopUpData": skills, "listEnemyRaidWave": waves}],
                         children=pools))
    kind = {"type": "MapRaid", "ManagerRaid": "Raid", "TeamSpawnPosition": "TeamSpawnPosition"}
    return node(name, components=[kind], children=children)


def all_levels():
    levels = {"map0": path_level("map0", 0, random.Random(100))}
    for i, name in enumerate(NORMAL_MAPS):
        levels[name] = path_level(name, i + 1, random.Random(101 + i))
    for i in range(3):
        levels["mapGold%d" % i] = bonus_level("mapGold%d" % i, i, random.Random(200 + i))
        levels["mapBoss%d" % i] = boss_level("mapBoss%d" % i, i, random.Random(300 + i))
    for i in range(6):
        levels["mapRaidNormal%d" % i] = raid_level("mapRaidNormal%d" % i, i, random.Random(400 + i), False)
        levels["mapRaid%d" % i] = raid_level("mapRaid%d" % i, i, random.Random(500 + i), True)
    return levels


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "content", "Map"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, doc in all_levels().items():
        with open(os.path.join(args.out, name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
    print("wrote %d level objects to %s" % (len(all_levels()), os.path.normpath(args.out)))


if __name__ == "__main__":
    main()
