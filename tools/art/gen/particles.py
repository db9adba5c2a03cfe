"""Particle sprites: small, bright, readable when many fly at once. No outline on soft ones
(smoke, light); hard debris (chips, shards, coins) keeps a thin ink outline."""
import math

import palette as P
from items import draw_coin
from svg import Svg, f, radial, rot, star


def centred(size):
    return Svg(size, size, (size / 2, size / 2), pivot=(0.5, 0.5))


def drop(color, dark, i):
    svg = centred(32)
    shapes = [(9, 9, 0), (7, 11, 20), (10, 7, -30), (6, 6, 0)]
    rx, ry, a = shapes[i]
    svg.ellipse((0, 0), rx, ry, color, angle=a, outline=1.5)
    svg.ellipse((-rx * 0.3, ry * 0.3), rx * 0.35, ry * 0.3, "#ffffff", angle=a, outline=0, extra=' opacity="0.45"')
    return svg


def splat(color, dark):
    svg = centred(64)
    pts_ = []
    for k in range(14):
        r = 24 if k % 2 == 0 else 13 + (k * 7 % 5)
        a = math.radians(k * 360 / 14)
        pts_.append((math.cos(a) * r, math.sin(a) * r))
    svg.poly(pts_, color, outline=1.5)
    svg.circle((-4, 4), 8, dark, outline=0, extra=' opacity="0.5"')
    return svg


def spark(i):
    svg = centred(32)
    if i == 0:
        svg.poly(star((0, 0), 14, 3, 4), "#fff6c0", outline=0)
        svg.circle((0, 0), 3.5, "#ffffff", outline=0)
    elif i == 1:
        svg.line((-12, 0), (12, 0), 4, "#ffd04a")
        svg.line((-8, 0), (8, 0), 2, "#ffffff")
    else:
        svg.circle((0, 0), 5, "#ffb030", outline=0)
        svg.circle((0, 0), 2.5, "#ffffff", outline=0)
    return svg


def chip(i, color, dark):
    svg = centred(32)
    shapes = [[(-10, -4), (9, -6), (11, 3), (-8, 5)], [(-6, -9), (5, -7), (7, 9), (-5, 8)], [(-11, 0), (0, -6), (10, 2), (-2, 6)]]
    svg.poly(shapes[i], color, outline=1.5)
    svg.line((shapes[i][0][0] * 0.6, 0), (shapes[i][2][0] * 0.6, 1), 1.2, dark)
    return svg


def shard(i):
    svg = centred(32)
    shapes = [[(-9, -7), (10, -4), (-2, 10)], [(-10, 3), (4, -10), (9, 6), (-2, 8)], [(-6, -9), (8, -2), (0, 9)]]
    svg.poly(shapes[i], "#c46a3a", outline=1.5)
    svg.line(shapes[i][0], shapes[i][1], 2.5, "#f5e4b5")
    return svg


def smoke(i):
    svg = centred(64)
    svg.define(radial("sm", [(0, "#f0ece6", 0.85), (0.6, "#d8d2cc", 0.5), (1, "#c8c0b8", 0)]))
    offs = [((0, 0, 26),), ((-8, 2, 18), (8, -2, 20), (0, 8, 16)), ((-10, -4, 16), (10, 4, 16), (-2, 10, 14), (4, -10, 14))][i]
    for x, y, r in offs:
        svg.circle((x, y), r + 4, "url(#sm)", outline=0)
    return svg


def snow(i):
    svg = centred(32)
    if i == 0:
        svg.circle((0, 0), 7, "#ffffff", outline=0, extra=' opacity="0.9"')
    else:
        for a in (0, 60, 120):
            p0, p1 = rot((0, 10), a), rot((0, -10), a)
            svg.line(p0, p1, 2.4, "#ffffff")
    return svg


def light(i):
    svg = centred(64 if i == 0 else 96)
    svg.define(radial("lg", [(0, "#ffffff", 1), (0.3, "#fff3b0", 0.7), (1, "#ffd36a", 0)]))
    if i == 0:
        svg.circle((0, 0), 31, "url(#lg)", outline=0)
    else:
        svg.circle((0, 0), 30, "url(#lg)", outline=0)
        svg.poly(star((0, 0), 46, 4, 4), "#ffffff", outline=0, extra=' opacity="0.9"')
        svg.poly(star((0, 0), 26, 3, 4, phase=45), "#fff3b0", outline=0, extra=' opacity="0.8"')
    return svg


def heal():
    svg = centred(32)
    svg.poly([(-4, -12), (4, -12), (4, -4), (12, -4), (12, 4), (4, 4), (4, 12), (-4, 12), (-4, 4), (-12, 4), (-12, -4), (-4, -4)],
             "#7dff8a", outline=1.5)
    return svg


