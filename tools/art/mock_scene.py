#!/usr/bin/env python3
"""Compose a mock level frame from the cooked atlases (background layers, terrain tiles, the
ninja, soldiers, a hazard, pickups and the HUD) to judge readability at game scale.
A look-only tool: its PNG is not a cooked asset."""
import argparse
import base64
import json
import os
import struct
import subprocess

PPU = 100  # screen pixels per world unit in this mock (camera 7.2 units tall at 720 px)


def load(sprites_dir, atlas):
    with open(os.path.join(sprites_dir, atlas + ".json")) as fh:
        d = json.load(fh)
    path = os.path.join(sprites_dir, d["image"])
    with open(path, "rb") as fh:
        raw = fh.read()
    w, h = struct.unpack(">II", raw[16:24])
    return d, w, h, base64.b64encode(raw).decode()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sprites", default="assets/sprites")
    ap.add_argument("out_png")
    args = ap.parse_args()
    W, H = 1280, 720
    atlases = {}
    defs, body = [], []

    def use(atlas):
        if atlas not in atlases:
            d, w, h, data = load(args.sprites, atlas)
            atlases[atlas] = ({s["name"]: s for s in d["sprites"]}, d["pixelsPerUnit"])
            defs.append(f'<image id="{atlas}" width="{w}" height="{h}" xlink:href="data:image/png;base64,{data}"/>')
        return atlases[atlas]

    def sprite(atlas, name, wx, wy, flip=False, scale=1.0):
        """Place a sprite with its pivot at world (wx, wy); world y up, origin bottom-left."""
        table, ppu = use(atlas)
        s = table[name]
        x, y, w, h = s["rect"]
        k = PPU / ppu * scale
        sw, sh = w * k, h * k
        px = wx * PPU - s["pivot"][0] * sw
        py = H - wy * PPU - (1 - s["pivot"][1]) * sh
        tr = f' transform="translate({2 * px + sw} 0) scale(-1 1)"' if flip else ""
        body.append(f'<g{tr}><svg x="{px}" y="{py}" width="{sw}" height="{sh}" viewBox="{x} {y} {w} {h}" '
                    f'preserveAspectRatio="none"><use xlink:href="#{atlas}"/></svg></g>')

    # parallax layers (each 20 x 8 units, bottom-left pivot)
    sprite("bg_truc_far", "bg_truc_far", -2, 0)
    sprite("bg_truc_mid", "bg_truc_mid", -6, -0.6)
    sprite("bg_truc_near", "bg_truc_near", -10, -0.2)
    # terrain: tiles are 64 px per unit
    with open(os.path.join(args.sprites, "..", "scenes", "tilesets", "truc.tsj")) as fh:
        ts = json.load(fh)
    names = [t["properties"][0]["value"] for t in ts["tiles"]]
    tdata = base64.b64encode(open(os.path.join(args.sprites, "tiles_truc.png"), "rb").read()).decode()
    defs.append(f'<image id="tiles" width="{ts["imagewidth"]}" height="{ts["imageheight"]}" '
                f'xlink:href="data:image/png;base64,{tdata}"/>')

    def tile(name, tx, ty):
        i = names.index("truc_" + name)
        sx, sy = (i % ts["columns"]) * 64, (i // ts["columns"]) * 64
        body.append(f'<svg x="{tx * PPU}" y="{H - (ty + 1) * PPU}" width="{PPU}" height="{PPU}" '
                    f'viewBox="{sx} {sy} 64 64" preserveAspectRatio="none"><use xlink:href="#tiles"/></svg>')

    for x in range(0, 13):
        top = "ground_top_left" if x == 0 else ("ground_top_right" if x == 12 else f"ground_top_{x % 3}")
        if x in (7, 8):
            continue
        if x == 6:
            top = "ground_top_right"
        if x == 9:
            top = "ground_top_left"
        tile(top, x, 1)
        tile("fill_" + str(x % 3) if x not in (6, 9) else ("fill_right" if x == 6 else "fill_left"), x, 0)
    for x, n in ((3, "platform_left"), (4, "platform_mid"), (5, "platform_right")):
        tile(n, x, 4)
    tile("deco_grass", 1, 2)
    tile("deco_lantern", 11, 2)
    tile("deco_stone", 10, 2)
    sprite("items", "checkpoint_active_1", 0.9, 2)
    sprite("items", "trap_spikes_0", 7.5, 0.9)
    sprite("hero_leo", "leo_run_2", 2.4, 2)
    sprite("enemies_soldiers", "spearguard_walk_1", 9.9, 2, flip=True)
    sprite("enemies_soldiers", "swordsoldier_alert_0", 11.6, 2, flip=True)
    sprite("enemies_guards", "minion_fly_1", 6.3, 4.2, flip=True)
    for i, x in enumerate((3.4, 4.0, 4.6)):
        sprite("items", f"coin_spin_{i}", x, 5.5)
    sprite("items", "diamond_idle_0", 4.0, 6.2)
    sprite("items", "coinbag_small_0", 5.4, 2.4)
    sprite("items", "scroll_idle_1", 8.2, 3.3)
    sprite("items", "health_idle_0", 12.1, 3.6)
    # HUD (screen space, scale 0.6)
    sprite("hud", "hud_counter_bg", 1.5, 6.75, scale=0.6)
    sprite("hud", "hud_icon_coin", 0.5, 6.75, scale=0.6)
    sprite("hud", "hud_counter_bg", 4.0, 6.75, scale=0.6)
    sprite("hud", "hud_icon_diamond", 3.0, 6.75, scale=0.6)
    for i in range(3):
        sprite("hud", "hud_icon_scroll" if i < 2 else "hud_icon_scroll_empty", 6.0 + i * 0.45, 6.75, scale=0.6)
    sprite("hud", "hud_icon_life", 8.3, 6.75, scale=0.6)
    sprite("hud", "hud_btn_bg", 12.2, 6.75, scale=0.5)
    sprite("hud", "hud_icon_pause", 12.2, 6.75, scale=0.5)
    for i, n in enumerate(("left", "right")):
        sprite("hud", "hud_btn_bg", 0.8 + i * 1.35, 0.8, scale=0.9)
        sprite("hud", f"hud_icon_{n}", 0.8 + i * 1.35, 0.8, scale=0.9)
    for i, (n, x, y) in enumerate((("jump", 12.0, 0.8), ("dash", 10.7, 0.8), ("throw", 11.7, 2.0),
                                   ("disguise", 9.5, 1.3), ("shield", 10.4, 2.4), ("killall", 9.4, 2.6))):
        sprite("hud", "hud_btn_bg", x, y, scale=0.8 if n != "jump" else 0.95)
        sprite("hud", f"hud_icon_{n}", x, y, scale=0.8 if n != "jump" else 0.95)
    sprite("hud", "hud_gauge_cover", 10.7, 0.8, scale=0.8)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" '
           f'height="{H}"><defs>{"".join(defs)}</defs>{"".join(body)}'
           f'<text x="150" y="38" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#fff">1,250</text>'
           f'<text x="400" y="38" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#fff">36</text>'
           f'<text x="855" y="38" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#fff">x3</text></svg>')
    tmp = args.out_png + ".svg"
    with open(tmp, "w") as fh:
        fh.write(svg)
    subprocess.run(["rsvg-convert", "-o", args.out_png, tmp], check=True)
    os.unlink(tmp)


if __name__ == "__main__":
    main()
