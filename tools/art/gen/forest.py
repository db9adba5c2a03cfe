"""The forest ("Rung", at night): terrain tiles, three parallax layers and the forest's props.

The tiles keep the bamboo grove's layout of ids (tops, platforms, fill, bottoms, inner corners,
then seven decorations), so the level tools place them the same way: dark loam threaded with roots
under a thick moss top; the platforms are mossy logs; the decorations are a fern, a mushroom ring,
a stump, a glow-cap lantern, a carved way-stone, a thorn bramble and night flowers. Tiles are 64 px
= 1 world unit, drawn in a y-down frame; every edge that meets a neighbour has the same profile so
runs of tiles join without seams. Background layers repeat every 2000 px.
"""
import json
import math
import random

import palette as P
import terrain

R = P.REGIONS["rung"]
T = 64
INK = P.INK

COLUMNS = 8
TILES = [
    "ground_top_left", "ground_top_0", "ground_top_1", "ground_top_2", "ground_top_right", "ground_top_single",
    "platform_left", "platform_mid",
    "fill_left", "fill_0", "fill_1", "fill_2", "fill_right", "fill_single", "platform_right", "platform_single",
    "bottom_left", "bottom_0", "bottom_1", "bottom_right", "bottom_single", "inner_top_left", "inner_top_right",
    "inner_bottom_left",
    "inner_bottom_right", "deco_fern", "deco_mushroom", "deco_stump", "deco_glowcap", "deco_waystone", "deco_bramble",
    "deco_flowers",
]


def f(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def moss_edge(x):
    """Lower edge of the moss band; periodic over a tile so tops join."""
    return 17 + 3 * math.sin(2 * math.pi * x / 32) + 1.5 * math.sin(2 * math.pi * x / 16)


def tile_svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{T}" height="{T}" viewBox="0 0 {T} {T}" '
            f'data-pivot="0 0">\n{body}\n</svg>\n')


def loam(seed, left=False, right=False, top=False, bottom=False):
    rnd = random.Random(seed * 7 + 3)
    out = [f'<rect x="0" y="0" width="{T}" height="{T}" fill="{R["soil"]}"/>']
    # roots wandering through the loam, kept inside the tile so tiles repeat
    for _ in range(2):
        y0 = rnd.uniform(28 if top else 10, 54)
        x0 = rnd.uniform(8, 24)
        x1 = rnd.uniform(40, 56)
        out.append(f'<path d="M{f(x0)},{f(y0)} Q{f((x0 + x1) / 2)},{f(y0 + rnd.uniform(-8, 8))} {f(x1)},{f(y0 + rnd.uniform(-6, 6))}" '
                   f'fill="none" stroke="{R["root"]}" stroke-width="{f(rnd.uniform(2.2, 3.4))}" stroke-linecap="round"/>')
    for _ in range(3):
        x, y = rnd.uniform(10, 54), rnd.uniform(26 if top else 10, 54)
        rx, ry = rnd.uniform(3, 5.5), rnd.uniform(2, 3.2)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{R["stone"]}" '
                   f'stroke="{R["soil_dark"]}" stroke-width="1.4"/>')
    for _ in range(4):
        x, y = rnd.uniform(6, 58), rnd.uniform(22 if top else 6, 58)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="1.5" fill="{R["soil_dark"]}"/>')
    if left:
        out.append(f'<rect x="0" y="0" width="9" height="{T}" fill="{R["soil_dark"]}"/>'
                   f'<rect x="0" y="0" width="3" height="{T}" fill="{INK}"/>')
    if right:
        out.append(f'<rect x="55" y="0" width="9" height="{T}" fill="{R["soil_dark"]}"/>'
                   f'<rect x="61" y="0" width="3" height="{T}" fill="{INK}"/>')
    if bottom:
        out.append(f'<rect x="0" y="52" width="{T}" height="12" fill="{R["soil_dark"]}"/>'
                   f'<rect x="0" y="61" width="{T}" height="3" fill="{INK}"/>')
        for x in range(8, 64, 16):
            out.append(f'<path d="M{x},61 q-2,6 1,11" stroke="{R["root"]}" stroke-width="2.4" fill="none" stroke-linecap="round"/>')
    return out


