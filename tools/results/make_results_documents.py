#!/usr/bin/env python3
"""Writes the documents of the level results panel and the tutorial layer into content/UI, and
their demo scenes into content/Scenes. Deterministic.

    python3 tools/results/make_results_documents.py

content/UI/ProgressPanel.json  the results panel; the home screen places it (inactive) in its canvas.
content/UI/Tutorial.json       the tutorial layer: shade, hand and text, with its ManagerTutorial.
content/Scenes/ResultsDemo*.json, TutorialDemo.json  the panel after a win, a loss and a battle
                               royale match, and the hand on a start button, without services.
"""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"

# The dial picture (Sprites/Results/Dial, 900 x 500) has its centre 30 px above its bottom edge and
# its coloured band between radii 250 and 430; the needle (96 x 400) turns about a hub 52 px above
# its bottom. Both are drawn at DIAL_SCALE.
DIAL_SCALE = 0.92
DIAL_SIZE = (900 * DIAL_SCALE, 500 * DIAL_SCALE)
DIAL_PIVOT_Y = 30 / 500
NEEDLE_SIZE = (96 * DIAL_SCALE, 400 * DIAL_SCALE)
NEEDLE_PIVOT_Y = 52 / 400
LABEL_RADIUS = 340 * DIAL_SCALE
# The needle rests at the left end of its sweep, inside the x2 zone, so a multiplier is shown from
# the first frame.
NEEDLE_REST_DEG = 69.5
ZONE_LABELS = [(63.5, "x2"), (46.5, "x3"), (27.0, "x4"), (0.0, "x5"), (-27.0, "x4"), (-46.5, "x3"), (-63.5, "x2")]


def v2(x, y):
    return {"x": x, "y": y}


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None):
    return {"type": "RectTransform", "anchorMin": v2(*anchor), "anchorMax": v2(*(anchor_max or anchor)),
            "pivot": v2(*pivot), "anchoredPosition": v2(*pos), "sizeDelta": v2(*size)}


def stretch(pos=(0, 0), size=(0, 0)):
    return rect((0, 0), pos, size, anchor_max=(1, 1))


def image(sprite="", color="#FFFFFFFF", raycast=False, sliced=None, ppu=1.0):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced:
        c.update({"imageType": "Sliced", "border": {"x": sliced[0], "y": sliced[1], "z": sliced[2], "w": sliced[3]},
                  "pixelsPerUnit": ppu})
    return c


