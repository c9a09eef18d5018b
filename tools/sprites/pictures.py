"""Larger pictures: reward pictures, raid banners and the skin shop's bodies and hats."""
from canvas import Canvas, darker, lighter, rgb
from palette import BLUE, COIN, CREAM, GREEN, OUTLINE, PINK, PURPLE, RED, SKIN, STEEL, STEEL_LIGHT, WHITE, YELLOW
from shapes import arc, capsule, circle, dome, ellipse, polygon, rect, star
import icons

LINE = 5.0


# --- rewards: 0 coins, 1 diamonds, 2..4 the chests of types 1..3 ---------------------------------

def reward_coins():
    c = Canvas(192, 192)
    for i in range(5):  # a stack
        y = 150 - i * 16
        c.draw(ellipse(70, y + 6, 46, 16), darker(COIN, 0.7), width=LINE)
        c.draw(ellipse(70, y, 46, 16), COIN, width=LINE, light=0.3)
    for i in range(3):
        y = 158 - i * 16
        c.draw(ellipse(134, y + 6, 42, 15), darker(COIN, 0.7), width=LINE)
        c.draw(ellipse(134, y, 42, 15), COIN, width=LINE, light=0.3)
    icons.coin(c, 116, 60, 42)
    return c


def reward_diamonds():
    c = Canvas(192, 192)
    icons.diamond(c, 58, 128, 0.75)
    icons.diamond(c, 136, 130, 0.75)
    icons.diamond(c, 96, 76, 1.05)
    for x, y in ((30, 50), (166, 60)):
        c.draw(star(x, y, 14, 4, 4), WHITE, outline=rgb("#2aa9c9"), width=2)
    return c


def reward_chest(kind):
    c = Canvas(192, 192)
    big = icons.chest(kind, 176)
    c.paste(big, 8, 12)
    return c


# --- raid banners ------------------------------------------------------------------------------

def _banner(sky_top, sky_bottom, scene):
    w, h = 512, 256
    c = Canvas(w, h)
    frame = rect(3, 3, w - 3, h - 3, 28)
    c.draw(frame, sky_bottom, outline=OUTLINE, width=6)
    inner = Canvas(w, h)
    # Sky: bands from top colour to bottom colour.
    for i in range(8):
        t = i / 7
        col = tuple(sky_top[k] + (sky_bottom[k] - sky_top[k]) * t for k in range(3)) + (1.0,)
        inner.draw(rect(0, i * 24, w, i * 24 + 26), col, width=0)
    scene(inner, w, h)
    # Keep the scene inside the rounded frame.
    mask = rect(9, 9, w - 9, h - 9, 22)
    for y in range(h):
        for x in range(w):
            d = mask.dist(x + 0.5, y + 0.5)
            if d > 0.5:
                inner.px[(y * w + x) * 4 + 3] = 0.0
            elif d > -0.5:
                inner.px[(y * w + x) * 4 + 3] *= 0.5 - d
    c.paste(inner, 0, 0)
    c.draw(frame - rect(9, 9, w - 9, h - 9, 22), OUTLINE, width=0)
    return c


def _desert(c, w, h):
    c.draw(circle(390, 80, 38), rgb("#fff3a0"), width=0)
    c.draw(ellipse(140, 250, 220, 90), rgb("#e9a441"), width=0)
    c.draw(ellipse(420, 260, 240, 100), rgb("#d98a2b"), width=0)
    for x in (110, 300):
        c.draw(rect(x - 8, 130, x + 8, 200, 7) | capsule(x - 26, 150, x - 26, 130, 6) | capsule(x - 26, 150, x, 150, 6) |
               capsule(x + 24, 140, x + 24, 118, 6) | capsule(x + 24, 140, x, 140, 6), rgb("#3e9b4a"), width=4)


def _snow(c, w, h):
    for x, top, col in ((120, 40, "#dfe9f5"), (290, 60, "#c9d8ec"), (430, 30, "#e7eef8")):
        c.draw(polygon([(x - 150, h), (x, top), (x + 150, h)]), rgb(col), outline=rgb("#7b93b5"), width=4)
        c.draw(polygon([(x - 40, top + 48), (x, top), (x + 40, top + 48), (x + 14, top + 38), (x, top + 52), (x - 16, top + 38)]), WHITE, width=0)
    for i in range(26):
        c.draw(circle((i * 97) % w, (i * 53) % 150 + 10, 3), WHITE, width=0)


def _forest(c, w, h):
    c.draw(ellipse(256, 300, 330, 110), rgb("#4caf50"), width=0)
    for i, x in enumerate(range(30, 520, 62)):
        s = 1.0 + 0.25 * (i % 3)
        col = rgb("#2e7d32") if i % 2 else rgb("#388e3c")
        base = 220
        c.draw(rect(x - 6, base - 10, x + 6, base + 20), rgb("#6d4c41"), width=0)
        for k in range(3):
            top = base - 40 * s - k * 26 * s
            c.draw(polygon([(x - 34 * s + k * 7, base - k * 26 * s), (x, top), (x + 34 * s - k * 7, base - k * 26 * s)]),
                   col, outline=darker(col, 0.6), width=3)