def moss(seed, left=False, right=False):
    rnd = random.Random(seed * 31 + 11)
    x0 = 8 if left else 0
    x1 = 56 if right else 64
    pts_ = [(x, moss_edge(x)) for x in range(x0, x1 + 1, 4)]
    if left:
        pts_ = [(3, 9)] + pts_
    if right:
        pts_ = pts_ + [(61, 9)]
    d = f"M{x0 if not left else 3},{4 if left else 0} " + " ".join(f"L{f(x)},{f(y)}" for x, y in pts_)
    d += f" L{x1 if not right else 61},{4 if right else 0} Z"
    out = [f'<path d="{d}" fill="{R["grass"]}"/>']
    # hanging tufts under the band
    for _ in range(3):
        x = rnd.uniform(x0 + 6, x1 - 6)
        y = moss_edge(x)
        out.append(f'<path d="M{f(x - 3)},{f(y - 1)} q3,{f(rnd.uniform(5, 8))} 6,0 Z" fill="{R["grass_dark"]}"/>')
    top = f"M{0 if not left else 3},{4 if not left else 12} "
    if left:
        top = "M1.5,18 Q1.5,1.5 12,1.5 "
    top += f"L{52 if right else 64},1.5"
    if right:
        top += " Q62.5,1.5 62.5,18"
    out.append(f'<path d="{top}" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    out.append(f'<path d="M{x0 + 4},6 L{x1 - 4},6" stroke="{R["grass_light"]}" stroke-width="2.4" '
               f'stroke-linecap="round" opacity="0.7"/>')
    edge = " ".join(f"L{f(x)},{f(y)}" for x, y in pts_ if x0 <= x <= x1)
    out.append(f'<path d="M{f(pts_[0][0])},{f(pts_[0][1])} {edge}" fill="none" stroke="{R["grass_dark"]}" '
               f'stroke-width="2.5"/>')
    # clumps of moss on the top, and a rare glowing spore
    for _ in range(2):
        x = rnd.uniform(x0 + 8, x1 - 8)
        out.append(f'<ellipse cx="{f(x)}" cy="3" rx="6" ry="3.5" fill="{R["grass"]}" stroke="{INK}" stroke-width="1.4"/>')
    if rnd.random() < 0.35:
        x = rnd.uniform(x0 + 10, x1 - 10)
        out.append(f'<circle cx="{f(x)}" cy="10" r="1.6" fill="{R["lantern"]}" opacity="0.9"/>')
    return out


def log_platform(kind):
    """A mossy log the ninja can stand on."""
    x0 = 5 if kind in ("left", "single") else 0
    x1 = 59 if kind in ("right", "single") else 64
    out = [f'<rect x="{x0}" y="6" width="{x1 - x0}" height="22" fill="{R["bamboo"]}"/>']
    for y in (12, 19, 24):
        out.append(f'<path d="M{x0 + 2},{y} L{x1 - 2},{y + 1}" stroke="{R["bark_dark"]}" stroke-width="1.6" opacity="0.8"/>')
    out.append(f'<path d="M{x0},4 Q{(x0 + x1) / 2},0 {x1},4 L{x1},9 L{x0},9 Z" fill="{R["grass"]}"/>')
    out.append(f'<path d="M{x0},3 L{x1},3 M{x0},28 L{x1},28" stroke="{INK}" stroke-width="3"/>')
    out.append(f'<line x1="{x0 + 2}" y1="6" x2="{x1 - 2}" y2="6" stroke="{R["grass_light"]}" stroke-width="1.6" opacity="0.7"/>')
    if kind in ("left", "single"):
        out.append(f'<ellipse cx="{x0 + 2}" cy="16" rx="6" ry="12" fill="{R["bark_light"]}" stroke="{INK}" stroke-width="2.5"/>'
                   f'<ellipse cx="{x0 + 2}" cy="16" rx="3" ry="7" fill="none" stroke="{R["bark_dark"]}" stroke-width="1.4"/>')
    if kind in ("right", "single"):
        out.append(f'<ellipse cx="{x1 - 2}" cy="16" rx="6" ry="12" fill="{R["bark_light"]}" stroke="{INK}" stroke-width="2.5"/>'
                   f'<ellipse cx="{x1 - 2}" cy="16" rx="3" ry="7" fill="none" stroke="{R["bark_dark"]}" stroke-width="1.4"/>')
    return out


