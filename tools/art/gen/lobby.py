"""The screens between level runs: the boot, lobby and level map backdrops, the lobby's own UI
pieces (emblem, level medallions, boss seals, boards and signs), the heroes as the lobby shows
them (the level sprites' idle, drawn three times as large) and the story scenes' shots.

Backdrops and story shots are 960 x 540 at 50 px per unit (19.2 x 10.8 units: a full 16:9 view),
soft and without outlines like the level backgrounds; the UI pieces are at 100 px per unit with the
ink outline of everything the player touches. Story shots are composed from the same drawings as
the game (heroes, soldiers, lanterns, gates), so the story looks like the levels.
"""
import json
import math
import random
import re

import enemies
import heroes
import items
import palette as P
from svg import Svg, f, linear, radial, star

BW, BH = 960, 540          # backdrop and shot size in px
GOLD_RIM = "#e8b04a"
LACQUER = "#3a2438"
RED = "#d8342a"
RED_DARK = "#8e1d16"
PAPER = "#f7ead0"
STONE = "#8d8a80"


# ---- helpers -------------------------------------------------------------------------------------

def shot():
    """A full-view backdrop drawn in a y-up frame with (0, 0) at the bottom-left corner."""
    return Svg(BW, BH, (0, BH), pivot=(0.5, 0.5))


_ids = [0]


def embed(dst, src, x, y, scale, mirror=False, opacity=1.0):
    """Draws the sprite drawing `src` (an Svg) into `dst` with its pivot at (x, y), scaled, and
    mirrored when asked. Gradient ids are renamed so copies never clash."""
    _ids[0] += 1
    pre = f"e{_ids[0]}_"
    body = "\n".join(src.items)
    defs = "\n".join(src.defs)
    for old in set(re.findall(r'id="([^"]+)"', defs)):
        body = body.replace(f"url(#{old})", f"url(#{pre}{old})")
        defs = defs.replace(f'id="{old}"', f'id="{pre}{old}"')
    if defs:
        dst.define(defs)
    sx = -scale if mirror else scale
    op = f' opacity="{f(opacity)}"' if opacity < 1 else ""
    dst.add(f'<g transform="translate({f(x)} {f(y)}) scale({f(sx)} {f(scale)})"{op}>')
    dst.add(body)
    dst.add("</g>")


def sky(svg, top, bottom, name="sky"):
    svg.define(linear(name, 0, 1, 0, 0, [(0, top, 1), (1, bottom, 1)]))
    svg.add(f'<rect x="0" y="0" width="{BW}" height="{BH}" fill="url(#{name})"/>')


def glow(svg, c, r, color, strength=0.8, name=None):
    _ids[0] += 1
    gid = name or f"g{_ids[0]}"
    svg.define(radial(gid, [(0, color, strength), (0.45, color, strength * 0.35), (1, color, 0)]))
    svg.circle(c, r, f"url(#{gid})", outline=0)


def hills(svg, base, amp, color, k, phase=0.0, opacity=1.0, step=12):
    pts_ = [(0, 0)]
    for x in range(0, BW + 1, step):
        y = base + amp * (0.6 * math.sin(2 * math.pi * k * x / BW + phase) + 0.4 * math.sin(2 * math.pi * (k + 2.3) * x / BW + 1.3 + phase))
        pts_.append((x, y))
    pts_.append((BW, 0))
    svg.poly(pts_, color, outline=0, extra=f' opacity="{f(opacity)}"' if opacity < 1 else "")


def peaks(svg, base, points, color, snow=None):
    """A mountain range through (x, height) summits, with snow caps when asked."""
    pts_ = [(0, 0), (0, base)]
    for x, h in points:
        pts_.append((x, base + h))
    pts_ += [(BW, base), (BW, 0)]
    svg.poly(pts_, color, outline=0)
    if snow:
        prev = (0, base)
        for i, (x, h) in enumerate(points):
            nxt = points[i + 1] if i + 1 < len(points) else (BW, 0)
            if h > 120:
                cap = 0.28
                lx, ly = x + (prev[0] - x) * cap, base + h + (prev[1] - base - h) * cap if i else base + h * (1 - cap)
                rx, ry = x + (nxt[0] - x) * cap, base + h + (nxt[1] - h) * cap * 0 - h * cap
                svg.poly([(lx, ly), (x, base + h), (rx, ry), (x + 6, base + h - 26), (x - 10, base + h - 18)], snow, outline=0)
            prev = (x, base + h)


