#!/usr/bin/env python3
"""Writes the 2D skeletons of the game and their flat pictures into content/Spine/<name>/, and the
gallery scene content/Scenes/SpineGallery.json.

Skeleton units are picture pixels; y is up and angles turn counter-clockwise. The documents follow
the format described in engine/anim/include/engine/anim/skeleton2d/skeleton_data.h.

Run from anywhere: python3 tools/skeletons/make_skeletons.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from png_draw import Canvas, circle, cut, darker, hex_colour, lighter, polygon, ring, rounded_rect, union  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
OUTLINE = hex_colour("2a2433")
GOLD = hex_colour("f4c542")
WHITE = hex_colour("ffffff")


def folder(name):
    path = os.path.join(CONTENT, "Spine", name)
    os.makedirs(path, exist_ok=True)
    return path


def save(canvas, name, picture):
    canvas.save(os.path.join(folder(name), picture + ".png"))
    return "Spine/%s/%s" % (name, picture)


def region(image, width, height, x=0.0, y=0.0, rotation=0.0):
    a = {"type": "region", "image": image, "width": width, "height": height}
    if x or y:
        a["x"], a["y"] = round(x, 2), round(y, 2)
    if rotation:
        a["rotation"] = rotation
    return a


def key(time, **values):
    k = {"time": round(time, 3)}
    k.update(values)
    return k


def write_document(name, document):
    with open(os.path.join(folder(name), name + ".json"), "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------------------------------------
# The chest: a box whose lid swings up on its hinge at the top-left corner, light and coins rising
# from it.
CHEST_SKINS = {
    "chests": hex_colour("3d7bd9"),   # the normal chest, blue
    "chests2": hex_colour("8a4fd8"),  # the epic chest, purple
    "chests3": hex_colour("3aa860"),  # the treasure hunt's chest, green
    "chests4": hex_colour("f0a81c"),  # the legendary chest, gold
}


def chest_pictures(skin, colour):
    trim = GOLD if skin != "chests4" else hex_colour("fff0a0")
    body = Canvas(200, 120)
    body.draw(rounded_rect(100, 60, 198, 118, 14), colour, OUTLINE, 5)
    body.draw(rounded_rect(100, 20, 190, 14, 4), trim, darker(trim), 2)   # rim band
    for x in (40, 160):                                                   # straps
        body.draw(rounded_rect(x, 66, 18, 100, 4), trim, darker(trim), 2)
    lid = Canvas(208, 70)
    lid.draw(rounded_rect(104, 40, 206, 60, 26), lighter(colour, 0.15), OUTLINE, 5)
    lid.draw(rounded_rect(104, 60, 200, 14, 4), trim, darker(trim), 2)
    for x in (44, 164):
        lid.draw(rounded_rect(x, 38, 18, 56, 4), trim, darker(trim), 2)
    lock = Canvas(40, 48)
    gem = hex_colour("e0343c") if skin == "chests4" else darker(colour, 0.7)
    lock.draw(rounded_rect(20, 26, 36, 40, 8), trim, OUTLINE, 4)
    lock.draw(circle(20, 22, 6), gem)
    lock.draw(polygon([(16, 24), (24, 24), (22, 38), (18, 38)]), gem)
    return {"body": save(body, "chest", "body_" + skin), "lid": save(lid, "chest", "lid_" + skin),
            "lock": save(lock, "chest", "lock_" + skin)}


def chest_shared_pictures():
    inside = Canvas(188, 26)
    inside.draw(rounded_rect(94, 13, 186, 24, 10), hex_colour("3b2414"), OUTLINE, 3)
    glow = Canvas(256, 256)
    rays = []
    for i in range(12):
        a0 = i * math.pi / 6
        rays.append(polygon([(128, 128), (128 + 130 * math.cos(a0 - 0.11), 128 + 130 * math.sin(a0 - 0.11)),
                             (128 + 130 * math.cos(a0 + 0.11), 128 + 130 * math.sin(a0 + 0.11))]))
    glow.draw(union(*rays), hex_colour("fff3b0", 0.55))
    glow.draw(circle(128, 128, 56), hex_colour("fff8d0", 0.85))
    coins = Canvas(120, 70)
    for cx, cy in ((30, 44), (90, 40), (60, 24)):
        coins.draw(circle(cx, cy, 22), GOLD, darker(GOLD, 0.6), 4)
        coins.draw(rounded_rect(cx, cy, 8, 22, 3), lighter(GOLD))
    return {"inside": save(inside, "chest", "inside"), "glow": save(glow, "chest", "glow"),
            "coins": save(coins, "chest", "coins")}


def make_chest():
    shared = chest_shared_pictures()
    skins = {"default": {
        "inside": {"inside": region(shared["inside"], 188, 26, y=110)},
        "glow": {"glow": region(shared["glow"], 256, 256)},
        "coins": {"coins": region(shared["coins"], 120, 70)},
    }}
    for skin, colour in CHEST_SKINS.items():
        p = chest_pictures(skin, colour)
        skins[skin] = {
            "body": {"body": region(p["body"], 200, 120, y=60)},
            # The lid hangs from its hinge at the body's top-left corner.
            "lid": {"lid": region(p["lid"], 208, 70, x=104, y=32)},
            "lock": {"lock": region(p["lock"], 40, 48, y=92)},
        }
    ready = {
        "duration": 0.8,
        "bones": {
            "chest": {"rotate": [key(0, value=0, curve="smooth"), key(0.2, value=-3, curve="smooth"),
                                 key(0.6, value=3, curve="smooth"), key(0.8, value=0)],
                      "scale": [key(0, x=1, y=1, curve="smooth"), key(0.4, x=1.04, y=1.04, curve="smooth"),
                                key(0.8, x=1, y=1)]},
            "lid": {"rotate": [key(0, value=0), key(0.3, value=0, curve="smooth"), key(0.45, value=9, curve="smooth"),
                               key(0.6, value=0)]},
        },
        "slots": {"glow": {"color": [key(0, color="#ffffff00"), key(0.3, color="#ffffff00", curve="smooth"),
                                     key(0.45, color="#ffffff66", curve="smooth"), key(0.6, color="#ffffff00")]}},
    }
    opening = {
        "duration": 0.9,
        "bones": {
            "chest": {"scale": [key(0, x=1, y=1, curve="smooth"), key(0.12, x=1.08, y=0.9, curve="smooth"),
                                key(0.3, x=0.97, y=1.05, curve="smooth"), key(0.45, x=1, y=1)]},
            "lid": {"rotate": [key(0, value=0), key(0.15, value=0, curve="smooth"), key(0.4, value=48, curve="smooth"),
                               key(0.55, value=34, curve="smooth"), key(0.7, value=40)]},
            "glow": {"scale": [key(0.25, x=0.3, y=0.3, curve="smooth"), key(0.6, x=1.25, y=1.25, curve="smooth"),
                               key(0.9, x=1.15, y=1.15)],
                     "rotate": [key(0.25, value=0), key(0.9, value=-20)]},
            "coins": {"translate": [key(0.25, x=0, y=-40, curve="smooth"), key(0.55, x=0, y=70, curve="smooth"),
                                    key(0.9, x=0, y=60)],
                      "scale": [key(0.25, x=0.4, y=0.4, curve="smooth"), key(0.55, x=1, y=1)]},
        },
        "slots": {
            "inside": {"attachment": [key(0, name=None), key(0.2, name="inside")]},
            "coins": {"attachment": [key(0, name=None), key(0.3, name="coins")]},
            "glow": {"color": [key(0, color="#ffffff00"), key(0.25, color="#ffffff00", curve="smooth"),
                               key(0.5, color="#ffffffff")]},
        },
        "events": [key(0.3, name="open")],
    }
    write_document("chest", {
        "size": [260, 300],
        "bones": [{"name": "root"}, {"name": "chest", "parent": "root"},
                  {"name": "glow", "parent": "chest", "x": 0, "y": 130},
                  {"name": "coins", "parent": "chest", "x": 0, "y": 120},
                  {"name": "lid", "parent": "chest", "x": -104, "y": 112}],
        "slots": [{"name": "glow", "bone": "glow", "attachment": "glow", "color": "#ffffff00"},
                  {"name": "body", "bone": "chest", "attachment": "body"},
                  {"name": "inside", "bone": "chest"},
                  {"name": "coins", "bone": "coins"},
                  {"name": "lid", "bone": "lid", "attachment": "lid"},
                  {"name": "lock", "bone": "chest", "attachment": "lock"}],
        "skins": skins,
        "events": {"open": {}},
        "mix": {"default": 0.1},
        "animations": {"ready4open": ready, "open": opening},
    })


# ---------------------------------------------------------------------------------------------
# The tutorial hand: a pointing hand whose fingertip is the skeleton's origin; it presses there and
# a ring spreads from the touch.
def make_hand():
    hand = Canvas(110, 150)
    skin = hex_colour("fff4ea")
    shape = union(rounded_rect(32, 46, 26, 82, 13),   # index finger
                  rounded_rect(60, 100, 84, 74, 22),  # fist
                  rounded_rect(16, 104, 24, 44, 12))  # thumb
    hand.draw(shape, skin, OUTLINE, 5)
    for x in (58, 78):
        hand.draw(rounded_rect(x, 76, 4, 18, 2), darker(skin, 0.75))
    hand.draw(rounded_rect(62, 142, 66, 16, 5), hex_colour("3d7bd9"), OUTLINE, 4)  # sleeve cuff
    ring_picture = Canvas(96, 96)
    ring_picture.draw(ring(48, 48, 40, 8), WHITE, hex_colour("9fd0ff"), 2)
    hand_image = save(hand, "hand", "hand")
    ring_image = save(ring_picture, "hand", "ring")
    # Fingertip at picture pixel (32, 7): the picture's centre lies 23 right and 68 below it.
    tap = {
        "duration": 1.0,
        "bones": {
            "hand": {"translate": [key(0, x=26, y=-34, curve="smooth"), key(0.3, x=0, y=0), key(0.5, x=0, y=0, curve="smooth"),
                                   key(0.8, x=26, y=-34), key(1.0, x=26, y=-34)],
                     "scale": [key(0, x=1, y=1, curve="smooth"), key(0.3, x=0.92, y=0.92), key(0.5, x=0.92, y=0.92, curve="smooth"),
                               key(0.7, x=1, y=1)]},
            "ring": {"scale": [key(0.3, x=0.3, y=0.3), key(0.8, x=1.4, y=1.4)]},
        },
        "slots": {"ring": {"color": [key(0, color="#ffffff00", curve="stepped"), key(0.3, color="#ffffffff"),
                                     key(0.8, color="#ffffff00")]}},
        "events": [key(0.3, name="tap")],
    }
    write_document("hand", {
        "size": [200, 220],
        "bones": [{"name": "root"}, {"name": "ring", "parent": "root"}, {"name": "hand", "parent": "root"}],
        "slots": [{"name": "ring", "bone": "ring", "attachment": "ring", "color": "#ffffff00"},
                  {"name": "hand", "bone": "hand", "attachment": "hand"}],
        "skins": {"default": {"ring": {"ring": region(ring_image, 96, 96)},
                              "hand": {"hand": region(hand_image, 110, 150, x=23, y=-68)}}},
        "events": {"tap": {}},
        "animations": {"tap_1": tap},
    })


# ---------------------------------------------------------------------------------------------
# The slot machine's lever: a stick with a red ball on a housing, pulled down and let go.
def make_lever():
    base = Canvas(80, 70)
    base.draw(rounded_rect(40, 40, 76, 56, 12), hex_colour("8c96a8"), OUTLINE, 5)
    base.draw(circle(40, 22, 14), hex_colour("5d6677"), OUTLINE, 4)
    stick = Canvas(18, 150)
    stick.draw(rounded_rect(9, 75, 16, 148, 7), hex_colour("d9dde6"), OUTLINE, 4)
    knob = Canvas(52, 52)
    red = hex_colour("e0343c")
    knob.draw(circle(26, 26, 24), red, OUTLINE, 5)
    knob.draw(circle(19, 18, 7), lighter(red, 0.6))
    images = {n: save(c, "lever", n) for n, c in (("base", base), ("stick", stick), ("knob", knob))}
    wipe = {
        "duration": 0.9,
        "bones": {"arm": {"rotate": [key(0, value=0, curve="smooth"), key(0.3, value=-150), key(0.45, value=-150, curve="smooth"),
                                     key(0.72, value=12, curve="smooth"), key(0.9, value=0)]},
                  "knob": {"scale": [key(0, x=1, y=1), key(0.3, x=1.12, y=0.9, curve="smooth"), key(0.45, x=1, y=1)]}},
        "events": [key(0.3, name="pull")],
    }
    write_document("lever", {
        "size": [200, 240],
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 0, "y": 48},
                  {"name": "knob", "parent": "arm", "x": 0, "y": 150}],
        "slots": [{"name": "stick", "bone": "arm", "attachment": "stick"},
                  {"name": "knob", "bone": "knob", "attachment": "knob"},
                  {"name": "base", "bone": "root", "attachment": "base"}],
        "skins": {"default": {"stick": {"stick": region(images["stick"], 18, 150, y=72)},
                              "knob": {"knob": region(images["knob"], 52, 52)},
                              "base": {"base": region(images["base"], 80, 70, y=35)}}},
        "events": {"pull": {}},
        "animations": {"wipe": wipe, "idle": {"duration": 1.0}},
    })


# ---------------------------------------------------------------------------------------------
# The wheel's rim: a golden ring of bulbs that blink at rest, chase while the wheel spins, and
# flash when it stops.
def make_rim():
    size, centre, radius = 300, 150, 132
    rim = Canvas(size, size)
    rim.draw(ring(centre, centre, radius, 28), GOLD, darker(GOLD, 0.55), 5)
    rim.draw(ring(centre, centre, radius, 6), darker(GOLD, 0.8))
    bulbs = []
    for group in (0, 1):
        c = Canvas(size, size)
        for i in range(group, 16, 2):
            a = i * math.pi / 8
            c.draw(circle(centre + radius * math.cos(a), centre + radius * math.sin(a), 9), hex_colour("fffbe0"),
                   hex_colour("ff9f1c"), 3)
        bulbs.append(c)
    images = {"rim": save(rim, "rim", "rim"), "bulbs_a": save(bulbs[0], "rim", "bulbs_a"),
              "bulbs_b": save(bulbs[1], "rim", "bulbs_b")}

    def blink(period, start_on, duration):
        keys = []
        t, on = 0.0, start_on
        while t < duration - 1e-6:
            keys.append(key(t, color="#ffffffff" if on else "#ffffff30", curve="stepped"))
            t += period
            on = not on
        return keys

    idle = {"duration": 1.2, "slots": {"bulbs_a": {"color": blink(0.6, True, 1.2)}, "bulbs_b": {"color": blink(0.6, False, 1.2)}}}
    # A turn every 0.6 s while the lights chase: four flips of 0.15 s.
    roll = {"duration": 0.6,
            "bones": {"rim": {"rotate": [key(0, value=0), key(0.2, value=-120), key(0.4, value=-240), key(0.6, value=-360)]}},
            "slots": {"bulbs_a": {"color": blink(0.15, True, 0.6)}, "bulbs_b": {"color": blink(0.15, False, 0.6)}}}
    end = {"duration": 0.8,
           "bones": {"rim": {"scale": [key(0, x=1, y=1, curve="smooth"), key(0.2, x=1.08, y=1.08, curve="smooth"),
                                       key(0.5, x=1, y=1)]}},
           "slots": {"bulbs_a": {"color": [key(0, color="#ffffffff"), key(0.2, color="#ffe066ff"), key(0.4, color="#ffffffff"),
                                           key(0.6, color="#ffe066ff"), key(0.8, color="#ffffffff")]},
                     "bulbs_b": {"color": [key(0, color="#ffe066ff"), key(0.2, color="#ffffffff"), key(0.4, color="#ffe066ff"),
                                           key(0.6, color="#ffffffff"), key(0.8, color="#ffe066ff")]}},
           "events": [key(0.2, name="flash")]}
    write_document("rim", {
        "size": [320, 320],
        "bones": [{"name": "root"}, {"name": "rim", "parent": "root"}],
        "slots": [{"name": "rim", "bone": "rim", "attachment": "rim"},
                  {"name": "bulbs_a", "bone": "rim", "attachment": "bulbs"},
                  {"name": "bulbs_b", "bone": "rim", "attachment": "bulbs"}],
        "skins": {"default": {"rim": {"rim": region(images["rim"], 300, 300)},
                              "bulbs_a": {"bulbs": region(images["bulbs_a"], 300, 300)},
                              "bulbs_b": {"bulbs": region(images["bulbs_b"], 300, 300)}}},
        "events": {"flash": {}},
        "mix": {"default": 0.15},
        "animations": {"idle": idle, "roll": roll, "end": end},
    })


# ---------------------------------------------------------------------------------------------
# The gallery: the chest waits and opens, the hand taps, the lever is pulled, the rim spins.
def skeleton_object(name, data, position, unit_scale, animation, loop=True, skin="", then=None):
    component = {"type": "SkeletonAnimation", "skeletonData": data, "animationName": animation, "loop": loop,
                 "unitScale": unit_scale}
    if skin:
        component["initialSkin"] = skin
    if then:
        component["then"] = then
    return {"name": name, "transform": {"position": position},
            "components": [component, {"type": "ManagerSpine"}]}


def rect(anchor, position, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": {"x": anchor[0], "y": anchor[1]},
            "anchorMax": {"x": anchor[0], "y": anchor[1]}, "pivot": {"x": pivot[0], "y": pivot[1]},
            "anchoredPosition": {"x": position[0], "y": position[1]}, "sizeDelta": {"x": size[0], "y": size[1]}}


def interface_hand():
    """The tutorial's use: an interface hand tapping a button, drawn by the interface pass."""
    return {"name": "Canvas", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "sortOrder": 0},
        {"type": "CanvasScaler", "referenceResolution": {"x": 1080, "y": 1920}, "matchWidthOrHeight": 0}],
        "children": [
            {"name": "Button", "components": [rect((0.5, 1.0), (0, -150), (360, 130)),
                                              {"type": "Image", "sprite": "Sprites/UI/Button", "color": "#3CC14EFF",
                                               "imageType": "Sliced", "raycastTarget": False}]},
            {"name": "TapHand", "components": [rect((0.5, 1.0), (90, -170), (200, 220)),
                                               {"type": "SkeletonGraphic", "skeletonData": "Spine/hand/hand",
                                                "animationName": "tap_1", "unitScale": 1.0},
                                               {"type": "ManagerSpine"}]}]}


