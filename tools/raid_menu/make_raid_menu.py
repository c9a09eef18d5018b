#!/usr/bin/env python3
"""Writes the raid menu: the pictures under content/Sprites/RaidMenu/ (three card frames, two skull
marks, the won mark, a lock), the popups content/Popups/PopupChooseGameMode, PopupRaidLevel and
PopupChooseDifficulty, the raid card content/UI/RaidLevelSlot, and the demo scenes RaidMenuDemo,
RaidMenuDemoMode and RaidMenuDemoDifficulty.

Portrait, designed at 1080x1920 and centred, so the taller canvas of 720x1560 phones only adds room
around the popups. Run from the repository root: python3 tools/raid_menu/make_raid_menu.py
"""
import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "home"))
# The raid menu is laid out in the home screen's style, with its document helpers.
from make_home_ui import image, label, node, rect  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CONTENT = os.path.join(ROOT, "content")
SPRITES = "Sprites/RaidMenu/"

WHITE = "#FFFFFFFF"
COIN = "#FFD23AFF"
DARK_OUTLINE = "#1B2333FF"
INK = "#3B2A14FF"
OUTLINE_RGB = (27, 35, 51)

# ---------------------------------------------------------------------------------------------
# Pictures: shapes as signed distances (negative inside), painted in layers, 4x4 samples a pixel.


