"""Small pictures of the interface: currencies, chests, cosmetics, and the symbols on buttons."""
from canvas import Canvas, darker, lighter, rgb
from palette import (BLUE, COIN, COIN_DARK, CREAM, DIAMOND, GREEN, OUTLINE, PURPLE, RED, SKIN, STEEL, STEEL_LIGHT, TICKET,
                     WHITE, WOOD_DARK, YELLOW)
from shapes import arc, capsule, circle, ellipse, polygon, rect, ring, star

LINE = 5.0


def _canvas(size):
    return Canvas(size, size)


def coin(c=None, cx=64, cy=64, r=54):
    c = c or _canvas(128)
    c.draw(circle(cx, cy + r * 0.08, r), COIN_DARK, width=LINE * r / 54)       # rim seen from below
    c.draw(circle(cx, cy, r), COIN, width=LINE * r / 54, light=0.35)
    c.draw(ring(cx, cy, r * 0.66, r * 0.1), COIN_DARK, width=0)
    c.draw(rect(cx - r * 0.12, cy - r * 0.38, cx + r * 0.12, cy + r * 0.38, r * 0.08), lighter(COIN, 0.5), width=0)
    c.draw(ellipse(cx - r * 0.45, cy - r * 0.45, r * 0.16, r * 0.1).rotated(-45, cx - r * 0.45, cy - r * 0.45), WHITE, width=0)
    return c


def diamond(c=None, cx=64, cy=64, s=1.0):
    c = c or _canvas(128)

    def P(pts):
        return polygon([(cx + x * s, cy + y * s) for x, y in pts])

    c.draw(P([(-56, -16), (-30, -44), (30, -44), (56, -16), (0, 50)]), DIAMOND, width=LINE * s, light=0.2)
    c.draw(P([(-30, -44), (30, -44), (18, -16), (-18, -16)]), lighter(DIAMOND, 0.5), width=0)      # table
    c.draw(P([(-18, -16), (18, -16), (0, 44)]), lighter(DIAMOND, 0.25), width=0)                   # front facet
    c.draw(P([(-56, -16), (-18, -16), (0, 44)]), darker(DIAMOND, 0.85), width=0)
    c.draw(P([(-56, -16), (-30, -44), (30, -44), (56, -16), (0, 50)]), (0, 0, 0, 0), width=0)
    c.draw(P([(-56, -16), (-30, -44), (30, -44), (56, -16), (0, 50)]).grow(0) - P([(-56, -16), (-30, -44), (30, -44), (56, -16), (0, 50)]).grow(-LINE * s),
           darker(DIAMOND, 0.45), width=0)
    return c


def ticket(c=None):
    c = c or _canvas(128)
    body = rect(8, 30, 120, 98, 10) - circle(8, 64, 14) - circle(120, 64, 14)
    c.draw(body.rotated(-15, 64, 64), TICKET, width=LINE, light=0.3)
    for i in range(5):
        c.draw(rect(84, 38 + i * 12, 88, 44 + i * 12, 1.5).rotated(-15, 64, 64), darker(TICKET, 0.7), width=0)
    c.draw(star(50, 64, 20, 9).rotated(-15, 64, 64), WHITE, width=0)
    return c


CHEST_COLOURS = {"blue": (BLUE, STEEL_LIGHT), "purple": (PURPLE, STEEL_LIGHT), "gold": (rgb("#ffb21e"), rgb("#d8342c"))}


def chest(kind, size=128, c=None):
    body_colour, metal = CHEST_COLOURS[kind]
    c = c or _canvas(size)
    s = size / 128
    w = LINE * s

    def R(x0, y0, x1, y1, r=0):
        return rect(x0 * s, y0 * s, x1 * s, y1 * s, r * s)

    c.draw(R(10, 58, 118, 114, 8), body_colour, width=w, light=0.2)               # box
    c.draw(R(8, 24, 120, 62, 18), lighter(body_colour, 0.15), width=w, light=0.3)  # lid
    for x in (30, 98):
        c.draw(R(x - 7, 24, x + 7, 114, 3), metal, width=w * 0.7)                 # bands
    c.draw(R(6, 56, 122, 66, 3), metal, width=w * 0.7)                            # rim
    c.draw(R(52, 50, 76, 80, 5), metal, width=w * 0.8)                            # lock
    c.draw(circle(64 * s, 62 * s, 4 * s), OUTLINE, width=0)
    if kind == "gold":
        for x, y in ((64, 36),):
            c.draw(star(x * s, y * s, 10 * s, 4.5 * s), WHITE, width=2 * s)
    return c


