#!/usr/bin/env python3
"""Rasterise the sprite sources and pack them into atlases.

Sources: SRC/<atlas>/<sprite>.svg. Each SVG states its size in pixels (width, height on the root
element) and its pivot as data-pivot="px py" (normalised, from the bottom-left). An optional
data-extrude="wrap-x" marks a sprite that tiles horizontally (a parallax layer): its padding
columns are copied from the opposite edge instead of its own edge. SRC/<atlas>/atlas.json may set
{"pixelsPerUnit": N} (default 100).

Output: OUT/<atlas>.png and OUT/<atlas>.json
  {"image": "<atlas>.png", "pixelsPerUnit": 100,
   "sprites": [{"name": "leo_run_0", "rect": [x, y, w, h], "pivot": [px, py]}, ...]}
rect is in pixels from the top-left of the image; sprites are listed by name. Every sprite gets a
2 px border filled by repeating its edge pixels, so bilinear filtering never pulls in a neighbour.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
from multiprocessing import Pool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pnglib import read_png, write_png  # noqa: E402

PAD = 2
MAX_SIZE = 2048
NAME_RE = re.compile(r"^[a-z0-9]+(_[a-z0-9]+)*$")


def svg_meta(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(2000)
    m = re.search(r"<svg\b[^>]*>", head, re.S)
    if not m:
        raise ValueError(f"{path}: no <svg> root element")
    tag = m.group(0)

    def attr(name, default=None):
        a = re.search(r'\s' + re.escape(name) + r'="([^"]*)"', tag)
        return a.group(1) if a else default

    w, h = attr("width"), attr("height")
    if w is None or h is None:
        raise ValueError(f"{path}: the root element needs width and height in pixels")
    pivot = [float(v) for v in attr("data-pivot", "0.5 0").split()]
    return int(float(w)), int(float(h)), pivot, attr("data-extrude", "clamp")


def rasterise(job):
    svg, w, h = job
    fd, tmp = tempfile.mkstemp(suffix=".png")
    os.close(fd)
    try:
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", tmp, svg], check=True)
        pw, ph, px = read_png(tmp)
    finally:
        os.unlink(tmp)
    if (pw, ph) != (w, h):
        raise ValueError(f"{svg}: rendered {pw}x{ph}, expected {w}x{h}")
    return bytes(px)


def shelf_pack(sizes, width):
    """sizes: list of (w, h) padded. Returns positions and used height, or None if too wide."""
    x = y = shelf_h = 0
    pos = []
    for w, h in sizes:
        if w > width:
            return None, None
        if x + w > width:
            y += shelf_h
            x = shelf_h = 0
        pos.append((x, y))
        x += w
        shelf_h = max(shelf_h, h)
    return pos, y + shelf_h


def pow2(n):
    p = 1
    while p < n:
        p *= 2
    return p


def choose_layout(sizes):
    best = None
    for width in (64, 128, 256, 512, 1024, 2048):
        pos, used = shelf_pack(sizes, width)
        if pos is None:
            continue
        height = pow2(used)
        if height > MAX_SIZE:
            continue
        key = (width * height, abs(width - height), width)
        if best is None or key < best[0]:
            best = (key, width, height, pos)
    if best is None:
        raise ValueError("sprites do not fit in a 2048x2048 atlas; split the atlas")
    return best[1], best[2], best[3]


def blit(dst, dw, src, sw, sh, dx, dy, extrude):
    """Copy src (sw x sh) to dst at (dx, dy) and fill the PAD border around it."""
    for y in range(-PAD, sh + PAD):
        sy = min(max(y, 0), sh - 1)
        row = src[sy * sw * 4:(sy + 1) * sw * 4]
        if extrude == "wrap-x":
            left = row[(sw - PAD) * 4:]
            right = row[:PAD * 4]
        else:
            left = row[:4] * PAD
            right = row[-4:] * PAD
        o = ((dy + y) * dw + dx - PAD) * 4
        dst[o:o + (sw + 2 * PAD) * 4] = left + row + right


TILE = 64


def pack_tileset(src_dir, atlas, out_dir, tileset_dir, pool):
    """A tile grid for the Tiled editor: 64 px tiles, no margin, no spacing, in tileset.json order."""
    folder = os.path.join(src_dir, atlas)
    with open(os.path.join(folder, "tileset.json"), encoding="utf-8") as f:
        cfg = json.load(f)
    names, cols = cfg["tiles"], cfg["columns"]
    rows = (len(names) + cols - 1) // cols
    pixels = pool.map(rasterise, [(os.path.join(folder, n + ".svg"), TILE, TILE) for n in names])
    aw, ah = cols * TILE, rows * TILE
    img = bytearray(aw * ah * 4)
    for i, px in enumerate(pixels):
        x0, y0 = (i % cols) * TILE, (i // cols) * TILE
        for y in range(TILE):
            o = ((y0 + y) * aw + x0) * 4
            img[o:o + TILE * 4] = px[y * TILE * 4:(y + 1) * TILE * 4]
    write_png(os.path.join(out_dir, atlas + ".png"), aw, ah, img)
    short = atlas[len("tiles_"):] if atlas.startswith("tiles_") else atlas
    rel = os.path.relpath(os.path.join(out_dir, atlas + ".png"), tileset_dir).replace(os.sep, "/")
    tsj = {
        "type": "tileset", "version": "1.10", "tiledversion": "1.10.2", "name": short,
        "image": rel, "imagewidth": aw, "imageheight": ah,
        "tilewidth": TILE, "tileheight": TILE, "margin": 0, "spacing": 0,
        "columns": cols, "tilecount": len(names),
        "tiles": [{"id": i, "properties": [{"name": "name", "type": "string", "value": n}]}
                  for i, n in enumerate(names)],
    }
    os.makedirs(tileset_dir, exist_ok=True)
    with open(os.path.join(tileset_dir, short + ".tsj"), "w", encoding="utf-8") as f:
        json.dump(tsj, f, indent=1)
        f.write("\n")
    return atlas, aw, ah, len(names)


def pack_atlas(src_dir, atlas, out_dir, pool):
    folder = os.path.join(src_dir, atlas)
    ppu = 100
    cfg = os.path.join(folder, "atlas.json")
    if os.path.exists(cfg):
        with open(cfg, encoding="utf-8") as f:
            ppu = json.load(f).get("pixelsPerUnit", 100)
    entries = []
    for fn in sorted(os.listdir(folder)):
        if not fn.endswith(".svg"):
            continue
        name = fn[:-4]
        if not NAME_RE.match(name):
            raise ValueError(f"{atlas}/{fn}: sprite names are lower_snake_case")
        path = os.path.join(folder, fn)
        w, h, pivot, extrude = svg_meta(path)
        entries.append({"name": name, "path": path, "w": w, "h": h, "pivot": pivot, "extrude": extrude})
    order = sorted(range(len(entries)), key=lambda i: (-entries[i]["h"], -entries[i]["w"], entries[i]["name"]))
    sizes = [(entries[i]["w"] + 2 * PAD, entries[i]["h"] + 2 * PAD) for i in order]
    aw, ah, pos = choose_layout(sizes)
    pixels = pool.map(rasterise, [(e["path"], e["w"], e["h"]) for e in entries])
    img = bytearray(aw * ah * 4)
    for k, i in enumerate(order):
        e = entries[i]
        x, y = pos[k]
        e["x"], e["y"] = x + PAD, y + PAD
        blit(img, aw, pixels[i], e["w"], e["h"], e["x"], e["y"], e["extrude"])
    write_png(os.path.join(out_dir, atlas + ".png"), aw, ah, img)
    desc = {
        "image": atlas + ".png",
        "pixelsPerUnit": ppu,
        "sprites": [
            {"name": e["name"], "rect": [e["x"], e["y"], e["w"], e["h"]],
             "pivot": [round(e["pivot"][0], 4), round(e["pivot"][1], 4)]}
            for e in entries
        ],
    }
    with open(os.path.join(out_dir, atlas + ".json"), "w", encoding="utf-8") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")
    return atlas, aw, ah, len(entries)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--tilesets", required=True, help="where the Tiled tilesets (.tsj) go")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("atlases", nargs="*", help="only these atlases (default: all)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    atlases = args.atlases or sorted(d for d in os.listdir(args.src) if os.path.isdir(os.path.join(args.src, d)))
    seen = {}
    with Pool(args.jobs) as pool:
        for atlas in atlases:
            if os.path.exists(os.path.join(args.src, atlas, "tileset.json")):
                name, w, h, n = pack_tileset(args.src, atlas, args.out, args.tilesets, pool)
            else:
                name, w, h, n = pack_atlas(args.src, atlas, args.out, pool)
            print(f"{name}: {n} sprites, {w}x{h}")
            for fn in os.listdir(os.path.join(args.src, atlas)):
                if fn.endswith(".svg"):
                    if fn in seen:
                        raise SystemExit(f"sprite {fn[:-4]} is in both {seen[fn]} and {atlas}: names are global")
                    seen[fn] = atlas


if __name__ == "__main__":
    main()