def bamboo(svg, rnd, count, x0, x1, wmin, wmax, col, dark, top_min, top_max, leaves=3):
    for _ in range(count):
        x = rnd.uniform(x0, x1)
        w = rnd.uniform(wmin, wmax)
        top = rnd.uniform(top_min, top_max)
        svg.add(f'<rect x="{f(x)}" y="0" width="{f(w)}" height="{f(top)}" fill="{col}"/>')
        y = rnd.uniform(30, 70)
        while y < top:
            svg.add(f'<rect x="{f(x - 1)}" y="{f(y)}" width="{f(w + 2)}" height="{f(max(2, w * 0.2))}" fill="{dark}"/>')
            y += rnd.uniform(60, 95)
        svg.add(f'<rect x="{f(x + w * 0.22)}" y="0" width="{f(w * 0.16)}" height="{f(top)}" fill="#ffffff" opacity="0.12"/>')
        for _ in range(leaves):
            ly = rnd.uniform(top * 0.55, top)
            s = rnd.choice((-1, 1))
            ln = rnd.uniform(26, 52)
            svg.add(f'<path d="M{f(x + w / 2)},{f(ly)} q{f(s * ln * 0.5)},{f(10)} {f(s * ln)},{f(-5)} '
                    f'q{f(-s * ln * 0.5)},{f(-2)} {f(-s * ln)},{f(5)} Z" fill="{dark}"/>')


def pine(svg, x, y, h, col, snow=None):
    w = h * 0.42
    for i in range(3):
        yy = y + h * (0.2 + i * 0.25)
        ww = w * (1 - i * 0.25)
        svg.poly([(x - ww, yy), (x + ww, yy), (x, yy + h * 0.42)], col, outline=0)
        if snow:
            svg.poly([(x - ww * 0.35, yy + h * 0.27), (x + ww * 0.35, yy + h * 0.27), (x, yy + h * 0.42)], snow, outline=0)
    svg.add(f'<rect x="{f(x - h * 0.03)}" y="{f(y)}" width="{f(h * 0.06)}" height="{f(h * 0.22)}" fill="{col}"/>')


def lantern(svg, x, y, r, lit=True, string_to=None, color="#ff8c2a"):
    """A paper lantern hanging at (x, y) (its centre), on a string from string_to."""
    if string_to:
        svg.line(string_to, (x, y + r * 1.2), 1.6, "#3a2a2a")
    if lit:
        glow(svg, (x, y), r * 3.2, "#ffb040", 0.75)
    svg.ellipse((x, y), r * 0.85, r, color if lit else "#6a4a3a", outline=1.5)
    svg.line((x - r * 0.7, y), (x + r * 0.7, y), 1.2, "#c0501a")
    svg.poly([(x - r * 0.5, y + r * 0.95), (x + r * 0.5, y + r * 0.95), (x + r * 0.4, y + r * 1.2), (x - r * 0.4, y + r * 1.2)], P.INK, outline=0)
    svg.poly([(x - r * 0.4, y - r * 0.95), (x + r * 0.4, y - r * 0.95), (x + r * 0.3, y - r * 1.15), (x - r * 0.3, y - r * 1.15)], P.INK, outline=0)


def sky_lantern(svg, x, y, s):
    glow(svg, (x, y), 26 * s, "#ffb347", 0.6)
    svg.poly([(x - 7 * s, y - 9 * s), (x + 7 * s, y - 9 * s), (x + 9 * s, y + 9 * s), (x - 9 * s, y + 9 * s)], "#ffcf7a", outline=0)
    svg.poly([(x - 7 * s, y - 9 * s), (x + 7 * s, y - 9 * s), (x + 5 * s, y - 5 * s), (x - 5 * s, y - 5 * s)], "#ff8c2a", outline=0)


def house(svg, x, y, w, h, lit, wall="#c9ab86", roof="#5a3a3a"):
    svg.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{wall}"/>')
    svg.poly([(x - w * 0.18, y + h), (x + w * 1.18, y + h), (x + w * 0.95, y + h + h * 0.55), (x + w * 0.05, y + h + h * 0.55)], roof, outline=0)
    svg.path(f"M{f(x - w * 0.18)},{f(y + h)} q{f(-w * 0.06)},{f(h * 0.12)} {f(-w * 0.1)},{f(h * 0.16)}", "none", outline=0,
             extra=f' stroke="{roof}" stroke-width="5"')
    svg.path(f"M{f(x + w * 1.18)},{f(y + h)} q{f(w * 0.06)},{f(h * 0.12)} {f(w * 0.1)},{f(h * 0.16)}", "none", outline=0,
             extra=f' stroke="{roof}" stroke-width="5"')
    win = "#ffd36a" if lit else "#3b3040"
    for i in range(2):
        wx = x + w * (0.18 + i * 0.44)
        svg.add(f'<rect x="{f(wx)}" y="{f(y + h * 0.3)}" width="{f(w * 0.2)}" height="{f(h * 0.38)}" fill="{win}"/>')
        svg.line((wx + w * 0.1, y + h * 0.3), (wx + w * 0.1, y + h * 0.68), 1.5, "#5a3a2a")
    if lit:
        glow(svg, (x + w / 2, y + h * 0.5), w * 0.9, "#ffb040", 0.35)


