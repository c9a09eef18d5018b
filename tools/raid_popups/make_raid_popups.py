#!/usr/bin/env python3
"""Writes the popups used inside and at the end of a raid, their card templates, their pictures
and the demo scenes that show them. Deterministic.

    python3 tools/raid_popups/make_raid_popups.py

content/Popups/PopupRaidSkill.json    the skill choice: three ally cards and the reroll button
content/Popups/RaidSkillCard.json     one skill card (the template of the choice's card pool)
content/Popups/PopupNextWave.json     the next-wave banner
content/Popups/PopupVictory.json      the end of a raid from the raid menu
content/Popups/PopupRaidChest.json    the raid chest: three face-down cards and continue
content/Popups/RaidChestCard.json     one chest card (the template of the chest's card pool)
content/Sprites/Raid/*.png            the chosen card frame and the turned card's glow
content/Scenes/RaidPopupsDemo*.json   each popup over a raid backdrop, without services

Portrait, designed at 1080x1920; everything sits within 1000 x 1300 around the middle, so a
720x1560 phone (a 1080x2340 canvas) only adds room above and below.
"""
import json
import pathlib
import sys

import raid_sprites

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "results"))
# The raid popups share the results panel's document helpers.
from make_results_documents import image, node, rect, stretch, v2  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"

WHITE = "#FFFFFFFF"
DARK_OUTLINE = "#1B2238FF"
INK = "#2B3140FF"
PANEL_BORDER = (52, 52, 52, 52)
BUTTON_BORDER = (48, 56, 48, 48)
AD_BORDER = (130, 56, 48, 48)
RIBBON_BORDER = (90, 40, 90, 40)
CARD_BORDER = (40, 40, 40, 40)


