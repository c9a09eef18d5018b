#!/usr/bin/env python3
"""Writes content/UI/Home.json, the home screen of "Gameplay" and the widgets over a running level,
content/Popups/PowerPopup.json, and the raid wave strip's pictures in content/Sprites/Raid.

Portrait, designed at 1080x1920; everything hangs from the top or the bottom edge of the safe area,
so taller phones (720x1560 shows a 1080x2340 canvas) only add room in the middle, over the level.
Run from the repository root: python3 tools/home/make_home_ui.py
"""
import json
import os
import pathlib

import raid_progress_sprites

CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
OUT = os.path.join(CONTENT, "UI", "Home.json")
POPUP_OUT = os.path.join(CONTENT, "Popups", "PowerPopup.json")

WHITE = "#FFFFFFFF"
COIN = "#FFD23AFF"
DIAMOND = "#5CE8FFFF"
DARK_OUTLINE = "#1B2333FF"


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None):
    amax = anchor_max if anchor_max is not None else anchor
    return {"type": "RectTransform",
            "anchorMin": {"x": anchor[0], "y": anchor[1]}, "anchorMax": {"x": amax[0], "y": amax[1]},
            "pivot": {"x": pivot[0], "y": pivot[1]},
            "anchoredPosition": {"x": pos[0], "y": pos[1]}, "sizeDelta": {"x": size[0], "y": size[1]}}


def stretch():
    return rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1))