def pagoda(svg, x, y, w, tiers, col="#6a3a3a", wall="#b98d6a", lit=False):
    for i in range(tiers):
        ww = w * (1 - i * 0.18)
        yy = y + i * w * 0.42
        svg.add(f'<rect x="{f(x - ww * 0.32)}" y="{f(yy)}" width="{f(ww * 0.64)}" height="{f(w * 0.3)}" fill="{wall}"/>')
        if lit:
            svg.add(f'<rect x="{f(x - ww * 0.12)}" y="{f(yy + w * 0.06)}" width="{f(ww * 0.24)}" height="{f(w * 0.17)}" fill="#ffd36a"/>')
        svg.poly([(x - ww * 0.6, yy + w * 0.3), (x + ww * 0.6, yy + w * 0.3), (x + ww * 0.36, yy + w * 0.44), (x - ww * 0.36, yy + w * 0.44)], col, outline=0)
    top = y + tiers * w * 0.42
    svg.line((x, top), (x, top + w * 0.3), 4, col)


def torii(svg, x, y, s, color=RED, dark=RED_DARK):
    embed(svg, items.draw_torii(0), x, y, s)


def ground(svg, top, color, light=None, amp=6, k=3):
    pts_ = [(0, 0)]
    for xx in range(0, BW + 1, 16):
        pts_.append((xx, top + amp * math.sin(2 * math.pi * k * xx / BW)))
    pts_.append((BW, 0))
    svg.poly(pts_, color, outline=0)
    if light:
        d = "M" + " L".join(f"{f(xx)},{f(top + amp * math.sin(2 * math.pi * k * xx / BW))}" for xx in range(0, BW + 1, 16))
        svg.add(f'<path d="{d}" fill="none" stroke="{light}" stroke-width="5" opacity="0.8"/>')


def vignette(svg, strength=0.45):
    _ids[0] += 1
    gid = f"v{_ids[0]}"
    svg.define(f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.75"><stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
               f'<stop offset="1" stop-color="#000" stop-opacity="{f(strength)}"/></radialGradient>')
    svg.add(f'<rect x="0" y="0" width="{BW}" height="{BH}" fill="url(#{gid})"/>')


def hero(name, **kw):
    return heroes.draw_hero(name, heroes.pose(**kw))


def hero_frame(name, frame):
    return heroes.draw_hero(name, heroes.frames()[frame])


def soldier(kind, frame):
    return enemies.draw_soldier(kind, enemies.soldier_frames(kind)[frame])


# ---- backdrops ----------------------------------------------------------------------------------

def bg_boot():
    svg = shot()
    sky(svg, "#2a1f3d", "#f08a4b")
    glow(svg, (480, 330), 300, "#ffd9a0", 0.55)
    svg.circle((480, 330), 86, "#fff1cf", outline=0)
    rnd = random.Random(3)
    for _ in range(26):
        x, y = rnd.uniform(40, 920), rnd.uniform(240, 520)
        sky_lantern(svg, x, y, rnd.uniform(0.55, 1.2))
    hills(svg, 150, 30, "#7a5a6a", 2, 0.4)
    pagoda(svg, 250, 150, 90, 3, col="#4a2a3a", wall="#8a6070", lit=True)
    hills(svg, 95, 22, "#4a3548", 3, 1.7)
    rnd = random.Random(5)
    bamboo(svg, rnd, 9, -20, 150, 18, 28, "#3f3a2a", "#2a2619", 470, 560)
    bamboo(svg, rnd, 9, 810, 980, 18, 28, "#3f3a2a", "#2a2619", 470, 560)
    ground(svg, 52, "#241a26")
    vignette(svg, 0.5)
    return svg


