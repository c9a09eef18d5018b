#!/usr/bin/env python3
"""Writes content/Scenes/WorldDemo.json: a level-like ground with crates, barrels and walls, and
50 rigged characters wandering to random points of the navigation mesh, the camera following one.

The layout is drawn from a fixed seed, so the file only changes when this script does.
Run from anywhere: python3 tools/rigs/make_world_demo.py
"""
import json
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "Scenes", "WorldDemo.json")

WIDTH, LENGTH = 24.0, 64.0          # the walkable path, x across and z along
Z0 = -12.0                          # where the path starts
WALKERS = 50
WALL = [0.62, 0.62, 0.66]


def r3(v):
    return [round(float(x), 3) for x in v]


def shape(name, primitive, size, at, look, yaw=0.0, obstacle=None, extra=None):
    renderer = {"type": "MeshRenderer"}
    renderer.update({"material": look} if isinstance(look, str) else {"color": r3(look)})
    comps = [{"type": "MeshFilter", "primitive": primitive, "size": {"x": size[0], "y": size[1], "z": size[2]}}, renderer]
    if obstacle:
        comps.append({"type": "NavMeshObstacle", "shape": obstacle, "size": {"x": size[0], "y": size[1], "z": size[2]}})
    node = {"name": name, "transform": {"position": r3(at), "rotation": [0, round(yaw, 1), 0]}, "components": comps}
    if extra:
        node["children"] = extra
    return node


def obstacles(rng):
    """Crates, barrels and low walls spread along the path, with room to walk between them."""
    out, footprints = [], []
    # Two walls across the path with a gap, as levels funnel the squad.
    for i, (z, gap_x) in enumerate(((8.0, -5.0), (30.0, 6.0))):
        left_w = (gap_x - 2.0) + WIDTH / 2
        right_w = WIDTH / 2 - (gap_x + 2.0)
        out.append(shape("WallL%d" % i, "box", (left_w, 1.2, 0.8), (-WIDTH / 2 + left_w / 2, 0.6, z), WALL, obstacle="box"))
        out.append(shape("WallR%d" % i, "box", (right_w, 1.2, 0.8), (WIDTH / 2 - right_w / 2, 0.6, z), WALL, obstacle="box"))
        footprints.append((0.0, z, WIDTH / 2 + 1.0, 1.5))
    placed = 0
    while placed < 16:
        x = rng.uniform(-WIDTH / 2 + 2, WIDTH / 2 - 2)
        z = rng.uniform(Z0 + 6, Z0 + LENGTH - 3)
        if any(abs(x - fx) < hx + 1.8 and abs(z - fz) < hz + 1.8 for fx, fz, hx, hz in footprints):
            continue
        if placed % 3 == 2:
            out.append(shape("Barrel%d" % placed, "cylinder", (1.0, 1.3, 1.0), (x, 0.65, z), "Material/Barrel", obstacle="cylinder"))
            footprints.append((x, z, 0.6, 0.6))
        else:
            s = rng.choice((1.2, 1.5))
            yaw = rng.choice((0.0, 15.0, 30.0, 45.0))
            out.append(shape("Crate%d" % placed, "box", (s, s, s), (x, s / 2, z), "Material/Crate", yaw, obstacle="box",
                             extra=[shape("Band", "box", (s + 0.04, s * 0.16, s + 0.04), (0, 0, 0), "Material/CrateEdge")]))
            footprints.append((x, z, s * 0.75, s * 0.75))
        placed += 1
    return out, footprints


def walkers(rng, footprints):
    rigs = ["Rigs/SoldierRifle"] * 3 + ["Rigs/SoldierPistol"] * 2
    out = []
    while len(out) < WALKERS:
        i = len(out)
        # The followed one starts near the middle of the near half, facing up the path.
        x, z = (0.0, 2.0) if i == 0 else (rng.uniform(-WIDTH / 2 + 1, WIDTH / 2 - 1), rng.uniform(Z0 + 1, Z0 + LENGTH - 1))
        if any(abs(x - fx) < hx + 0.8 and abs(z - fz) < hz + 0.8 for fx, fz, hx, hz in footprints):
            continue
        rig = "Rigs/EnemyRifle" if i % 5 == 4 else rigs[i % len(rigs)]
        out.append({
            "name": "Walker_%02d" % i,
            "prefab": rig,
            "transform": {"position": r3((x, 0, z)), "rotation": [0, round(rng.uniform(0, 359), 1), 0]},
            "components": [
                {"type": "NavMeshAgent", "speed": round(rng.uniform(2.6, 3.6), 2), "acceleration": 14, "angularSpeed": 540,
                 "radius": 0.35, "height": 1.4},
                {"type": "NavWanderer", "range": 22, "pauseMin": 0.2, "pauseMax": 1.5},
                # The upper body keeps its weapon pose; the legs run or stand.
                {"type": "LocomotionAnimator", "layers": [1]},
                {"type": "BlobShadow", "radius": 0.42},
            ],
        })
    return out


def main():
    rng = random.Random(20261223)
    blocks, footprints = obstacles(rng)
    mid_z = Z0 + LENGTH / 2
    level = {
        "name": "Level",
        "children": [
            {"name": "Ground", "transform": {"position": [0, -0.25, mid_z]},
             "components": [
                 {"type": "MeshFilter", "primitive": "box", "size": {"x": WIDTH, "y": 0.5, "z": LENGTH}},
                 {"type": "MeshRenderer", "material": "Material/Ground"},
                 {"type": "NavMeshSurface", "agentRadius": 0.4, "agentHeight": 1.4}]},
            shape("GroundSideL", "box", (6, 0.5, LENGTH + 8), (-WIDTH / 2 - 3, -0.6, mid_z), "Material/GroundSide"),
            shape("GroundSideR", "box", (6, 0.5, LENGTH + 8), (WIDTH / 2 + 3, -0.6, mid_z), "Material/GroundSide"),
        ] + blocks,
    }
    scene = {
        "name": "WorldDemo",
        "services": False,
        "objects": [
            {"name": "Camera", "transform": {"position": [0, 9.5, -6], "rotation": [50, 0, 0]},
             "components": [{"type": "Camera", "fov": 45, "near": 0.3, "far": 200, "clearColor": [0.62, 0.8, 0.94, 1],
                             "fogStart": 30, "fogEnd": 80}]},
            {"name": "FollowCam", "transform": {"position": [0, 9.5, -6]},
             "components": [{"type": "VirtualCamera", "follow": "../Walker_00", "lookAt": "../Walker_00",
                             "followOffset": {"x": 0, "y": 19, "z": -16}, "lookAtOffset": {"x": 0, "y": 0.6, "z": 0},
                             "positionDamping": 0.3, "rotationDamping": 0.2, "priority": 10, "fov": 55}]},
            {"name": "Sun", "transform": {"position": [0, 10, 0], "rotation": [50, 35, 0]},
             "components": [{"type": "DirectionalLight", "color": [1, 0.96, 0.88], "intensity": 0.85,
                             "ambient": [0.46, 0.5, 0.58]}]},
            level,
        ] + walkers(rng, footprints),
    }
    with open(OUT, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