def label(text, size, color=WHITE, outline=DARK_OUTLINE, align="MiddleCenter", wrap=False):
    c = {"type": "Label", "text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if not wrap:
        c["wrap"] = False
    if outline:
        c.update({"effect": "Outline", "effectColor": outline, "effectDistance": v2(3, 3)})
    return c


def button(name, colour, pos, size, caption, outline, anchor=(0.5, 0.5), caption_size=56, caption_pos=(0, 6),
           ad=False, active=True, extra=None):
    sprite = "Sprites/Interface/ButtonAd" if ad else f"Sprites/Interface/Button{colour}"
    face = [node("Caption", [stretch(caption_pos), label(caption, caption_size, outline=outline)])]
    return node(name, [
        rect(anchor, pos, size),
        image(sprite, raycast=True, sliced=AD_BORDER if ad else BUTTON_BORDER),
        {"type": "EasyButton", "txt": "Face/Caption", "enableScaleFX": True, "enableSpriteFX": True,
         "enableGrayFX": True, "normalSprite": sprite, "pressedSprite": sprite + "Pressed", "Down": "Face",
         "DownPixel": 8, **(extra or {})},
    ], [node("Face", [stretch()], face)], active)


def sheet(size, pos=(0, 40)):
    return node("Sheet", [rect(pos=pos, size=size), image("Sprites/Interface/PanelBlue", raycast=True, sliced=PANEL_BORDER)])


def ribbon(title, y, width=820):
    return node("Ribbon", [rect(pos=(0, y), size=(width, 170)), image("Sprites/Interface/Ribbon", sliced=RIBBON_BORDER)],
                [node("Title", [stretch((0, 12)), label(title, 68, outline="#7A1F1FFF")])])


def hint(text, y):
    return node("Hint", [rect(pos=(0, y), size=(920, 70)), label(text, 38, "#DDE8FFFF", outline="#16224AFF")])


def card_row(name, pos, size, spacing):
    return node(name, [rect(pos=pos, size=size),
                       {"type": "HorizontalLayoutGroup", "childAlignment": "MiddleCenter", "spacing": spacing,
                        "controlChildWidth": True, "controlChildHeight": True,
                        "childForceExpandWidth": False, "childForceExpandHeight": False}])


def fixed(width, height):
    return {"type": "LayoutElement", "preferredWidth": width, "preferredHeight": height}


def popup(name, behaviour, children, open_from=0.8):
    return node(name, [stretch(), {**behaviour, "openFromScale": open_from}], children)


# ---- the skill choice ----

SKILL_CARD = (290, 500)


def skill_card():
    ad_mark = node("Ad", [rect((1, 1), (-6, -6), (120, 96), pivot=(1, 1)),
                          image("Sprites/Interface/ButtonYellow", sliced=BUTTON_BORDER, ppu=2.0)],
                   [node("Icon", [rect(pos=(0, 6), size=(60, 60)), image("Sprites/Icons/Video")])], active=False)
    return node("Card", [
        rect(size=SKILL_CARD), fixed(*SKILL_CARD),
        image("Sprites/Interface/Card", raycast=True, sliced=CARD_BORDER),
        {"type": "EasyButton", "enableScaleFX": True, "scaleRatio": 0.95},
        {"type": "RaidSkillPanelSlot", "txtSkillName": "Name", "btnChoose": ".", "imgSkill": "Picture",
         "imgBorder": ".", "imgAds": "Ad",
         "arrSpritesSkillBorder": ["Sprites/Interface/Card", "Sprites/Raid/CardChosen"]},
    ], [
        node("Backdrop", [rect(pos=(0, 70), size=(250, 250)), image("Sprites/Borders/border0")]),
        node("Picture", [rect(pos=(0, 70), size=(220, 220)), image("Sprites/Weapons/weapon1")]),
        node("Name", [rect(pos=(0, -112), size=(290, 70)), label("AK47", 52, INK, outline=None)]),
        node("Join", [rect(pos=(0, -176), size=(290, 56)), label("+1 ALLY", 38, "#3B8A2BFF", outline=None)]),
        ad_mark,
    ], active=False)


def popup_raid_skill():
    cards = card_row("Cards", (0, 40), (960, 540), 22)
    cards["children"] = [{"name": "Card", "prefab": "Popups/RaidSkillCard", "active": False}]
    reroll = button("ReRoll", "Yellow", (0, -400), (560, 160), "REROLL", "#8A5A00FF", ad=True, caption_pos=(50, 6))
    behaviour = {"type": "PopupRaidSkill", "listSkill": ["Cards/Card"], "btnReRoll": "ReRoll"}
    return popup("PopupRaidSkill", behaviour, [
        sheet((1000, 1120)),
        ribbon("CHOOSE AN ALLY", 560),
        hint("A NEW SOLDIER JOINS YOUR SQUAD", 400),
        cards,
        reroll,
    ])


# ---- the next-wave banner ----

def popup_next_wave():
    # Nothing in the banner takes pointers: the fight and an open skill choice stay in reach.
    banner = node("Banner", [rect(pos=(0, 300), size=(900, 210)), image("Sprites/Interface/Ribbon", sliced=RIBBON_BORDER)],
                  [node("Text", [stretch((0, 16)), label("NEXT WAVE!", 100, outline="#7A1F1FFF")]),
                   node("Sub", [rect((0.5, 0), (0, -50), (800, 70)), label("GET READY", 46, "#FFE37AFF")])])
    banner["transform"] = {"scale": [0.7, 0.7, 1]}
    return popup("PopupNextWave", {"type": "PopupNextWave", "imgTextNextWave": "Banner"}, [banner], open_from=1.0)


# ---- the victory popup ----

def popup_victory():
    behaviour = {"type": "PopupVictory", "btnContinue": "Continue", "imgResult": "Result",
                 "arrSpriteResult": ["Sprites/Results/Win", "Sprites/Results/Lose"],
                 "txtResult": "Ribbon/Title", "arrResultText": ["VICTORY!", "DEFEAT"]}
    return popup("PopupVictory", behaviour, [
        sheet((940, 1100)),
        ribbon("VICTORY!", 540, 780),
        node("Result", [rect(pos=(0, 130), size=(520, 520)), image("Sprites/Results/Win")]),
        button("Continue", "Green", (0, -360), (580, 180), "CONTINUE", "#1E6B2AFF", caption_size=64),
    ])


# ---- the raid chest ----

CHEST_CARD = (300, 420)


def chest_card():
    face = node("Face", [stretch(), image("Sprites/Interface/Card", sliced=CARD_BORDER)], [
        node("Picture", [rect(pos=(0, 50), size=(210, 210)), image("Sprites/Icons/Coin")]),
        node("Amount", [rect(pos=(0, -120), size=(290, 80)), label("0", 60, INK, outline="#3A2A10FF")]),
    ])
    back = node("Open", [stretch(), image("Sprites/Interface/CardBack", raycast=True),
                         {"type": "EasyButton", "enableScaleFX": True, "enableGrayFX": True},
                         {"type": "CanvasGroup"}])
    get = button("Get", "Yellow", (0, -90), (290, 130), "OPEN", "#8A5A00FF", anchor=(0.5, 0), caption_size=46,
                 ad=True, caption_pos=(58, 6), active=False)
    return node("Card", [
        rect(size=CHEST_CARD), fixed(*CHEST_CARD),
        {"type": "PopupRaidChestSlot", "nGlow": "Glow", "nMask": "Open", "imgReward": "Face/Picture",
         "imgMask": "Open", "txtAmount": "Face/Amount", "btnOpenMask": "Open", "btnGet": "Get",
         "arrSpritesReward": ["Sprites/Icons/Coin", "Sprites/Icons/Diamond"],
         # Coins gold-yellow, diamonds cyan, as everywhere; a weapon's count in white.
         "arrAmountColors": ["#FFD53DFF", "#6FF0FFFF", "#FFFFFFFF"]},
    ], [
        node("Glow", [rect(size=(400, 520)), image("Sprites/Raid/Glow")], active=False),
        face, back, get,
    ], active=False)


def popup_raid_chest():
    cards = card_row("Cards", (0, 90), (990, 440), 24)
    cards["children"] = [{"name": "Card", "prefab": "Popups/RaidChestCard", "active": False}]
    behaviour = {"type": "PopupRaidChest", "btnContinue": "Continue", "listSlot": ["Cards/Card"]}
    return popup("PopupRaidChest", behaviour, [
        sheet((1020, 1160)),
        ribbon("RAID CHEST", 580),
        hint("TURN A CARD TO CLAIM IT", 420),
        cards,
        button("Continue", "Green", (0, -400), (560, 170), "CONTINUE", "#1E6B2AFF", caption_size=60, active=False),
    ])


# ---- demo scenes ----

def backdrop():
    """A raid arena as seen in a fight: sky, ground, the wave ribbon."""
    return [
        node("Sky", [stretch(), image("", "#3A7BD5FF")]),
        node("Ground", [rect((0, 0), (0, 0), (0, 1300), pivot=(0.5, 0), anchor_max=(1, 0)), image("", "#5BAA4AFF")]),
        node("Path", [rect((0.5, 0), (0, 0), (520, 1300), pivot=(0.5, 0)), image("", "#C9B27AFF")]),
        node("Wave", [rect((0.5, 1), (0, -270), (520, 110), pivot=(0.5, 1)),
                      image("Sprites/Interface/Ribbon", sliced=RIBBON_BORDER)],
             [node("Text", [rect(size=(480, 90), pos=(0, 8)), label("Wave 2/3", 52)])]),
    ]


def demo_scene(name, show, turn_card=-1):
    canvas = node("Canvas", [
        {"type": "RectTransform"},
        {"type": "Canvas", "sortOrder": 0},
        {"type": "CanvasScaler", "referenceResolution": v2(1080, 1920), "matchWidthOrHeight": 0},
        {"type": "RaidPopupsDemo", "show": show, "turnCard": turn_card},
    ], backdrop() + [{"name": "ManagerPopup", "prefab": "UI/ManagerPopup"}, {"name": "Toast", "prefab": "UI/Toast"}])
    return {"name": name, "services": False, "objects": [
        {"name": "CoreGame", "components": [{"type": "CoreGame", "dev": True}]},
        {"name": "ManagerAudio", "prefab": "UI/ManagerAudio"},
        canvas,
    ]}


def write(path, doc):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, indent=1) + "\n")
    print(f"wrote {path.relative_to(ROOT)}")


def main():
    popups = CONTENT / "Popups"
    write(popups / "PopupRaidSkill.json", popup_raid_skill())
    write(popups / "RaidSkillCard.json", skill_card())
    write(popups / "PopupNextWave.json", popup_next_wave())
    write(popups / "PopupVictory.json", popup_victory())
    write(popups / "PopupRaidChest.json", popup_raid_chest())
    write(popups / "RaidChestCard.json", chest_card())
    raid_sprites.write_all(CONTENT)
    scenes = CONTENT / "Scenes"
    write(scenes / "RaidPopupsDemo.json", demo_scene("RaidPopupsDemo", "skill"))
    write(scenes / "RaidPopupsDemoWave.json", demo_scene("RaidPopupsDemoWave", "wave"))
    write(scenes / "RaidPopupsDemoVictory.json", demo_scene("RaidPopupsDemoVictory", "victory"))
    write(scenes / "RaidPopupsDemoChest.json", demo_scene("RaidPopupsDemoChest", "chest", turn_card=1))


if __name__ == "__main__":
    main()