def chest_open(c=None):
    """A gold chest with its lid thrown back and its coins showing."""
    body_colour, metal = CHEST_COLOURS["gold"]
    c = c or _canvas(128)
    c.draw(circle(64, 62, 54), rgb("#fff3a0", 0.55), width=0)                   # glow
    c.draw(rect(12, 12, 116, 44, 16), darker(body_colour, 0.8), width=LINE)     # lid, open behind
    c.draw(rect(10, 40, 118, 58, 4), metal, width=LINE * 0.7)
    for x, y in ((40, 56), (64, 50), (88, 56), (52, 62), (76, 62)):
        coin(c, x, y, 12)
    c.draw(rect(10, 62, 118, 116, 8), body_colour, width=LINE, light=0.2)
    for x in (30, 98):
        c.draw(rect(x - 7, 62, x + 7, 116, 3), metal, width=LINE * 0.7)
    c.draw(rect(52, 60, 76, 86, 5), metal, width=LINE * 0.8)
    return c


def hat_generic(c=None):
    c = c or _canvas(128)
    c.draw(ellipse(64, 92, 58, 16), RED, width=LINE)
    c.draw(rect(24, 30, 104, 94, 30), RED, width=LINE, light=0.3)
    c.draw(rect(26, 74, 102, 88, 3), darker(RED, 0.7), width=0)
    return c


def body_generic(c=None, colour=BLUE):
    c = c or _canvas(128)
    c.draw(polygon([(20, 50), (44, 30), (84, 30), (108, 50), (96, 68), (88, 62), (88, 116), (40, 116), (40, 62), (32, 68)]),
           colour, width=LINE, light=0.3)
    c.draw(polygon([(52, 30), (76, 30), (64, 46)]), lighter(colour, 0.5), width=0)
    return c


def play(c=None, colour=WHITE):
    c = c or _canvas(64)
    c.draw(polygon([(20, 12), (20, 52), (52, 32)]).grow(2), colour, outline=OUTLINE, width=4)
    return c


def video(c=None):
    # The advert mark: a play triangle in a rounded screen.
    c = c or _canvas(64)
    c.draw(rect(4, 12, 60, 52, 9), WHITE, outline=OUTLINE, width=4)
    c.draw(polygon([(26, 22), (26, 42), (42, 32)]).grow(1), rgb("#f4a100"), width=0)
    return c


def close(c=None):
    c = c or _canvas(64)
    c.draw(capsule(16, 16, 48, 48, 7) | capsule(48, 16, 16, 48, 7), WHITE, outline=OUTLINE, width=4)
    return c


def check(c=None):
    c = c or _canvas(64)
    c.draw(capsule(12, 34, 26, 48, 7) | capsule(26, 48, 52, 18, 7), WHITE, outline=OUTLINE, width=4)
    return c


def lock(c=None):
    c = c or _canvas(64)
    c.draw(arc(32, 28, 13, 7, 180, 360), STEEL_LIGHT, outline=OUTLINE, width=3)
    c.draw(rect(12, 26, 52, 58, 6), YELLOW, outline=OUTLINE, width=4, light=0.3)
    c.draw(circle(32, 38, 5) | rect(29.5, 38, 34.5, 50, 2), OUTLINE, width=0)
    return c


def plus(c=None):
    c = c or _canvas(64)
    c.draw(rect(25, 8, 39, 56, 5) | rect(8, 25, 56, 39, 5), WHITE, outline=OUTLINE, width=4)
    return c


def gear(c=None):
    c = c or _canvas(64)
    teeth = circle(32, 32, 19)
    for i in range(8):
        teeth = teeth | rect(28, 4, 36, 16, 2).rotated(i * 45, 32, 32)
    c.draw(teeth - circle(32, 32, 8), WHITE, outline=OUTLINE, width=4)
    return c


def home(c=None):
    c = c or _canvas(64)
    house = polygon([(32, 6), (60, 30), (52, 30), (52, 58), (12, 58), (12, 30), (4, 30)]) - rect(26, 38, 38, 58, 2)
    c.draw(house, WHITE, outline=OUTLINE, width=4)
    return c


