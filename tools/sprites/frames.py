"""Frames, buttons and panels. Stretchable ones come with nine-slice borders (left, bottom, right,
top in pixels) so that corners and outlines keep their size at any width."""
from canvas import Canvas, darker, lighter, rgb
from palette import BLUE, COIN, CREAM, GREEN, OUTLINE, PURPLE, RED, STEEL, WHITE, YELLOW
from shapes import polygon, rect, star
import icons

OUTLINE_PX = 5.0

# Weapon-level frames: 0 empty (also the plain one), then rising rarity colours.
BORDER_COLOURS = [rgb("#9aa5b1"), GREEN, BLUE, PURPLE, rgb("#ffb21e")]


def border(level):
    """The frame behind a weapon picture: a rounded card in the level's colour, lighter inside."""
    size = 224
    c = Canvas(size, size)
    col = BORDER_COLOURS[level]
    c.draw(rect(4, 4, size - 4, size - 4, 30), col, outline=darker(col, 0.5), width=7, light=0.2)
    c.draw(rect(18, 18, size - 18, size - 18, 20), lighter(col, 0.55), outline=darker(col, 0.8), width=3, light=-0.25)
    if level == 0:
        return c
    # Stars along the bottom edge, one per level, so the level reads without its colour too.
    for i in range(level):
        x = size / 2 + (i - (level - 1) / 2) * 30
        c.draw(star(x, size - 14, 16, 7.5), rgb("#fff4b0"), outline=darker(col, 0.45), width=3)
    return c


BUTTON_COLOURS = {
    "ButtonGreen": GREEN,
    "ButtonYellow": YELLOW,
    "ButtonRed": RED,
    "ButtonBlue": BLUE,
    "ButtonGrey": rgb("#a7adb5"),
}


def button(colour, pressed=False, w=192, h=160):
    """A glossy face over a darker lip; pressed, the face sits down on the lip."""
    c = Canvas(w, h)
    lip = darker(colour, 0.62)
    drop = 6 if pressed else 14
    c.draw(rect(3, 3 + (14 - drop) + drop, w - 3, h - 3, 38), lip, outline=darker(colour, 0.38), width=OUTLINE_PX)
    top = 3 + (14 - drop)
    c.draw(rect(3, top, w - 3, h - 3 - drop, 38), colour, outline=darker(colour, 0.45), width=OUTLINE_PX, light=0.25)
    c.draw(rect(22, top + 12, w - 22, top + 34, 11), lighter(colour, 0.45), width=0)   # gloss
    return c


BUTTON_SLICE = (48, 56, 48, 48)


def ad_button(pressed=False):
    """The yellow advert button with its play mark at the left; only the middle stretches."""
    w, h = 360, 160
    c = button(YELLOW, pressed, w, h)
    dy = 8 if pressed else 0
    c.paste(_scaled_video(), 26, 36 + dy)
    return c


def _scaled_video():
    c = Canvas(84, 84)
    c.draw(rect(4, 14, 80, 70, 12), WHITE, outline=OUTLINE, width=5)
    c.draw(polygon([(33, 27), (33, 57), (57, 42)]).grow(1.5), rgb("#f4a100"), width=0)
    return c


AD_BUTTON_SLICE = (130, 56, 48, 48)


def close_button():
    c = Canvas(112, 112)
    c.draw(rect(4, 10, 108, 108, 52), darker(RED, 0.62), outline=darker(RED, 0.38), width=OUTLINE_PX)
    c.draw(rect(4, 4, 108, 100, 50), RED, outline=darker(RED, 0.45), width=OUTLINE_PX, light=0.25)
    mark = icons.close()
    c.paste(mark, 24, 20)
    return c


PANEL_COLOURS = {
    "PanelCream": CREAM,
    "PanelBlue": rgb("#4f9df7"),
    "PanelWhite": WHITE,
    "PanelDark": rgb("#2b3140", 0.88),
}


def panel(colour):
    c = Canvas(160, 160)
    outline = darker(colour, 0.62) if colour[3] == 1 else rgb("#11141c")
    c.draw(rect(2, 2, 158, 158, 40), colour, outline=outline, width=6, light=0.08)
    return c


PANEL_SLICE = (52, 52, 52, 52)


def card():
    """An item cell: white, soft inside, grey outline; tint it to taste."""
    c = Canvas(160, 160)
    c.draw(rect(2, 2, 158, 158, 28), rgb("#e9edf2"), outline=rgb("#8a94a3"), width=5)
    c.draw(rect(14, 14, 146, 146, 18), WHITE, width=0, light=-0.1)
    return c


CARD_SLICE = (40, 40, 40, 40)


def ribbon():
    """A title banner across the top of a popup."""
    c = Canvas(320, 112)
    col = rgb("#ff7a2f")
    for side in (0, 1):
        tail = polygon([(4, 40), (60, 40), (60, 104), (4, 104), (26, 72)])
        c.draw(tail if side == 0 else tail.mirrored_x(160), darker(col, 0.75), outline=darker(col, 0.45), width=OUTLINE_PX)
    c.draw(rect(30, 6, 290, 90, 16), col, outline=darker(col, 0.45), width=OUTLINE_PX, light=0.25)
    return c


RIBBON_SLICE = (90, 40, 90, 40)


def bar_back():
    c = Canvas(96, 48)
    c.draw(rect(2, 2, 94, 46, 22), rgb("#2b3140"), outline=rgb("#11141c"), width=5)
    return c


def bar_fill():
    c = Canvas(96, 48)
    c.draw(rect(2, 2, 94, 46, 22), WHITE, outline=rgb("#b9c0c9"), width=4, light=0.2)
    c.draw(rect(14, 8, 82, 18, 5), rgb("#ffffff", 0.8), width=0)
    return c


BAR_SLICE = (24, 22, 24, 22)


def tab(selected):
    c = Canvas(192, 112)
    col = rgb("#ffb21e") if selected else STEEL
    c.draw(rect(3, 3, 189, 112 + 30, 32), col, outline=darker(col, 0.5), width=OUTLINE_PX, light=0.25)
    return c


TAB_SLICE = (40, 8, 40, 40)


def toast():
    c = Canvas(128, 96)
    c.draw(rect(2, 2, 126, 94, 44), rgb("#1f2430", 0.9), outline=rgb("#ffffff", 0.35), width=3)
    return c


TOAST_SLICE = (46, 46, 46, 46)


def card_back():
    """The face-down card of the raid chest."""
    c = Canvas(200, 260)
    col = rgb("#5b4bd6")
    c.draw(rect(4, 4, 196, 256, 22), col, outline=darker(col, 0.5), width=6, light=0.2)
    c.draw(rect(22, 22, 178, 238, 14), darker(col, 0.85), outline=lighter(col, 0.3), width=3)
    c.draw(polygon([(100, 70), (140, 130), (100, 190), (60, 130)]), COIN, width=5, light=0.3)
    c.draw(polygon([(100, 100), (118, 130), (100, 160), (82, 130)]), lighter(COIN, 0.6), width=0)
    return c