def bg_lobby():
    R = P.REGIONS["truc"]
    svg = shot()
    sky(svg, R["sky_top"], R["sky_bottom"])
    glow(svg, (690, 390), 260, "#fff0c8", 0.6)
    svg.circle((690, 390), 60, "#fff3d0", outline=0)
    hills(svg, 250, 40, "#d7b58f", 3, 0.2)
    hills(svg, 215, 30, R["far"], 5, 1.1)
    pagoda(svg, 250, 150, 150, 4, col="#7a3030", wall="#c9a07a", lit=True)
    rnd = random.Random(8)
    bamboo(svg, rnd, 14, -30, 140, 14, 22, R["mid"], R["mid2"], 380, 540)
    bamboo(svg, rnd, 10, 840, 990, 14, 22, R["mid"], R["mid2"], 380, 540)
    # the courtyard: stone floor, a torii at the back, lantern strings
    svg.add(f'<rect x="0" y="0" width="{BW}" height="150" fill="#b9a58a"/>')
    for i in range(12):
        svg.line((i * 90 - 60, 0), (i * 90 + 20, 150), 2, "#a08c72")
    svg.line((0, 150), (BW, 150), 4, "#8a7860")
    embed(svg, items.draw_torii(0), 560, 150, 1.15)
    for (x0, y0, x1, y1) in ((0, 470, 480, 430), (480, 430, 960, 470)):
        for i in range(1, 7):
            t = i / 7
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t - 26 * math.sin(math.pi * t)
            lantern(svg, x, y - 16, 13, color=R["lantern"])
        svg.path(f"M{x0},{y0} Q{(x0 + x1) / 2},{min(y0, y1) - 60} {x1},{y1}", "none", outline=0,
                 extra=' stroke="#3a2a2a" stroke-width="2"')
    for x in (120, 840):
        embed(svg, items.draw_checkpoint(True, 1), x, 120, 1.0)
    rnd = random.Random(9)
    bamboo(svg, rnd, 4, -40, 60, 30, 40, R["near"], R["near2"], 500, 560, leaves=4)
    bamboo(svg, rnd, 4, 900, 1000, 30, 40, R["near"], R["near2"], 500, 560, leaves=4)
    vignette(svg, 0.3)
    return svg


def bg_region(region):
    R = P.REGIONS[region]
    svg = shot()
    rnd = random.Random({"truc": 11, "rung": 12, "nui": 13, "hell": 14}[region])
    sky(svg, R["sky_top"], R["sky_bottom"])
    if region == "truc":
        glow(svg, (760, 380), 220, "#fff0c8", 0.6)
        svg.circle((760, 380), 52, "#fff3d0", outline=0)
        hills(svg, 260, 40, "#d7b58f", 3, 0.7)
        hills(svg, 200, 34, R["far"], 5, 0.1)
        bamboo(svg, rnd, 30, -20, 980, 10, 18, R["mid"], R["mid2"], 260, 520)
        hills(svg, 80, 16, R["near"], 4, 0.5)
        for i in range(7):
            lantern(svg, 70 + i * 140, 470 - 20 * math.sin(i), 11, string_to=(70 + i * 140, 540), color=R["lantern"])
    elif region == "rung":
        svg.circle((200, 420), 44, "#e8f0e0", outline=0)
        glow(svg, (200, 420), 150, "#cfe8e0", 0.4)
        for _ in range(40):
            svg.circle((rnd.uniform(0, 960), rnd.uniform(330, 540)), rnd.uniform(1, 2.2), "#e8f4ff", outline=0)
        hills(svg, 240, 36, R["far"], 4, 0.5)
        for i in range(16):
            pine(svg, 30 + i * 62 + rnd.uniform(-15, 15), 150, rnd.uniform(150, 230), R["mid"])
        hills(svg, 110, 22, R["mid"], 3, 1.5)
        for i in range(12):
            pine(svg, rnd.uniform(0, 960), 40, rnd.uniform(180, 260), R["near"])
        hills(svg, 50, 14, R["near"], 5, 0.2)
        for _ in range(34):
            x, y = rnd.uniform(20, 940), rnd.uniform(60, 360)
            glow(svg, (x, y), rnd.uniform(10, 18), R["lantern"], 0.9)
            svg.circle((x, y), 1.8, "#fff6c0", outline=0)
    elif region == "nui":
        glow(svg, (700, 300), 260, "#fff4e0", 0.6)
        svg.circle((700, 300), 58, "#fffaf0", outline=0)
        peaks(svg, 150, [(90, 200), (230, 120), (380, 290), (520, 160), (660, 240), (820, 140), (930, 220)], R["far"], snow="#f4f7fb")
        peaks(svg, 90, [(60, 90), (200, 170), (330, 80), (470, 150), (640, 90), (780, 180), (920, 100)], R["mid"], snow="#e8eef6")
        pagoda(svg, 610, 180, 70, 3, col="#3d2a2a", wall="#9a7a6a", lit=True)
        for i in range(14):
            pine(svg, rnd.uniform(0, 960), 30, rnd.uniform(110, 170), R["bamboo"], snow="#eef4fa")
        ground(svg, 40, "#eef4fa", amp=8)
        for _ in range(60):
            svg.circle((rnd.uniform(0, 960), rnd.uniform(0, 540)), rnd.uniform(1.2, 2.6), "#ffffff", outline=0, extra=' opacity="0.8"')
    else:  # hell
        glow(svg, (480, 0), 520, "#ff5a1f", 0.55)
        peaks(svg, 150, [(70, 160), (190, 90), (300, 230), (420, 120), (560, 260), (700, 110), (830, 200), (940, 130)], R["far"])
        peaks(svg, 80, [(40, 120), (160, 60), (280, 150), (400, 70), (520, 160), (650, 80), (790, 140), (910, 90)], R["mid"])
        svg.add(f'<rect x="0" y="0" width="{BW}" height="70" fill="{R["near"]}"/>')
        d = "M0,40 " + " ".join(f"Q{x + 40},{30 + 14 * math.sin(x)} {x + 80},40" for x in range(0, 960, 80))
        svg.add(f'<path d="{d} L960,0 L0,0 Z" fill="#ff5a1f"/>')
        svg.add(f'<path d="{d}" fill="none" stroke="#ffb02e" stroke-width="4"/>')
        for _ in range(50):
            x, y = rnd.uniform(0, 960), rnd.uniform(40, 520)
            svg.circle((x, y), rnd.uniform(1, 2.6), "#ffb02e", outline=0, extra=f' opacity="{f(rnd.uniform(0.4, 1))}"')
        for x in (90, 870):
            svg.poly([(x - 40, 70), (x - 16, 250), (x + 6, 70)], "#1a0c0f", outline=0)
            svg.poly([(x + 10, 70), (x + 30, 190), (x + 48, 70)], "#1a0c0f", outline=0)
    vignette(svg, 0.35)
    return svg


