#!/usr/bin/env python3
"""Writes the character rigs (content/Rigs: members, enemies, bosses, and one body per alphabet
enemy under Rigs/Alphabet), their clips and controllers (content/Anim) and the rig gallery scene
(content/Scenes/RigGallery.json). The demo scene has its own script, make_world_demo.py.

Rigs are trees of rigid parts. A part is a pivot object (animated) whose boxes hang below it as
child objects, so that a part turns about its joint. Pieces that wear the body material (the skin
shop's colour) sit on objects whose names end in "_Body".

Run from anywhere: python3 tools/rigs/make_rigs.py
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")

# ---------------------------------------------------------------------------------------------
# Colours (linear 0..1)
SKIN = [0.98, 0.78, 0.60]
BLACK = [0.08, 0.08, 0.10]
WHITE = [0.97, 0.97, 0.97]
BOOT = [0.22, 0.16, 0.12]
PACK = [0.36, 0.38, 0.24]
DARK_GREY = [0.24, 0.24, 0.27]

SQUAD = {"main": [0.16, 0.42, 0.92], "dark": [0.10, 0.24, 0.58]}
ENEMY = {"main": [0.88, 0.14, 0.16], "dark": DARK_GREY}


def r3(v):
    return [round(float(x), 4) for x in v]


def node(name, position=(0, 0, 0), rotation=None, scale=None, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    t = {"position": r3(position)}
    if rotation is not None:
        t["rotation"] = r3(rotation)
    if scale is not None:
        t["scale"] = r3(scale)
    n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def box(name, size, at, color, rotation=None, primitive="box"):
    """A visible piece: MeshFilter + MeshRenderer with an inline colour."""
    return node(name, at, rotation, components=[
        {"type": "MeshFilter", "primitive": primitive, "size": {"x": size[0], "y": size[1], "z": size[2]}},
        {"type": "MeshRenderer", "color": r3(color)},
    ])


def socket(name, at, rotation=None, children=None):
    return node(name, at, rotation, children=children)


# ---------------------------------------------------------------------------------------------
# Soldier rig: big head, short legs. Height about 1.28 at rank 1.
SOLDIER_PARTS_UPPER = ["Torso", "Head", "ArmL", "ArmR"]
SOLDIER_PARTS_LOWER = ["Hips", "LegL", "LegR"]
HIPS_Y = 0.36


def soldier_rig(name, colors, enemy=False, weapon_children=None):
    main, dark = colors["main"], colors["dark"]

    def leg(side, x):
        return node("Leg" + side, (x, -0.05, 0), children=[
            box("Leg%s_Body" % side, (0.15, 0.22, 0.18), (0, -0.11, 0), dark),
            box("Leg%s_Boot" % side, (0.17, 0.10, 0.25), (0, -0.26, 0.03), BOOT if not enemy else BLACK),
        ])

    def arm(side, x, extra=None):
        kids = [
            box("Arm%s_Body" % side, (0.13, 0.26, 0.14), (0, -0.12, 0), main),
            box("Arm%s_Hand" % side, (0.12, 0.10, 0.12), (0, -0.29, 0), SKIN),
        ]
        if extra:
            kids += extra
        return node("Arm" + side, (x, 0.32, 0), children=kids)

    head_kids = [
        box("Head_Face", (0.44, 0.40, 0.40), (0, 0.21, 0), SKIN),
        box("Head_EyeL", (0.07, 0.10, 0.02), (-0.10, 0.22, 0.205), BLACK),
        box("Head_EyeR", (0.07, 0.10, 0.02), (0.10, 0.22, 0.205), BLACK),
        box("Head_Helmet_Body", (0.50, 0.17, 0.46), (0, 0.42, -0.01), dark),
        box("Head_Brim_Body", (0.50, 0.05, 0.10), (0, 0.35, 0.23), dark),
    ]
    if enemy:
        # A dark bandana over the mouth makes the enemies read apart from the squad at a glance.
        head_kids.append(box("Head_Mask", (0.45, 0.12, 0.02), (0, 0.09, 0.205), DARK_GREY))
        head_kids.append(box("Head_BrowL", (0.10, 0.03, 0.02), (-0.10, 0.30, 0.207), BLACK, (0, 0, -15)))
        head_kids.append(box("Head_BrowR", (0.10, 0.03, 0.02), (0.10, 0.30, 0.207), BLACK, (0, 0, 15)))
    else:
        head_kids.append(box("Head_Mouth", (0.12, 0.03, 0.02), (0, 0.09, 0.205), [0.55, 0.25, 0.22]))
    head_kids.append(node("Kit_Rank3", (0, 0.52, -0.02), active=False, children=[
        box("Crest_Body", (0.08, 0.14, 0.34), (0, 0.0, 0), [0.95, 0.80, 0.20]),
    ]))
    head_kids.append(socket("HatSocket", (0, 0.50, 0)))

    torso_kids = [
        box("Torso_Body", (0.44, 0.36, 0.28), (0, 0.18, 0), main),
        box("Torso_Belt", (0.46, 0.06, 0.30), (0, 0.03, 0), BLACK if not enemy else DARK_GREY),
        box("Torso_Pack", (0.30, 0.26, 0.12), (0, 0.20, -0.19), PACK if not enemy else DARK_GREY),
        node("Kit_Rank2", (0, 0, 0), active=False, children=[
            box("PadL_Body", (0.18, 0.08, 0.20), (-0.28, 0.36, 0), dark),
            box("PadR_Body", (0.18, 0.08, 0.20), (0.28, 0.36, 0), dark),
            box("Pouch", (0.12, 0.10, 0.06), (0.12, 0.10, 0.16), PACK if not enemy else DARK_GREY),
        ]),
        node("Head", (0, 0.38, 0), children=head_kids),
        arm("L", -0.285),
        # The weapon socket's +Z runs along the arm, out of the fist: with the arm raised forward
        # a weapon modelled along +Z points ahead.
        arm("R", 0.285, [socket("WeaponSocket", (0, -0.30, 0.02), (90, 0, 0), weapon_children)]),
    ]
    return node(name, components=[{"type": "Animator", "controller": "Anim/Soldier/Controller"}], children=[
        node("Hips", (0, HIPS_Y, 0), children=[
            box("Hips_Body", (0.40, 0.14, 0.26), (0, 0, 0), dark),
            leg("L", -0.11),
            leg("R", 0.11),
            node("Torso", (0, 0.06, 0), children=torso_kids),
        ]),
    ])


# ---------------------------------------------------------------------------------------------
# Letter-shaped enemy: the letter in thick blocks on a 5 x 5 grid, with a face on the front.
GLYPHS = {
    "A": [".###.", "#...#", "#####", "#...#", "#...#"],
    "B": ["####.", "#...#", "####.", "#...#", "####."],
    "C": [".####", "#....", "#....", "#....", ".####"],
    "D": ["####.", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "####.", "#....", "#####"],
    "F": ["#####", "#....", "####.", "#....", "#...."],
    "G": [".####", "#....", "#..##", "#...#", ".###."],
    "H": ["#...#", "#...#", "#####", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "#####"],
    "K": ["#...#", "#..#.", "###..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "####.", "#....", "#...."],
    "Q": [".###.", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "####.", "#..#.", "#...#"],
    "S": [".####", "#....", ".###.", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "Y": ["#...#", ".#.#.", "..#..", "..#..", "..#.."],
    "Z": ["#####", "...#.", "..#..", ".#...", "#####"],
}
# The body names of the alphabet enemies, as the game spells them (there is no J).
LETTERS = [c for c in "ABCDEFGHIKLMNOPQRSTUVWXYZ"]
CELL = 0.3
DEPTH = 0.55


def face_row_of(rows):
    """The first row whose middle cell is filled: the face sits on solid block, never over a gap."""
    mid = len(rows[0]) // 2
    for i, row in enumerate(rows):
        if row[mid] == "#":
            return i
    return 0


def letter_rig(name, glyph, color, face_row=None):
    rows = GLYPHS[glyph]
    if face_row is None:
        face_row = face_row_of(rows)
    blocks = []
    top = CELL * len(rows)
    for ri, row in enumerate(rows):
        c = 0
        while c < len(row):
            if row[c] != "#":
                c += 1
                continue
            start = c
            while c < len(row) and row[c] == "#":
                c += 1
            width = (c - start) * CELL
            x = (start + (c - start) / 2.0 - len(row) / 2.0) * CELL
            y = top - (ri + 0.5) * CELL
            blocks.append(box("Block%d_%d_Body" % (ri, start), (width, CELL, DEPTH), (x, y, 0), color))
    face_y = top - (face_row + 0.5) * CELL
    front = DEPTH / 2 + 0.01
    # The mount places the face on this letter; clips move the face about the mount.
    face = node("FaceMount", (0, face_y, front), children=[node("Face", children=[
        box("EyeL", (0.16, 0.16, 0.02), (-0.14, 0.02, 0), WHITE),
        box("EyeR", (0.16, 0.16, 0.02), (0.14, 0.02, 0), WHITE),
        box("PupilL", (0.07, 0.09, 0.02), (-0.12, 0.0, 0.012), BLACK),
        box("PupilR", (0.07, 0.09, 0.02), (0.12, 0.0, 0.012), BLACK),
        box("BrowL", (0.18, 0.04, 0.02), (-0.14, 0.13, 0.012), BLACK, (0, 0, -18)),
        box("BrowR", (0.18, 0.04, 0.02), (0.14, 0.13, 0.012), BLACK, (0, 0, 18)),
        box("Mouth", (0.26, 0.05, 0.02), (0, -0.10, 0), BLACK),
    ])])
    width = CELL * len(rows[0])
    body = node("Body", (0, 0.12, 0), children=blocks + [
        face,
        socket("HatSocket", (0, top, 0)),
        socket("WeaponSocket", (width / 2 + 0.05, top * 0.45, 0.1)),
    ])
    feet = [
        node("FootL", (-width * 0.3, 0.06, 0), children=[box("FootL_Mesh", (0.3, 0.12, 0.4), (0, 0, 0.04), DARK_GREY)]),
        node("FootR", (width * 0.3, 0.06, 0), children=[box("FootR_Mesh", (0.3, 0.12, 0.4), (0, 0, 0.04), DARK_GREY)]),
    ]
    return node(name, components=[{"type": "Animator", "controller": "Anim/Alphabet/Controller"}],
                children=[body] + feet)


def eyes(name, y, z, size=0.13, gap=0.12, angry=True):
    kids = [
        box(name + "EyeL", (size, size, 0.02), (-gap, y, z), WHITE),
        box(name + "EyeR", (size, size, 0.02), (gap, y, z), WHITE),
        box(name + "PupilL", (size * 0.45, size * 0.6, 0.02), (-gap + 0.015, y - 0.01, z + 0.012), BLACK),
        box(name + "PupilR", (size * 0.45, size * 0.6, 0.02), (gap - 0.015, y - 0.01, z + 0.012), BLACK),
    ]
    if angry:
        kids.append(box(name + "BrowL", (size + 0.03, 0.035, 0.02), (-gap, y + size * 0.8, z + 0.012), BLACK, (0, 0, -18)))
        kids.append(box(name + "BrowR", (size + 0.03, 0.035, 0.02), (gap, y + size * 0.8, z + 0.012), BLACK, (0, 0, 18)))
    return kids


# A cat on four paws, facing +Z: a block body, a head with ears and whiskers, a tail that sways.
CAT_MAIN, CAT_DARK = [0.90, 0.30, 0.14], DARK_GREY


def cat_rig(name):
    head = node("Head", (0, 0.62, 0.42), children=[
        box("Head_Body", (0.62, 0.50, 0.50), (0, 0.12, 0.08), CAT_MAIN),
        box("EarL_Body", (0.16, 0.22, 0.12), (-0.20, 0.42, 0.06), CAT_MAIN, (0, 0, 20)),
        box("EarR_Body", (0.16, 0.22, 0.12), (0.20, 0.42, 0.06), CAT_MAIN, (0, 0, -20)),
        box("EarInL", (0.08, 0.12, 0.02), (-0.20, 0.40, 0.125), [0.98, 0.62, 0.62], (0, 0, 20)),
        box("EarInR", (0.08, 0.12, 0.02), (0.20, 0.40, 0.125), [0.98, 0.62, 0.62], (0, 0, -20)),
        box("Muzzle", (0.28, 0.14, 0.06), (0, 0.0, 0.345), [0.97, 0.88, 0.80]),
        box("Nose", (0.08, 0.05, 0.03), (0, 0.06, 0.38), BLACK),
        box("WhiskerL", (0.22, 0.015, 0.01), (-0.26, 0.0, 0.35), BLACK, (0, 0, 8)),
        box("WhiskerR", (0.22, 0.015, 0.01), (0.26, 0.0, 0.35), BLACK, (0, 0, -8)),
        socket("HatSocket", (0, 0.38, 0.06)),
    ] + eyes("Head_", 0.18, 0.335))
    tail = node("Tail", (0, 0.50, -0.48), children=[
        box("Tail_Body", (0.12, 0.12, 0.55), (0, 0.14, -0.22), CAT_MAIN, (-35, 0, 0)),
        box("Tail_Tip", (0.13, 0.13, 0.14), (0, 0.30, -0.44), CAT_DARK, (-35, 0, 0)),
    ])
    body = node("Body", (0, 0.12, 0), children=[
        box("Torso_Body", (0.70, 0.52, 1.00), (0, 0.34, 0), CAT_MAIN),
        box("Stripe0", (0.72, 0.08, 0.14), (0, 0.50, -0.10), CAT_DARK),
        box("Stripe1", (0.72, 0.08, 0.14), (0, 0.50, -0.34), CAT_DARK),
        box("Belly", (0.5, 0.04, 0.7), (0, 0.08, 0.0), [0.97, 0.88, 0.80]),
        head, tail,
        socket("WeaponSocket", (0.40, 0.36, 0.2)),
    ])
    paw = lambda n, x, z: node(n, (x, 0.07, z), children=[box(n + "_Mesh", (0.2, 0.14, 0.26), (0, 0, 0.02), CAT_DARK)])
    return node(name, components=[{"type": "Animator", "controller": "Anim/Cat/Controller"}],
                children=[body, paw("FootL", -0.24, 0.36), paw("FootR", 0.24, 0.36),
                          paw("BackL", -0.24, -0.36), paw("BackR", 0.24, -0.36)])


# A toilet that bites: the bowl with its face, a tank behind, a lid that snaps.
PORCELAIN, TOILET_RED = [0.88, 0.89, 0.92], [0.86, 0.16, 0.18]


def toilet_rig(name):
    lid = node("Lid", (0, 0.66, -0.30), children=[
        box("Lid_Body", (0.78, 0.07, 0.76), (0, 0.02, 0.38), TOILET_RED),
    ])
    body = node("Body", (0, 0.12, 0), children=[
        box("Pedestal", (0.42, 0.30, 0.46), (0, 0.15, -0.05), PORCELAIN),
        box("Bowl", (0.80, 0.34, 0.84), (0, 0.46, 0.0), PORCELAIN),
        box("Seat_Body", (0.82, 0.06, 0.86), (0, 0.65, 0.0), TOILET_RED),
        box("Tank", (0.82, 0.62, 0.30), (0, 0.92, -0.42), PORCELAIN),
        box("TankTop_Body", (0.86, 0.07, 0.34), (0, 1.26, -0.42), TOILET_RED),
        box("Handle", (0.14, 0.05, 0.05), (-0.30, 1.12, -0.25), DARK_GREY),
        lid,
        node("FaceMount", (0, 0.46, 0.43), children=[node("Face", children=eyes("", 0.03, 0.0, 0.15, 0.16) + [
            box("Mouth", (0.34, 0.06, 0.02), (0, -0.11, 0), BLACK)])]),
        socket("HatSocket", (0, 1.30, -0.42)),
        socket("WeaponSocket", (0.45, 0.5, 0.1)),
    ])
    foot = lambda n, x: node(n, (x, 0.06, 0.05), children=[box(n + "_Mesh", (0.22, 0.12, 0.3), (0, 0, 0.02), DARK_GREY)])
    return node(name, components=[{"type": "Animator", "controller": "Anim/Toilet/Controller"}],
                children=[body, foot("FootL", -0.22), foot("FootR", 0.22)])


# A loudspeaker cabinet on a soldier's limbs: it plays the soldier's two-layer clips.
def speaker_rig(name):
    cab, cone = DARK_GREY, [0.86, 0.16, 0.18]
    rig = soldier_rig(name, ENEMY, enemy=True)

    def find(n, target):
        if n["name"] == target:
            return n
        for c in n.get("children", []):
            f = find(c, target)
            if f:
                return f
        return None
    torso = find(rig, "Torso")
    head = find(rig, "Head")
    keep = {"Head", "ArmL", "ArmR"}
    torso["children"] = [c for c in torso["children"] if c["name"] in keep] + [
        box("Cabinet_Body", (0.56, 0.50, 0.38), (0, 0.22, 0), cab),
        box("Woofer", (0.36, 0.05, 0.36), (0, 0.20, 0.2), cone, (90, 0, 0), "cylinder"),
        box("WooferCap", (0.12, 0.05, 0.12), (0, 0.20, 0.225), BLACK, (90, 0, 0), "cylinder"),
    ]
    head["children"] = [
        box("Tweeter_Body", (0.40, 0.30, 0.32), (0, 0.15, 0), cab),
        box("TweeterCone", (0.14, 0.04, 0.14), (0, 0.10, 0.165), cone, (90, 0, 0), "cylinder"),
        socket("HatSocket", (0, 0.32, 0)),
    ] + eyes("Head_", 0.22, 0.165, 0.09, 0.1)
    return rig


# ---------------------------------------------------------------------------------------------
# Bosses: the soldier's build at 2.5 times, each with its own colour and silhouette.
BOSS_SCALE = 2.5


def boss_rig(name, main, dark, kind):
    s = BOSS_SCALE

    def S(v):
        return [x * s for x in v]

    def leg(side, x):
        return node("Leg" + side, S((x, -0.05, 0)), children=[
            box("Leg%s_Body" % side, S((0.18, 0.22, 0.20)), S((0, -0.11, 0)), dark),
            box("Leg%s_Boot" % side, S((0.20, 0.10, 0.26)), S((0, -0.26, 0.03)), BLACK),
        ])

    fist = 0.16 if kind == "orange" else 0.12
    def arm(side, x, extra=None):
        kids = [
            box("Arm%s_Body" % side, S((0.16, 0.26, 0.17)), S((0, -0.12, 0)), main),
            box("Arm%s_Fist" % side, S((fist, fist, fist)), S((0, -0.30, 0)), dark),
        ]
        return node("Arm" + side, S((x, 0.34, 0)), children=kids + (extra or []))

    head_kids = [
        box("Head_Face", S((0.40, 0.34, 0.36)), S((0, 0.18, 0)), main),
        box("Head_EyeL", S((0.08, 0.05, 0.02)), S((-0.09, 0.2, 0.185)), [1.0, 0.95, 0.3]),
        box("Head_EyeR", S((0.08, 0.05, 0.02)), S((0.09, 0.2, 0.185)), [1.0, 0.95, 0.3]),
        box("Head_Jaw", S((0.30, 0.06, 0.02)), S((0, 0.07, 0.185)), BLACK),
        socket("HatSocket", S((0, 0.36, 0))),
    ]
    torso_kids = [
        box("Torso_Body", S((0.56, 0.40, 0.34)), S((0, 0.20, 0)), main),
        box("Torso_Belt", S((0.58, 0.07, 0.36)), S((0, 0.03, 0)), dark),
        box("Torso_Plate", S((0.36, 0.22, 0.03)), S((0, 0.24, 0.18)), dark),
    ]
    if kind == "orange":
        # A jumper: spikes along the back and huge fists.
        for i, y in enumerate((0.12, 0.24, 0.36)):
            torso_kids.append(box("Spike%d" % i, S((0.10, 0.10, 0.16)), S((0, y, -0.22)), dark, (45, 0, 0)))
    elif kind == "green":
        # A spinner: blades on the shoulders.
        torso_kids.append(box("BladeL", S((0.30, 0.03, 0.12)), S((-0.42, 0.36, 0)), [0.85, 0.88, 0.9], (0, 0, 15)))
        torso_kids.append(box("BladeR", S((0.30, 0.03, 0.12)), S((0.42, 0.36, 0)), [0.85, 0.88, 0.9], (0, 0, -15)))
    elif kind == "blue":
        # A charger: horns forward and a ram plate.
        head_kids.append(box("HornL", S((0.06, 0.06, 0.24)), S((-0.2, 0.32, 0.14)), WHITE, (-30, 0, 0)))
        head_kids.append(box("HornR", S((0.06, 0.06, 0.24)), S((0.2, 0.32, 0.14)), WHITE, (-30, 0, 0)))
        torso_kids.append(box("Ram", S((0.46, 0.12, 0.06)), S((0, 0.36, 0.19)), WHITE))
    torso_kids += [
        node("Head", S((0, 0.40, 0)), children=head_kids),
        arm("L", -0.36),
        arm("R", 0.36, [socket("WeaponSocket", S((0, -0.30, 0.02)), (90, 0, 0))]),
    ]
    return node(name, components=[{"type": "Animator", "controller": "Anim/Boss/Controller"}], children=[
        node("Hips", S((0, HIPS_Y, 0)), children=[
            box("Hips_Body", S((0.48, 0.14, 0.30)), (0, 0, 0), dark),
            leg("L", -0.13),
            leg("R", 0.13),
            node("Torso", S((0, 0.06, 0)), children=torso_kids),
        ]),
    ])


# ---------------------------------------------------------------------------------------------
# Clips. A clip is {part: {channel: [[t, x, y, z], ...]}}; rotations are Euler degrees.
def clip(length, loop, tracks, events=None, interpolation="smooth"):
    c = {"length": round(length, 4), "loop": loop, "interpolation": interpolation, "tracks": {}}
    for part, channels in tracks.items():
        c["tracks"][part] = {ch: [[round(k[0], 4)] + r3(k[1]) for k in keys] for ch, keys in channels.items()}
    if events:
        c["events"] = [{"time": round(t, 4), "name": n, **({"value": v} if v else {})} for t, n, v in events]
    return c


def cycle(length, values):
    """Keys spread evenly over a loop; the first value is repeated at the end so the loop closes."""
    n = len(values)
    return [[length * i / n, v] for i, v in enumerate(values)] + [[length, values[0]]]


def hold(v, length):
    return [[0, v], [length, v]]


def rest_pose(hips_y):
    return {
        "Hips": {"position": hold((0, hips_y, 0), 1), "rotation": hold((0, 0, 0), 1)},
        "Torso": {"rotation": hold((0, 0, 0), 1)},
        "Head": {"rotation": hold((0, 0, 0), 1)},
        "ArmL": {"rotation": hold((0, 0, 0), 1)},
        "ArmR": {"rotation": hold((0, 0, 0), 1)},
        "LegL": {"rotation": hold((0, 0, 0), 1)},
        "LegR": {"rotation": hold((0, 0, 0), 1)},
    }


def scale_times(tracks, length):
    out = {}
    for part, chans in tracks.items():
        out[part] = {ch: [[k[0] * length, k[1]] for k in keys] for ch, keys in chans.items()}
    return out


# Arm aims per weapon: (ArmR rotation, ArmL rotation). An arm hanging down turned by x = -90 points
# forward; y turns the pointing arm towards the body's middle.
AIMS = {
    "pistol": ((-85, -12, 0), (-78, 32, 0)),
    "revolver": ((-88, -4, 0), (-8, 0, -6)),
    "ak47": ((-84, -8, 0), (-90, 38, 0)),
    "shotgun": ((-82, -10, 0), (-88, 34, 0)),
    "sniper": ((-90, -6, 0), (-92, 30, 0)),
    "rpg": ((-104, -14, 0), (-100, 26, 0)),
}
RECOIL = {"pistol": 10, "revolver": 16, "ak47": 7, "shotgun": 20, "sniper": 22, "rpg": 26}
SHOT_LENGTH = {"pistol": 0.3, "revolver": 0.35, "ak47": 0.15, "shotgun": 0.45, "sniper": 0.6, "rpg": 0.6}


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def soldier_idle(aim=None):
    L = 2.0
    t = rest_pose(HIPS_Y)
    t["Hips"]["position"] = cycle(L, [(0, HIPS_Y, 0), (0, HIPS_Y - 0.012, 0)])
    t["Torso"]["rotation"] = cycle(L, [(0, 0, 0), (3, 0, 0)])
    t["Head"]["rotation"] = cycle(L, [(0, 0, 0), (-3, 0, 2)])
    if aim:
        r, l = aim
        t["ArmR"]["rotation"] = cycle(L, [r, add(r, (2, 0, 0))])
        t["ArmL"]["rotation"] = cycle(L, [l, add(l, (2, 0, 0))])
    else:
        t["ArmL"]["rotation"] = cycle(L, [(0, 0, -6), (2, 0, -9)])
        t["ArmR"]["rotation"] = cycle(L, [(0, 0, 6), (2, 0, 9)])
    return clip(L, True, t)


def soldier_run(arms="swing"):
    L = 0.5
    t = rest_pose(HIPS_Y)
    t["Hips"]["position"] = cycle(L, [(0, HIPS_Y, 0), (0, HIPS_Y + 0.04, 0), (0, HIPS_Y, 0), (0, HIPS_Y + 0.04, 0)])
    t["Hips"]["rotation"] = cycle(L, [(0, 8, 0), (0, 0, 0), (0, -8, 0), (0, 0, 0)])
    t["Torso"]["rotation"] = hold((12, 0, 0), L)
    t["LegL"]["rotation"] = cycle(L, [(-40, 0, 0), (0, 0, 0), (40, 0, 0), (0, 0, 0)])
    t["LegR"]["rotation"] = cycle(L, [(40, 0, 0), (0, 0, 0), (-40, 0, 0), (0, 0, 0)])
    if arms == "swing":
        t["ArmL"]["rotation"] = cycle(L, [(35, 0, -6), (0, 0, -6), (-40, 0, -6), (0, 0, -6)])
        t["ArmR"]["rotation"] = cycle(L, [(-40, 0, 6), (0, 0, 6), (35, 0, 6), (0, 0, 6)])
    else:  # zombie: both arms stretched ahead, bobbing
        t["ArmL"]["rotation"] = cycle(L, [(-86, 6, 0), (-80, 6, 0)])
        t["ArmR"]["rotation"] = cycle(L, [(-80, -6, 0), (-86, -6, 0)])
        t["Head"]["rotation"] = hold((8, 0, 10), L)
    return clip(L, True, t, [(0.0, "Footstep", "L"), (L / 2, "Footstep", "R")])


def soldier_zombie_run():
    c = soldier_run("zombie")
    # The stiff shamble: a slower cycle, shorter steps.
    for leg in ("LegL", "LegR"):
        for k in c["tracks"][leg]["rotation"]:
            k[1] *= 0.75
    return c


def soldier_shoot(weapon):
    L = SHOT_LENGTH[weapon]
    r, l = AIMS[weapon]
    kick = RECOIL[weapon]
    t = rest_pose(HIPS_Y)
    t["ArmR"]["rotation"] = [[0, r], [0.05, add(r, (-kick, 0, 0))], [L, r]]
    if weapon == "revolver":
        t["ArmL"]["rotation"] = hold(l, L)
    else:
        t["ArmL"]["rotation"] = [[0, l], [0.05, add(l, (-kick, 0, 0))], [L, l]]
    t["Torso"]["rotation"] = [[0, (0, 0, 0)], [0.05, (-kick * 0.3, 0, 0)], [L, (0, 0, 0)]]
    t["Head"]["rotation"] = [[0, (0, 0, 0)], [0.05, (-kick * 0.2, 0, 0)], [L, (0, 0, 0)]]
    return clip(L, False, t, [(0.0, "Shoot", None)], interpolation="linear")


def soldier_die(aim=None):
    L = 1.0
    t = rest_pose(HIPS_Y)
    t["Hips"]["position"] = [[0, (0, HIPS_Y, 0)], [0.25, (0, HIPS_Y + 0.05, -0.05)], [0.7, (0, 0.14, -0.3)], [L, (0, 0.14, -0.3)]]
    t["Hips"]["rotation"] = [[0, (0, 0, 0)], [0.25, (-10, 0, 0)], [0.7, (-84, 0, 0)], [0.8, (-78, 0, 0)], [L, (-84, 0, 0)]]
    t["LegL"]["rotation"] = [[0, (0, 0, 0)], [0.7, (-30, 0, -8)], [L, (-22, 0, -8)]]
    t["LegR"]["rotation"] = [[0, (0, 0, 0)], [0.7, (-10, 0, 8)], [L, (-6, 0, 8)]]
    t["Torso"]["rotation"] = [[0, (0, 0, 0)], [0.25, (-15, 0, 0)], [L, (-6, 0, 0)]]
    t["Head"]["rotation"] = [[0, (0, 0, 0)], [0.4, (-25, 0, 0)], [0.8, (10, 20, 0)], [L, (5, 25, 0)]]
    r0, l0 = aim if aim else ((0, 0, 0), (0, 0, 0))
    t["ArmR"]["rotation"] = [[0, r0], [0.3, (-150, 0, 30)], [0.8, (-170, 0, 70)], [L, (-175, 0, 75)]]
    t["ArmL"]["rotation"] = [[0, l0], [0.3, (-140, 0, -30)], [0.8, (-165, 0, -70)], [L, (-170, 0, -75)]]
    return clip(L, False, t)


def soldier_win_dance():
    L = 1.0
    t = rest_pose(HIPS_Y)
    t["Hips"]["position"] = cycle(L, [(0, HIPS_Y, 0), (0, HIPS_Y + 0.08, 0), (0, HIPS_Y, 0), (0, HIPS_Y + 0.08, 0)])
    t["Hips"]["rotation"] = cycle(L, [(0, -20, 0), (0, 0, 0), (0, 20, 0), (0, 0, 0)])
    t["ArmL"]["rotation"] = cycle(L, [(0, 0, -160), (0, 0, -130), (0, 0, -165), (0, 0, -130)])
    t["ArmR"]["rotation"] = cycle(L, [(0, 0, 130), (0, 0, 165), (0, 0, 130), (0, 0, 160)])
    t["LegL"]["rotation"] = cycle(L, [(-30, 0, 0), (0, 0, 0), (0, 0, 0), (0, 0, 0)])
    t["LegR"]["rotation"] = cycle(L, [(0, 0, 0), (0, 0, 0), (-30, 0, 0), (0, 0, 0)])
    t["Head"]["rotation"] = cycle(L, [(0, 0, 10), (-8, 0, 0), (0, 0, -10), (-8, 0, 0)])
    t["Torso"]["rotation"] = cycle(L, [(0, 0, -5), (0, 0, 0), (0, 0, 5), (0, 0, 0)])
    return clip(L, True, t)


def soldier_grenade_shoot():
    L = 0.6
    t = rest_pose(HIPS_Y)
    t["ArmR"]["rotation"] = [[0, (0, 0, 6)], [0.2, (50, 0, 10)], [0.32, (-170, 0, 8)], [0.42, (-80, 0, 4)], [L, (0, 0, 6)]]
    t["ArmL"]["rotation"] = [[0, (0, 0, -6)], [0.2, (-70, 20, 0)], [0.42, (-20, 0, -10)], [L, (0, 0, -6)]]
    t["Torso"]["rotation"] = [[0, (0, 0, 0)], [0.2, (-12, 20, 0)], [0.42, (14, -15, 0)], [L, (0, 0, 0)]]
    return clip(L, False, t, [(0.36, "Throw", None)])


def soldier_zombie_shoot():
    # The axe chop: raise overhead, then bring it down hard.
    L = 0.5
    t = rest_pose(HIPS_Y)
    t["ArmR"]["rotation"] = [[0, (-80, -6, 0)], [0.18, (-175, 0, 0)], [0.3, (-40, -8, 0)], [L, (-80, -6, 0)]]
    t["ArmL"]["rotation"] = [[0, (-86, 6, 0)], [0.3, (-60, 6, 0)], [L, (-86, 6, 0)]]
    t["Torso"]["rotation"] = [[0, (0, 0, 0)], [0.18, (-10, 0, 0)], [0.3, (18, 0, 0)], [L, (0, 0, 0)]]
    return clip(L, False, t, [(0.28, "Hit", None)], interpolation="linear")


WEAPONS = ["pistol", "ak47", "rpg", "shotgun", "sniper", "revolver"]


def soldier_clips():
    clips = {
        "idle": soldier_idle(),
        "run": soldier_run(),
        "zombie_run": soldier_zombie_run(),
        "zombie_shoot": soldier_zombie_shoot(),
        "die": soldier_die(),
        "win_dance": soldier_win_dance(),
        "grenade_shoot": soldier_grenade_shoot(),
    }
    for w in WEAPONS:
        clips[w + "_idle"] = soldier_idle(AIMS[w])
        clips[w + "_shoot"] = soldier_shoot(w)
        clips[w + "_die"] = soldier_die(AIMS[w])
    return clips


def soldier_controller(clips):
    states = [{"name": n, "clip": "Anim/Soldier/" + n} for n in clips]
    return {
        "parameters": [],
        "layers": [
            {"name": "UpperBody", "weight": 1, "mask": SOLDIER_PARTS_UPPER, "default": "idle", "states": states},
            {"name": "LowerBody", "weight": 1, "mask": SOLDIER_PARTS_LOWER, "default": "idle", "states": states},
        ],
    }


# Letter bodies -------------------------------------------------------------------------------
def letter_clips():
    c = {}
    L = 1.6
    # Position keys are the part's local position: the face bobs about its mount on the letter.
    c["Idle"] = clip(L, True, {
        "Body": {"scale": cycle(L, [(1, 1, 1), (1.05, 0.94, 1.05)]), "rotation": cycle(L, [(0, 0, -3), (0, 0, 3)])},
        "Face": {"position": cycle(L, [(0, 0, 0), (0, -0.03, 0)])},
    })
    L = 0.6
    c["Jump"] = clip(L, True, {
        "Body": {
            "position": [[0, (0, 0.12, 0)], [0.1, (0, 0.12, 0)], [0.3, (0, 0.62, 0)], [0.5, (0, 0.12, 0)], [L, (0, 0.12, 0)]],
            "scale": [[0, (1.12, 0.85, 1.12)], [0.12, (0.92, 1.1, 0.92)], [0.3, (1, 1, 1)], [0.5, (1, 1, 1)], [L, (1.12, 0.85, 1.12)]],
            "rotation": [[0, (0, 0, 0)], [0.3, (-8, 0, 0)], [L, (0, 0, 0)]],
        },
        "FootL": {"position": [[0, (-0.45, 0.06, 0)], [0.3, (-0.45, 0.4, 0)], [0.5, (-0.45, 0.06, 0)], [L, (-0.45, 0.06, 0)]]},
        "FootR": {"position": [[0, (0.45, 0.06, 0)], [0.3, (0.45, 0.4, 0)], [0.5, (0.45, 0.06, 0)], [L, (0.45, 0.06, 0)]]},
    }, [(0.5, "Footstep", None)])
    L = 0.8
    c["Attack_Slam"] = clip(L, False, {
        "Body": {
            "rotation": [[0, (0, 0, 0)], [0.3, (-22, 0, 0)], [0.42, (62, 0, 0)], [0.6, (58, 0, 0)], [L, (0, 0, 0)]],
            "scale": [[0, (1, 1, 1)], [0.3, (0.95, 1.08, 0.95)], [0.42, (1.08, 0.92, 1.08)], [L, (1, 1, 1)]],
        },
    }, [(0.42, "Hit", None)], interpolation="linear")
    L = 0.8
    c["Dead"] = clip(L, False, {
        "Body": {
            "rotation": [[0, (0, 0, 0)], [0.15, (12, 0, 0)], [0.55, (-90, 0, 0)], [0.65, (-84, 0, 0)], [L, (-90, 0, 0)]],
            "scale": [[0, (1, 1, 1)], [0.55, (1, 1, 1)], [0.65, (1.05, 0.9, 1.05)], [L, (1.05, 0.85, 1.05)]],
        },
    })
    return c


def cat_clips():
    c = {}
    L = 1.6
    c["Idle"] = clip(L, True, {
        "Body": {"scale": cycle(L, [(1, 1, 1), (1.03, 0.96, 1.02)])},
        "Head": {"rotation": cycle(L, [(0, 0, -4), (-4, 0, 0), (0, 0, 4), (-4, 0, 0)])},
        "Tail": {"rotation": cycle(L, [(0, -25, 0), (0, 25, 0)])},
    })
    L = 0.6
    c["Jump"] = clip(L, True, {
        "Body": {
            "position": [[0, (0, 0.12, 0)], [0.1, (0, 0.10, 0)], [0.3, (0, 0.55, 0.05)], [0.5, (0, 0.12, 0)], [L, (0, 0.12, 0)]],
            "rotation": [[0, (0, 0, 0)], [0.1, (8, 0, 0)], [0.3, (-12, 0, 0)], [0.5, (4, 0, 0)], [L, (0, 0, 0)]],
        },
        "Tail": {"rotation": [[0, (0, 0, 0)], [0.3, (30, 0, 0)], [L, (0, 0, 0)]]},
        "FootL": {"position": [[0, (-0.24, 0.07, 0.36)], [0.3, (-0.24, 0.40, 0.44)], [0.5, (-0.24, 0.07, 0.36)], [L, (-0.24, 0.07, 0.36)]]},
        "FootR": {"position": [[0, (0.24, 0.07, 0.36)], [0.3, (0.24, 0.40, 0.44)], [0.5, (0.24, 0.07, 0.36)], [L, (0.24, 0.07, 0.36)]]},
    }, [(0.5, "Footstep", None)])
    L = 0.8  # the pounce: crouch, leap forward, land with the paws out
    c["Attack_Slam"] = clip(L, False, {
        "Body": {
            "position": [[0, (0, 0.12, 0)], [0.25, (0, 0.04, -0.1)], [0.42, (0, 0.35, 0.35)], [0.6, (0, 0.12, 0.2)], [L, (0, 0.12, 0)]],
            "rotation": [[0, (0, 0, 0)], [0.25, (10, 0, 0)], [0.42, (-15, 0, 0)], [0.6, (12, 0, 0)], [L, (0, 0, 0)]],
        },
        "Head": {"rotation": [[0, (0, 0, 0)], [0.42, (-20, 0, 0)], [0.6, (15, 0, 0)], [L, (0, 0, 0)]]},
        "Tail": {"rotation": [[0, (0, 0, 0)], [0.25, (40, 0, 0)], [L, (0, 0, 0)]]},
    }, [(0.55, "Hit", None)], interpolation="linear")
    L = 1.2  # rolls onto its side, paws up; shorter than the cat's 1.8 s before it is put away
    c["Dead"] = clip(L, False, {
        "Body": {
            "position": [[0, (0, 0.12, 0)], [0.2, (0, 0.3, 0)], [0.7, (0, 0.0, 0)], [L, (0, 0.0, 0)]],
            "rotation": [[0, (0, 0, 0)], [0.2, (0, 0, -15)], [0.7, (0, 0, 90)], [0.85, (0, 0, 82)], [L, (0, 0, 88)]],
        },
        "Tail": {"rotation": [[0, (0, 0, 0)], [0.7, (40, 0, 0)], [L, (45, 0, 0)]]},
        "Head": {"rotation": [[0, (0, 0, 0)], [0.7, (0, 0, 20)], [L, (0, 0, 25)]]},
    })
    return c


def toilet_clips():
    c = {}
    L = 1.8
    c["Idle"] = clip(L, True, {
        "Body": {"scale": cycle(L, [(1, 1, 1), (1.03, 0.97, 1.03)])},
        "Lid": {"rotation": cycle(L, [(0, 0, 0), (-12, 0, 0), (0, 0, 0), (0, 0, 0)])},
        "Face": {"position": cycle(L, [(0, 0, 0), (0, -0.02, 0)])},
    })
    L = 0.6
    c["Jump"] = clip(L, True, {
        "Body": {
            "position": [[0, (0, 0.12, 0)], [0.1, (0, 0.12, 0)], [0.3, (0, 0.55, 0)], [0.5, (0, 0.12, 0)], [L, (0, 0.12, 0)]],
            "scale": [[0, (1.08, 0.9, 1.08)], [0.12, (0.95, 1.06, 0.95)], [0.3, (1, 1, 1)], [0.5, (1, 1, 1)], [L, (1.08, 0.9, 1.08)]],
        },
        "Lid": {"rotation": [[0, (0, 0, 0)], [0.3, (-35, 0, 0)], [0.5, (0, 0, 0)], [L, (0, 0, 0)]]},
        "FootL": {"position": [[0, (-0.22, 0.06, 0.05)], [0.3, (-0.22, 0.38, 0.05)], [0.5, (-0.22, 0.06, 0.05)], [L, (-0.22, 0.06, 0.05)]]},
        "FootR": {"position": [[0, (0.22, 0.06, 0.05)], [0.3, (0.22, 0.38, 0.05)], [0.5, (0.22, 0.06, 0.05)], [L, (0.22, 0.06, 0.05)]]},
    }, [(0.5, "Footstep", None)])
    L = 0.8  # the lid flies open and slams down: the bite
    c["Attack_Slam"] = clip(L, False, {
        "Body": {"rotation": [[0, (0, 0, 0)], [0.3, (-12, 0, 0)], [0.42, (18, 0, 0)], [L, (0, 0, 0)]]},
        "Lid": {"rotation": [[0, (0, 0, 0)], [0.3, (-105, 0, 0)], [0.42, (0, 0, 0)], [0.5, (-10, 0, 0)], [L, (0, 0, 0)]]},
    }, [(0.42, "Hit", None)], interpolation="linear")
    L = 2.0  # wobbles, the lid flaps, then it topples; inside the toilet's 2.5 s before it is put away
    c["Dead"] = clip(L, False, {
        "Body": {
            "rotation": [[0, (0, 0, 0)], [0.3, (0, 0, 10)], [0.6, (0, 0, -10)], [0.9, (0, 0, 6)], [1.5, (-90, 0, 0)],
                         [1.65, (-84, 0, 0)], [L, (-90, 0, 0)]],
        },
        "Lid": {"rotation": [[0, (0, 0, 0)], [0.3, (-60, 0, 0)], [0.6, (0, 0, 0)], [0.9, (-60, 0, 0)], [1.5, (-100, 0, 0)], [L, (-100, 0, 0)]]},
    })
    return c


def variant_controller(folder, suffix):
    def make(clips):
        states = [{"name": n + suffix, "clip": "Anim/%s/%s" % (folder, n)} for n in clips]
        return {"parameters": [], "layers": [{"name": "Body", "weight": 1, "default": "Idle" + suffix, "states": states}]}
    return make


def walker_controller(clips):
    """For units that only walk and stand (conquest soldiers, the city's walker and recruits): the
    game sets the bool "isRunning" and the controller moves between "idle" and "run" by itself."""
    def layer(name, mask):
        return {"name": name, "weight": 1, "mask": mask, "default": "idle",
                "states": [{"name": "idle", "clip": "Anim/Soldier/idle"}, {"name": "run", "clip": "Anim/Soldier/run"}],
                "transitions": [
                    {"from": "idle", "to": "run", "duration": 0.2, "conditions": [{"param": "isRunning", "op": "if"}]},
                    {"from": "run", "to": "idle", "duration": 0.2, "conditions": [{"param": "isRunning", "op": "ifNot"}]}]}
    return {"parameters": [{"name": "isRunning", "type": "bool", "default": 0}],
            "layers": [layer("UpperBody", SOLDIER_PARTS_UPPER), layer("LowerBody", SOLDIER_PARTS_LOWER)]}


def letter_controller(clips):
    states = []
    for variant in ("", " CAT", " TOILET"):
        for n in clips:
            states.append({"name": n + variant, "clip": "Anim/Alphabet/" + n})
    return {"parameters": [], "layers": [{"name": "Body", "weight": 1, "default": "Idle", "states": states}]}


# Bosses --------------------------------------------------------------------------------------
def boss_clips():
    s = BOSS_SCALE
    hy = HIPS_Y * s
    c = {}

    def base():
        return rest_pose(hy)

    L = 2.4
    t = base()
    t["Hips"]["position"] = cycle(L, [(0, hy, 0), (0, hy - 0.05, 0)])
    t["Torso"]["rotation"] = cycle(L, [(4, 0, 0), (8, 0, 0)])
    t["ArmL"]["rotation"] = cycle(L, [(0, 0, -14), (4, 0, -18)])
    t["ArmR"]["rotation"] = cycle(L, [(0, 0, 14), (4, 0, 18)])
    t["Head"]["rotation"] = cycle(L, [(0, 0, 0), (6, 0, 0)])
    c["Idle"] = clip(L, True, t)

    def walk(L, stride, bob, lean, name_events=True):
        t = base()
        t["Hips"]["position"] = cycle(L, [(0, hy, 0), (0, hy + bob, 0), (0, hy, 0), (0, hy + bob, 0)])
        t["Hips"]["rotation"] = cycle(L, [(0, 0, 4), (0, 0, 0), (0, 0, -4), (0, 0, 0)])
        t["Torso"]["rotation"] = hold((lean, 0, 0), L)
        t["LegL"]["rotation"] = cycle(L, [(-stride, 0, 0), (0, 0, 0), (stride, 0, 0), (0, 0, 0)])
        t["LegR"]["rotation"] = cycle(L, [(stride, 0, 0), (0, 0, 0), (-stride, 0, 0), (0, 0, 0)])
        t["ArmL"]["rotation"] = cycle(L, [(stride * 0.7, 0, -14), (0, 0, -14), (-stride * 0.7, 0, -14), (0, 0, -14)])
        t["ArmR"]["rotation"] = cycle(L, [(-stride * 0.7, 0, 14), (0, 0, 14), (stride * 0.7, 0, 14), (0, 0, 14)])
        return clip(L, True, t, [(0.0, "Footstep", "L"), (L / 2, "Footstep", "R")])

    c["Walk"] = walk(1.2, 28, 0.08, 6)
    c["Move"] = walk(0.7, 40, 0.14, 14)

    L = 0.6
    t = base()
    t["ArmR"]["rotation"] = [[0, (-20, 0, 14)], [0.15, (30, 0, 20)], [0.3, (-95, -10, 0)], [L, (-20, 0, 14)]]
    t["Torso"]["rotation"] = [[0, (4, 0, 0)], [0.15, (0, 20, 0)], [0.3, (12, -18, 0)], [L, (4, 0, 0)]]
    c["Attack"] = clip(L, False, t, [(0.3, "Shoot", None)], interpolation="linear")

    L = 0.85
    t = base()
    t["Hips"]["position"] = [[0, (0, hy * 0.4, 0)], [0.4, (0, hy * 0.8, 0)], [0.6, (0, hy, 0)], [L, (0, hy, 0)]]
    t["Torso"]["rotation"] = [[0, (40, 0, 0)], [0.5, (-15, 0, 0)], [L, (4, 0, 0)]]
    t["ArmL"]["rotation"] = [[0, (0, 0, -10)], [0.5, (0, 0, -150)], [0.7, (0, 0, -140)], [L, (0, 0, -14)]]
    t["ArmR"]["rotation"] = [[0, (0, 0, 10)], [0.5, (0, 0, 150)], [0.7, (0, 0, 140)], [L, (0, 0, 14)]]
    t["Head"]["rotation"] = [[0, (30, 0, 0)], [0.5, (-25, 0, 0)], [L, (0, 0, 0)]]
    c["Spawn"] = clip(L, False, t, [(0.5, "Roar", None)])

    L = 0.5
    t = base()
    t["Hips"]["rotation"] = [[0, (0, 0, 0)], [0.125, (0, 90, 0)], [0.25, (0, 180, 0)], [0.375, (0, 270, 0)], [L, (0, 360, 0)]]
    t["ArmL"]["rotation"] = hold((0, 0, -90), L)
    t["ArmR"]["rotation"] = hold((0, 0, 90), L)
    c["Spin"] = clip(L, False, t, [(0.0, "Hit", None)], interpolation="linear")

    L = 0.4
    t = base()
    t["Hips"]["position"] = [[0, (0, hy, 0)], [0.15, (0, hy * 0.7, 0)], [L, (0, hy * 1.1, 0)]]
    t["Torso"]["rotation"] = [[0, (4, 0, 0)], [0.15, (30, 0, 0)], [L, (-10, 0, 0)]]
    t["ArmL"]["rotation"] = [[0, (0, 0, -14)], [0.15, (40, 0, -20)], [L, (-170, 0, -20)]]
    t["ArmR"]["rotation"] = [[0, (0, 0, 14)], [0.15, (40, 0, 20)], [L, (-170, 0, 20)]]
    t["LegL"]["rotation"] = [[0, (0, 0, 0)], [0.15, (-40, 0, 0)], [L, (20, 0, 0)]]
    t["LegR"]["rotation"] = [[0, (0, 0, 0)], [0.15, (-40, 0, 0)], [L, (20, 0, 0)]]
    c["Jump"] = clip(L, False, t)

    L = 0.6
    t = base()
    t["Hips"]["position"] = [[0, (0, hy * 1.05, 0)], [0.1, (0, hy * 0.6, 0)], [0.35, (0, hy * 0.65, 0)], [L, (0, hy, 0)]]
    t["Torso"]["rotation"] = [[0, (-10, 0, 0)], [0.1, (45, 0, 0)], [0.35, (40, 0, 0)], [L, (4, 0, 0)]]
    t["ArmL"]["rotation"] = [[0, (-170, 0, -20)], [0.1, (-40, 0, -10)], [0.35, (-40, 0, -10)], [L, (0, 0, -14)]]
    t["ArmR"]["rotation"] = [[0, (-170, 0, 20)], [0.1, (-40, 0, 10)], [0.35, (-40, 0, 10)], [L, (0, 0, 14)]]
    t["LegL"]["rotation"] = [[0, (20, 0, 0)], [0.1, (-50, 0, -10)], [0.35, (-45, 0, -10)], [L, (0, 0, 0)]]
    t["LegR"]["rotation"] = [[0, (20, 0, 0)], [0.1, (-50, 0, 10)], [0.35, (-45, 0, 10)], [L, (0, 0, 0)]]
    c["Landing"] = clip(L, False, t, [(0.1, "Impact", None)], interpolation="linear")

    L = 1.0
    t = base()
    t["Hips"]["position"] = [[0, (0, hy, 0)], [0.6, (0, hy * 0.85, 0)], [L, (0, hy * 0.85, 0)]]
    t["Torso"]["rotation"] = [[0, (4, 0, 0)], [0.6, (-20, 0, 0)], [L, (-22, 0, 0)]]
    t["ArmL"]["rotation"] = [[0, (0, 0, -14)], [0.6, (50, 0, -30)], [L, (55, 0, -30)]]
    t["ArmR"]["rotation"] = [[0, (0, 0, 14)], [0.6, (50, 0, 30)], [L, (55, 0, 30)]]
    t["Head"]["rotation"] = [[0, (0, 0, 0)], [0.6, (15, 0, 0)], [L, (18, 0, 0)]]
    c["SkillStart"] = clip(L, False, t)

    L = 0.4
    t = base()
    t["Hips"]["position"] = cycle(L, [(0, hy, 0), (0, hy + 0.12, 0)])
    t["Torso"]["rotation"] = hold((34, 0, 0), L)
    t["Head"]["rotation"] = hold((-20, 0, 0), L)
    t["LegL"]["rotation"] = cycle(L, [(-50, 0, 0), (0, 0, 0), (50, 0, 0), (0, 0, 0)])
    t["LegR"]["rotation"] = cycle(L, [(50, 0, 0), (0, 0, 0), (-50, 0, 0), (0, 0, 0)])
    t["ArmL"]["rotation"] = hold((60, 0, -20), L)
    t["ArmR"]["rotation"] = hold((60, 0, 20), L)
    c["Charge"] = clip(L, True, t, [(0.0, "Footstep", "L"), (L / 2, "Footstep", "R")])

    L = 0.6
    t = base()
    t["Hips"]["position"] = [[0, (0, hy, 0)], [0.1, (0, hy, -0.3)], [L, (0, hy, 0)]]
    t["Torso"]["rotation"] = [[0, (30, 0, 0)], [0.1, (-25, 0, 0)], [L, (4, 0, 0)]]
    t["Head"]["rotation"] = [[0, (0, 0, 0)], [0.1, (-20, 0, 10)], [L, (0, 0, 0)]]
    t["ArmL"]["rotation"] = [[0, (60, 0, -20)], [0.1, (-40, 0, -50)], [L, (0, 0, -14)]]
    t["ArmR"]["rotation"] = [[0, (60, 0, 20)], [0.1, (-40, 0, 50)], [L, (0, 0, 14)]]
    c["Impact"] = clip(L, False, t, [(0.05, "Impact", None)], interpolation="linear")

    L = 1.2
    t = base()
    t["Hips"]["position"] = [[0, (0, hy, 0)], [0.3, (0, hy * 1.05, 0)], [0.9, (0, 0.16 * s, -0.3 * s)], [L, (0, 0.16 * s, -0.3 * s)]]
    t["Hips"]["rotation"] = [[0, (0, 0, 0)], [0.3, (-8, 0, 0)], [0.9, (-84, 0, 0)], [1.0, (-78, 0, 0)], [L, (-84, 0, 0)]]
    t["ArmL"]["rotation"] = [[0, (0, 0, -14)], [0.9, (-160, 0, -70)], [L, (-165, 0, -75)]]
    t["ArmR"]["rotation"] = [[0, (0, 0, 14)], [0.9, (-160, 0, 70)], [L, (-165, 0, 75)]]
    t["LegL"]["rotation"] = [[0, (0, 0, 0)], [0.9, (-30, 0, -8)], [L, (-24, 0, -8)]]
    t["LegR"]["rotation"] = [[0, (0, 0, 0)], [0.9, (-10, 0, 8)], [L, (-6, 0, 8)]]
    t["Head"]["rotation"] = [[0, (0, 0, 0)], [0.5, (-25, 0, 0)], [L, (8, 25, 0)]]
    c["Die"] = clip(L, False, t)
    return c


def boss_controller(clips):
    states = [{"name": n, "clip": "Anim/Boss/" + n} for n in clips]
    return {"parameters": [], "layers": [{"name": "Body", "weight": 1, "default": "Idle", "states": states}]}


# Gallery -------------------------------------------------------------------------------------
def pistol():
    return [node("Gun", (0, 0, 0), children=[
        box("Gun_Barrel", (0.07, 0.09, 0.26), (0, 0.0, 0.10), BLACK),
        box("Gun_Grip", (0.06, 0.12, 0.07), (0, -0.07, -0.0), DARK_GREY, (-15, 0, 0)),
    ])]


def rifle():
    return [node("Gun", (0, 0, 0), children=[
        box("Gun_Body", (0.08, 0.11, 0.62), (0, 0.0, 0.16), BLACK),
        box("Gun_Mag", (0.06, 0.16, 0.08), (0, -0.11, 0.2), DARK_GREY, (15, 0, 0)),
    ])]


def posed(rig_node, name, position, rotation_y, upper, lower=None, extra_children=None):
    n = json.loads(json.dumps(rig_node))
    n["name"] = name
    n["transform"]["position"] = r3(position)
    n["transform"]["rotation"] = [0, rotation_y, 0]
    anim = n["components"][0]
    anim["initialStates"] = [upper] + ([lower] if lower else [])
    return n


def ranked(rig, rank):
    """The rig as a rank 2 or 3 member: larger, with its rank's kit shown."""
    n = json.loads(json.dumps(rig))
    k = {2: 1.15, 3: 1.3}[rank]
    n["transform"]["scale"] = [k, k, k]

    def show(node):
        if node["name"] == "Kit_Rank2" or (rank == 3 and node["name"] == "Kit_Rank3"):
            node.pop("active", None)
        for c in node.get("children", []):
            show(c)
    show(n)
    return n


def gallery(soldier, enemy, letter, bosses):
    armed_soldier = soldier_rig("Soldier", SQUAD, weapon_children=pistol())
    rifle_soldier = soldier_rig("Soldier", SQUAD, weapon_children=rifle())
    armed_enemy = soldier_rig("EnemySoldier", ENEMY, enemy=True, weapon_children=rifle())
    # Portrait, seen from behind and above like the game camera, the units turned three-quarters
    # towards it.
    objects = [
        node("Camera", (0, 9.0, -7.2), (46, 0, 0), components=[
            {"type": "Camera", "fov": 50, "clearColor": [0.55, 0.75, 0.95, 1]}]),
        node("Sun", (0, 10, 0), (50, -30, 0), components=[{"type": "DirectionalLight", "intensity": 1.0}]),
        box("Ground", (14, 0.1, 20), (0, -0.05, 5), [0.55, 0.78, 0.42]),
        posed(armed_soldier, "Soldier_PistolIdle", (-1.5, 0, -1.2), 150, "pistol_idle", "idle"),
        posed(rifle_soldier, "Soldier_RifleRun", (-0.5, 0, -1.2), 210, "ak47_idle", "run"),
        posed(soldier, "Soldier_Dance", (0.5, 0, -1.2), 160, "win_dance", "win_dance"),
        posed(soldier, "Soldier_Die", (1.5, 0, -1.2), 200, "die", "die"),
        posed(ranked(rifle_soldier, 2), "Soldier_Rank2", (-2.0, 0, 0.6), 150, "ak47_idle", "idle"),
        posed(ranked(armed_soldier, 3), "Soldier_Rank3", (-0.7, 0, 0.6), 200, "pistol_idle", "idle"),
        posed(speaker_rig("SPEAKER"), "Speaker_Idle", (1.9, 0, 0.6), 190, "idle", "idle"),
        posed(letter_rig("M", "M", ENEMY["main"]), "Letter_M", (-2.2, 0, 2.4), 170, "Idle"),
        posed(cat_rig("CAT"), "Cat_Idle", (0.5, 0, 2.4), 200, "Idle CAT"),
        posed(toilet_rig("TOILET"), "Toilet_Idle", (-0.9, 0, 2.6), 160, "Idle TOILET"),
        posed(letter, "Letter_A", (2.2, 0, 2.4), 190, "Idle"),
        posed(armed_enemy, "Enemy_Shoot", (-0.9, 0, 4.2), 150, "ak47_idle", "idle"),
        posed(enemy, "Enemy_Run", (0.6, 0, 4.2), 210, "run", "run"),
        posed(bosses[0], "Boss_Orange", (-2.6, 0, 7.4), 160, "Idle"),
        posed(bosses[1], "Boss_Green", (0.0, 0, 7.9), 180, "Walk"),
        posed(bosses[2], "Boss_Blue", (2.6, 0, 7.4), 200, "Charge"),
    ]
    return {"name": "RigGallery", "services": False, "objects": objects}


# ---------------------------------------------------------------------------------------------
def write(rel, doc):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    soldier = soldier_rig("Soldier", SQUAD)
    enemy = soldier_rig("EnemySoldier", ENEMY, enemy=True)
    letter = letter_rig("LetterBase", "A", ENEMY["main"])
    bosses = [
        boss_rig("BossOrange", [0.98, 0.55, 0.12], [0.45, 0.22, 0.08], "orange"),
        boss_rig("BossGreen", [0.30, 0.75, 0.25], [0.12, 0.32, 0.12], "green"),
        boss_rig("BossBlue", [0.20, 0.40, 0.95], [0.10, 0.16, 0.42], "blue"),
    ]
    base = boss_rig("BossBase", [0.55, 0.55, 0.6], DARK_GREY, "base")
    # Armed members for demos and galleries: the weapon sits in the socket, the upper body aims.
    rifleman = soldier_rig("SoldierRifle", SQUAD, weapon_children=rifle())
    rifleman["components"][0]["initialStates"] = ["ak47_idle", "idle"]
    gunner = soldier_rig("SoldierPistol", SQUAD, weapon_children=pistol())
    gunner["components"][0]["initialStates"] = ["pistol_idle", "idle"]
    raider = soldier_rig("EnemyRifle", ENEMY, enemy=True, weapon_children=rifle())
    raider["components"][0]["initialStates"] = ["ak47_idle", "idle"]
    for rig in [soldier, enemy, letter, base, rifleman, gunner, raider] + bosses:
        write("Rigs/%s.json" % rig["name"], rig)
    # One body per alphabet enemy, by the body names the game uses.
    for glyph in LETTERS:
        write("Rigs/Alphabet/%s.json" % glyph, letter_rig(glyph, glyph, ENEMY["main"]))
    write("Rigs/Alphabet/CAT.json", cat_rig("CAT"))
    write("Rigs/Alphabet/TOILET.json", toilet_rig("TOILET"))
    write("Rigs/Alphabet/SPEAKER.json", speaker_rig("SPEAKER"))

    for folder, clips, controller in (
        ("Soldier", soldier_clips(), soldier_controller),
        ("Alphabet", letter_clips(), letter_controller),
        ("Boss", boss_clips(), boss_controller),
        ("Cat", cat_clips(), variant_controller("Cat", " CAT")),
        ("Toilet", toilet_clips(), variant_controller("Toilet", " TOILET")),
    ):
        for n, c in clips.items():
            write("Anim/%s/%s.json" % (folder, n), c)
        write("Anim/%s/Controller.json" % folder, controller(clips))
    write("Anim/Soldier/Walker.json", walker_controller(None))

    write("Scenes/RigGallery.json", gallery(soldier, enemy, letter, bosses))


if __name__ == "__main__":
    main()