def _volcano(c, w, h):
    c.draw(polygon([(70, h), (220, 70), (300, 70), (450, h)]), rgb("#5d4037"), outline=rgb("#2b1d18"), width=5)
    c.draw(polygon([(220, 70), (300, 70), (286, 100), (270, 86), (252, 118), (236, 92)]), rgb("#ff7a1a"), width=0)
    c.draw(capsule(262, 100, 240, 210, 7) | capsule(262, 100, 292, 200, 5), rgb("#ff9a1a"), width=0)
    for i, (x, y, r) in enumerate(((250, 40, 26), (290, 22, 20), (220, 18, 16))):
        c.draw(circle(x, y, r), rgb("#6b6b73", 0.9), width=0)


def _city(c, w, h):
    c.draw(circle(420, 60, 26), rgb("#fff7cc"), width=0)
    for i, (x, bw, bh) in enumerate(((20, 70, 130), (96, 56, 180), (160, 80, 110), (250, 60, 200), (320, 90, 140), (420, 70, 170))):
        col = rgb("#3b2f6b") if i % 2 else rgb("#4a3b85")
        c.draw(rect(x, h - bh, x + bw, h + 10), col, outline=rgb("#1f1838"), width=3)
        for wy in range(h - bh + 16, h - 10, 24):
            for wx in range(x + 10, x + bw - 14, 18):
                if (wx * 7 + wy * 3 + i) % 5 < 3:
                    c.draw(rect(wx, wy, wx + 9, wy + 12, 1), rgb("#ffd95a"), width=0)


def _swamp(c, w, h):
    c.draw(circle(100, 70, 30), rgb("#e8ffe0"), width=0)
    c.draw(rect(0, 180, w, h), rgb("#2f6b57"), width=0)
    for x in (60, 200, 350, 470):
        c.draw(ellipse(x, 196, 40, 8), rgb("#7cd36a"), width=0)
    for x in (150, 420):
        c.draw(rect(x - 10, 60, x + 10, 190, 5) | capsule(x, 110, x + 40, 80, 6) | capsule(x, 90, x - 36, 70, 5),
               rgb("#4e342e"), width=3)
    for i in range(12):
        c.draw(circle(40 + i * 40, 220 + (i % 3) * 8, 4), rgb("#b6ff8a", 0.8), width=0)


BANNERS = [
    (rgb("#7fc8ff"), rgb("#ffe3a3"), _desert, "desert"),
    (rgb("#5b86c9"), rgb("#bcd4f2"), _snow, "snow peaks"),
    (rgb("#8fd3ff"), rgb("#d9f7c9"), _forest, "forest"),
    (rgb("#3a1f2b"), rgb("#c2452d"), _volcano, "volcano"),
    (rgb("#1b1640"), rgb("#6a4ea8"), _city, "night city"),
    (rgb("#1f3b3a"), rgb("#5f9e7e"), _swamp, "swamp"),
]


def raid_banner(i):
    top, bottom, scene, _ = BANNERS[i]
    return _banner(top, bottom, scene)


# --- skin shop ---------------------------------------------------------------------------------

BODY_COLOURS = [BLUE, RED, GREEN, YELLOW, PURPLE, rgb("#ff8f1f"), rgb("#3b3f48"), PINK]
BODY_NAMES = ["blue", "red", "green", "yellow", "purple", "orange", "black", "pink"]


def body(i):
    """A squad member's bust in that body colour."""
    col = BODY_COLOURS[i]
    c = Canvas(192, 192)
    c.draw(rect(40, 104, 152, 186, 30), col, width=LINE, light=0.3)                         # torso
    c.draw(rect(86, 104, 106, 186, 4), darker(col, 0.8), width=0)                           # strap
    c.draw(circle(96, 72, 46), SKIN, width=LINE, light=0.15)                                # head
    c.draw(arc(96, 68, 46, 22, 180, 360), col, outline=darker(col, 0.55), width=LINE)       # helmet
    c.draw(rect(46, 64, 146, 76, 5), darker(col, 0.75), outline=darker(col, 0.5), width=3)  # brim
    c.draw(circle(80, 90, 5) | circle(112, 90, 5), OUTLINE, width=0)
    return c


def _hat_canvas():
    return Canvas(192, 192)


def hat_cap():
    c = _hat_canvas()
    c.draw(ellipse(132, 134, 50, 13), darker(RED, 0.8), width=LINE)                         # peak
    c.draw(dome(90, 136, 56), RED, width=LINE, light=0.3)
    c.draw(rect(84, 80, 96, 136, 3), darker(RED, 0.85), width=0)                            # seam
    c.draw(circle(90, 80, 8), WHITE, width=3)
    return c