def earth(i):
    svg = centred(32)
    shapes = [[(-9, -6), (8, -8), (10, 5), (-6, 8)], [(-7, -4), (6, -7), (5, 7)], [(-5, -5), (6, -4), (4, 6), (-6, 4)]]
    svg.poly(shapes[i], ["#7a5a3a", "#8d8f96", "#6b4a30"][i], outline=1.5)
    return svg


def diamond_bit(i):
    svg = centred(32)
    if i == 0:
        svg.poly([(-9, 3), (-4, 9), (4, 9), (9, 3), (0, -11)], P.DIAMOND, outline=1.5)
        svg.poly([(-4, 9), (4, 9), (2, 3), (-2, 3)], P.DIAMOND_LIGHT, outline=0)
    else:
        svg.poly(star((0, 0), 12, 3, 4), "#d8ffff", outline=0)
    return svg


def explosion(i):
    """Six frames: flash, fireball, billow, smoke ring, fading smoke."""
    svg = centred(192)
    t = i / 5
    svg.define(radial("fx", [(0, "#fffbe0", 1), (0.35, "#ffd040", 0.95), (0.7, "#ff6a1a", 0.85), (1, "#b0200a", 0)]))
    svg.define(radial("sk", [(0, "#5a5058", 0.8), (0.7, "#3a3238", 0.5), (1, "#2a2228", 0)]))
    if i <= 3:
        r = 40 + 50 * t
        puffs = [(0, 0, r)] + [(math.cos(math.radians(a)) * r * 0.6, math.sin(math.radians(a)) * r * 0.6, r * 0.5)
                               for a in range(0, 360, 60)]
        if i >= 2:
            for x, y, rr in puffs:
                svg.circle((x, y + 6), rr * 1.1, "url(#sk)", outline=0)
        for x, y, rr in puffs:
            svg.circle((x, y), rr * (1.0 - 0.15 * i), "url(#fx)", outline=0)
        if i == 0:
            svg.poly(star((0, 0), 90, 12, 8), "#ffffff", outline=0, extra=' opacity="0.8"')
    else:
        op = 0.9 if i == 4 else 0.5
        for a in range(0, 360, 45):
            x, y = math.cos(math.radians(a)) * 56, math.sin(math.radians(a)) * 56 + 10
            svg.circle((x, y), 30, "url(#sk)", outline=0, extra=f' opacity="{f(op)}"')
    return svg


def shield_bubble():
    """The shield around the ninja: a clear blue bubble with a bright rim and a glint, big enough
    to hold him (1.8 units across), so a shielded ninja reads at a glance."""
    svg = centred(184)
    svg.define(radial("bubble", [(0, "#9fd8ff", 0.05), (0.72, "#7cc4ff", 0.18), (0.9, "#58b8ff", 0.45), (1, "#58b8ff", 0)]))
    svg.circle((0, 0), 90, "url(#bubble)", outline=0)
    svg.add('<circle cx="0" cy="0" r="82" fill="none" stroke="#8fd0ff" stroke-width="6" opacity="0.85"/>')
    svg.add('<circle cx="0" cy="0" r="82" fill="none" stroke="#e8f6ff" stroke-width="2" opacity="0.9"/>')
    svg.add('<path d="M-58,40 A70,70 0 0 1 -18,66" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.9"/>')
    svg.poly(star((50, 48), 12, 3, 4), "#ffffff", outline=0)
    return svg


def generate(emit):
    for i in range(4):
        emit("particles", f"fx_blood_{i}", drop("#d8202e", "#8a0e18", i).text())
        emit("particles", f"fx_greenblood_{i}", drop("#7ad82a", "#3a8a10", i).text())
    emit("particles", "fx_blood_splat_0", splat("#d8202e", "#8a0e18").text())
    emit("particles", "fx_greenblood_splat_0", splat("#7ad82a", "#3a8a10").text())
    for i in range(3):
        emit("particles", f"fx_spark_{i}", spark(i).text())
        emit("particles", f"fx_woodchip_{i}", chip(i, P.WOOD, P.WOOD_DARK).text())
        emit("particles", f"fx_barrelchip_{i}", chip(i, "#a8743e", "#4a4e5a").text())
        emit("particles", f"fx_shard_{i}", shard(i).text())
        emit("particles", f"fx_smoke_{i}", smoke(i).text())
        emit("particles", f"fx_earth_{i}", earth(i).text())
    for i in range(2):
        emit("particles", f"fx_light_{i}", light(i).text())
        emit("particles", f"fx_snow_{i}", snow(i).text())
        emit("particles", f"fx_diamond_{i}", diamond_bit(i).text())
    emit("particles", "fx_heal_0", heal().text())
    emit("particles", "fx_shield_bubble", shield_bubble().text())
    for i in range(6):
        emit("particles", f"fx_coin_{i}", draw_coin(i).text())
        emit("particles", f"fx_explosion_{i}", explosion(i).text())