def deco(kind):
    o = []
    if kind == "fern":
        for a, ln in ((-50, 30), (-20, 38), (10, 40), (40, 32)):
            r = math.radians(a)
            x2, y2 = 32 + math.sin(r) * ln, 64 - math.cos(r) * ln
            o.append(f'<path d="M32,64 Q{f(32 + math.sin(r) * ln * 0.4)},{f(64 - math.cos(r) * ln * 0.8)} {f(x2)},{f(y2)}" '
                     f'fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
            o.append(f'<path d="M32,64 Q{f(32 + math.sin(r) * ln * 0.4)},{f(64 - math.cos(r) * ln * 0.8)} {f(x2)},{f(y2)}" '
                     f'fill="none" stroke="{R["grass"]}" stroke-width="2.6" stroke-linecap="round"/>')
            for k in range(1, 5):
                t = k / 5
                px, py = 32 + (x2 - 32) * t, 64 + (y2 - 64) * t
                o.append(f'<ellipse cx="{f(px)}" cy="{f(py)}" rx="5" ry="2.2" fill="{R["grass"]}" stroke="{INK}" '
                         f'stroke-width="1.2" transform="rotate({f(a + 60)} {f(px)} {f(py)})"/>')
    elif kind == "mushroom":
        for x, h, r in ((20, 18, 9), (36, 26, 12), (50, 14, 7)):
            o.append(f'<rect x="{x - 3}" y="{64 - h}" width="6" height="{h}" fill="#e6dcc4" stroke="{INK}" stroke-width="2"/>')
            o.append(f'<path d="M{x - r},{64 - h + 2} Q{x},{64 - h - r * 1.4} {x + r},{64 - h + 2} Z" fill="#b84a3a" stroke="{INK}" '
                     f'stroke-width="2.2" stroke-linejoin="round"/>')
            o.append(f'<circle cx="{x - r * 0.3}" cy="{64 - h - r * 0.3}" r="1.8" fill="#f4e6c8"/>')
    elif kind == "stump":
        o.append(f'<path d="M12,64 L16,30 L48,30 L52,64 Z" fill="{R["bamboo"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
        o.append(f'<ellipse cx="32" cy="30" rx="16" ry="6" fill="{R["bark_light"]}" stroke="{INK}" stroke-width="2.5"/>')
        o.append(f'<ellipse cx="32" cy="30" rx="8" ry="3" fill="none" stroke="{R["bark_dark"]}" stroke-width="1.4"/>')
        o.append(f'<path d="M18,40 L22,60 M40,36 L44,58" stroke="{R["bark_dark"]}" stroke-width="2"/>')
        o.append(f'<path d="M14,30 Q10,26 16,22" fill="none" stroke="{R["grass"]}" stroke-width="4" stroke-linecap="round"/>')
    elif kind == "glowcap":
        # the forest's lantern: a tall glowing toadstool
        o.append(f'<circle cx="32" cy="22" r="20" fill="{R["lantern"]}" opacity="0.18"/>')
        o.append(f'<rect x="29" y="24" width="6" height="40" fill="#d8ceb2" stroke="{INK}" stroke-width="2"/>')
        o.append(f'<path d="M14,26 Q32,0 50,26 Z" fill="{R["lantern"]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
        o.append('<path d="M20,22 Q32,8 44,22" fill="none" stroke="#fff2b8" stroke-width="3" stroke-linecap="round" opacity="0.9"/>')
    elif kind == "waystone":
        o.append(f'<path d="M18,64 L20,18 Q32,8 44,18 L46,64 Z" fill="{R["stone"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
        o.append(f'<path d="M26,30 L38,30 M32,24 L32,48 M26,40 L38,40" stroke="{R["soil_dark"]}" stroke-width="3" stroke-linecap="round"/>')
        o.append(f'<path d="M20,50 Q26,46 24,40" fill="none" stroke="{R["grass"]}" stroke-width="4" stroke-linecap="round"/>')
    elif kind == "bramble":
        for x0, a in ((16, -20), (30, 10), (44, 30)):
            r = math.radians(a)
            x2, y2 = x0 + math.sin(r) * 40, 64 - math.cos(r) * 40
            o.append(f'<path d="M{x0},64 L{f(x2)},{f(y2)}" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
            o.append(f'<path d="M{x0},64 L{f(x2)},{f(y2)}" stroke="{R["bark_dark"]}" stroke-width="3" stroke-linecap="round"/>')
            for k in (0.3, 0.55, 0.8):
                px, py = x0 + (x2 - x0) * k, 64 + (y2 - 64) * k
                o.append(f'<path d="M{f(px)},{f(py)} l5,-4 l-2,5 Z" fill="#c9c2b0" stroke="{INK}" stroke-width="1.2"/>')
    elif kind == "flowers":
        for x, y in ((16, 46), (32, 38), (48, 48)):
            o.append(f'<line x1="{x}" y1="{y}" x2="{x}" y2="64" stroke="{R["grass_dark"]}" stroke-width="2.5"/>')
            o.append(f'<circle cx="{x}" cy="{y}" r="6" fill="#7fb8e8" stroke="{INK}" stroke-width="2"/>')
            o.append(f'<circle cx="{x}" cy="{y}" r="2" fill="{R["lantern"]}"/>')
    return o


def tile(name):
    return terrain.tile_in_layout(name, TILES.index(name) + 1, loam, moss, log_platform, deco, R, lip=15)


# --- parallax layers ---------------------------------------------------------------------------

BW, BH = terrain.BW, terrain.BH  # the grove's layer size, and its way of wrapping a shape
wrapped = terrain.wrapped


def layer_far():
    rnd = random.Random(41)
    o = [f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{R["sky_top"]}"/>'
         f'<stop offset="1" stop-color="{R["sky_bottom"]}"/></linearGradient>'
         '<radialGradient id="moon"><stop offset="0" stop-color="#eaf6f0"/><stop offset="0.55" stop-color="#cfe8e0" stop-opacity="0.5"/>'
         '<stop offset="1" stop-color="#cfe8e0" stop-opacity="0"/></radialGradient></defs>',
         f'<rect width="{BW}" height="{BH}" fill="url(#sky)"/>',
         '<circle cx="620" cy="190" r="170" fill="url(#moon)"/>', '<circle cx="620" cy="190" r="58" fill="#eef8f2"/>',
         '<circle cx="640" cy="176" r="10" fill="#d6ebe2"/><circle cx="600" cy="210" r="7" fill="#d6ebe2"/>']
    for _ in range(60):
        x, y = rnd.uniform(0, BW), rnd.uniform(20, 360)
        o.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rnd.uniform(1, 2.2))}" fill="#dff2ee" opacity="{f(rnd.uniform(0.4, 0.9))}"/>')
    # two ranges of far tree tops, as sums of sines with pointed crowns
    for base, amp, col, k in ((520, 70, R["far2"], 7), (600, 50, R["far"], 11)):
        pts_ = []
        for x in range(0, BW + 1, 10):
            y = base - amp * (0.5 + 0.3 * math.sin(2 * math.pi * k * x / BW) + 0.2 * math.sin(2 * math.pi * (k * 3) * x / BW + 1.1))
            y -= 24 * abs(math.sin(2 * math.pi * (k * 6) * x / BW))
            pts_.append(f"{x},{f(y)}")
        o.append(f'<polygon points="0,{BH} {" ".join(pts_)} {BW},{BH}" fill="{col}"/>')
    o.append(f'<rect y="{BH - 120}" width="{BW}" height="120" fill="{R["far"]}"/>')
    return o


def trunk(x, top, w, col, dark, rnd, moss_col=None):
    o = [f'<path d="M{f(x - w * 0.5)},{BH} L{f(x - w * 0.42)},{f(top)} L{f(x + w * 0.42)},{f(top)} L{f(x + w * 0.55)},{BH} Z" fill="{col}"/>']
    # roots flaring at the foot
    for s in (-1, 1):
        o.append(f'<path d="M{f(x + s * w * 0.3)},{BH - 60} Q{f(x + s * w * 0.9)},{BH - 20} {f(x + s * w * 1.2)},{BH} '
                 f'L{f(x + s * w * 0.4)},{BH} Z" fill="{col}"/>')
    for _ in range(3):
        yy = rnd.uniform(top + 40, BH - 80)
        o.append(f'<path d="M{f(x - w * 0.2)},{f(yy)} q{f(w * 0.1)},30 0,60" fill="none" stroke="{dark}" stroke-width="{f(max(2, w * 0.06))}"/>')
    if moss_col:
        # strands of moss hanging from a branch stub
        for _ in range(2):
            yy = rnd.uniform(top + 80, BH - 260)
            side = rnd.choice((-1, 1))
            bx = x + side * w * 0.45
            o.append(f'<path d="M{f(bx)},{f(yy)} l{f(side * 40)},-18" stroke="{col}" stroke-width="{f(max(6, w * 0.12))}" '
                     f'stroke-linecap="round"/>')
            for k in range(5):
                sx = bx + side * (6 + 7 * k)
                ln = rnd.uniform(40, 110)
                o.append(f'<path d="M{f(sx)},{f(yy - 3 * k)} q{f(rnd.uniform(-6, 6))},{f(ln * 0.5)} {f(rnd.uniform(-4, 4))},{f(ln)}" '
                         f'fill="none" stroke="{moss_col}" stroke-width="{f(rnd.uniform(2.5, 4.5))}" stroke-linecap="round" opacity="0.8"/>')
    return "".join(o)


def layer_trees(seed, count, wmin, wmax, col, dark, canopy, moss_col, fireflies, ground):
    rnd = random.Random(seed)
    o = []
    # canopy bands across the top
    pts_ = []
    for x in range(0, BW + 1, 20):
        y = canopy + 40 * math.sin(2 * math.pi * 5 * x / BW) + 24 * math.sin(2 * math.pi * 13 * x / BW + 0.7)
        pts_.append(f"{x},{f(y)}")
    o.append(f'<polygon points="0,0 {" ".join(pts_)} {BW},0" fill="{dark}"/>')
    xs = sorted(rnd.uniform(0, BW) for _ in range(count))
    for x in xs:
        w = rnd.uniform(wmin, wmax)
        state = rnd.getstate()

        def draw(xx, w=w, state=state):
            r2 = random.Random()
            r2.setstate(state)
            return trunk(xx, 0, w, col, dark, r2, moss_col)
        o.append(wrapped(x, w * 1.3, draw))
        rnd.random()
    pts_ = []
    for x in range(0, BW + 1, 25):
        y = BH - ground - 16 * math.sin(2 * math.pi * 4 * x / BW) - 8 * math.sin(2 * math.pi * 11 * x / BW)
        pts_.append(f"{x},{f(y)}")
    o.append(f'<polygon points="0,{BH} {" ".join(pts_)} {BW},{BH}" fill="{dark}"/>')
    for _ in range(fireflies):
        x, y = rnd.uniform(0, BW), rnd.uniform(220, BH - 80)
        o.append(wrapped(x, 12, lambda xx, y=y: f'<circle cx="{f(xx)}" cy="{f(y)}" r="9" fill="{R["lantern"]}" opacity="0.18"/>'
                                                  f'<circle cx="{f(xx)}" cy="{f(y)}" r="2.6" fill="{R["lantern"]}"/>'))
    return o


def bg_svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BW}" height="{BH}" viewBox="0 0 {BW} {BH}" '
            f'data-pivot="0 0" data-extrude="wrap-x">\n' + "\n".join(body) + "\n</svg>\n")


def generate(emit):
    for name in TILES:
        emit("tiles_rung", f"rung_{name}", tile_svg("\n".join(tile(name))))
    emit("tiles_rung", "tileset", json.dumps({"columns": COLUMNS, "tiles": [f"rung_{n}" for n in TILES]}), ext="json")
    emit("bg_rung_far", "bg_rung_far", bg_svg(layer_far()))
    emit("bg_rung_mid", "bg_rung_mid", bg_svg(layer_trees(23, 16, 40, 70, R["mid"], R["mid2"], 140, None, 10, 80)))
    emit("bg_rung_near", "bg_rung_near", bg_svg(layer_trees(57, 6, 110, 170, R["near"], R["near2"], 70, R["grass_dark"], 14, 30)))