# ---- UI pieces ----------------------------------------------------------------------------------

def centred(size, h=None):
    return Svg(size, h or size, (size / 2, (h or size) / 2), pivot=(0.5, 0.5))


def emblem():
    """The title emblem: a great red lantern with a ninja's eye slit and two crossed shurikens."""
    svg = centred(320)
    glow(svg, (0, 0), 160, "#ffb040", 0.7)
    for a in (-35, 35):
        pts_ = [(x * math.cos(math.radians(a)) - y * math.sin(math.radians(a)) + 0,
                 x * math.sin(math.radians(a)) + y * math.cos(math.radians(a)) - 10) for x, y in star((0, 0), 34, 13, 4)]
        pts_ = [(x + (96 if a > 0 else -96), y - 60) for x, y in pts_]
        svg.poly(pts_, P.STEEL, outline=3.0)
    svg.ellipse((0, 0), 96, 116, RED, outline=4.0)
    svg.ellipse((0, 0), 62, 116, "none", outline=0, extra=f' stroke="{RED_DARK}" stroke-width="5" fill-opacity="0"')
    svg.ellipse((0, 0), 26, 116, "none", outline=0, extra=f' stroke="{RED_DARK}" stroke-width="5" fill-opacity="0"')
    for y in (-60, 0, 60):
        w = 96 * math.sqrt(max(0.0, 1 - (y / 116) ** 2))
        svg.line((-w + 6, y), (w - 6, y), 4, RED_DARK)
    svg.poly([(-58, -20), (58, -20), (52, 22), (-52, 22)], P.SUIT, outline=3.0)
    svg.poly([(-40, -6), (40, -6), (36, 8), (-36, 8)], P.SKIN, outline=2.0)
    for x in (-18, 18):
        svg.circle((x, 1), 5, P.INK, outline=0)
    svg.poly([(-48, 104), (48, 104), (40, 128), (-40, 128)], P.INK, outline=2.0)
    svg.poly([(-48, -104), (48, -104), (40, -128), (-40, -128)], P.INK, outline=2.0)
    svg.path("M60,22 Q110,40 140,10 Q112,28 66,10 Z", P.HEROES["leo"][0], outline=2.5)
    svg.path("M62,14 Q116,6 146,-30 Q108,-2 66,4 Z", P.HEROES["leo"][0], outline=2.5)
    return svg


REGION_ACCENT = {
    "truc": ("#8cc04a", "#3f6b45", "#d6c46a"),
    "rung": ("#6fa35a", "#1c3329", "#ffd36a"),
    "nui": ("#9fd0ff", "#44505e", "#eef4fa"),
    "hell": ("#ff7a3c", "#3a1a1e", "#ffb02e"),
}


