"""The bamboo grove ("Truc"): terrain tiles and three parallax layers.

Tiles are 64 px = 1 world unit, drawn in a y-down frame. Every edge that meets a neighbour
uses the same profile (grass band height and soil colour at x = 0 and x = 64), so any run of
tiles joins without seams. Background layers repeat every 2000 px: each shape near an edge is
drawn again one period away.
"""
import json
import math
import random

import palette as P

R = P.REGIONS["truc"]
T = 64
INK = P.INK

COLUMNS = 8
TILES = [
    "ground_top_left", "ground_top_0", "ground_top_1", "ground_top_2", "ground_top_right", "ground_top_single",
    "platform_left", "platform_mid",
    "fill_left", "fill_0", "fill_1", "fill_2", "fill_right", "fill_single", "platform_right", "platform_single",
    "bottom_left", "bottom_0", "bottom_1", "bottom_right", "bottom_single", "inner_top_left", "inner_top_right",
    "inner_bottom_left",
    "inner_bottom_right", "deco_grass", "deco_stone", "deco_shoot", "deco_lantern", "deco_sign", "deco_stakes",
    "deco_flowers",
]


def f(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def grass_edge(x):
    """Lower edge of the grass band; periodic over a tile so tops join."""
    return 15 + 3 * math.sin(2 * math.pi * x / 32)


def tile_svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{T}" height="{T}" viewBox="0 0 {T} {T}" '
            f'data-pivot="0 0">\n{body}\n</svg>\n')


def soil(seed, left=False, right=False, top=False, bottom=False):
    rnd = random.Random(seed)
    out = [f'<rect x="0" y="0" width="{T}" height="{T}" fill="{R["soil"]}"/>']
    # strata lines and pebbles, kept inside so tiles repeat
    for _ in range(4):
        x, y = rnd.uniform(10, 54), rnd.uniform(14 if not top else 26, 54)
        rx, ry = rnd.uniform(3, 6), rnd.uniform(2, 3.5)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{R["soil_light"]}" '
                   f'stroke="{R["soil_dark"]}" stroke-width="1.5"/>')
    for _ in range(3):
        x, y = rnd.uniform(8, 56), rnd.uniform(18 if top else 8, 56)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="1.6" fill="{R["soil_dark"]}"/>')
    y0 = 32 + rnd.uniform(-4, 4)
    out.append(f'<path d="M0,{f(y0)} Q32,{f(y0 + 5)} 64,{f(y0)}" fill="none" stroke="{R["soil_dark"]}" '
               f'stroke-width="1.4" opacity="0.5"/>' if not top else "")
    if left:
        out.append(f'<rect x="0" y="0" width="9" height="{T}" fill="{R["soil_dark"]}"/>'
                   f'<rect x="0" y="0" width="3" height="{T}" fill="{INK}"/>')
    if right:
        out.append(f'<rect x="55" y="0" width="9" height="{T}" fill="{R["soil_dark"]}"/>'
                   f'<rect x="61" y="0" width="3" height="{T}" fill="{INK}"/>')
    if bottom:
        out.append(f'<rect x="0" y="52" width="{T}" height="12" fill="{R["soil_dark"]}"/>'
                   f'<rect x="0" y="61" width="{T}" height="3" fill="{INK}"/>')
        for x in range(6, 64, 14):
            out.append(f'<path d="M{x},61 q3,7 0,12" stroke="#5a7a2a" stroke-width="2" fill="none"/>')
    return out