def rounded_box(cx, cy, hw, hh, r):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def segment(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def grow(shape, amount):
    return lambda x, y: shape(x, y) - amount


def minus(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def paint(size, layers, samples=4):
    """layers: (shape, (r, g, b, a)) painted in order; returns RGBA rows from the top."""
    w, h = size
    out = bytearray(w * h * 4)
    step = 1.0 / samples
    for py in range(h):
        for px in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x, y = px + (sx + 0.5) * step, py + (sy + 0.5) * step
                    colour = (0, 0, 0, 0)
                    for shape, c in layers:
                        if shape(x, y) <= 0:
                            colour = c
                    a = colour[3] / 255.0
                    acc[0] += colour[0] * a
                    acc[1] += colour[1] * a
                    acc[2] += colour[2] * a
                    acc[3] += a
            n = samples * samples
            alpha = acc[3] / n
            i = (py * w + px) * 4
            if alpha > 0:
                out[i:i + 4] = bytes((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                                      round(alpha * 255)))
    return out


def write_png(path, size, rgba):
    w, h = size
    raw = b"".join(b"\x00" + bytes(rgba[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def rgb(hex_colour, a=255):
    return (int(hex_colour[1:3], 16), int(hex_colour[3:5], 16), int(hex_colour[5:7], 16), a)


def frame(ring, ring_light):
    """A card frame: dark outline, a coloured ring with a lighter top edge, a cream body."""
    s = 160
    outer = rounded_box(80, 80, 80, 80, 40)
    ring_shape = rounded_box(80, 80, 74, 74, 34)
    light = rounded_box(80, 84, 70, 70, 30)
    body = rounded_box(80, 80, 58, 58, 22)
    return (s, s), [(outer, OUTLINE_RGB + (255,)), (ring_shape, rgb(ring_light)), (light, rgb(ring)),
                    (grow(body, 4), OUTLINE_RGB + (110,)), (body, rgb("#FFF6E5"))]


def skull(badge, badge_light, horns):
    s = 96
    layers = [(circle(48, 48, 46), OUTLINE_RGB + (255,)), (circle(48, 48, 41), rgb(badge_light)),
              (circle(48, 50, 38), rgb(badge))]
    head = union(circle(48, 42, 22), rounded_box(48, 60, 14, 10, 5))
    if horns:
        horn_l = union(segment(30, 30, 20, 16, 5), segment(20, 16, 17, 8, 3))
        horn_r = union(segment(66, 30, 76, 16, 5), segment(76, 16, 79, 8, 3))
        layers += [(grow(union(horn_l, horn_r), 3), OUTLINE_RGB + (255,)),
                   (union(horn_l, horn_r), rgb("#FFE9C2"))]
    layers += [(grow(head, 3), OUTLINE_RGB + (255,)), (head, rgb("#FAFAF5")),
               (circle(39, 44, 7), OUTLINE_RGB + (255,)), (circle(57, 44, 7), OUTLINE_RGB + (255,)),
               (union(segment(48, 51, 45, 57, 1.6), segment(48, 51, 51, 57, 1.6)), OUTLINE_RGB + (255,)),
               (union(segment(42, 63, 42, 69, 1.3), segment(48, 63, 48, 69, 1.3), segment(54, 63, 54, 69, 1.3)),
                OUTLINE_RGB + (255,))]
    return (s, s), layers


def won_mark():
    s = 96
    tick = union(segment(27, 50, 42, 64, 7), segment(42, 64, 70, 32, 7))
    return (s, s), [(circle(48, 48, 46), OUTLINE_RGB + (255,)), (circle(48, 48, 41), rgb("#7BE06A")),
                    (circle(48, 51, 37), rgb("#3DB24A")), (grow(tick, 3), OUTLINE_RGB + (255,)),
                    (tick, rgb("#FFFFFF"))]


def lock():
    s = 96
    shackle = minus(circle(48, 38, 22), circle(48, 38, 12))
    shackle = minus(shackle, lambda x, y: 44 - y)  # the upper half only, joined to the body
    legs = union(rounded_box(31, 44, 5, 8, 2), rounded_box(65, 44, 5, 8, 2))
    body = rounded_box(48, 64, 30, 24, 8)
    hole = union(circle(48, 60, 6), rounded_box(48, 70, 3, 8, 2))
    return (s, s), [(grow(union(shackle, legs), 4), OUTLINE_RGB + (255,)), (union(shackle, legs), rgb("#C9CED8")),
                    (grow(body, 4), OUTLINE_RGB + (255,)), (body, rgb("#F2B533")),
                    (rounded_box(48, 58, 26, 14, 6), rgb("#FFD66B")), (hole, OUTLINE_RGB + (255,))]


PICTURES = {
    "Frame0": frame("#4C8FE0", "#8CC0FF"),   # open on NORMAL, and every locked card
    "Frame1": frame("#F08A24", "#FFC070"),   # HARD reached
    "Frame2": frame("#B43CD6", "#E59BFF"),   # NIGHTMARE reached or won
    "Skull0": skull("#F08A24", "#FFC070", False),
    "Skull1": skull("#C8283C", "#FF7A86", True),
    "Won": won_mark(),
    "Lock": lock(),
}
FRAME_BORDER = (52, 52, 52, 52)


def write_pictures():
    for name, (size, layers) in PICTURES.items():
        write_png(os.path.join(CONTENT, SPRITES + name + ".png"), size, paint(size, layers))

# ---------------------------------------------------------------------------------------------
# Documents.


def stretch(inset=0):
    return rect((0, 0), (0, 0), (-2 * inset, -2 * inset), anchor_max=(1, 1))


def ignored():
    return {"type": "LayoutElement", "ignoreLayout": True}


BUTTON_BORDER = (48, 56, 48, 48)
PANEL_BORDER = (52, 52, 52, 52)
RIBBON_BORDER = (90, 40, 90, 40)


def button(name, r, colour, children, extra=None, active=True):
    sprite = "Sprites/Interface/Button" + colour
    components = [r, image(sprite, ray=True, sliced=BUTTON_BORDER),
                  {"type": "EasyButton", "enableScaleFX": True, "enableSpriteFX": True, "enableGrayFX": True,
                   "normalSprite": sprite, "pressedSprite": sprite + "Pressed", "Down": "Face", "DownPixel": 8}]
    return node(name, components + (extra or []), [node("Face", [stretch()], children)], active)


def ribbon(title, width=620):
    return node("Ribbon", [rect((0.5, 1), (0, 16), (width, 130)), image("Sprites/Interface/Ribbon", sliced=RIBBON_BORDER),
                           ignored()],
                [node("Title", [rect(size=(width - 80, 100), pos=(0, 8)), label(title, 54)])])


def close_button():
    # Round and red, on the panel's upper right corner.
    return node("Close", [rect((1, 1), (-40, -40), (124, 124)), image("Sprites/Interface/ButtonClose", ray=True),
                          {"type": "EasyButton", "enableScaleFX": True}, ignored()])


def panel(name, size, behaviour, children, extra=None):
    return node(name, [rect(size=size), image("Sprites/Interface/PanelCream", ray=True, sliced=PANEL_BORDER)] +
                (extra or []) + [behaviour], children)


def mode_card(name, banner, title, caption, active=True):
    face = [
        node("Banner", [rect((0.5, 1), (0, -24), (732, 300), pivot=(0.5, 1)), image(banner)]),
        node("Title", [rect((0.5, 0), (0, 96), (720, 96)), label(title, 72, WHITE, outline="#1E5B1BFF")]),
        node("Caption", [rect((0.5, 0), (0, 40), (720, 56)), label(caption, 32, "#E9FFE0FF", outline="#1E5B1BFF")]),
    ]
    return button(name, rect(size=(780, 520)), "Green", face,
                  extra=[{"type": "LayoutElement", "preferredWidth": 780, "preferredHeight": 520}], active=active)


def game_mode_popup():
    layout = {"type": "VerticalLayoutGroup", "padding": {"left": 70, "right": 70, "top": 150, "bottom": 70},
              "spacing": 44, "childAlignment": "UpperCenter", "controlChildWidth": False, "controlChildHeight": False}
    fitter = {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}
    return panel("PopupChooseGameMode", (920, 1230),
                 {"type": "PopupChooseGameMode", "btnClose": ["Close"], "btnJoinBR": "BattleRoyale",
                  "btnJoinRaid": "Raid"},
                 [ribbon("GAME MODE"),
                  mode_card("BattleRoyale", "Sprites/MapBanners/raid4", "BATTLE ROYALE", "SIX SQUADS, ONE WINNER",
                            active=False),
                  mode_card("Raid", "Sprites/MapBanners/raid0", "RAID", "SURVIVE THE WAVES, WIN A CHEST"),
                  close_button()],
                 extra=[layout, fitter])


def raid_card():
    frames = [SPRITES + "Frame0", SPRITES + "Frame1", SPRITES + "Frame2"]
    skulls = [SPRITES + "Skull0", SPRITES + "Skull1"]
    banner = node("Banner", [rect((0.5, 1), (0, -24), (372, 186), pivot=(0.5, 1)), image("Sprites/MapBanners/raid0")])
    name = node("Name", [rect((0.5, 1), (0, -206), (400, 56), pivot=(0.5, 1)), label("RAID 1", 46, INK, outline=None)])
    reward = node("Reward", [rect((0.5, 1), (0, -260), (400, 48), pivot=(0.5, 1))],
                  [node("Coin", [rect((0.5, 0.5), (-84, 0), (52, 52)), image("Sprites/Icons/Coin")]),
                   node("Amount", [rect((0.5, 0.5), (40, 0), (180, 52)), label("1,000", 40, COIN, "MiddleLeft")])])
    choose = button("Choose", rect((0.5, 0), (0, 20), (330, 102), pivot=(0.5, 0)), "Green",
                    [node("Text", [rect(size=(300, 90), pos=(0, 4)), label("PLAY", 50, WHITE, outline="#1E5B1BFF")])])
    lock = node("Lock", [rect((0.5, 1), (0, -24), (372, 186), pivot=(0.5, 1)),
                         image("Sprites/Interface/PanelDark", "#FFFFFFC8", sliced=PANEL_BORDER, pixelsPerUnit=2)],
                [node("Icon", [rect((0.5, 0.5), (0, 22), (104, 104)), image(SPRITES + "Lock")]),
                 node("Level", [rect((0.5, 0.5), (0, -58), (360, 56)), label("LEVEL 9", 40)])], active=False)
    skull = node("Skull", [rect((1, 1), (-8, -8), (96, 96), pivot=(1, 1)), image(skulls[0])], active=False)
    slot = {"type": "RaidLevelSlot", "arrBorderSprites": frames, "arrSkullSprites": skulls, "imgBorder": ".",
            "imgSkull": "Skull", "imgBanner": "Banner", "txtAmount": "Reward/Amount", "txtRaid": "Name",
            "btnChooseDifficulty": "Choose", "nLock": "Lock", "txtLock": "Lock/Level"}
    return node("RaidLevelSlot", [rect(size=(440, 440)), image(frames[0], ray=True, sliced=FRAME_BORDER), slot],
                [banner, name, reward, choose, lock, skull])


def raid_level_popup():
    grid = {"type": "GridLayoutGroup", "cellSize": {"x": 440, "y": 440}, "spacing": {"x": 30, "y": 30},
            "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "UpperCenter"}
    lst = node("List", [rect((0.5, 1), (0, -150), (910, 1380), pivot=(0.5, 1)), grid],
               [{"name": "Card", "prefab": "UI/RaidLevelSlot", "active": False}])
    return panel("PopupRaidLevel", (1010, 1600),
                 {"type": "PopupRaidLevel", "btnClose": ["Close"], "listSlot": ["List/Card"]},
                 [ribbon("RAIDS", 520), lst, close_button()])


def difficulty_button(name, colour, title, skulls, outline):
    marks = [node("Skull%d" % (i + 1), [rect((0, 0.5), (60 + 78 * i, 0), (72, 72)), image(SPRITES + s)])
             for i, s in enumerate(skulls)]
    face = marks + [
        node("Text", [rect((0.5, 0.5), (0, 4), (420, 110)), label(title, 58, WHITE, outline=outline)]),
        node("Done", [rect((1, 0.5), (-62, 0), (92, 92)), image(SPRITES + "Won")], active=False),
        node("Lock", [rect((1, 0.5), (-62, 0), (88, 88)), image(SPRITES + "Lock")], active=False),
    ]
    return button(name, rect(size=(700, 180)), colour, face,
                  extra=[{"type": "LayoutElement", "preferredWidth": 700, "preferredHeight": 180}])


def difficulty_popup():
    layout = {"type": "VerticalLayoutGroup", "padding": {"left": 80, "right": 80, "top": 170, "bottom": 80},
              "spacing": 40, "childAlignment": "UpperCenter", "controlChildWidth": False, "controlChildHeight": False}
    names = ("Normal", "Hard", "Nightmare")
    return panel("PopupChooseDifficulty", (860, 870),
                 {"type": "PopupChooseDifficulty", "btnClose": ["Close"], "arrButton": list(names),
                  "arrImgDone": ["%s/Face/Done" % n for n in names], "arrImgLock": ["%s/Face/Lock" % n for n in names]},
                 [ribbon("DIFFICULTY"),
                  difficulty_button("Normal", "Green", "NORMAL", [], "#1E5B1BFF"),
                  difficulty_button("Hard", "Blue", "HARD", ["Skull0"], "#143A6BFF"),
                  difficulty_button("Nightmare", "Red", "NIGHTMARE", ["Skull1"], "#6B1414FF"),
                  close_button()],
                 extra=[layout])


def demo_scene(name, show, extra=None):
    demo = {"type": "RaidMenuDemo", "show": show}
    demo.update(extra or {})
    canvas = node("Canvas", [{"type": "RectTransform"}, {"type": "Canvas", "sortOrder": 0},
                             {"type": "CanvasScaler", "referenceResolution": {"x": 1080, "y": 1920},
                              "matchWidthOrHeight": 0}, demo],
                  [node("Background", [stretch(), image("", "#3A7BD5FF")]),
                   node("Ground", [rect((0, 0), (0, 0), (0, 700), pivot=(0.5, 0), anchor_max=(1, 0)),
                                   image("", "#5FB04BFF")]),
                   {"name": "ManagerPopup", "prefab": "UI/ManagerPopup"}])
    return {"name": name, "services": False,
            "objects": [{"name": "CoreGame", "components": [{"type": "CoreGame", "dev": True}]},
                        {"name": "ManagerAudio", "prefab": "UI/ManagerAudio"}, canvas]}


def write(relative, doc):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    write_pictures()
    write("UI/RaidLevelSlot.json", raid_card())
    write("Popups/PopupChooseGameMode.json", game_mode_popup())
    write("Popups/PopupRaidLevel.json", raid_level_popup())
    write("Popups/PopupChooseDifficulty.json", difficulty_popup())
    write("Scenes/RaidMenuDemo.json", demo_scene("RaidMenuDemo", "list"))
    write("Scenes/RaidMenuDemoMode.json", demo_scene("RaidMenuDemoMode", "mode"))
    write("Scenes/RaidMenuDemoDifficulty.json", demo_scene("RaidMenuDemoDifficulty", "difficulty", {"mapId": 1}))


if __name__ == "__main__":
    main()
