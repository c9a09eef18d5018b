"""The raid popups' own pictures: the chosen frame of a skill card and the glow behind a turned
chest card. Drawn with the sprite tools' canvas; deterministic."""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "sprites"))

from canvas import Canvas, darker, lighter, rgb  # noqa: E402
from shapes import rect, star  # noqa: E402

GOLD = rgb("#ffc21e")


def card_chosen():
    """A skill card's frame once chosen: the item cell's shape in gold, pale yellow inside."""
    c = Canvas(160, 160)
    c.draw(rect(2, 2, 158, 158, 28), GOLD, outline=darker(GOLD, 0.5), width=7, light=0.2)
    c.draw(rect(16, 16, 144, 144, 18), lighter(GOLD, 0.8), width=0, light=-0.1)
    return c


CARD_CHOSEN_SLICE = (40, 40, 40, 40)


def glow():
    """Soft gold light behind a turned card, brightest at its middle, with a few sparkles."""
    w, h = 256, 320
    c = Canvas(w, h)
    for i in range(14):
        t = i / 13
        inset = 4 + t * 70
        alpha = 0.05 + 0.09 * t
        c.draw(rect(inset, inset, w - inset, h - inset, 60 - t * 30), (1.0, 0.86, 0.35, alpha), width=0)
    for k, (x, y, r) in enumerate([(30, 40, 18), (226, 60, 14), (40, 280, 12), (220, 270, 20), (128, 18, 12)]):
        c.draw(star(x, y, r, r * 0.4, points=4, turn=45.0 * (k % 2)), (1.0, 0.97, 0.75, 0.95), width=0)
    return c


SPRITES = [
    ("Sprites/Raid/CardChosen", card_chosen, "raid skill card, chosen frame"),
    ("Sprites/Raid/Glow", glow, "raid chest card, glow once turned"),
]


def write_all(content):
    for path, make, _ in SPRITES:
        out = content / (path + ".png")
        out.parent.mkdir(parents=True, exist_ok=True)
        make().save(str(out))
        print(f"wrote {out.relative_to(content.parent)}")
