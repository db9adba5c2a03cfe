#!/usr/bin/env python3
"""Draw a contact sheet of an atlas: every sprite on a neutral grid with its pivot marked.

Used to look at the art (the sheet is a PNG made by rsvg-convert from an SVG that crops the
atlas image). Not part of the cooked assets.
"""
import argparse
import base64
import json
import os
import subprocess


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("atlas_json")
    ap.add_argument("out_png")
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--bg", default="#8d93a3")
    ap.add_argument("--only", default="", help="substring filter on sprite names")
    args = ap.parse_args()
    with open(args.atlas_json, encoding="utf-8") as fh:
        desc = json.load(fh)
    img_path = os.path.join(os.path.dirname(args.atlas_json), desc["image"])
    with open(img_path, "rb") as fh:
        data = base64.b64encode(fh.read()).decode()
    keys = args.only.split(",")
    sprites = [s for s in desc["sprites"] if any(k in s["name"] for k in keys)]
    cw = max(s["rect"][2] for s in sprites) + 10
    ch = max(s["rect"][3] for s in sprites) + 22
    cols = min(args.cols, len(sprites))
    rows = (len(sprites) + cols - 1) // cols
    W, H = cols * cw, rows * ch
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="{int(W * args.scale)}" height="{int(H * args.scale)}" viewBox="0 0 {W} {H}">',
           f'<defs><image id="atlas" width="{desc_w(desc, img_path)[0]}" height="{desc_w(desc, img_path)[1]}" '
           f'xlink:href="data:image/png;base64,{data}"/></defs>',
           f'<rect width="{W}" height="{H}" fill="{args.bg}"/>']
    for i, s in enumerate(sprites):
        x0, y0 = (i % cols) * cw + 5, (i // cols) * ch + 5
        x, y, w, h = s["rect"]
        out.append(f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="none" stroke="#00000030"/>')
        out.append(f'<svg x="{x0}" y="{y0}" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">'
                   f'<use xlink:href="#atlas"/></svg>')
        px, py = x0 + s["pivot"][0] * w, y0 + (1 - s["pivot"][1]) * h
        out.append(f'<circle cx="{px}" cy="{py}" r="2" fill="#ff00ff"/>')
        out.append(f'<text x="{x0}" y="{y0 + h + 13}" font-family="DejaVu Sans" font-size="10" '
                   f'fill="#111">{s["name"]}</text>')
    out.append("</svg>")
    tmp = args.out_png + ".svg"
    with open(tmp, "w") as fh:
        fh.write("\n".join(out))
    subprocess.run(["rsvg-convert", "-o", args.out_png, tmp], check=True)
    os.unlink(tmp)


_sizes = {}


def desc_w(desc, path):
    if path not in _sizes:
        import struct
        with open(path, "rb") as fh:
            head = fh.read(24)
        _sizes[path] = struct.unpack(">II", head[16:24])
    return _sizes[path]


if __name__ == "__main__":
    main()
