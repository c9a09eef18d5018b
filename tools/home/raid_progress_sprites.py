"""The pictures of a raid's wave strip: a stop reached, a stop ahead and the finish after the last
wave. Drawn with the sprite tools' canvas; deterministic."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "sprites"))

from canvas import Canvas, darker, lighter, rgb  # noqa: E402
from shapes import circle, polygon, rect, ring  # noqa: E402

SIZE = 96
GOLD = rgb("#ffc21e")
SLATE = rgb("#7d8aa3")
RED = rgb("#e8433a")
WHITE = rgb("#ffffff")


def disk(colour):
    c = Canvas(SIZE, SIZE)
    mid = SIZE / 2
    c.draw(circle(mid, mid, mid - 3), colour, outline=darker(colour, 0.45), width=7, light=0.35)
    c.draw(ring(mid, mid - 2, mid - 16, 3), lighter(colour, 0.55), width=0)
    return c


def reached():
    return disk(GOLD)


def ahead():
    return disk(SLATE)


def finish():
    """The red stop at the strip's end with a white pennant on its pole."""
    c = disk(RED)
    c.draw(rect(34, 24, 40, 74, 2), WHITE, width=0)
    c.draw(polygon([(40, 24), (70, 34), (40, 46)]), WHITE, width=0)
    return c


SPRITES = [
    ("Sprites/Raid/WaveNodeReached", reached, "raid wave strip, a wave reached"),
    ("Sprites/Raid/WaveNodeAhead", ahead, "raid wave strip, a wave ahead"),
    ("Sprites/Raid/WaveNodeFinish", finish, "raid wave strip, the finish"),
]


def write_all(content):
    for path, make, _ in SPRITES:
        out = content / (path + ".png")
        out.parent.mkdir(parents=True, exist_ok=True)
        make().save(str(out))
