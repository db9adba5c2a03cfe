"""The mountain ("Nui", at a cold dawn): terrain tiles, three parallax layers and the mountain's props.

The tiles keep the bamboo grove's layout of ids (tops, platforms, fill, bottoms, inner corners,
then seven decorations), so the level tools place them the same way: blue-grey rock split by
cracks and strata under a thick cap of snow; the platforms are plank ledges on iron pegs, snow on
top; the decorations are a pine, a boulder, a snowdrift, a stone shrine lantern, a cairn, a dead
tree and frost-bells. Tiles are 64 px = 1 world unit, drawn in a y-down frame; every edge that
meets a neighbour has the same profile so runs of tiles join without seams. Background layers
repeat every 2000 px.
"""
import json
import math
import random

import palette as P
import terrain

R = P.REGIONS["nui"]
T = 64
INK = P.INK

COLUMNS = terrain.COLUMNS
# The grove's layout of ids, with the mountain's seven decorations in the last row.
TILES = terrain.TILES[:25] + ["deco_pine", "deco_boulder", "deco_drift", "deco_shrine", "deco_cairn", "deco_deadtree",
                              "deco_frostbell"]
f = terrain.f
tile_svg = terrain.tile_svg
bg_svg = terrain.bg_svg


def snow_edge(x):
    """Lower edge of the snow cap; periodic over a tile so tops join."""
    return 16 + 3 * math.sin(2 * math.pi * x / 32) + 1.5 * math.cos(2 * math.pi * x / 16)


def rock(seed, left=False, right=False, top=False, bottom=False):
    rnd = random.Random(seed * 13 + 5)
    out = [f'<rect x="0" y="0" width="{T}" height="{T}" fill="{R["soil"]}"/>']
    # strata running across (they meet the neighbours at the same heights) and a few cracks
    for y in (34, 50):
        out.append(f'<path d="M0,{y} Q16,{y - 3} 32,{y} T64,{y}" fill="none" stroke="{R["soil_dark"]}" stroke-width="2" opacity="0.8"/>')
    for _ in range(2):
        x0, y0 = rnd.uniform(10, 54), rnd.uniform(26 if top else 8, 44)
        d = f"M{f(x0)},{f(y0)}"
        x, y = x0, y0
        for _ in range(3):
            x += rnd.uniform(-6, 6)
            y += rnd.uniform(4, 7)
            d += f" L{f(x)},{f(y)}"
        out.append(f'<path d="{d}" fill="none" stroke="{R["soil_dark"]}" stroke-width="2.2" stroke-linecap="round"/>')
    for _ in range(2):
        x, y = rnd.uniform(12, 52), rnd.uniform(26 if top else 10, 54)
        out.append(f'<path d="M{f(x - 6)},{f(y)} L{f(x)},{f(y - 4)} L{f(x + 6)},{f(y)} Z" fill="{R["soil_light"]}" opacity="0.7"/>')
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
            out.append(f'<path d="M{x - 3},61 L{x},70 L{x + 3},61 Z" fill="{R["grass_dark"]}"/>')
    return out