def level_medallion(region):
    """A level's button: a round lacquer seal in the region's colours with a gold rim (the number
    is UI text on top)."""
    col, dark, rim = REGION_ACCENT[region]
    svg = centred(150)
    svg.define(radial("m", [(0, col, 1), (1, dark, 1)]))
    svg.circle((0, -4), 66, "#120a12", outline=0, extra=' opacity="0.4"')
    svg.circle((0, 2), 64, "url(#m)", outline=3.5)
    svg.circle((0, 2), 55, "none", outline=0, extra=f' stroke="{GOLD_RIM}" stroke-width="4" fill-opacity="0"')
    svg.circle((0, 2), 46, "#1b1220", outline=0, extra=' opacity="0.35"')
    svg.path("M-40,36 Q0,60 40,36 Q0,48 -40,36 Z", "#ffffff", outline=0, extra=' opacity="0.22"')
    return svg


def level_lock():
    svg = centred(80)
    svg.path("M-18,2 L-18,18 Q-18,36 0,36 Q18,36 18,18 L18,2", "none", outline=0,
             extra=f' stroke="{P.INK}" stroke-width="13" stroke-linecap="round"')
    svg.path("M-18,2 L-18,18 Q-18,36 0,36 Q18,36 18,18 L18,2", "none", outline=0,
             extra=' stroke="#c9d3de" stroke-width="7" stroke-linecap="round"')
    svg.poly([(-28, -30), (28, -30), (28, 6), (-28, 6)], GOLD_RIM, outline=3.0)
    svg.circle((0, -10), 6, P.INK, outline=0)
    svg.poly([(-3, -12), (3, -12), (4, -24), (-4, -24)], P.INK, outline=0)
    return svg


def level_glow():
    svg = centred(200)
    glow(svg, (0, 0), 98, "#fff2a8", 0.9)
    svg.circle((0, 2), 72, "none", outline=0, extra=' stroke="#fff2a8" stroke-width="8" fill-opacity="0"')
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        svg.poly([(math.cos(a) * 78, math.sin(a) * 78 + 2), (math.cos(a + 0.08) * 96, math.sin(a + 0.08) * 96 + 2),
                  (math.cos(a - 0.08) * 96, math.sin(a - 0.08) * 96 + 2)], "#ffe27a", outline=0)
    return svg