def grass(seed, left=False, right=False):
    rnd = random.Random(seed * 31 + 7)
    x0 = 8 if left else 0
    x1 = 56 if right else 64
    pts_ = [(x, grass_edge(x)) for x in range(x0, x1 + 1, 4)]
    if left:
        pts_ = [(3, 8)] + pts_
    if right:
        pts_ = pts_ + [(61, 8)]
    d = f"M{x0 if not left else 3},{4 if left else 0} " + " ".join(f"L{f(x)},{f(y)}" for x, y in pts_)
    d += f" L{x1 if not right else 61},{4 if right else 0} Z"
    out = [f'<path d="{d}" fill="{R["grass"]}"/>']
    # outline along the top and down the rounded ends
    top = f"M{0 if not left else 3},{4 if not left else 12} "
    if left:
        top = "M1.5,18 Q1.5,1.5 12,1.5 "
    top += f"L{52 if right else 64},1.5"
    if right:
        top += " Q62.5,1.5 62.5,18"
    out.append(f'<path d="{top}" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    out.append(f'<path d="M{x0 + 4},6 L{x1 - 4},6" stroke="{R["grass_light"]}" stroke-width="2.4" '
               f'stroke-linecap="round" opacity="0.8"/>')
    edge = " ".join(f"L{f(x)},{f(y)}" for x, y in pts_ if x0 <= x <= x1)
    out.append(f'<path d="M{f(pts_[0][0])},{f(pts_[0][1])} {edge}" fill="none" stroke="{R["grass_dark"]}" '
               f'stroke-width="2.5"/>')
    for _ in range(3):
        x = rnd.uniform(x0 + 6, x1 - 6)
        out.append(f'<path d="M{f(x)},2 l-3,-5 l3,3 l2,-6 l1,6 l3,-4 l-2,6 Z" fill="{R["grass"]}" '
                   f'stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>')
    return out


def platform(kind):
    """A bamboo bridge the ninja can stand on: two lashed poles over a slatted deck."""
    x0 = 6 if kind in ("left", "single") else 0
    x1 = 58 if kind in ("right", "single") else 64
    out = []
    out.append(f'<rect x="{x0}" y="6" width="{x1 - x0}" height="20" fill="{R["bamboo"]}"/>')
    for x in range(x0 + 6, x1, 12):
        out.append(f'<line x1="{x}" y1="8" x2="{x}" y2="24" stroke="{R["bamboo_dark"]}" stroke-width="2"/>')
    out.append(f'<rect x="{x0}" y="2" width="{x1 - x0}" height="8" fill="#e6d88a"/>')
    out.append(f'<path d="M{x0},2 L{x1},2 M{x0},26 L{x1},26" stroke="{INK}" stroke-width="3"/>')
    out.append(f'<line x1="{x0 + 2}" y1="5" x2="{x1 - 2}" y2="5" stroke="#fff4b0" stroke-width="1.6" opacity="0.8"/>')
    for x in (16, 48):
        if x0 <= x <= x1:
            out.append(f'<rect x="{x - 3}" y="0" width="6" height="28" rx="2" fill="#7a5a30" stroke="{INK}" stroke-width="1.5"/>')
    if kind in ("left", "single"):
        out.append(f'<path d="M{x0},2 L{x0},26" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
                   f'<ellipse cx="{x0 + 1}" cy="14" rx="4" ry="12" fill="#e6d88a" stroke="{INK}" stroke-width="2"/>')
    if kind in ("right", "single"):
        out.append(f'<ellipse cx="{x1 - 1}" cy="14" rx="4" ry="12" fill="#e6d88a" stroke="{INK}" stroke-width="2"/>')
    return out


