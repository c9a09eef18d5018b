#!/usr/bin/env python3
"""Writes content/Scenes/SpriteGallery.json: every picture of content/Sprites/index.json on one
portrait screen, each scaled to fit a cell, to look at the pictures at phone size in the game.

    python3 tools/sprites/make_gallery.py
    xvfb-run -a build/app/brasswick --scene SpriteGallery --frames 5 --screenshot sprites.png --size 1080x1920
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
COLS, CELL, TOP = 10, 104, 40


def rect(x, y, w, h):
    # Positions from the canvas's top left, in reference pixels.
    return {"type": "RectTransform", "anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 0, "y": 1}, "pivot": {"x": 0.5, "y": 0.5},
            "anchoredPosition": {"x": x, "y": -y}, "sizeDelta": {"x": w, "y": h}}


def main():
    index = json.loads((ROOT / "content" / "Sprites" / "index.json").read_text())
    cells = []
    for i, s in enumerate(index["sprites"]):
        cx = 20 + CELL * (i % COLS) + CELL / 2
        cy = TOP + CELL * (i // COLS) + CELL / 2
        scale = min(1.0, (CELL - 8) / max(s["width"], s["height"]))
        w, h = round(s["width"] * scale), round(s["height"] * scale)
        shade = "#D7DBE0FF" if (i // COLS + i % COLS) % 2 else "#9AA3ADFF"
        cells.append({"name": "Cell%d" % i, "components": [rect(cx, cy, CELL, CELL), {"type": "Image", "color": shade, "raycastTarget": False}]})
        cells.append({"name": s["path"].replace("/", "_"), "components": [rect(cx, cy, w, h), {"type": "Image", "sprite": s["path"], "raycastTarget": False}]})
    # A few at their own size, as a screen shows them.
    big = ["Sprites/Interface/ButtonGreen", "Sprites/Interface/ButtonAd", "Sprites/Interface/ButtonClose", "Sprites/Borders/border2"]
    sizes = {s["path"]: (s["width"], s["height"]) for s in index["sprites"]}
    x = 20
    y = TOP + CELL * ((len(index["sprites"]) + COLS - 1) // COLS) + 30
    for path in big:
        w, h = sizes[path]
        cells.append({"name": "Native_" + path.split("/")[-1], "components": [rect(x + w / 2, y + h / 2, w, h), {"type": "Image", "sprite": path, "raycastTarget": False}]})
        x += w + 12
    # The weapon on its frame, as the equipment cells show it.
    fx, fy = 20 + 112, y + 260 + 112
    cells.append({"name": "FrameSample", "components": [rect(fx, fy, 224, 224), {"type": "Image", "sprite": "Sprites/Borders/border3", "raycastTarget": False}]})
    cells.append({"name": "WeaponSample", "components": [rect(fx, fy, 192, 192), {"type": "Image", "sprite": "Sprites/Weapons/weapon1", "raycastTarget": False}]})
    cells.append({"name": "BannerSample", "components": [rect(fx + 400, fy, 512, 256), {"type": "Image", "sprite": "Sprites/MapBanners/raid2", "raycastTarget": False}]})
    scene = {
        "name": "SpriteGallery",
        "services": False,
        "objects": [
            {"name": "Camera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "fov": 45, "near": 0.3, "far": 50, "clearColor": [0.35, 0.39, 0.44, 1]}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortOrder": 0},
                                              {"type": "CanvasScaler", "referenceResolution": {"x": 1080, "y": 1920}, "matchWidthOrHeight": 0}],
             "children": cells},
        ],
    }
    out = ROOT / "content" / "Scenes" / "SpriteGallery.json"
    out.write_text(json.dumps(scene, indent=1) + "\n")
    print(f"{len(index['sprites'])} pictures in {out}")


if __name__ == "__main__":
    main()