def boss_seal(kind):
    """The boss buttons: a large seal with the boss's face; `sealed` is the locked sign."""
    svg = centred(220)
    ring = {"wolf": "#7a7f8c", "fly": "#5a3a7a", "dracula": "#8e1d16", "orochi": "#3f5a2a", "sealed": "#4a4048"}[kind]
    svg.define(radial("b", [(0, ring, 1), (1, "#1b1220", 1)]))
    svg.circle((0, -5), 98, "#120a12", outline=0, extra=' opacity="0.45"')
    svg.circle((0, 2), 96, "url(#b)", outline=4.0)
    svg.circle((0, 2), 84, "none", outline=0, extra=f' stroke="{GOLD_RIM}" stroke-width="5" fill-opacity="0"')
    if kind == "wolf":
        svg.poly([(-52, 40), (-30, 74), (-14, 36), (14, 36), (30, 74), (52, 40), (44, -20), (0, -62), (-44, -20)], P.FUR, outline=3.0)
        svg.poly([(-20, -24), (20, -24), (0, -58)], P.FUR_LIGHT, outline=2.0)
        for x in (-22, 22):
            svg.poly([(x - 12, 10), (x + 12, 10), (x, 0)], P.EYE, outline=2.0)
        svg.poly([(-8, -46), (8, -46), (0, -56)], P.INK, outline=0)
    elif kind == "fly":
        for s in (-1, 1):
            svg.path(f"M{s * 20},10 Q{s * 80},70 {s * 76},-10 Q{s * 60},10 {s * 54},-20 Q{s * 40},0 {s * 20},-10 Z", P.MINION, outline=3.0)
        svg.ellipse((0, 0), 30, 40, P.MINION_DARK, outline=3.0)
        for x in (-11, 11):
            svg.circle((x, 8), 6, P.EYE, outline=1.5)
        svg.poly([(-12, -20), (12, -20), (0, -34)], P.WHITE, outline=1.5)
    elif kind == "dracula":
        svg.path("M-56,-10 Q-60,60 0,70 Q60,60 56,-10 Q30,-64 0,-70 Q-30,-64 -56,-10 Z", "#e8e0ea", outline=3.0)
        svg.path("M-56,-10 Q-30,46 0,30 Q30,46 56,-10 Q60,70 0,74 Q-60,70 -56,-10 Z", "#2b2233", outline=2.0)
        for x in (-22, 22):
            svg.ellipse((x, 4), 10, 6, P.EYE, outline=1.5)
        for x in (-10, 10):
            svg.poly([(x - 4, -34), (x + 4, -34), (x, -48)], P.WHITE, outline=1.5)
    elif kind == "orochi":
        svg.path("M-60,-40 Q-70,40 -20,60 Q40,80 60,20 Q70,-20 40,-40 Q10,-60 -20,-50 Z", "#4f7a3a", outline=3.0)
        for i in range(5):
            svg.path(f"M{-40 + i * 20},{30 - abs(i - 2) * 8} q8,-10 16,0", "none", outline=0,
                     extra=' stroke="#7fa04a" stroke-width="4"')
        for x in (-18, 24):
            svg.ellipse((x, 8), 9, 12, "#ffd23f", outline=1.5)
            svg.ellipse((x, 8), 2.5, 10, P.INK, outline=0)
        svg.path("M0,-40 L-6,-60 M0,-40 L6,-60", "none", outline=0, extra=f' stroke="{RED}" stroke-width="4"')
    else:
        svg.poly([(-50, -40), (50, -40), (50, 30), (-50, 30)], "#6a5a5a", outline=3.0)
        svg.path("M-30,30 L-30,52 Q-30,74 0,74 Q30,74 30,52 L30,30", "none", outline=0,
                 extra=f' stroke="{P.INK}" stroke-width="16"')
        svg.path("M-30,30 L-30,52 Q-30,74 0,74 Q30,74 30,52 L30,30", "none", outline=0,
                 extra=' stroke="#c9d3de" stroke-width="9"')
        svg.circle((0, -4), 10, P.INK, outline=0)
        for a in (-30, 30):
            svg.line((-80 * math.cos(math.radians(a)), -80 * math.sin(math.radians(a))),
                     (80 * math.cos(math.radians(a)), 80 * math.sin(math.radians(a))), 8, "#7b8696", extra=' opacity="0.9"')
    return svg


def board():
    """A wooden notice board with a paper sheet: the rating and how-to-play boards in the lobby."""
    w, h = 1000, 600
    svg = Svg(w, h, (w / 2, h / 2), pivot=(0.5, 0.5))
    svg.define(linear("wd", 0, 0, 0, 1, [(0, "#a8724a", 1), (1, "#6e4526", 1)]))
    svg.add(f'<rect x="-490" y="-290" width="980" height="580" rx="26" fill="url(#wd)" stroke="{P.INK}" stroke-width="7"/>')
    for y in (-180, -60, 60, 180):
        svg.line((-470, y), (470, y), 3, "#5e3a1e", extra=' opacity="0.6"')
    svg.add(f'<rect x="-440" y="-240" width="880" height="480" rx="12" fill="{PAPER}" stroke="{P.INK}" stroke-width="4"/>')
    for x, y in ((-440, 240), (440, 240), (-440, -240), (440, -240)):
        svg.circle((x, y), 12, GOLD_RIM, outline=2.5)
    return svg


def sign(width=300, color="#c94a2a"):
    h = 110
    svg = Svg(width, h, (width / 2, h / 2), pivot=(0.5, 0.5))
    svg.add(f'<rect x="{-width / 2 + 6}" y="-46" width="{width - 12}" height="92" rx="20" fill="{color}" stroke="{P.INK}" stroke-width="6"/>')
    svg.add(f'<rect x="{-width / 2 + 18}" y="20" width="{width - 36}" height="10" rx="5" fill="#ffffff" opacity="0.25"/>')
    return svg


def quit_sign():
    svg = centred(150)
    svg.circle((0, -4), 66, "#120a12", outline=0, extra=' opacity="0.4"')
    svg.circle((0, 2), 64, "#8e1d16", outline=3.5)
    svg.circle((0, 2), 54, "none", outline=0, extra=f' stroke="{GOLD_RIM}" stroke-width="4" fill-opacity="0"')
    # a door with an arrow leaving it
    svg.poly([(-30, -32), (6, -32), (6, 36), (-30, 36)], "#f2e2b0", outline=3.0)
    svg.circle((0, 2), 3.5, P.INK, outline=0)
    svg.poly([(12, 2), (28, 16), (28, 8), (44, 8), (44, -4), (28, -4), (28, -12)], P.WHITE, outline=2.5)
    return svg