def image(sprite="", color=WHITE, ray=False, sliced=None, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": ray}
    if sliced:
        c["imageType"] = "Sliced"
        c["border"] = {"x": sliced[0], "y": sliced[1], "z": sliced[2], "w": sliced[3]}
    c.update(extra)
    return c


def label(text, size=48, color=WHITE, align="MiddleCenter", outline=DARK_OUTLINE):
    c = {"type": "Label", "text": text, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "wrap": False}
    if outline:
        c.update({"effect": "Outline", "effectColor": outline, "effectDistance": {"x": 3, "y": 3}})
    return c


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


BUTTON_BORDER = (48, 56, 48, 48)
PANEL_BORDER = (52, 52, 52, 52)


def button(name, r, colour, children, sliced=True, active=True):
    sprite = "Sprites/Interface/Button" + colour
    return node(name, [r, image(sprite, ray=True, sliced=BUTTON_BORDER if sliced else None),
                       {"type": "EasyButton", "enableScaleFX": True, "enableSpriteFX": True,
                        "enableGrayFX": True, "normalSprite": sprite, "pressedSprite": sprite + "Pressed",
                        "Down": "Face", "DownPixel": 8}],
                [node("Face", [stretch()], children)], active)


def icon_button(name, r, sprite, active=True):
    """A round side button of another screen (hidden until that screen exists)."""
    return button(name, r, "Blue", [node("Icon", [rect(size=(90, 90), pos=(0, 6)), image(sprite)])], active=active)


def currency_pill(name, x, icon, colour):
    return node(name, [rect((0, 1), (x, -30), (330, 96), pivot=(0, 1)),
                       image("Sprites/Interface/PanelDark", "#FFFFFFE6", sliced=PANEL_BORDER, pixelsPerUnit=2)],
                [node("Icon", [rect((0, 0.5), (8, 0), (104, 104), pivot=(0, 0.5)), image(icon)]),
                 node("Value", [rect((0, 0.5), (120, 2), (196, 80), pivot=(0, 0.5)),
                                label("0", 48, colour, "MiddleLeft")])])


def booster(index, x, title, icon):
    r = rect((0.5, 0), (x, 430), (320, 380), pivot=(0.5, 0))
    # The advert and max looks sit under the currency icon, which shows the coin or the advert mark.
    price_row = [
        node("Free", [rect((0.5, 0), (0, 58), (262, 92)),
                      image("Sprites/Interface/ButtonYellow", sliced=BUTTON_BORDER, pixelsPerUnit=2)],
             [node("Text", [rect((0.5, 0.5), (30, 4), (170, 70)), label("FREE", 44, WHITE, "MiddleCenter", "#8A5A00FF")])],
             active=False),
        node("Max", [rect((0.5, 0), (0, 58), (262, 92)),
                     image("Sprites/Interface/ButtonGrey", sliced=BUTTON_BORDER, pixelsPerUnit=2)],
             [node("Text", [rect(size=(230, 70), pos=(0, 4)), label("MAX", 48)])], active=False),
        node("Price", [rect((0.5, 0), (44, 58), (160, 70)), label("300", 48, COIN, "MiddleLeft")]),
        node("Currency", [rect((0.5, 0), (-80, 60), (66, 66)), image("Sprites/Icons/Coin")]),
    ]
    face = [
        node("Title", [rect((0.5, 1), (0, -46), (300, 60)), label(title, 40, "#3B2A14FF", outline=None)]),
        node("Icon", [rect((0.5, 1), (0, -138), (112, 112)), image(icon)]),
        node("Level", [rect((0.5, 1), (0, -228), (280, 52)), label("LV.1", 40, "#3B7A2BFF", outline=None)]),
        node("PriceBar", [rect((0, 0), (0, 12), (-28, 110), pivot=(0.5, 0), anchor_max=(1, 0)),
                          image("Sprites/Interface/PanelDark", "#3B2A14E6", sliced=PANEL_BORDER, pixelsPerUnit=2)]),
    ] + price_row
    return node("Booster%d" % (index + 1),
                [r, image("Sprites/Interface/PanelCream", ray=True, sliced=PANEL_BORDER),
                 {"type": "EasyButton", "enableScaleFX": True, "enableGrayFX": True, "Down": "Face", "DownPixel": 6}],
                [node("Face", [stretch()], face)])


def bar(name, y, fill_colour, text_name, text, active=False, fill_name="Fill"):
    return node(name, [rect((0.5, 1), (0, y), (760, 96), pivot=(0.5, 1))],
                [node("Back", [stretch(), image("Sprites/Interface/BarBack", sliced=(24, 22, 24, 22))]),
                 node(fill_name, [rect((0, 0), (0, 0), (-16, -16), anchor_max=(1, 1)),
                                  image("Sprites/Interface/BarFill", fill_colour, imageType="Filled",
                                        fillMethod="Horizontal", fillOrigin=0, fillAmount=1.0)]),
                 node(text_name, [stretch(), label(text, 44)])], active)


def strip():
    stop = node("Stop", [rect(size=(84, 84)),
                         {"type": "LayoutElement", "preferredWidth": 84, "preferredHeight": 84},
                         {"type": "MapProgressNode",
                          "arrNodeSprites": ["Sprites/Interface/ButtonYellow", "Sprites/Interface/ButtonGreen",
                                             "Sprites/Interface/ButtonGrey"],
                          "arrTagSprites": ["Sprites/Icons/Coin", "Sprites/Icons/Skull", "Sprites/Icons/Star",
                                            "Sprites/Icons/SkullRed"],
                          "imgNode": "Node", "imgTag": "Tag", "txtNumber": "Node/Number"}],
                [node("Node", [stretch(), image("Sprites/Interface/ButtonGrey", sliced=BUTTON_BORDER, pixelsPerUnit=2.5)],
                      [node("Number", [stretch(), label("1", 38)])]),
                 node("Tag", [rect((0.5, 1), (0, 26), (56, 56)), image("Sprites/Icons/Star")])],
                active=False)
    row = node("Row", [rect((0, 0.5), (28, -8), (870, 100), pivot=(0, 0.5)),
                       {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "MiddleLeft",
                        "controlChildWidth": True, "controlChildHeight": True}],
               [stop])
    treasure = node("Treasure", [rect((1, 0.5), (-22, -4), (120, 120), pivot=(1, 0.5)), image("Sprites/Icons/ChestBlue")])
    return node("LevelStrip",
                [rect((0.5, 1), (0, -250), (1040, 170), pivot=(0.5, 1)),
                 image("Sprites/Interface/PanelDark", "#FFFFFFCC", sliced=PANEL_BORDER, pixelsPerUnit=1.5),
                 {"type": "MapProgress", "arrTreasureSprites": ["Sprites/Icons/ChestGold", "Sprites/Icons/ChestBlue"],
                  "listNode": ["Row/Stop"], "imgTreasure": "Treasure", "rectTransform": "Row"}],
                [row, treasure])


def raid_progress():
    """The raid's wave strip: a stop per wave and the finish, centred, over a bar that runs from the
    first stop's middle to the last one's."""
    stop_size = 84
    stop = node("Stop", [rect(size=(stop_size, stop_size)),
                         {"type": "LayoutElement", "preferredWidth": stop_size, "preferredHeight": stop_size},
                         {"type": "RaidProgressNode",
                          "arrNodeSprite": ["Sprites/Raid/WaveNodeReached", "Sprites/Raid/WaveNodeAhead",
                                            "Sprites/Raid/WaveNodeFinish"],
                          "imgNode": "Node", "txtNode": "Node/Number"}],
                [node("Node", [stretch(), image("Sprites/Raid/WaveNodeAhead")],
                      [node("Number", [rect(size=(stop_size, stop_size), pos=(0, 2)), label("1", 40)])])],
                active=False)
    # The bar takes no part in the row's layout and spans it less half a stop at each end.
    bar_rect = rect((0, 0.5), (0, 0), (-stop_size, 24), anchor_max=(1, 0.5))
    ignore = {"type": "LayoutElement", "ignoreLayout": True}
    back = node("Back", [bar_rect, ignore, image("", "#1B2333CC")])
    fill = node("Fill", [dict(bar_rect), dict(ignore),
                         image("", "#FFC21EFF", imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                               fillAmount=0.0)])
    row = node("Row", [rect((0.5, 0.5), (0, 0), (stop_size, stop_size)),
                       {"type": "HorizontalLayoutGroup", "spacing": 64, "childAlignment": "MiddleCenter",
                        "controlChildWidth": True, "controlChildHeight": True},
                       {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
               [back, fill, stop])
    return node("RaidProgress",
                [rect((0.5, 1), (0, -500), (1040, 110), pivot=(0.5, 1)),
                 {"type": "RaidProgressCounter", "listNode": ["Row/Stop"], "imgFill": "Row/Fill",
                  "rectTransform": "Row"}],
                [row], active=False)


def info_bar():
    def toggle(name, x, sprite, colour="Blue"):
        return button(name, rect(pos=(x, 0), size=(180, 160)), colour,
                      [node("Icon", [rect(size=(100, 100), pos=(0, 6)), image(sprite)])])
    sheet = node("Sheet", [rect((0.5, 0.5), (0, 120), (720, 620)),
                           image("Sprites/Interface/PanelCream", sliced=PANEL_BORDER)],
                 [node("Ribbon", [rect((0.5, 1), (0, 20), (560, 130)), image("Sprites/Interface/Ribbon", sliced=(90, 40, 90, 40))],
                       [node("Title", [rect(size=(500, 100), pos=(0, 8)), label("SETTINGS", 54)])]),
                  node("Row", [rect((0.5, 0.5), (0, 30), (640, 180))],
                       [toggle("Music", -210, "Sprites/Icons/MusicOn"), toggle("Sound", 0, "Sprites/Icons/SoundOn"),
                        toggle("MainMenu", 210, "Sprites/Icons/Home", "Red")]),
                  node("Captions", [rect((0.5, 0.5), (0, -88), (640, 50))],
                       [node(n, [rect(pos=(x, 0), size=(200, 50)), label(t, 34, "#3B2A14FF", outline=None)])
                        for n, x, t in (("Music", -210, "MUSIC"), ("Sound", 0, "SOUND"), ("Home", 210, "HOME"))]),
                  button("Close", rect((0.5, 0), (0, 44), (360, 130), pivot=(0.5, 0)), "Green",
                         [node("Text", [rect(size=(340, 110), pos=(0, 4)), label("RESUME", 50)])])])
    sheet["transform"] = {"scale": [0, 0, 1]}
    return node("InLevelBar", [stretch(),
                               {"type": "InfoBar", "txtLevel": "Level/Text", "txtCoin": "Coins/Value",
                                "txtDiamond": "Diamonds/Value", "btnSetting": "Gear", "btnCloseSetting": "Sheet/Close",
                                "btnMainMenu": "Sheet/Row/MainMenu", "btnMusic": "Sheet/Row/Music",
                                "btnSound": "Sheet/Row/Sound",
                                "imgMusic": "Sheet/Row/Music/Face/Icon", "imgSound": "Sheet/Row/Sound/Face/Icon",
                                "sprMusicOn": "Sprites/Icons/MusicOn", "sprMusicOff": "Sprites/Icons/MusicOff",
                                "sprSoundOn": "Sprites/Icons/SoundOn", "sprSoundOff": "Sprites/Icons/SoundOff",
                                "inGameSetting": "Sheet", "imgGray": "Gray"}],
                [currency_pill("Coins", 24, "Sprites/Icons/Coin", COIN),
                 currency_pill("Diamonds", 370, "Sprites/Icons/Diamond", DIAMOND),
                 node("Level", [rect((0.5, 1), (0, -150), (420, 90), pivot=(0.5, 1)),
                                image("Sprites/Interface/Ribbon", sliced=(90, 40, 90, 40))],
                      [node("Text", [rect(size=(380, 80), pos=(0, 6)), label("LEVEL 1", 44)])]),
                 button("Gear", rect((1, 1), (-24, -24), (120, 120), pivot=(1, 1)), "Blue",
                        [node("Icon", [rect(size=(76, 76), pos=(0, 6)), image("Sprites/Icons/Gear")])]),
                 node("Gray", [stretch(), image("", "#0A142899", ray=True)], active=False),
                 sheet])


def home():
    top = [
        currency_pill("Coins", 24, "Sprites/Icons/Coin", COIN),
        currency_pill("Diamonds", 370, "Sprites/Icons/Diamond", DIAMOND),
        icon_button("BattlePass", rect((0, 1), (-200, -150), (130, 130), pivot=(0.5, 1)), "Sprites/Icons/Star",
                    active=False),
        icon_button("Setting", rect((1, 1), (-24, -24), (120, 120), pivot=(1, 1)), "Sprites/Icons/Gear", active=False),
        node("LevelBadge", [rect((1, 1), (-24, -30), (300, 96), pivot=(1, 1)),
                            image("Sprites/Interface/Ribbon", sliced=(90, 40, 90, 40), pixelsPerUnit=1.2)],
             [node("Text", [rect(size=(260, 80), pos=(0, 6)), label("LV.1", 50)])]),
        strip(),
    ]
    side = [
        icon_button("Shop", rect((1, 0.5), (200, 260), (150, 150)), "Sprites/Icons/Body", active=False),
        icon_button("Equipment", rect((1, 0.5), (200, 80), (150, 150)), "Sprites/Icons/Sword", active=False),
        icon_button("Store", rect((0, 0.5), (-200, 260), (150, 150)), "Sprites/Icons/ChestBlue", active=False),
        icon_button("Quest", rect((0, 0.5), (-200, 80), (150, 150)), "Sprites/Icons/Quest", active=False),
        node("ShopNotice", [rect((1, 0.5), (-40, 320), (44, 44)), image("Sprites/Icons/Info")], active=False),
        node("QuestNotice", [rect((0, 0.5), (150, 140), (44, 44)), image("Sprites/Icons/Info")], active=False),
    ]
    bottom = [
        booster(0, -350, "DAMAGE", "Sprites/Icons/Sword"),
        booster(1, 0, "HEALTH", "Sprites/Icons/Heart"),
        booster(2, 350, "SQUAD", "Sprites/Icons/Squad"),
        button("Start", rect((0.5, 0), (0, 200), (600, 190), pivot=(0.5, 0)), "Green",
               [node("Text", [rect(size=(560, 150), pos=(0, 8)), label("START", 84, WHITE, outline="#1E5B1BFF")])]),
        button("War", rect((1, 0), (-40, 220), (190, 150), pivot=(1, 0)), "Red",
               [node("Icon", [rect(size=(90, 90), pos=(0, 6)), image("Sprites/Icons/SkullRed")])], active=False),
        node("WarLocked", [rect((1, 0), (-40, 220), (190, 150), pivot=(1, 0)),
                           image("Sprites/Interface/ButtonGrey", sliced=BUTTON_BORDER)],
             [node("Icon", [rect(size=(70, 70), pos=(0, 6)), image("Sprites/Icons/Lock")])], active=False),
    ]
    display = node("Display", [stretch()], top + side + bottom)
    in_level = [
        bar("TimeBar", -270, "#FFC83AFF", "Time", "Timer: 60", fill_name="Fill"),
        node("Wave", [rect((0.5, 1), (0, -270), (520, 110), pivot=(0.5, 1)),
                      image("Sprites/Interface/Ribbon", sliced=(90, 40, 90, 40))],
             [node("Text", [rect(size=(480, 90), pos=(0, 8)), label("Wave 1/1", 52)])], active=False),
        bar("SkillLevel", -390, "#6FD6FFFF", "Text", "SKILL", fill_name="Fill"),
        raid_progress(),
        bar("BossHp", -270, "#E8433AFF", "Hp", "", fill_name="Fill"),
        node("FirstLevelHint", [rect((0.5, 0), (0, 560), (860, 150), pivot=(0.5, 0)),
                                image("Sprites/Interface/PanelDark", "#FFFFFFD9", sliced=PANEL_BORDER)],
             [node("Text", [stretch(), label("DRAG TO MOVE YOUR SQUAD", 46)])], active=False),
    ]
    safe = node("SafeArea", [stretch(), {"type": "SafeArea"}], [display, info_bar()] + in_level)
    shade = node("TempShadow", [stretch(), image("", "#0A142899", ray=True)], active=False)
    results = {"name": "ProgressPanel", "prefab": "UI/ProgressPanel", "active": False}
    tutorial = {"name": "Tutorial", "prefab": "UI/Tutorial"}

    controller = {
        "type": "UIController",
        "nDisplay": "SafeArea/Display", "nSafeArea": "SafeArea", "nTempShadow": "TempShadow",
        "nTimebar": "SafeArea/TimeBar", "nWave": "SafeArea/Wave", "nRaidSkillLevel": "SafeArea/SkillLevel",
        "nBossHp": "SafeArea/BossHp", "nTutorial": "SafeArea/FirstLevelHint",
        "nWarDisabled": "SafeArea/Display/WarLocked", "nQuestNoti": "SafeArea/Display/QuestNotice",
        "imgNotice": "SafeArea/Display/ShopNotice", "nInLevelBar": "SafeArea/InLevelBar",
        "btnSetting": "SafeArea/Display/Setting", "btnStore": "SafeArea/Display/Store",
        "btnShop": "SafeArea/Display/Shop", "btnEquipment": "SafeArea/Display/Equipment",
        "btnStart": "SafeArea/Display/Start", "btnWar": "SafeArea/Display/War",
        "btnQuest": "SafeArea/Display/Quest", "btnBattlePass": "SafeArea/Display/BattlePass",
        "btnBooster1": "SafeArea/Display/Booster1", "btnBooster2": "SafeArea/Display/Booster2",
        "btnBooster3": "SafeArea/Display/Booster3",
        "txtCoin": "SafeArea/Display/Coins/Value", "txtDiamond": "SafeArea/Display/Diamonds/Value",
        "txtLevel": "SafeArea/Display/LevelBadge/Text", "txtBattlePass": "SafeArea/Display/BattlePass/Face/Icon",
        "txtWave": "SafeArea/Wave/Text", "txtTime": "SafeArea/TimeBar/Time", "txtHp": "SafeArea/BossHp/Hp",
        "imgTimeValue": "SafeArea/TimeBar/Fill", "imgBossHpValue": "SafeArea/BossHp/Fill",
        "imgSkillLevelValue": "SafeArea/SkillLevel/Fill",
        "listLevelBooster": ["SafeArea/Display/Booster%d/Face/Level" % i for i in (1, 2, 3)],
        "listValueBooster": ["SafeArea/Display/Booster%d/Face/Price" % i for i in (1, 2, 3)],
        "listValueFree": ["SafeArea/Display/Booster%d/Face/Free" % i for i in (1, 2, 3)],
        "listValueMax": ["SafeArea/Display/Booster%d/Face/Max" % i for i in (1, 2, 3)],
        "arrImgBoosterCurrency": ["SafeArea/Display/Booster%d/Face/Currency" % i for i in (1, 2, 3)],
        "arrSprBoosterCurrency": ["Sprites/Icons/Coin", "Sprites/Icons/Video"],
        "panelProgress": "ProgressPanel", "managerTutorial": "Tutorial",
        "panelNode": "SafeArea/Display/LevelStrip", "raidProgress": "SafeArea/RaidProgress",
        "joystickObject": "Joystick",
        "time": 60,
    }
    # The battle-pass label is a child label of its button in a later build; none for now.
    del controller["txtBattlePass"]
    return node("Home", [stretch(), controller], [safe, shade, results, tutorial])


def power_popup():
    def card(name, x):
        return node(name, [rect(pos=(x, 10), size=(320, 320)), image("Sprites/Interface/Card", ray=True, sliced=(40, 40, 40, 40)),
                           {"type": "EasyButton", "enableScaleFX": True}],
                    [node("Power", [rect(size=(128, 128)), image("Sprites/Icons/Speed")])])
    return node("PowerPopup",
                [rect(size=(880, 760)), image("Sprites/Interface/PanelCream", ray=True, sliced=PANEL_BORDER),
                 {"type": "PowerPopup", "btnNoThank": "NoThanks", "btnItem1": "Item1", "btnItem2": "Item2",
                  "imgPower1": "Item1/Power", "imgPower2": "Item2/Power",
                  "listSpritePower": ["Sprites/Icons/Speed", "Sprites/Icons/Magnet", "Sprites/Icons/Shield",
                                      "Sprites/Icons/Heart"]}],
                [node("Ribbon", [rect((0.5, 1), (0, 10), (640, 130)), image("Sprites/Interface/Ribbon", sliced=(90, 40, 90, 40))],
                      [node("Title", [rect(size=(580, 100), pos=(0, 8)), label("CHOOSE A POWER", 50)])]),
                 card("Item1", -190), card("Item2", 190),
                 button("NoThanks", rect((0.5, 0), (0, 50), (420, 130), pivot=(0.5, 0)), "Grey",
                        [node("Text", [rect(size=(400, 110), pos=(0, 6)), label("NO, THANKS", 46)])])])


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    write(OUT, home())
    write(POPUP_OUT, power_popup())
    raid_progress_sprites.write_all(pathlib.Path(CONTENT).resolve())


if __name__ == "__main__":
    main()