def deco(kind):
    o = []
    if kind == "grass":
        for x, h in ((14, 22), (24, 30), (34, 20), (44, 26), (52, 18)):
            o.append(f'<path d="M{x - 4},64 Q{x},{64 - h} {x + 2},{64 - h - 4} Q{x + 2},{64 - h / 2} {x + 4},64 Z" '
                     f'fill="{R["grass"]}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    elif kind == "stone":
        o.append(f'<path d="M10,64 L14,44 L30,36 L48,40 L56,64 Z" fill="#8d8f96" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
        o.append('<path d="M18,46 L30,40 L42,42" stroke="#b9bbc2" stroke-width="3" fill="none" stroke-linecap="round"/>')
    elif kind == "shoot":
        # A young bamboo sprout: a round bud in its sheath with two leaves curling away; nothing
        # pointed, so it never reads as a spike.
        o.append(f'<path d="M24,64 C22,50 24,38 32,32 C40,38 42,50 40,64 Z" fill="{R["grass_dark"]}" '
                 f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
        o.append(f'<path d="M27,52 C29,46 35,46 37,52" stroke="{R["grass_light"]}" stroke-width="2" fill="none" stroke-linecap="round"/>')
        o.append(f'<path d="M25,48 C16,44 12,36 14,30 C20,34 24,40 26,46 Z" fill="{R["grass"]}" '
                 f'stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
        o.append(f'<path d="M39,46 C46,40 52,38 54,42 C50,46 44,48 39,50 Z" fill="{R["grass"]}" '
                 f'stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    elif kind == "lantern":
        o.append(f'<rect x="29" y="20" width="6" height="44" fill="{P.WOOD}" stroke="{INK}" stroke-width="2"/>')
        o.append(f'<path d="M16,12 L48,12 L44,6 L20,6 Z" fill="{P.WOOD_DARK}" stroke="{INK}" stroke-width="2"/>')
        o.append(f'<ellipse cx="32" cy="24" rx="10" ry="11" fill="{R["lantern"]}" stroke="{INK}" stroke-width="2"/>')
        o.append('<ellipse cx="32" cy="24" rx="5" ry="7" fill="#fff0a0"/>')
    elif kind == "sign":
        o.append(f'<rect x="30" y="30" width="5" height="34" fill="{P.WOOD_DARK}" stroke="{INK}" stroke-width="2"/>')
        o.append(f'<path d="M10,14 L50,14 L58,24 L50,34 L10,34 Z" fill="{P.WOOD}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
        o.append(f'<path d="M18,24 L44,24 M38,19 L44,24 L38,29" stroke="{P.PARCHMENT}" stroke-width="3" fill="none" stroke-linecap="round"/>')
    elif kind == "stakes":
        # Cut bamboo stumps: low, green, flat-topped with their hollow showing and a leaf sprig,
        # so they read as scenery at a glance (the grove's hazards are steel with red tips).
        for x, h, w in ((15, 18, 9), (31, 26, 10), (46, 14, 8)):
            top = 64 - h
            o.append(f'<rect x="{x - w}" y="{top}" width="{2 * w}" height="{h}" fill="{R["grass_dark"]}" '
                     f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
            o.append(f'<line x1="{x - w}" y1="{top + h // 2 + 2}" x2="{x + w}" y2="{top + h // 2 + 2}" stroke="{INK}" stroke-width="1.8"/>')
            o.append(f'<ellipse cx="{x}" cy="{top}" rx="{w}" ry="3.5" fill="{R["grass_light"]}" stroke="{INK}" stroke-width="2"/>')
            o.append(f'<ellipse cx="{x}" cy="{top}" rx="{w - 4}" ry="1.6" fill="#4a3a22"/>')
        o.append(f'<path d="M31,46 C38,40 46,40 50,44 C44,47 38,48 31,48 Z" fill="{R["grass"]}" '
                 f'stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>')
    elif kind == "flowers":
        for x, y, c in ((16, 48, "#ff8aa8"), (32, 40, "#fff0a0"), (48, 50, "#ff8aa8")):
            o.append(f'<line x1="{x}" y1="{y}" x2="{x}" y2="64" stroke="{R["grass_dark"]}" stroke-width="2.5"/>')
            o.append(f'<circle cx="{x}" cy="{y}" r="6" fill="{c}" stroke="{INK}" stroke-width="2"/>')
            o.append(f'<circle cx="{x}" cy="{y}" r="2" fill="#ffb030"/>')
    return o


def tile(name):
    return tile_in_layout(name, TILES.index(name) + 1, soil, grass, platform, deco, R)


def tile_in_layout(name, seed, ground, top, platform_of, deco_of, pal, lip=14):
    """A tile of the shared layout (tops, fills, bottoms, platforms, inner corners, decorations) by
    its name: `ground(seed, left=, right=, top=, bottom=)` paints the earth, `top(seed, left=,
    right=)` its walkable top, `platform_of(kind)` and `deco_of(kind)` the rest; the inner corners
    take the palette's "grass" (a lip `lip` px deep) and "soil_dark"."""
    if name.startswith(("ground_top", "fill", "bottom")):
        l = name.endswith("left") or name.endswith("single")
        r = name.endswith("right") or name.endswith("single")
        if name.startswith("ground_top"):
            return ground(seed, left=l, right=r, top=True) + top(seed, left=l, right=r)
        if name.startswith("fill"):
            return ground(seed, left=l, right=r)
        return ground(seed, left=l, right=r, bottom=True)
    if name.startswith("platform"):
        return platform_of(name.split("_")[1])
    if name.startswith("inner_top"):
        # earth with a lip of the top coming in from the corner where a higher step joins
        o = ground(seed)
        if name.endswith("left"):
            o.append(f'<path d="M0,0 L12,0 Q10,10 0,{lip} Z" fill="{pal["grass"]}" stroke="{INK}" stroke-width="2"/>')
        else:
            o.append(f'<path d="M64,0 L52,0 Q54,10 64,{lip} Z" fill="{pal["grass"]}" stroke="{INK}" stroke-width="2"/>')
        return o
    if name.startswith("inner_bottom"):
        o = ground(seed)
        if name.endswith("left"):
            o.append(f'<path d="M0,64 L10,64 Q8,56 0,54 Z" fill="{pal["soil_dark"]}"/>')
        else:
            o.append(f'<path d="M64,64 L54,64 Q56,56 64,54 Z" fill="{pal["soil_dark"]}"/>')
        return o
    return deco_of(name.split("_", 1)[1])


# --- parallax layers ---------------------------------------------------------------------------

BW, BH = 2000, 800


def wrapped(x, width, draw):
    """Draw a shape at x and again one period away when it crosses an edge."""
    out = [draw(x)]
    if x - width < 0:
        out.append(draw(x + BW))
    if x + width > BW:
        out.append(draw(x - BW))
    return "".join(out)


def layer_far():
    rnd = random.Random(11)
    o = [f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{R["sky_top"]}"/>'
         f'<stop offset="1" stop-color="{R["sky_bottom"]}"/></linearGradient>'
         f'<radialGradient id="sun"><stop offset="0" stop-color="#fff6d8"/><stop offset="0.5" stop-color="#ffe2a0" stop-opacity="0.7"/>'
         f'<stop offset="1" stop-color="#ffe2a0" stop-opacity="0"/></radialGradient></defs>',
         f'<rect width="{BW}" height="{BH}" fill="url(#sky)"/>',
         '<circle cx="1380" cy="250" r="190" fill="url(#sun)"/>', '<circle cx="1380" cy="250" r="70" fill="#fff3d0"/>']
    # two ranges of distant hills, periodic sums of sines
    for base, amp, col, k in ((470, 90, "#d7b58f", 3), (560, 60, R["far"], 5)):
        pts_ = []
        for x in range(0, BW + 1, 20):
            y = base - amp * (0.6 * math.sin(2 * math.pi * k * x / BW) + 0.4 * math.sin(2 * math.pi * (k + 2) * x / BW + 1.3))
            pts_.append(f"{x},{f(y)}")
        o.append(f'<polygon points="0,{BH} {" ".join(pts_)} {BW},{BH}" fill="{col}"/>')
    # a far pagoda on a hill
    o.append(wrapped(520, 60, lambda x: "".join(
        f'<path d="M{x - 40 + i * 8},{420 - i * 40} L{x + 40 - i * 8},{420 - i * 40} L{x + 26 - i * 8},{400 - i * 40} '
        f'L{x - 26 + i * 8},{400 - i * 40} Z" fill="#a88a70"/><rect x="{x - 18 + i * 6}" y="{420 - i * 40}" '
        f'width="{36 - i * 12}" height="22" fill="#b89a80"/>' for i in range(3))))
    # haze of far bamboo
    for i in range(90):
        x = rnd.uniform(0, BW)
        h = rnd.uniform(160, 300)
        w = rnd.uniform(6, 10)
        o.append(wrapped(x, w, lambda xx, h=h, w=w: f'<rect x="{f(xx)}" y="{f(BH - h - 120)}" width="{f(w)}" '
                                                     f'height="{f(h + 120)}" fill="{R["far2"]}" opacity="0.55"/>'))
    o.append(f'<rect y="{BH - 140}" width="{BW}" height="140" fill="{R["far"]}" opacity="0.8"/>')
    return o


def bamboo_stalk(x, top, w, col, dark, leaves, rnd):
    o = [f'<rect x="{f(x)}" y="{f(top)}" width="{f(w)}" height="{f(BH - top)}" fill="{col}"/>']
    y = top + rnd.uniform(20, 60)
    while y < BH:
        o.append(f'<rect x="{f(x - 1)}" y="{f(y)}" width="{f(w + 2)}" height="{f(max(2, w * 0.18))}" fill="{dark}"/>')
        y += rnd.uniform(70, 110)
    o.append(f'<rect x="{f(x + w * 0.2)}" y="{f(top)}" width="{f(w * 0.18)}" height="{f(BH - top)}" fill="#ffffff" opacity="0.12"/>')
    for _ in range(leaves):
        ly = rnd.uniform(top, top + 300)
        s = rnd.choice((-1, 1))
        ln = rnd.uniform(40, 80)
        o.append(f'<path d="M{f(x + w / 2)},{f(ly)} q{f(s * ln * 0.5)},{f(-14)} {f(s * ln)},{f(6)} '
                 f'q{f(-s * ln * 0.5)},{f(2)} {f(-s * ln)},{f(-6)} Z" fill="{dark}"/>')
    return "".join(o)


def layer_bamboo(seed, count, wmin, wmax, col, dark, leaves, top_range, extra_ground):
    rnd = random.Random(seed)
    o = []
    xs = sorted(rnd.uniform(0, BW) for _ in range(count))
    for x in xs:
        w = rnd.uniform(wmin, wmax)
        top = rnd.uniform(*top_range)
        state = rnd.getstate()

        def draw(xx, w=w, top=top, state=state):
            r2 = random.Random()
            r2.setstate(state)
            return bamboo_stalk(xx, top, w, col, dark, leaves, r2)
        o.append(wrapped(x, w + 80, draw))
        rnd.random()
    if extra_ground:
        pts_ = []
        for x in range(0, BW + 1, 25):
            y = BH - extra_ground - 18 * math.sin(2 * math.pi * 4 * x / BW) - 10 * math.sin(2 * math.pi * 9 * x / BW)
            pts_.append(f"{x},{f(y)}")
        o.append(f'<polygon points="0,{BH} {" ".join(pts_)} {BW},{BH}" fill="{dark}"/>')
    return o


def bg_svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BW}" height="{BH}" viewBox="0 0 {BW} {BH}" '
            f'data-pivot="0 0" data-extrude="wrap-x">\n' + "\n".join(body) + "\n</svg>\n")


def generate(emit):
    for name in TILES:
        emit("tiles_truc", f"truc_{name}", tile_svg("\n".join(tile(name))))
    emit("tiles_truc", "tileset", json.dumps({"columns": COLUMNS, "tiles": [f"truc_{n}" for n in TILES]}), ext="json")
    emit("bg_truc_far", "bg_truc_far", bg_svg(layer_far()))
    emit("bg_truc_mid", "bg_truc_mid", bg_svg(layer_bamboo(21, 26, 16, 24, R["mid"], R["mid2"], 3, (-40, 160), 90)))
    emit("bg_truc_near", "bg_truc_near", bg_svg(layer_bamboo(37, 9, 30, 44, R["near"], R["near2"], 4, (-60, 60), 40)))