def hat_beanie():
    c = _hat_canvas()
    c.draw(rect(32, 64, 160, 150, 60), rgb("#1fb5a8"), width=LINE, light=0.3)
    c.draw(rect(26, 124, 166, 160, 14), lighter(rgb("#1fb5a8"), 0.3), width=LINE)
    for x in range(44, 160, 18):
        c.draw(rect(x - 2.5, 128, x + 2.5, 156, 2), darker(rgb("#1fb5a8"), 0.8), width=0)
    c.draw(circle(96, 50, 20), WHITE, width=LINE)
    return c


def hat_cowboy():
    c = _hat_canvas()
    col = rgb("#a0642b")
    c.draw(ellipse(96, 132, 88, 24), darker(col, 0.85), width=LINE)
    c.draw(polygon([(50, 130), (56, 62), (80, 54), (96, 66), (112, 54), (136, 62), (142, 130)]), col, width=LINE, light=0.3)
    c.draw(rect(52, 108, 140, 124, 3), rgb("#3b2416"), width=0)
    return c


def hat_crown():
    c = _hat_canvas()
    c.draw(polygon([(24, 60), (62, 100), (96, 36), (130, 100), (168, 60), (154, 150), (38, 150)]), YELLOW, width=LINE, light=0.35)
    c.draw(rect(38, 130, 154, 150, 3), darker(YELLOW, 0.8), width=0)
    for x, col in ((62, RED), (96, BLUE), (130, GREEN)):
        c.draw(circle(x, 124, 9), col, width=3)
    return c


def hat_top():
    c = _hat_canvas()
    c.draw(ellipse(96, 150, 80, 18), rgb("#2b2d33"), width=LINE)
    c.draw(rect(48, 40, 144, 150, 10), rgb("#33363d"), width=LINE, light=0.3)
    c.draw(rect(48, 116, 144, 136), RED, width=0)
    return c


def hat_viking():
    c = _hat_canvas()
    horn = polygon([(44, 110), (14, 84), (10, 40), (30, 76), (60, 92)])
    c.draw(horn, CREAM, width=LINE)
    c.draw(horn.mirrored_x(96), CREAM, width=LINE)
    c.draw(dome(96, 140, 58), STEEL_LIGHT, width=LINE, light=0.35)
    c.draw(rect(34, 128, 158, 146, 5), STEEL, width=LINE)
    c.draw(rect(88, 80, 104, 140, 3), STEEL, width=3)
    return c


def hat_party():
    c = _hat_canvas()
    cone = polygon([(96, 18), (150, 158), (42, 158)])
    c.draw(cone, PINK, width=LINE, light=0.3)
    for k in range(3):
        y = 60 + k * 34
        c.draw((rect(20, y, 172, y + 14)) & cone.grow(-3), YELLOW, width=0)
    c.draw(circle(96, 20, 14), YELLOW, width=LINE)
    return c


def hat_chef():
    c = _hat_canvas()
    puff = circle(60, 80, 34) | circle(96, 60, 40) | circle(132, 80, 34)
    c.draw(puff | rect(52, 80, 140, 130), WHITE, outline=rgb("#9aa3ad"), width=LINE)
    c.draw(rect(50, 122, 142, 158, 8), rgb("#f1f3f6"), outline=rgb("#9aa3ad"), width=LINE)
    return c


def hat_helmet():
    c = _hat_canvas()
    col = rgb("#6f8f2a")
    c.draw(ellipse(96, 140, 84, 18), darker(col, 0.8), width=LINE)
    c.draw(dome(96, 142, 66), col, width=LINE, light=0.3)
    for x, y in ((70, 96), (110, 80), (126, 118)):
        c.draw(ellipse(x, y, 12, 7), darker(col, 0.75), width=0)
    return c


def hat_wizard():
    c = _hat_canvas()
    col = rgb("#5c3bc4")
    c.draw(ellipse(96, 150, 84, 18), darker(col, 0.85), width=LINE)
    c.draw(polygon([(52, 150), (86, 60), (120, 14), (112, 70), (140, 150)]), col, width=LINE, light=0.3)
    for x, y, r in ((92, 110, 12), (110, 70, 8), (72, 136, 7)):
        c.draw(star(x, y, r, r * 0.45), YELLOW, width=0)
    return c


HATS = [
    (hat_cap, "cap"), (hat_beanie, "beanie"), (hat_cowboy, "cowboy hat"), (hat_crown, "crown"), (hat_top, "top hat"),
    (hat_viking, "horned helmet"), (hat_party, "party hat"), (hat_chef, "chef's hat"), (hat_helmet, "army helmet"),
    (hat_wizard, "wizard hat"),
]
