#!/usr/bin/env python3
"""Writes the game's pictures into content/Sprites as PNG files, with content/Sprites/index.json
listing each one (size, nine-slice borders where it stretches, what it shows). Deterministic.

    python3 tools/sprites/make_sprites.py [--out DIR] [--sheet FILE.png]

--sheet also lays every picture on one contact sheet over a checked background, to look at.
"""
import argparse
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # the tool leaves nothing but its output behind
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import frames  # noqa: E402
import icons  # noqa: E402
import pictures  # noqa: E402
import weapons  # noqa: E402
from canvas import Canvas, rgb  # noqa: E402
from shapes import rect  # noqa: E402


def catalogue():
    """(resource path, maker, nine-slice border or None, what it shows), in sheet order."""
    out = []
    for i, maker in enumerate(weapons.BY_TYPE):
        out.append((f"Sprites/Weapons/weapon{i}", maker, None, f"weapon type {i}: {weapons.NAMES[i]}"))
    for level in range(len(frames.BORDER_COLOURS)):
        what = "empty frame" if level == 0 else f"weapon level {level} frame" + (" (also the locked frame)" if level == 1 else "")
        out.append((f"Sprites/Borders/border{level}", lambda lv=level: frames.border(lv), None, what))
    out.append(("Sprites/Rewards/rw_0", pictures.reward_coins, None, "reward: coins"))
    out.append(("Sprites/Rewards/rw_1", pictures.reward_diamonds, None, "reward: diamonds"))
    for chest_type, kind in ((1, "blue"), (2, "purple"), (3, "gold")):
        out.append((f"Sprites/Rewards/rw_{chest_type + 1}", lambda k=kind: pictures.reward_chest(k), None,
                    f"reward: chest of type {chest_type} ({kind})"))
    for i, (_, _, _, what) in enumerate(pictures.BANNERS):
        out.append((f"Sprites/MapBanners/raid{i}", lambda n=i: pictures.raid_banner(n), None, f"raid map {i}: {what}"))
    for i, name in enumerate(pictures.BODY_NAMES):
        out.append((f"Sprites/Skins/body{i}", lambda n=i: pictures.body(n), None, f"body {i}: {name}"))
    for i, (maker, name) in enumerate(pictures.HATS):
        out.append((f"Sprites/Skins/hat{i}", maker, None, f"hat {i}: {name}"))
    out.append(("Sprites/Skins/hat_none", icons.no_hat, None, "no hat"))
    for name, colour in frames.BUTTON_COLOURS.items():
        out.append((f"Sprites/Interface/{name}", lambda c=colour: frames.button(c), frames.BUTTON_SLICE, f"{name[6:].lower()} button"))
        out.append((f"Sprites/Interface/{name}Pressed", lambda c=colour: frames.button(c, True), frames.BUTTON_SLICE,
                    f"{name[6:].lower()} button, pressed"))
    out.append(("Sprites/Interface/ButtonAd", frames.ad_button, frames.AD_BUTTON_SLICE, "advert button with its play mark"))
    out.append(("Sprites/Interface/ButtonAdPressed", lambda: frames.ad_button(True), frames.AD_BUTTON_SLICE, "advert button, pressed"))
    out.append(("Sprites/Interface/ButtonClose", frames.close_button, None, "round red close button"))
    for name, colour in frames.PANEL_COLOURS.items():
        out.append((f"Sprites/Interface/{name}", lambda c=colour: frames.panel(c), frames.PANEL_SLICE, f"{name[5:].lower()} panel"))
    out.append(("Sprites/Interface/Card", frames.card, frames.CARD_SLICE, "item cell"))
    out.append(("Sprites/Interface/CardBack", frames.card_back, None, "face-down card"))
    out.append(("Sprites/Interface/Ribbon", frames.ribbon, frames.RIBBON_SLICE, "title ribbon"))
    out.append(("Sprites/Interface/BarBack", frames.bar_back, frames.BAR_SLICE, "progress bar track"))
    out.append(("Sprites/Interface/BarFill", frames.bar_fill, frames.BAR_SLICE, "progress bar fill (tint it)"))
    out.append(("Sprites/Interface/TabOn", lambda: frames.tab(True), frames.TAB_SLICE, "selected tab"))
    out.append(("Sprites/Interface/TabOff", lambda: frames.tab(False), frames.TAB_SLICE, "tab"))
    out.append(("Sprites/Interface/Toast", frames.toast, frames.TOAST_SLICE, "toast background"))
    for name, (maker, what) in icons.ICONS.items():
        out.append((f"Sprites/Icons/{name}", maker, None, what))
    return out


def contact_sheet(pictures_made, path):
    cell, cols = 232, 10
    rows = (len(pictures_made) + cols - 1) // cols
    sheet = Canvas(cell * cols, cell * rows)
    for r in range(rows):
        for k in range(cols):
            shade = rgb("#d7dbe0") if (r + k) % 2 else rgb("#9aa3ad")
            sheet.draw(rect(k * cell, r * cell, (k + 1) * cell, (r + 1) * cell), shade, width=0)
    for i, c in enumerate(pictures_made):
        scale = min(1.0, (cell - 8) / max(c.w, c.h))
        shown = c if scale == 1.0 else _shrink(c, scale)
        x = (i % cols) * cell + (cell - shown.w) // 2
        y = (i // cols) * cell + (cell - shown.h) // 2
        sheet.paste(shown, x, y)
    sheet.save(path)


def _shrink(c, scale):
    """Box-filtered shrink, for the sheet only."""
    w, h = max(1, int(c.w * scale)), max(1, int(c.h * scale))
    out = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            acc = [0.0] * 4
            n = 0
            for sy in range(int(y / scale), min(c.h, int((y + 1) / scale))):
                for sx in range(int(x / scale), min(c.w, int((x + 1) / scale))):
                    i = (sy * c.w + sx) * 4
                    a = c.px[i + 3]
                    acc[0] += c.px[i] * a
                    acc[1] += c.px[i + 1] * a
                    acc[2] += c.px[i + 2] * a
                    acc[3] += a
                    n += 1
            j = (y * w + x) * 4
            if n and acc[3] > 0:
                out.px[j:j + 4] = [acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], acc[3] / n]
    return out


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=str(root / "content" / "Sprites"))
    parser.add_argument("--sheet", help="also write a contact sheet of every picture here")
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    index = {"sprites": []}
    made = []
    total = 0
    for path, maker, slices, what in catalogue():
        picture = maker()
        file = out / (path[len("Sprites/"):] + ".png")
        file.parent.mkdir(parents=True, exist_ok=True)
        picture.save(file)
        total += file.stat().st_size
        entry = {"path": path, "width": picture.w, "height": picture.h, "what": what}
        if slices:
            entry["border"] = list(slices)  # left, bottom, right, top
        index["sprites"].append(entry)
        made.append(picture)
    (out / "index.json").write_text(json.dumps(index, indent=2) + "\n")
    print(f"{len(made)} pictures, {total / 1024:.0f} KiB in {out}")
    if args.sheet:
        contact_sheet(made, args.sheet)
        print(f"contact sheet: {args.sheet}")


if __name__ == "__main__":
    main()