def label(text, size, color="#FFFFFFFF", outline=None, align="MiddleCenter", wrap=True):
    c = {"type": "Label", "text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if not wrap:
        c["wrap"] = False
    if outline:
        c.update({"effect": "Outline", "effectColor": outline, "effectDistance": v2(3, 3)})
    return c


def row(name, padding, children):
    """Children side by side, centred as a group: an icon beside a number of any length."""
    left, right, down = padding
    return node(name, [stretch((left / 2 - right / 2, down), (-(left + right), 0)),
                       {"type": "HorizontalLayoutGroup", "childAlignment": "MiddleCenter", "spacing": 22,
                        "controlChildWidth": True, "controlChildHeight": False,
                        "childForceExpandWidth": False, "childForceExpandHeight": False}], children)


def fixed_width(width):
    return {"type": "LayoutElement", "preferredWidth": width}


def node(name, components, children=None, active=True, rotation=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if rotation is not None:
        n["transform"] = {"rotation": [0, 0, rotation]}
    n["components"] = components
    if children:
        n["children"] = children
    return n


BUTTON_BORDER = (48, 56, 48, 48)
AD_BORDER = (130, 56, 48, 48)


def button(name, colour, pos, size, caption, outline, anchor=(0.5, 0.5), extra_children=None, caption_pos=(0, 6),
           caption_size=56, sprite=None, border=BUTTON_BORDER):
    sprite = sprite or f"Sprites/Interface/Button{colour}"
    face = [node("Caption", [stretch(caption_pos), label(caption, caption_size, outline=outline)])] if caption else []
    face += extra_children or []
    return node(name, [
        rect(anchor, pos, size),
        image(sprite, raycast=True, sliced=border),
        {"type": "EasyButton", **({"txt": "Face/Caption"} if caption else {}), "enableScaleFX": True,
         "enableSpriteFX": True, "normalSprite": sprite, "pressedSprite": sprite + "Pressed", "Down": "Face",
         "DownPixel": 8},
    ], [node("Face", [stretch()], face)])


def zone_label(angle, text):
    a = math.radians(angle)
    x, y = -math.sin(a) * LABEL_RADIUS, math.cos(a) * LABEL_RADIUS
    return node(f"Zone{text}_{int(angle * 10)}", [rect((0.5, DIAL_PIVOT_Y), (round(x, 1), round(y, 1)), (130, 70)),
                                                  label(text, 46, outline="#1B2238FF")], rotation=angle % 360)


def progress_panel():
    # Children of the dial hang from its centre, not from the middle of its rectangle.
    dial = node("Dial", [rect(pos=(0, -480), size=DIAL_SIZE, pivot=(0.5, DIAL_PIVOT_Y)),
                         image("Sprites/Results/Dial")],
                [zone_label(a, t) for a, t in ZONE_LABELS] +
                [node("Needle", [rect((0.5, DIAL_PIVOT_Y), (0, 0), NEEDLE_SIZE, pivot=(0.5, NEEDLE_PIVOT_Y)),
                                 image("Sprites/Results/Needle")], rotation=NEEDLE_REST_DEG)])
    ad_row = row("Row", (110, 0, 6), [
        node("Icon", [rect(size=(76, 76)), image("Sprites/Icons/Coin"), fixed_width(76)]),
        node("Value", [rect(size=(300, 100)), label("", 60, outline="#8A5A00FF", wrap=False)])])
    watch = button("WatchAds", "Ad", (0, -570), (660, 170), None, None, sprite="Sprites/Interface/ButtonAd",
                   border=AD_BORDER, extra_children=[ad_row])
    # The claim buttons stay above the bottom banner ad (about 150 px of the reference height).
    no_thanks = button("NoThanks", "Grey", (0, -740), (460, 130), "NO, THANKS", "#3A3F4AFF", caption_size=44)
    card = node("Card", [rect(pos=(0, 40), size=(940, 1360)), image("Sprites/Interface/PanelBlue", sliced=(52, 52, 52, 52))], [
        node("Ribbon", [rect((0.5, 1), (0, -10), (780, 170)), image("Sprites/Interface/Ribbon", sliced=(90, 40, 90, 40))], [
            node("Title", [stretch((0, 10)), label("VICTORY!", 72, outline="#7A1F1FFF")])]),
        node("Result", [rect(pos=(0, 370), size=(360, 360)), image("Sprites/Results/Win")]),
        node("Prize", [rect(pos=(0, 110), size=(620, 130)), image("Sprites/Interface/PanelDark", "#FFFFFFE6",
                                                                   sliced=(52, 52, 52, 52), ppu=1.2)], [
            row("Row", (0, 0, 4), [
                node("Icon", [rect(size=(104, 104)), image("Sprites/Icons/Coin"), fixed_width(104)]),
                node("Amount", [rect(size=(300, 120)), label("0", 84, "#FFD53DFF", outline="#5A3A00FF", wrap=False)])])]),
        node("Hint", [rect(pos=(0, 10), size=(860, 70)), label("WATCH A VIDEO TO MULTIPLY YOUR PRIZE", 34, "#DDE8FFFF")]),
        dial,
    ])
    fly_coin = node("FlyCoin", [rect(size=(96, 96)), image("Sprites/Icons/Coin")], active=False)
    fly_diamond = node("FlyDiamond", [rect(size=(96, 96)), image("Sprites/Icons/Diamond")], active=False)
    panel = {
        "type": "ProgressPanel",
        "imgArrow": "Card/Dial/Needle",
        "arrResultSprite": ["Sprites/Results/Win", "Sprites/Results/Lose"],
        "arrRewardType": ["Sprites/Icons/Coin", "Sprites/Icons/Diamond"],
        "arrResultText": ["VICTORY!", "DEFEAT"],
        "btnWatchAds": "WatchAds",
        "btnNoThank": "NoThanks",
        "imgResult": "Card/Result",
        "imgRewardType": "Card/Prize/Row/Icon",
        "imgRewardTypeAds": "WatchAds/Face/Row/Icon",
        "txtDiamond": "Card/Prize/Row/Amount",
        "txtValueReward": "WatchAds/Face/Row/Value",
        "arrRewardColor": ["#FFD53DFF", "#6FF0FFFF"],
        "txtResult": "Card/Ribbon/Title",
        "card": "Card",
        "listImgRewardGold": ["FlyCoin"],
        "listImgRewardDiamond": ["FlyDiamond"],
    }
    return node("ProgressPanel", [stretch(), image("", "#0B1020C8", raycast=True), panel],
                [card, watch, no_thanks, fly_coin, fly_diamond])


def tutorial():
    hand = node("Hand", [rect(size=(200, 220), pivot=(0.5, 0.5)),
                         {"type": "SkeletonGraphic", "skeletonData": "Spine/hand/hand", "animationName": "tap_1",
                          "loop": True, "unitScale": 1.0},
                         {"type": "ManagerSpine"}], active=False)
    shade = node("Shadow", [stretch(), image("", "#000000B4", raycast=True),
                            {"type": "EasyButton", "enableScaleFX": False, "SOUND": False}])
    content = node("Content", [rect((0.5, 1), (0, -420), (900, 160)), label("", 48, outline="#1B2238FF")])
    layer = node("Node", [stretch()], [shade, content, hand], active=False)
    return node("Tutorial", [stretch(), {"type": "ManagerTutorial", "node": "Node", "imgShadow": "Node/Shadow",
                                         "txtContent": "Node/Content", "animHand": "Node/Hand"}], [layer])


def canvas(children, demo):
    return node("Canvas", [
        {"type": "RectTransform"},
        {"type": "Canvas", "sortOrder": 0},
        {"type": "CanvasScaler", "referenceResolution": v2(1080, 1920), "matchWidthOrHeight": 0},
        demo,
    ], children)


def mock_home():
    """A plain home backdrop with a coin counter and a start button, as the demos' stage."""
    coins = node("Coins", [rect((0.5, 1), (-300, -150), (320, 90))], [
        node("Back", [stretch(), image("Sprites/Interface/PanelDark", "#FFFFFFE6", sliced=(52, 52, 52, 52), ppu=1.6)]),
        node("Icon", [rect((0, 0.5), (40, 0), (76, 76)), image("Sprites/Icons/Coin")]),
        node("Amount", [stretch((30, 0), (-90, 0)), label("1,250", 46, "#FFFFFFFF")])])
    level = node("Level", [rect((0.5, 1), (260, -150), (300, 90)), label("LV.1", 56, outline="#1B2238FF")])
    start = button("StartButton", "Green", (0, 330), (560, 190), "START", "#1E6B2AFF", anchor=(0.5, 0), caption_size=72)
    return [node("Background", [stretch(), image("", "#3A7BD5FF")]),
            node("Ground", [rect((0, 0), (0, 0), (0, 760), pivot=(0.5, 0), anchor_max=(1, 0)), image("", "#5BAA4AFF")]),
            coins, level, start]


def scene(name, demo_fields, with_panel=True, with_tutorial=False):
    children = mock_home()
    if with_panel:
        children.append({"name": "ProgressPanel", "prefab": "UI/ProgressPanel"})
    if with_tutorial:
        children.append({"name": "Tutorial", "prefab": "UI/Tutorial"})
    children.append({"name": "ToastSpot", "components": [rect((0.5, 0.5), (0, 200), (10, 10))],
                     "children": [{"name": "Toast", "prefab": "UI/Toast"}]})
    demo = {"type": "ResultsDemo", **demo_fields}
    return {"name": name, "services": False, "objects": [
        {"name": "CoreGame", "components": [{"type": "CoreGame", "dev": True}]},
        {"name": "ManagerAudio", "prefab": "UI/ManagerAudio"},
        canvas(children, demo),
    ]}


def write(path, doc):
    path.write_text(json.dumps(doc, indent=1) + "\n")
    print(f"wrote {path.relative_to(ROOT)}")


def main():
    write(CONTENT / "UI" / "ProgressPanel.json", progress_panel())
    write(CONTENT / "UI" / "Tutorial.json", tutorial())
    panel = {"panel": "ProgressPanel", "tutorial": None, "tutorialTarget": None}
    write(CONTENT / "Scenes" / "ResultsDemo.json", scene("ResultsDemo", {**panel, "show": "win"}))
    write(CONTENT / "Scenes" / "ResultsDemoLose.json", scene("ResultsDemoLose", {**panel, "show": "lose"}))
    write(CONTENT / "Scenes" / "ResultsDemoBattle.json", scene("ResultsDemoBattle", {**panel, "show": "battle"}))
    write(CONTENT / "Scenes" / "TutorialDemo.json",
          scene("TutorialDemo", {"panel": None, "tutorial": "Tutorial", "tutorialTarget": "StartButton", "show": "tutorial"},
                with_panel=False, with_tutorial=True))


if __name__ == "__main__":
    main()