def music(on, c=None):
    c = c or _canvas(64)
    n = circle(18, 48, 9) | circle(46, 42, 9) | rect(22, 12, 27, 48) | rect(50, 8, 55, 42) | polygon([(22, 10), (55, 4), (55, 14), (22, 20)])
    c.draw(n, WHITE, outline=OUTLINE, width=4)
    if not on:
        c.draw(capsule(8, 8, 56, 56, 4.5), RED, outline=OUTLINE, width=2.5)
    return c


def sound(on, c=None):
    c = c or _canvas(64)
    c.draw(polygon([(6, 24), (18, 24), (34, 10), (34, 54), (18, 40), (6, 40)]), WHITE, outline=OUTLINE, width=4)
    if on:
        c.draw(arc(30, 32, 14, 5, -50, 50), WHITE, outline=OUTLINE, width=2)
        c.draw(arc(30, 32, 24, 5, -50, 50), WHITE, outline=OUTLINE, width=2)
    else:
        c.draw(capsule(40, 22, 58, 42, 4) | capsule(58, 22, 40, 42, 4), RED, outline=OUTLINE, width=2.5)
    return c


def skull(c=None, colour=WHITE):
    c = c or _canvas(64)
    head = circle(32, 28, 22) | rect(20, 36, 44, 56, 5)
    holes = circle(23, 30, 6) | circle(41, 30, 6) | polygon([(32, 38), (28, 45), (36, 45)])
    c.draw(head - holes, colour, outline=OUTLINE, width=4)
    c.draw(rect(26, 48, 28.5, 56) | rect(35.5, 48, 38, 56), OUTLINE, width=0)
    return c


def star_icon(c=None):
    c = c or _canvas(64)
    c.draw(star(32, 34, 29, 13), YELLOW, width=4, light=0.35)
    return c


def trophy(c=None):
    c = c or _canvas(128)
    cup = polygon([(28, 16), (100, 16), (96, 54), (78, 76), (50, 76), (32, 54)])
    c.draw(ring(26, 38, 16, 8) | ring(102, 38, 16, 8), COIN_DARK, width=3)
    c.draw(rect(54, 72, 74, 96, 3), COIN_DARK, width=LINE)
    c.draw(rect(34, 94, 94, 114, 5), WOOD_DARK, width=LINE)
    c.draw(cup, COIN, width=LINE, light=0.4)
    c.draw(star(64, 42, 16, 7), lighter(COIN, 0.6), width=0)
    return c


def heart(c=None):
    c = c or _canvas(64)
    c.draw(circle(21, 24, 15) | circle(43, 24, 15) | polygon([(8, 31), (56, 31), (32, 58)]), RED, width=4, light=0.35)
    c.draw(ellipse(17, 19, 5, 3.5), WHITE, width=0)
    return c


def sword(c=None):
    c = c or _canvas(64)
    c.draw(polygon([(46, 6), (58, 6), (58, 18), (24, 46), (18, 40)]), STEEL_LIGHT, width=3.5)
    c.draw(capsule(12, 34, 30, 52, 4), WOOD_DARK, width=3)
    c.draw(capsule(10, 54, 16, 48, 5), YELLOW, width=3)
    return c


def bolt(c=None):
    c = c or _canvas(64)
    c.draw(polygon([(38, 4), (12, 36), (30, 36), (24, 60), (52, 26), (34, 26)]), YELLOW, width=4, light=0.3)
    return c


def shield(c=None):
    c = c or _canvas(64)
    c.draw(polygon([(32, 4), (56, 12), (54, 36), (32, 60), (10, 36), (8, 12)]), BLUE, width=4, light=0.3)
    c.draw(polygon([(32, 12), (48, 17), (47, 34), (32, 51)]), lighter(BLUE, 0.4), width=0)
    return c


def magnet(c=None):
    c = c or _canvas(64)
    c.draw(arc(32, 28, 16, 12, 180, 360) | rect(10, 28, 22, 44) | rect(42, 28, 54, 44), RED, width=4)
    c.draw(rect(10, 42, 22, 56, 2) | rect(42, 42, 54, 56, 2), STEEL_LIGHT, width=4)
    return c


def speed(c=None):
    c = c or _canvas(64)
    for i, y in enumerate((16, 32, 48)):
        c.draw(capsule(6 + i * 4, y, 26 + i * 4, y, 3.5), WHITE, outline=OUTLINE, width=2.5)
    c.draw(polygon([(30, 10), (58, 32), (30, 54), (38, 32)]), GREEN, width=4, light=0.3)
    return c