def caption_box():
    w, h = 1400, 220
    svg = Svg(w, h, (w / 2, h / 2), pivot=(0.5, 0.5))
    svg.add(f'<rect x="{-w / 2 + 8}" y="{-h / 2 + 8}" width="{w - 16}" height="{h - 16}" rx="30" fill="#140e18" fill-opacity="0.82" '
            f'stroke="{GOLD_RIM}" stroke-width="5"/>')
    svg.line((-w / 2 + 60, h / 2 - 26), (w / 2 - 60, h / 2 - 26), 2, GOLD_RIM, extra=' opacity="0.5"')
    return svg


def wide_button(color, dark):
    w, h = 520, 150
    svg = Svg(w, h, (0, 0), pivot=(0.5, 0.5))
    svg.define(linear("wb", 0, 0, 0, 1, [(0, color, 1), (1, dark, 1)]))
    svg.add(f'<rect x="8" y="20" width="{w - 16}" height="{h - 26}" rx="38" fill="#120a12" opacity="0.45"/>')
    svg.add(f'<rect x="8" y="8" width="{w - 16}" height="{h - 26}" rx="38" fill="url(#wb)" stroke="{P.INK}" stroke-width="7"/>')
    svg.add(f'<rect x="22" y="20" width="{w - 44}" height="{h - 50}" rx="28" fill="none" stroke="{GOLD_RIM}" stroke-width="4" opacity="0.9"/>')
    svg.add(f'<path d="M54,30 L{w - 54},30" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.3"/>')
    svg.items.insert(0, '<g transform="scale(1 -1)">')
    svg.items.append("</g>")
    return svg


def strip_back():
    w, h = 1200, 300
    svg = Svg(w, h, (0, 0), pivot=(0.5, 0.5))
    svg.add(f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="#140e18" fill-opacity="0.6" '
            f'stroke="{GOLD_RIM}" stroke-width="5" stroke-opacity="0.8"/>')
    svg.items.insert(0, '<g transform="scale(1 -1)">')
    svg.items.append("</g>")
    return svg


def lobby_hero(name, frame):
    """The lobby's hero: the level's idle frame at three times the size."""
    src = hero_frame(name, f"idle_{frame}")
    svg = Svg(480, 480, (240, 480))
    for d in src.defs:
        svg.define(d)
    svg.add('<g transform="scale(3)">')
    for it in src.items:
        svg.add(it)
    svg.add("</g>")
    return svg


def generate(emit):
    emit("lobby_bg", "atlas", json.dumps({"pixelsPerUnit": 50}), ext="json")
    emit("lobby_bg", "lobby_bg_boot", bg_boot().text())
    emit("lobby_bg", "lobby_bg_lobby", bg_lobby().text())
    for r in ("truc", "rung", "nui", "hell"):
        emit("lobby_bg", f"lobby_bg_{r}", bg_region(r).text())
    emit("lobby_ui", "lobby_emblem", emblem().text())
    for r in ("truc", "rung", "nui", "hell"):
        emit("lobby_ui", f"lobby_level_{r}", level_medallion(r).text())
    emit("lobby_ui", "lobby_level_lock", level_lock().text())
    emit("lobby_ui", "lobby_level_glow", level_glow().text())
    for k in ("wolf", "fly", "dracula", "orochi", "sealed"):
        emit("lobby_ui", f"lobby_boss_{k}", boss_seal(k).text())
    emit("lobby_ui", "lobby_board", board().text())
    emit("lobby_ui", "lobby_sign_red", sign(300, "#c94a2a").text())
    emit("lobby_ui", "lobby_sign_green", sign(300, "#3f8a4a").text())
    emit("lobby_ui", "lobby_sign_gray", sign(300, "#6a6470").text())
    emit("lobby_ui", "lobby_quit", quit_sign().text())
    emit("lobby_ui", "lobby_caption", caption_box().text())
    emit("lobby_ui", "lobby_btn_red", wide_button("#e0523a", "#9a2418").text())
    emit("lobby_ui", "lobby_btn_gold", wide_button("#ffcf4a", "#c9801a").text())
    emit("lobby_ui", "lobby_btn_jade", wide_button("#3fc9a0", "#1a7a60").text())
    emit("lobby_ui", "lobby_btn_violet", wide_button("#a45cf2", "#5a2a9a").text())
    emit("lobby_ui", "lobby_strip_back", strip_back().text())
    for name in ("leo", "alena", "cory", "miah"):
        for i in range(4):
            emit("lobby_heroes", f"lobby_{name}_idle_{i}", lobby_hero(name, i).text())
