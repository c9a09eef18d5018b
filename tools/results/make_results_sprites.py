#!/usr/bin/env python3
"""Writes the pictures of the level results panel into content/Sprites/Results: the multiplier
dial, its needle, and the win and loss emblems. Deterministic; uses the sprite tool's painter.

    python3 tools/results/make_results_sprites.py [--out DIR]
"""
import argparse
import math
import pathlib
import sys

sys.dont_write_bytecode = True  # the tool leaves nothing but its output behind
ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "sprites"))

from canvas import Canvas, darker, lighter, rgb  # noqa: E402
from palette import COIN, COIN_DARK, OUTLINE, RED, WHITE  # noqa: E402
from shapes import Shape, circle, polygon, rect, ring, star  # noqa: E402

# The needle's zones (degrees from straight up, counter-clockwise positive) and their colours.
# They match the panel's multiplier table; the thin gaps between them are the dial's dark lines.
ZONES = [
    (57, 70, "#e8413b"), (37, 56, "#ff8f1f"), (18, 36, "#ffd21f"), (-18, 17, "#4cc94a"),
    (-36, -18, "#ffd21f"), (-56, -37, "#ff8f1f"), (-70, -57, "#e8413b"),
]
DIAL_W, DIAL_H = 900, 500
DIAL_CX, DIAL_CY = 450, 470
DIAL_R_OUT, DIAL_R_IN = 430, 250


def _screen_angle(needle_deg):
    """Needle angle (0 up, positive to the left) to a picture angle (from +x, clockwise, y down)."""
    return -90.0 - needle_deg


def sector(cx, cy, r_in, r_out, a0, a1):
    """The part of a ring between two needle angles."""
    lo, hi = sorted((_screen_angle(a0), _screen_angle(a1)))
    far = r_out * 1.6
    pts = [(cx, cy)]
    steps = max(2, int((hi - lo) / 4) + 1)
    for i in range(steps + 1):
        t = math.radians(lo + (hi - lo) * i / steps)
        pts.append((cx + far * math.cos(t), cy + far * math.sin(t)))
    wedge = polygon(pts)
    band = ring(cx, cy, (r_in + r_out) / 2, r_out - r_in)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    box = (max(min(xs), cx - r_out - 2), max(min(ys), cy - r_out - 2), min(max(xs), cx + r_out + 2), min(max(ys), cy + r_out + 2))
    return Shape(lambda x, y: max(wedge.dist(x, y), band.dist(x, y)), box)


def dial():
    c = Canvas(DIAL_W, DIAL_H)
    plate = circle(DIAL_CX, DIAL_CY, DIAL_R_OUT + 18) & rect(0, 0, DIAL_W, DIAL_CY + 26, 0)
    c.draw(plate, rgb("#2b3550"), outline=OUTLINE, width=6)
    for a0, a1, colour in ZONES:
        c.draw(sector(DIAL_CX, DIAL_CY, DIAL_R_IN, DIAL_R_OUT, a0, a1), rgb(colour), outline=darker(rgb(colour), 0.7), width=4,
               light=0.25)
    c.draw(circle(DIAL_CX, DIAL_CY, DIAL_R_IN - 20) & rect(0, 0, DIAL_W, DIAL_CY + 26, 0), rgb("#1f2840"), width=0)
    return c


NEEDLE_W, NEEDLE_H = 96, 400
NEEDLE_HUB = 348  # the hub's centre from the top; the panel's pivot is there


def needle():
    c = Canvas(NEEDLE_W, NEEDLE_H)
    cx = NEEDLE_W / 2
    c.draw(polygon([(cx, 8), (cx + 20, NEEDLE_HUB), (cx - 20, NEEDLE_HUB)]), WHITE, outline=OUTLINE, width=5)
    c.draw(polygon([(cx, 16), (cx + 9, 90), (cx - 9, 90)]), RED, width=0)
    c.draw(circle(cx, NEEDLE_HUB, 36), rgb("#f2f4f8"), outline=OUTLINE, width=6, light=0.3)
    c.draw(circle(cx, NEEDLE_HUB, 13), RED, outline=darker(RED), width=3)
    return c


EMBLEM = 440


def win():
    c = Canvas(EMBLEM, EMBLEM)
    m = EMBLEM / 2
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 12)
        rays.append(polygon([(m, m), (m + 230 * math.cos(a), m + 230 * math.sin(a)), (m + 230 * math.cos(b), m + 230 * math.sin(b))]))
    glow = rays[0]
    for r in rays[1:]:
        glow = glow | r
    c.draw(glow & circle(m, m, 210), lighter(COIN, 0.55)[:3] + (0.55,), width=0)
    c.draw(circle(m, m, 150), rgb("#ffe27a"), outline=COIN_DARK, width=7, light=0.3)
    cup = polygon([(m - 78, 128), (m + 78, 128), (m + 70, 212), (m + 34, 262), (m - 34, 262), (m - 70, 212)])
    c.draw(ring(m - 82, 178, 34, 16) | ring(m + 82, 178, 34, 16), COIN_DARK, outline=OUTLINE, width=5)
    c.draw(rect(m - 20, 254, m + 20, 300, 4), COIN_DARK, outline=OUTLINE, width=5)
    c.draw(rect(m - 70, 296, m + 70, 330, 8), rgb("#93541f"), outline=OUTLINE, width=6)
    c.draw(cup, COIN, outline=OUTLINE, width=6, light=0.45)
    c.draw(star(m, 190, 36, 16), lighter(COIN, 0.7), width=0)
    for sx, sy, r in ((m - 150, 110, 26), (m + 156, 96, 20), (m + 140, 320, 18), (m - 160, 300, 16)):
        c.draw(star(sx, sy, r, r * 0.45), WHITE, outline=COIN_DARK, width=3)
    return c


def lose():
    c = Canvas(EMBLEM, EMBLEM)
    m = EMBLEM / 2
    c.draw(circle(m, m, 170), rgb("#5a6275"), outline=OUTLINE, width=8, light=0.25)
    c.draw(circle(m, m, 140), rgb("#454c5e"), width=0)
    head = circle(m, m - 20, 92) | rect(m - 56, m + 30, m + 56, m + 110, 16)
    holes = circle(m - 38, m - 12, 26) | circle(m + 38, m - 12, 26) | polygon([(m, m + 26), (m - 16, m + 56), (m + 16, m + 56)])
    c.draw(head - holes, rgb("#eef0f4"), outline=OUTLINE, width=8, light=0.25)
    c.draw(rect(m - 26, m + 78, m - 16, m + 110) | rect(m + 16, m + 78, m + 26, m + 110), OUTLINE, width=0)
    crack = polygon([(m + 26, m - 108), (m + 8, m - 70), (m + 24, m - 52), (m + 6, m - 34), (m + 14, m - 32), (m + 34, m - 54),
                     (m + 18, m - 70), (m + 34, m - 106)])
    c.draw(crack, OUTLINE, width=0)
    return c


PICTURES = [("Dial", dial), ("Needle", needle), ("Win", win), ("Lose", lose)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=str(ROOT / "content" / "Sprites" / "Results"))
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for name, maker in PICTURES:
        maker().save(out / f"{name}.png")
        print(f"wrote {out / name}.png")


if __name__ == "__main__":
    main()