def arrow(c=None):
    c = c or _canvas(64)
    c.draw(polygon([(8, 24), (34, 24), (34, 10), (58, 32), (34, 54), (34, 40), (8, 40)]), WHITE, outline=OUTLINE, width=4)
    return c


def info(c=None):
    c = c or _canvas(64)
    c.draw(circle(32, 32, 28), BLUE, width=4, light=0.3)
    c.draw(circle(32, 18, 5) | rect(27, 27, 37, 50, 3), WHITE, width=0)
    return c


def crown(c=None):
    c = c or _canvas(64)
    c.draw(polygon([(6, 20), (20, 32), (32, 10), (44, 32), (58, 20), (52, 52), (12, 52)]), YELLOW, width=4, light=0.35)
    for x in (20, 32, 44):
        c.draw(circle(x, 44, 3.5), RED, width=0)
    return c


def no_hat(c=None):
    # The no-hat choice: a bare head with a "none" mark.
    c = c or _canvas(192)
    c.draw(circle(96, 104, 56), SKIN, width=LINE, light=0.2)
    c.draw(circle(76, 100, 6) | circle(116, 100, 6), OUTLINE, width=0)
    c.draw(ring(96, 96, 78, 12), RED, width=3)
    c.draw(capsule(42, 42, 150, 150, 6), RED, width=3)
    return c


def squad(c=None):
    # One more member: a little soldier bust in the squad's blue.
    c = c or _canvas(64)
    c.draw(rect(14, 38, 50, 62, 10), BLUE, width=4)
    c.draw(circle(32, 26, 14), SKIN, width=4)
    c.draw(arc(32, 24, 14, 8, 180, 360), darker(BLUE, 0.8), width=3)
    return c


def quest(c=None):
    c = c or _canvas(64)
    c.draw(rect(10, 6, 54, 60, 6), CREAM, width=4)
    c.draw(rect(22, 2, 42, 12, 3), STEEL, width=3)
    for y in (24, 36, 48):
        c.draw(rect(20, y - 2.5, 44, y + 2.5, 2), STEEL, width=0)
    return c


def shop(c=None):
    c = c or _canvas(64)
    c.draw(polygon([(4, 10), (14, 10), (22, 42), (52, 42), (58, 18), (18, 18)]), WHITE, outline=OUTLINE, width=4)
    c.draw(circle(26, 52, 5.5) | circle(48, 52, 5.5), WHITE, outline=OUTLINE, width=3)
    return c


ICONS = {
    "Coin": (coin, "coins, gold-yellow"),
    "Diamond": (diamond, "diamonds, cyan"),
    "Ticket": (ticket, "tickets, pink"),
    "ChestBlue": (lambda: chest("blue"), "the normal chest"),
    "ChestPurple": (lambda: chest("purple"), "the epic chest"),
    "ChestGold": (lambda: chest("gold"), "the legendary chest"),
    "ChestOpen": (chest_open, "an opened chest"),
    "Hat": (hat_generic, "hats tab"),
    "Body": (body_generic, "bodies tab"),
    "Play": (play, "play triangle"),
    "Video": (video, "watch an advert"),
    "Close": (close, "close"),
    "Check": (check, "done"),
    "Lock": (lock, "locked"),
    "Plus": (plus, "add"),
    "Gear": (gear, "settings"),
    "Home": (home, "home"),
    "MusicOn": (lambda: music(True), "music on"),
    "MusicOff": (lambda: music(False), "music off"),
    "SoundOn": (lambda: sound(True), "sound on"),
    "SoundOff": (lambda: sound(False), "sound off"),
    "Skull": (skull, "difficulty mark"),
    "SkullRed": (lambda: skull(colour=RED), "hard difficulty mark"),
    "Star": (star_icon, "star"),
    "Trophy": (trophy, "victory"),
    "Heart": (heart, "health booster and power"),
    "Sword": (sword, "attack booster"),
    "Bolt": (bolt, "damage"),
    "Shield": (shield, "shield power"),
    "Magnet": (magnet, "magnet power"),
    "Speed": (speed, "speed power"),
    "Arrow": (arrow, "next"),
    "Info": (info, "information"),
    "Crown": (crown, "first place"),
    "Squad": (squad, "one more member"),
    "Quest": (quest, "daily quests"),
    "Shop": (shop, "shop"),
}