def snow(seed, left=False, right=False):
    rnd = random.Random(seed * 29 + 7)
    x0 = 8 if left else 0
    x1 = 56 if right else 64
    pts_ = [(x, snow_edge(x)) for x in range(x0, x1 + 1, 4)]
    if left:
        pts_ = [(3, 9)] + pts_
    if right:
        pts_ = pts_ + [(61, 9)]
    d = f"M{x0 if not left else 3},{4 if left else 0} " + " ".join(f"L{f(x)},{f(y)}" for x, y in pts_)
    d += f" L{x1 if not right else 61},{4 if right else 0} Z"
    out = [f'<path d="{d}" fill="{R["grass"]}"/>']
    # icicles under the cap
    for _ in range(3):
        x = rnd.uniform(x0 + 6, x1 - 6)
        y = snow_edge(x)
        out.append(f'<path d="M{f(x - 2.5)},{f(y - 1)} L{f(x)},{f(y + rnd.uniform(5, 9))} L{f(x + 2.5)},{f(y - 1)} Z" fill="{R["grass_dark"]}"/>')
    top = "M0,1.5 "
    if left:
        top = "M1.5,18 Q1.5,1.5 12,1.5 "
    top += f"L{52 if right else 64},1.5"
    if right:
        top += " Q62.5,1.5 62.5,18"
    out.append(f'<path d="{top}" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    out.append(f'<path d="M{x0 + 4},6 L{x1 - 4},6" stroke="{R["grass_light"]}" stroke-width="2.4" stroke-linecap="round" opacity="0.8"/>')
    edge = " ".join(f"L{f(x)},{f(y)}" for x, y in pts_ if x0 <= x <= x1)
    out.append(f'<path d="M{f(pts_[0][0])},{f(pts_[0][1])} {edge}" fill="none" stroke="{R["grass_dark"]}" stroke-width="2.5"/>')
    for _ in range(2):
        x = rnd.uniform(x0 + 8, x1 - 8)
        out.append(f'<ellipse cx="{f(x)}" cy="3" rx="6" ry="3" fill="{R["grass"]}" stroke="{INK}" stroke-width="1.4"/>')
    return out


def ledge(kind):
    """A plank ledge on iron pegs, snow on top."""
    x0 = 5 if kind in ("left", "single") else 0
    x1 = 59 if kind in ("right", "single") else 64
    out = [f'<rect x="{x0}" y="6" width="{x1 - x0}" height="16" fill="{R["wood"]}"/>']
    for x in range(x0 + 14, x1, 18):
        out.append(f'<line x1="{x}" y1="7" x2="{x}" y2="21" stroke="{R["wood_dark"]}" stroke-width="2"/>')
    out.append(f'<path d="M{x0},4 Q{(x0 + x1) / 2},-1 {x1},4 L{x1},9 L{x0},9 Z" fill="{R["grass"]}"/>')
    out.append(f'<path d="M{x0},3 L{x1},3 M{x0},22 L{x1},22" stroke="{INK}" stroke-width="3"/>')
    for x in (x0 + 10, x1 - 10):
        out.append(f'<path d="M{x - 2},22 L{x},34 L{x + 2},22 Z" fill="#6a707c" stroke="{INK}" stroke-width="1.6"/>')
    if kind in ("left", "single"):
        out.append(f'<line x1="{x0 + 1.5}" y1="4" x2="{x0 + 1.5}" y2="22" stroke="{INK}" stroke-width="3"/>')
    if kind in ("right", "single"):
        out.append(f'<line x1="{x1 - 1.5}" y1="4" x2="{x1 - 1.5}" y2="22" stroke="{INK}" stroke-width="3"/>')
    return out


def deco(kind):
    o = []
    if kind == "pine":
        o.append(f'<rect x="29" y="50" width="6" height="14" fill="{R["wood_dark"]}" stroke="{INK}" stroke-width="2"/>')
        for y, w in ((52, 26), (38, 20), (24, 14)):
            o.append(f'<path d="M{32 - w},{y} L32,{y - 22} L{32 + w},{y} Z" fill="{R["bamboo"]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
            o.append(f'<path d="M{32 - w * 0.7},{y - 3} Q32,{y - 9} {32 + w * 0.7},{y - 3}" fill="none" stroke="{R["grass"]}" stroke-width="3" stroke-linecap="round"/>')
    elif kind == "boulder":
        o.append(f'<path d="M8,64 Q6,36 26,30 Q44,24 54,40 Q60,52 58,64 Z" fill="{R["soil_light"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
        o.append(f'<path d="M14,36 Q28,24 46,30 Q34,32 16,40 Z" fill="{R["grass"]}"/>')
        o.append(f'<path d="M30,44 L36,54 L32,62" fill="none" stroke="{R["soil_dark"]}" stroke-width="2"/>')
    elif kind == "drift":
        o.append(f'<path d="M2,64 Q14,44 32,46 Q50,42 62,64 Z" fill="{R["grass"]}" stroke="{INK}" stroke-width="2.5"/>')
        o.append(f'<path d="M14,54 Q30,46 48,52" fill="none" stroke="{R["grass_dark"]}" stroke-width="2"/>')
    elif kind == "shrine":
        # the mountain's lantern: a stone lantern with its flame lit
        o.append(f'<circle cx="32" cy="26" r="18" fill="{R["lantern"]}" opacity="0.2"/>')
        o.append(f'<rect x="26" y="38" width="12" height="26" fill="{R["soil_light"]}" stroke="{INK}" stroke-width="2.5"/>')
        o.append(f'<rect x="20" y="18" width="24" height="18" fill="{R["soil_light"]}" stroke="{INK}" stroke-width="2.5"/>')
        o.append(f'<rect x="26" y="22" width="12" height="10" fill="{R["lantern"]}"/>')
        o.append(f'<path d="M14,18 L32,6 L50,18 Z" fill="{R["soil"]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
        o.append(f'<path d="M18,16 L32,8 L46,16" fill="none" stroke="{R["grass"]}" stroke-width="3" stroke-linecap="round"/>')
    elif kind == "cairn":
        for cy, rx, ry in ((58, 16, 6), (48, 12, 5), (39, 9, 4.5), (31, 6, 4)):
            o.append(f'<ellipse cx="32" cy="{cy}" rx="{rx}" ry="{ry}" fill="{R["soil_light"]}" stroke="{INK}" stroke-width="2.2"/>')
        o.append(f'<path d="M26,28 Q32,24 38,28" fill="none" stroke="{R["grass"]}" stroke-width="3" stroke-linecap="round"/>')
    elif kind == "deadtree":
        o.append(f'<path d="M28,64 L30,20 M30,36 L18,24 M30,28 L42,16 M30,46 L44,38" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')
        o.append(f'<path d="M28,64 L30,20 M30,36 L18,24 M30,28 L42,16 M30,46 L44,38" stroke="{R["wood_dark"]}" stroke-width="3.5" stroke-linecap="round"/>')
        o.append(f'<path d="M16,23 L20,22 M40,16 L44,15" stroke="{R["grass"]}" stroke-width="3" stroke-linecap="round"/>')
    elif kind == "frostbell":
        for x, y in ((18, 44), (32, 36), (46, 46)):
            o.append(f'<line x1="{x}" y1="{y}" x2="{x}" y2="64" stroke="{R["bamboo"]}" stroke-width="2.5"/>')
            o.append(f'<path d="M{x - 6},{y + 4} Q{x},{y - 10} {x + 6},{y + 4} Z" fill="#bcd8f0" stroke="{INK}" stroke-width="2"/>')
            o.append(f'<circle cx="{x}" cy="{y + 4}" r="1.8" fill="{R["lantern"]}"/>')
    return o


def tile(name):
    return terrain.tile_in_layout(name, TILES.index(name) + 1, rock, snow, ledge, deco, R, lip=15)


# --- parallax layers ---------------------------------------------------------------------------

BW, BH = terrain.BW, terrain.BH
wrapped = terrain.wrapped


def ridge(rnd, base, amp, peaks, jag):
    """A mountain range's outline across the layer, periodic: sums of sines with sharp peaks."""
    pts_ = []
    phase = rnd.uniform(0, 6.28)
    for x in range(0, BW + 1, 10):
        u = 2 * math.pi * x / BW
        y = base - amp * (0.55 + 0.3 * math.sin(peaks * u + phase) + 0.15 * math.sin(peaks * 3 * u + 2 * phase))
        y -= jag * abs(math.sin(peaks * 2 * u + phase))
        pts_.append((x, y))
    return pts_


def snowcaps(pts_, col, depth):
    """Snow on the upper part of a range: a band under its outline that thins toward the valleys."""
    top = min(y for _, y in pts_)
    low = max(y for _, y in pts_)
    lower = [(x, y + depth * max(0.0, 1 - (y - top) / max(1.0, (low - top) * 0.6))) for x, y in pts_]
    d = "M" + " L".join(f"{x},{f(y)}" for x, y in pts_) + " L" + " L".join(f"{x},{f(y)}" for x, y in reversed(lower)) + " Z"
    return f'<path d="{d}" fill="{col}"/>'


def layer_far():
    rnd = random.Random(71)
    o = [f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{R["sky_top"]}"/>'
         f'<stop offset="1" stop-color="{R["sky_bottom"]}"/></linearGradient>'
         '<radialGradient id="sun"><stop offset="0" stop-color="#fff4e0"/><stop offset="0.5" stop-color="#ffd8b0" stop-opacity="0.45"/>'
         '<stop offset="1" stop-color="#ffd8b0" stop-opacity="0"/></radialGradient></defs>',
         f'<rect width="{BW}" height="{BH}" fill="url(#sky)"/>',
         '<circle cx="1380" cy="420" r="220" fill="url(#sun)"/>', '<circle cx="1380" cy="420" r="48" fill="#fff6ea"/>']
    for _ in range(7):
        x, y, w = rnd.uniform(0, BW), rnd.uniform(80, 300), rnd.uniform(140, 260)
        o.append(wrapped(x, w, lambda xx, y=y, w=w: f'<ellipse cx="{f(xx)}" cy="{f(y)}" rx="{f(w)}" ry="{f(w * 0.12)}" fill="#ffffff" opacity="0.5"/>'))
    for base, amp, col, peaks, jag in ((560, 260, R["far2"], 5, 40), (640, 180, R["far"], 8, 28)):
        pts_ = ridge(rnd, base, amp, peaks, jag)
        o.append(f'<polygon points="0,{BH} {" ".join(f"{x},{f(y)}" for x, y in pts_)} {BW},{BH}" fill="{col}"/>')
        o.append(snowcaps(pts_, "#f4f8fc", 70))
    o.append(f'<rect y="{BH - 110}" width="{BW}" height="110" fill="{R["far"]}"/>')
    return o


def pine(x, ground, h, col, cap):
    w = h * 0.36
    o = [f'<rect x="{f(x - h * 0.03)}" y="{f(ground - h * 0.15)}" width="{f(h * 0.06)}" height="{f(h * 0.15)}" fill="{col}"/>']
    for k in range(4):
        y = ground - h * 0.12 - k * h * 0.22
        ww = w * (1 - k * 0.22)
        o.append(f'<path d="M{f(x - ww)},{f(y)} L{f(x)},{f(y - h * 0.34)} L{f(x + ww)},{f(y)} Z" fill="{col}"/>')
        o.append(f'<path d="M{f(x - ww * 0.6)},{f(y - h * 0.08)} L{f(x)},{f(y - h * 0.3)} L{f(x + ww * 0.6)},{f(y - h * 0.08)} Z" fill="{cap}" opacity="0.85"/>')
    return "".join(o)


def layer_mid():
    rnd = random.Random(83)
    pts_ = ridge(rnd, 620, 300, 3, 50)
    o = [f'<polygon points="0,{BH} {" ".join(f"{x},{f(y)}" for x, y in pts_)} {BW},{BH}" fill="{R["mid"]}"/>',
         snowcaps(pts_, "#e6eef6", 90)]
    # strata on the faces
    for _ in range(14):
        x, y = rnd.uniform(0, BW), rnd.uniform(480, 700)
        o.append(wrapped(x, 80, lambda xx, y=y: f'<path d="M{f(xx - 70)},{f(y)} L{f(xx)},{f(y - 26)} L{f(xx + 70)},{f(y - 4)}" fill="none" stroke="{R["mid2"]}" stroke-width="5"/>'))
    for _ in range(18):
        x = rnd.uniform(0, BW)
        h = rnd.uniform(70, 120)
        o.append(wrapped(x, h * 0.4, lambda xx, h=h: pine(xx, BH - 30, h, R["mid2"], "#dfe8f2")))
    o.append(f'<rect y="{BH - 40}" width="{BW}" height="40" fill="{R["mid2"]}"/>')
    return o


def layer_near():
    rnd = random.Random(97)
    o = []
    for _ in range(9):
        x = rnd.uniform(0, BW)
        h = rnd.uniform(220, 360)
        o.append(wrapped(x, h * 0.4, lambda xx, h=h: pine(xx, BH, h, R["near"], R["grass_dark"])))
    pts_ = []
    for x in range(0, BW + 1, 25):
        y = BH - 40 - 18 * math.sin(2 * math.pi * 3 * x / BW) - 8 * math.sin(2 * math.pi * 9 * x / BW)
        pts_.append(f"{x},{f(y)}")
    o.append(f'<polygon points="0,{BH} {" ".join(pts_)} {BW},{BH}" fill="{R["near2"]}"/>')
    # falling snow
    for _ in range(40):
        x, y = rnd.uniform(0, BW), rnd.uniform(40, BH - 60)
        o.append(wrapped(x, 6, lambda xx, y=y: f'<circle cx="{f(xx)}" cy="{f(y)}" r="3" fill="#ffffff" opacity="0.7"/>'))
    return o


def generate(emit):
    for name in TILES:
        emit("tiles_nui", f"nui_{name}", tile_svg("\n".join(tile(name))))
    emit("tiles_nui", "tileset", json.dumps({"columns": COLUMNS, "tiles": [f"nui_{n}" for n in TILES]}), ext="json")
    emit("bg_nui_far", "bg_nui_far", bg_svg(layer_far()))
    emit("bg_nui_mid", "bg_nui_mid", bg_svg(layer_mid()))
    emit("bg_nui_near", "bg_nui_near", bg_svg(layer_near()))