def make_gallery():
    scene = {"name": "SpineGallery", "services": False, "objects": [
        # The game's frame driver paces windowed runs at 60 frames a second, as in the game.
        {"name": "CoreGame", "components": [{"type": "CoreGame", "dev": True}]},
        {"name": "Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "fov": 50, "fog": False, "clearColor": [0.55, 0.75, 0.95, 1]}]},
        skeleton_object("Chest", "Spine/chest/chest", [-1.2, 1.0, 0], 0.009, "ready4open", skin="chests",
                        then=[{"name": "open", "loop": False, "delay": 0.8}]),
        skeleton_object("ChestLegendary", "Spine/chest/chest", [1.2, 1.0, 0], 0.009, "ready4open", skin="chests4"),
        skeleton_object("Hand", "Spine/hand/hand", [0, -0.4, 0], 0.009, "tap_1"),
        skeleton_object("Lever", "Spine/lever/lever", [-1.3, -4.1, 0], 0.008, "wipe", loop=True),
        skeleton_object("Rim", "Spine/rim/rim", [1.2, -2.9, 0], 0.0055, "roll"),
        interface_hand(),
    ]}
    with open(os.path.join(CONTENT, "Scenes", "SpineGallery.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    make_chest()
    make_hand()
    make_lever()
    make_rim()
    make_gallery()
    print("skeletons written to", os.path.join(CONTENT, "Spine"))
