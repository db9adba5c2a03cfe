"""Shurikens, pickups, checkpoints, gates, portal, hazards and the disguise props.

Pickups sit on a soft light halo and carry a white glint; hazards are steel with red tips;
the ninja's own weapons are steel or carry the hero's accent.
"""
import math

import palette as P
from svg import Svg, add, f, radial, rot, star


def halo(svg, c, r, color, strength=0.55):
    svg.define(radial("halo", [(0, color, strength), (0.6, color, strength * 0.35), (1, color, 0)]))
    svg.circle(c, r, "url(#halo)", outline=0)


def glint(svg, c, r, op=1.0):
    pts_ = star(c, r, r * 0.22, 4)
    svg.poly(pts_, P.WHITE, outline=0, extra=f' opacity="{f(op)}"')


# --- shurikens -------------------------------------------------------------------------------

SHURIKENS = {
    # points, outer, inner, colour, dark, hole colour
    "shuriken0": (4, 21, 7, P.STEEL, P.STEEL_DARK),
    "shuriken1": (6, 21, 10, "#d9a25a", "#8a5a24"),
    "shuriken2": (8, 20, 13, "#ffd84a", "#c08a10"),
}
SKILL = {"leo": "flame", "alena": "petal", "cory": "wind", "miah": "bolt"}


def draw_shuriken(kind, frame):
    svg = Svg(52, 52, (26, 26))
    n, ro, ri, col, dark = SHURIKENS[kind]
    ang = frame * (360.0 / n) / 4
    c = (0.0, 0.0)
    if frame % 2 == 1:
        svg.circle(c, ro + 2, col, outline=0, extra=' opacity="0.25"')
    pts_ = [rot(q, ang, c) for q in star(c, ro, ri, n)]
    svg.poly(pts_, col, outline=2.2)
    for i in range(n):
        a = ang + i * 360.0 / n
        p0 = rot((0, ri * 0.5), a, c)
        p1 = rot((0, ro * 0.85), a, c)
        svg.line(p0, p1, 1.4, dark)
    svg.circle(c, 4, P.INK, outline=0)
    svg.circle(c, 2.2, "#6b6f80", outline=0)
    return svg


def draw_skill_shuriken(hero, frame):
    acc, dark, light = P.HEROES[hero]
    svg = Svg(72, 72, (36, 36))
    c = (0.0, 0.0)
    halo(svg, c, 34, acc, 0.6)
    ang = frame * 22.5
    style = SKILL[hero]
    if style == "flame":
        for i in range(4):
            a = ang + i * 90
            tip = rot((0, 30), a, c)
            svg.path(f"M{f(rot((-8, 4), a)[0])},{f(rot((-8, 4), a)[1])} Q{f(rot((-10, 22), a)[0])},{f(rot((-10, 22), a)[1])} "
                     f"{f(tip[0])},{f(tip[1])} Q{f(rot((2, 16), a)[0])},{f(rot((2, 16), a)[1])} "
                     f"{f(rot((8, 4), a)[0])},{f(rot((8, 4), a)[1])} Z", acc, outline=2.0)
    elif style == "petal":
        for i in range(5):
            a = ang + i * 72
            svg.ellipse(rot((0, 17), a), 7, 15, acc, angle=-a, outline=2.0)
    elif style == "wind":
        for i in range(3):
            a = ang + i * 120
            p0, p1, p2 = rot((0, 6), a), rot((16, 22), a), rot((-4, 30), a)
            svg.path(f"M{f(p0[0])},{f(p0[1])} Q{f(p1[0])},{f(p1[1])} {f(p2[0])},{f(p2[1])} "
                     f"Q{f(rot((4, 16), a)[0])},{f(rot((4, 16), a)[1])} {f(rot((-8, 4), a)[0])},{f(rot((-8, 4), a)[1])} Z",
                     acc, outline=2.0)
    else:
        for i in range(4):
            a = ang + i * 90
            pts_ = [rot(q, a) for q in ((-5, 4), (4, 14), (-2, 16), (6, 30), (-6, 17), (0, 15), (-9, 6))]
            svg.poly(pts_, acc, outline=2.0)
    pts_ = [rot(q, ang * 2, c) for q in star(c, 17, 6, 4)]
    svg.poly(pts_, light, outline=2.0)
    svg.circle(c, 4, P.INK, outline=0)
    return svg


# --- pickups -------------------------------------------------------------------------------

def bob(frame, n=4, amp=3.0):
    return amp * math.sin(frame / n * 2 * math.pi)


# The main collectibles are drawn half as large again as they were first made: at the size of the
# other pickups they were 30 px tall on a phone, too small to spot in the grove.
PICKUP_SCALE = 1.5


def draw_coinbag(size, frame):
    big = size == "big"
    w = round((96 if big else 72) * PICKUP_SCALE)
    svg = Svg(w, w, (w / 2, w / 2), scale=PICKUP_SCALE)
    s = 1.35 if big else 1.0
    c = (0.0, bob(frame) - 4 * s)
    halo(svg, (0, c[1]), 34 * s, P.GOLD, 0.45)
    body = [(-20, -4), (-22, 10), (-14, 20), (14, 20), (22, 10), (20, -4), (12, -14), (-12, -14)]
    svg.path("M" + " ".join(f"{f(c[0] + x * s)},{f(c[1] + y * s - 6 * s)}" for x, y in body) + " Z", P.SACK)
    svg.ellipse((c[0], c[1] + 16 * s), 10 * s, 5 * s, P.SACK_DARK, outline=2.0)
    svg.line((c[0] - 11 * s, c[1] + 12 * s), (c[0] + 11 * s, c[1] + 12 * s), 3.2 * s, P.RIBBON)
    svg.circle((c[0], c[1] + 21 * s), 5 * s, P.GOLD, outline=2.0)
    svg.circle((c[0] + 0.5, c[1] - 4 * s), 8 * s, P.GOLD, outline=2.0)
    svg.line((c[0] + 0.5, c[1] - 8 * s), (c[0] + 0.5, c[1]), 2.2 * s, P.GOLD_DARK)
    if big:
        for dx, dy in ((-14, 20), (16, 22)):
            svg.circle((c[0] + dx * s, c[1] + dy * s), 5 * s, P.GOLD, outline=2.0)
    glint(svg, (c[0] + 12 * s, c[1] + (6 + frame * 2) * s), 6 * s * (0.6 + 0.4 * math.cos(frame * 1.57)))
    return svg


def draw_diamond(frame):
    svg = Svg(64, 64, (32, 32))
    c = (0.0, bob(frame))
    halo(svg, c, 30, P.DIAMOND, 0.55)
    outer = [(-16, 6), (-8, 14), (8, 14), (16, 6), (0, -18)]
    svg.poly([add(c, q) for q in outer], P.DIAMOND)
    svg.poly([add(c, q) for q in ((-8, 14), (8, 14), (4, 6), (-4, 6))], P.DIAMOND_LIGHT, outline=0)
    svg.poly([add(c, q) for q in ((-16, 6), (-4, 6), (0, -18))], P.DIAMOND_DARK, outline=0, extra=' opacity="0.7"')
    svg.poly([add(c, q) for q in ((16, 6), (4, 6), (0, -18))], "#9ff8ff", outline=0)
    
    glint(svg, add(c, (-8 + frame * 4, 10)), 7 * (0.5 + 0.5 * abs(math.cos(frame * 0.8))))
    return svg


def draw_scroll(frame):
    w, h = round(72 * PICKUP_SCALE), round(64 * PICKUP_SCALE)
    svg = Svg(w, h, (w / 2, h / 2), scale=PICKUP_SCALE)
    c = (0.0, bob(frame))
    halo(svg, c, 32, "#fff0b0", 0.5)
    svg.poly([add(c, q) for q in ((-18, -12), (18, -12), (18, 12), (-18, 12))], P.PARCHMENT)
    for y in (-5, 0, 5):
        svg.line(add(c, (-11, y)), add(c, (9 - abs(y), y)), 1.6, P.PARCHMENT_DARK)
    for sx in (-1, 1):
        svg.ellipse(add(c, (sx * 21, 0)), 5, 15, "#8a3a2a")
        svg.ellipse(add(c, (sx * 21, 0)), 2, 13, "#c0604a", outline=0)
    svg.line(add(c, (-4, -13)), add(c, (6, -22)), 3, P.RIBBON)
    svg.line(add(c, (4, -13)), add(c, (-4, -23)), 3, P.RIBBON)
    glint(svg, add(c, (12, 8)), 6 * (0.5 + 0.5 * abs(math.cos(frame * 0.8))))
    return svg


def draw_health(frame):
    """A healing gourd with a red heart seal."""
    svg = Svg(64, 72, (32, 36))
    c = (0.0, bob(frame))
    halo(svg, c, 30, P.HEALTH, 0.45)
    svg.circle(add(c, (0, -8)), 15, "#e8d9a8")
    svg.circle(add(c, (0, 12)), 10, "#e8d9a8")
    svg.line(add(c, (-9, 4)), add(c, (9, 4)), 4, P.RIBBON)
    svg.poly([add(c, q) for q in ((-3, 21), (3, 21), (4, 27), (-4, 27))], P.WOOD, outline=2.0)
    hc = add(c, (0, -9))
    heart = (f"M{f(hc[0])},{f(hc[1] - 7)} C{f(hc[0] - 12)},{f(hc[1] + 1)} {f(hc[0] - 6)},{f(hc[1] + 9)} "
             f"{f(hc[0])},{f(hc[1] + 4)} C{f(hc[0] + 6)},{f(hc[1] + 9)} {f(hc[0] + 12)},{f(hc[1] + 1)} "
             f"{f(hc[0])},{f(hc[1] - 7)} Z")
    svg.path(heart, P.HEALTH, outline=1.8)
    glint(svg, add(c, (9, 0)), 5 * (0.5 + 0.5 * abs(math.cos(frame * 0.8))))
    return svg


def draw_shield(frame):
    svg = Svg(64, 72, (32, 36))
    c = (0.0, bob(frame))
    halo(svg, c, 32, P.SHIELD, 0.5)
    shape = (f"M{f(c[0])},{f(c[1] - 22)} C{f(c[0] - 12)},{f(c[1] - 14)} {f(c[0] - 18)},{f(c[1] - 2)} "
             f"{f(c[0] - 18)},{f(c[1] + 14)} L{f(c[0])},{f(c[1] + 20)} L{f(c[0] + 18)},{f(c[1] + 14)} "
             f"C{f(c[0] + 18)},{f(c[1] - 2)} {f(c[0] + 12)},{f(c[1] - 14)} {f(c[0])},{f(c[1] - 22)} Z")
    svg.path(shape, P.SHIELD)
    svg.poly([add(c, q) for q in ((0, -14), (-11, 10), (0, 14))], P.SHIELD_DARK, outline=0, extra=' opacity="0.6"')
    svg.poly([add(c, q) for q in ((0, 8), (-4, 0), (0, -8), (4, 0))], P.WHITE, outline=0)
    glint(svg, add(c, (10, 10)), 6 * (0.5 + 0.5 * abs(math.cos(frame * 0.8))))
    return svg


def draw_coin(frame):
    """A spinning coin with a square hole (six frames)."""
    svg = Svg(40, 40, (20, 20))
    sx = abs(math.cos(frame / 6 * math.pi))
    sx = max(sx, 0.15)
    svg.ellipse((0, 0), 14 * sx, 14, P.GOLD, outline=2.0)
    svg.ellipse((0, 0), 9.5 * sx, 9.5, P.GOLD_DARK, outline=0, extra=' opacity="0.5"')
    svg.poly([(-3.5 * sx, -3.5), (3.5 * sx, -3.5), (3.5 * sx, 3.5), (-3.5 * sx, 3.5)], P.INK, outline=0)
    if frame == 0:
        glint(svg, (6, 6), 5)
    return svg


# --- checkpoint, gates, portal -------------------------------------------------------------

def draw_checkpoint(lit, frame):
    """A stone lantern: dark when not reached, burning when it holds the ninja's rebirth point."""
    svg = Svg(100, 170, (50, 170))
    stone, dark = "#9a9a8e", "#6a6a60"
    if lit:
        flick = [1.0, 1.12, 0.94, 1.06][frame]
        svg.define(radial("fire", [(0, "#fff3b0", 0.95), (0.45, "#ff9a3c", 0.5), (1, "#ff9a3c", 0)]))
        svg.circle((0, 112), 44 * flick, "url(#fire)", outline=0)
    svg.poly([(-30, 0), (30, 0), (24, 12), (-24, 12)], dark)
    svg.poly([(-9, 12), (9, 12), (7, 78), (-7, 78)], stone)
    svg.poly([(-24, 78), (24, 78), (20, 90), (-20, 90)], dark)
    svg.poly([(-18, 90), (18, 90), (18, 126), (-18, 126)], stone)
    window = "#ffd36a" if lit else "#3a3a40"
    svg.poly([(-10, 96), (10, 96), (10, 120), (-10, 120)], window, outline=2.0)
    if lit:
        fl = [0, 2, -1, 1][frame]
        svg.path(f"M-5,99 Q{f(-6 + fl)},110 {f(0 + fl)},{f(118 + fl)} Q6,108 5,99 Z", "#fff6d0", outline=0)
    svg.poly([(-36, 126), (36, 126), (14, 148), (-14, 148)], dark)
    svg.circle((0, 154), 7, stone)
    if lit:
        svg.poly([(-4, 160), (4, 160), (0, 168)], "#ffd36a", outline=1.5)
    return svg


def draw_torii(frame):
    """The finish gate: a red torii with two hanging lanterns that sway."""
    svg = Svg(260, 280, (130, 280))
    red, red_d = "#d8342a", "#8e1d16"
    sway = [0, 3, 0, -3][frame]
    svg.define(radial("lamp", [(0, "#fff0a0", 0.9), (1, "#ffb040", 0)]))
    for x in (-80, 80):
        svg.poly([(x - 11, 0), (x + 11, 0), (x + 9, 214), (x - 9, 214)], red)
        svg.poly([(x - 15, 0), (x + 15, 0), (x + 15, 12), (x - 15, 12)], P.INK, outline=0)
    svg.poly([(-108, 186), (108, 186), (108, 202), (-108, 202)], red)
    svg.poly([(-128, 222), (128, 222), (118, 240), (-118, 240)], red)
    svg.poly([(-136, 240), (136, 240), (126, 254), (-126, 254)], P.INK)
    svg.poly([(-12, 202), (12, 202), (12, 222), (-12, 222)], red_d)
    svg.poly([(-22, 192), (22, 192), (22, 214), (-22, 214)], "#f2e2b0", outline=2.0)
    svg.line((-10, 203), (10, 203), 3, P.INK)
    for x in (-40, 40):
        lx = x + sway
        svg.line((x, 186), (lx, 160), 2, P.INK)
        svg.circle((lx, 146), 26, "url(#lamp)", outline=0)
        svg.ellipse((lx, 146), 11, 14, "#ff8c2a")
        svg.line((lx - 9, 146), (lx + 9, 146), 1.5, "#c0501a")
        svg.poly([(lx - 6, 130), (lx + 6, 130), (lx + 5, 134), (lx - 5, 134)], P.INK, outline=0)
    return svg


def draw_gate(opening):
    """A wooden stockade gate: closed (0) to open (3). Doors swing outward."""
    svg = Svg(200, 230, (100, 230))
    svg.poly([(-92, 0), (-74, 0), (-74, 210), (-92, 210)], P.WOOD_DARK)
    svg.poly([(74, 0), (92, 0), (92, 210), (74, 210)], P.WOOD_DARK)
    svg.poly([(-100, 200), (100, 200), (100, 222), (-100, 222)], "#4a2e18")
    k = 1.0 - opening / 3.0
    for side in (-1, 1):
        w = 72 * max(k, 0.12)
        x0 = side * 74
        x1 = x0 - side * w
        pts_ = [(x0, 6), (x1, 10), (x1, 190), (x0, 194)]
        svg.poly(pts_, P.WOOD)
        for t in (0.25, 0.5, 0.75):
            xa = x0 + (x1 - x0) * t
            svg.line((xa, 10), (xa, 190), 1.6, P.WOOD_DARK)
        svg.line((x0, 60), (x1, 62), 5, P.INK)
        svg.line((x0, 140), (x1, 142), 5, P.INK)
    if opening > 0:
        svg.define(radial("gl", [(0, "#fff5c0", 0.8), (1, "#ffd36a", 0)]))
        svg.ellipse((0, 100), 60 * (1 - k), 90, "url(#gl)", outline=0)
    return svg


def draw_portal(frame):
    svg = Svg(160, 200, (80, 200))
    c = (0.0, 100.0)
    svg.define(radial("pg", [(0, "#ffffff", 0.95), (0.35, "#8ff0ff", 0.8), (0.75, "#3a7bff", 0.55), (1, "#3a2bff", 0)]))
    svg.ellipse(c, 62, 92, "url(#pg)", outline=0)
    for i in range(5):
        a = frame * 30 + i * 72
        pts_ = []
        for k in range(12):
            t = k / 11
            r = 14 + 42 * t
            ang = math.radians(a + t * 200)
            pts_.append((c[0] + math.cos(ang) * r * 0.7, c[1] + math.sin(ang) * r))
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts_)
        svg.add(f'<path d="{d}" fill="none" stroke="#dffaff" stroke-width="{f(4 - i * 0.4)}" stroke-linecap="round" opacity="0.85"/>')
    svg.ellipse(c, 60, 90, "none", outline=0, extra=' stroke="#bff4ff" stroke-width="3" fill-opacity="0"')
    for i in range(6):
        a = math.radians(frame * 25 + i * 60)
        svg.circle((c[0] + math.cos(a) * 66, c[1] + math.sin(a) * 96), 3.5, "#ffffff", outline=0)
    return svg


def draw_lightning(frame):
    svg = Svg(120, 300, (60, 300))
    rnd = [(0, 0), (12, 40), (-10, 80), (14, 130), (-8, 170), (10, 220), (-6, 260), (4, 300)]
    sh = [(-4, 6, -6, 8, -3, 5, -2, 0), (6, -8, 4, -6, 8, -4, 3, 0), (-2, 3, 9, -9, 2, 7, -5, 0)][frame]
    pts_ = [(x + sh[i], y) for i, (x, y) in enumerate(rnd)]
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts_)
    svg.add(f'<path d="{d}" fill="none" stroke="#8fd0ff" stroke-width="16" stroke-linejoin="round" opacity="0.45"/>')
    svg.add(f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>')
    return svg


# --- hazards ---------------------------------------------------------------------------------

def draw_spikes():
    svg = Svg(128, 48, (64, 48))
    svg.poly([(-64, 0), (64, 0), (64, 10), (-64, 10)], "#4a4e5a")
    for i in range(5):
        x = -51 + i * 25.5
        svg.poly([(x - 12, 8), (x + 12, 8), (x, 46)], P.HAZARD_STEEL, outline=2.2)
        svg.poly([(x - 4, 33), (x + 4, 33), (x, 46)], P.HAZARD_RED, outline=0)
    return svg


def draw_beartrap(frame):
    svg = Svg(120, 70, (60, 70))
    svg.ellipse((0, 8), 52, 8, "#4a4e5a")
    close = frame / 2.0
    for side in (-1, 1):
        ang = side * (70 - 70 * close)
        base = (0, 10)
        for k in range(5):
            t = -36 + k * 18
            p0 = rot((t, 10), ang, base)
            p1 = rot((t + 9, 10), ang, base)
            tip = rot((t + 4.5, 10 + 18 * side * 0 + 18), ang, base)
            if side < 0:
                tip = rot((t + 4.5, 28), ang, base)
            svg.poly([p0, p1, tip], P.HAZARD_STEEL, outline=2.0)
        arc0 = rot((-42, 10), ang, base)
        arc1 = rot((42, 10), ang, base)
        svg.line(arc0, arc1, 6, "#6a707e")
    svg.circle((0, 10), 9, P.HAZARD_RED)
    return svg


def draw_saw(frame):
    svg = Svg(110, 110, (55, 55))
    pts_ = [rot(q, frame * 10) for q in star((0, 0), 48, 38, 14)]
    svg.poly(pts_, P.HAZARD_STEEL, outline=2.4)
    svg.circle((0, 0), 28, "#8c95a3", outline=0)
    svg.circle((0, 0), 12, P.HAZARD_RED)
    svg.circle((0, 0), 4, P.INK, outline=0)
    return svg


# --- disguises ----------------------------------------------------------------------------------

def disguise_svg():
    return Svg(130, 140, (65, 140))


def draw_stump():
    svg = disguise_svg()
    svg.path("M-44,0 L-36,22 L-38,84 L38,84 L36,22 L46,0 L24,8 L8,0 L-12,8 Z", P.WOOD)
    for x in (-22, -4, 16):
        svg.line((x, 14), (x + 3, 76), 2.2, P.WOOD_DARK)
    svg.ellipse((0, 86), 39, 12, "#e0b878")
    svg.ellipse((0, 86), 26, 7, "#c8985a", outline=0)
    svg.ellipse((0, 86), 12, 3.5, "#b07e44", outline=0)
    svg.path("M30,60 Q52,70 50,90 Q40,80 30,74 Z", "#6a9a3a")
    svg.circle((-30, 40), 6, "#6a9a3a", outline=2.0)
    return svg


def draw_pumpkin(lit):
    svg = disguise_svg()
    body, dark = ("#ff8a1a", "#c05a0a") if not lit else ("#ff7a10", "#b04a06")
    for dx, rx in ((-24, 26), (24, 26), (-8, 26), (8, 26)):
        svg.ellipse((dx, 46), rx, 42, body)
    svg.ellipse((0, 46), 18, 42, "#ff9a30")
    for dx in (-22, 0, 22):
        svg.line((dx * 0.9, 12), (dx, 80), 2, dark)
    svg.path("M-4,86 Q-6,100 -14,108 L-6,110 Q4,100 6,86 Z", "#4e7a2a")
    if lit:
        svg.define(radial("pl", [(0, "#fff2a0", 1), (1, "#ffb030", 0.6)]))
        for ex in (-18, 18):
            svg.poly([(ex - 9, 54), (ex + 9, 54), (ex, 68)], "url(#pl)", outline=2.0)
        svg.path("M-26,34 L-16,24 L-8,32 L0,22 L8,32 L16,24 L26,34 L18,30 L10,38 L0,30 L-10,38 L-18,30 Z", "url(#pl)", outline=2.0)
    else:
        svg.ellipse((-18, 56), 5, 6, P.INK, outline=0)
        svg.ellipse((18, 56), 5, 6, P.INK, outline=0)
        svg.path("M-14,36 Q0,28 14,36", "none", outline=0, extra=' stroke="#17121f" stroke-width="3" fill-opacity="0"')
    return svg


def draw_shop_item(i):
    svg = disguise_svg()
    if i == 1:  # bamboo bush
        for k, (x, h, a) in enumerate(((-30, 100, -8), (-10, 120, -2), (12, 110, 4), (32, 90, 10))):
            top = (x + a, h)
            svg.limb([(x, 0), top], 9, "#8cc04a" if k % 2 else "#6fa83a")
            for yy in range(18, int(h), 24):
                t = yy / h
                px = x + a * t
                svg.line((px - 5, yy), (px + 5, yy), 2, "#4e7a2a")
        for x, y, s in ((-40, 70, 1), (30, 96, -1), (-14, 112, 1), (20, 60, -1), (-24, 40, -1)):
            svg.path(f"M{x},{y} Q{x + s * 16},{y + 10} {x + s * 30},{y + 2} Q{x + s * 14},{y - 2} {x},{y} Z", "#7fb840", outline=2.0)
    elif i == 2:  # boulder
        svg.path("M-50,0 L-54,30 L-36,70 L-6,86 L30,78 L52,44 L50,0 Z", "#8d8f96")
        svg.path("M-36,62 L-10,76 L20,70", "none", outline=0, extra=' stroke="#b9bbc2" stroke-width="5" fill-opacity="0" stroke-linecap="round"')
        svg.path("M10,10 L24,36 L40,40", "none", outline=0, extra=' stroke="#5c5e66" stroke-width="3" fill-opacity="0"')
        svg.ellipse((-30, 6), 14, 6, "#6fa83a", outline=2.0)
    elif i == 3:  # barrel
        svg.path("M-36,0 Q-46,50 -36,100 L36,100 Q46,50 36,0 Z", P.WOOD)
        for x in (-18, 0, 18):
            svg.line((x * 1.05, 2), (x * 1.05, 98), 2, P.WOOD_DARK)
        for y in (16, 84):
            svg.path(f"M-41,{y} Q0,{y - 4} 41,{y}", "none", outline=0, extra=' stroke="#4a4e5a" stroke-width="7" fill-opacity="0"')
        svg.ellipse((0, 100), 36, 8, "#a8743e")
    elif i == 4:  # stone lantern, unlit
        stone, dark = "#9a9a8e", "#6a6a60"
        svg.poly([(-34, 0), (34, 0), (28, 12), (-28, 12)], dark)
        svg.poly([(-12, 12), (12, 12), (10, 50), (-10, 50)], stone)
        svg.poly([(-22, 50), (22, 50), (22, 84), (-22, 84)], stone)
        svg.poly([(-11, 56), (11, 56), (11, 78), (-11, 78)], "#3a3a40", outline=2.0)
        svg.poly([(-44, 84), (44, 84), (16, 110), (-16, 110)], dark)
        svg.circle((0, 116), 8, stone)
    elif i == 5:  # snowman
        svg.circle((0, 30), 32, "#f2f6fa")
        svg.circle((0, 80), 24, "#f2f6fa")
        svg.circle((-8, 84), 3, P.INK, outline=0)
        svg.circle((8, 84), 3, P.INK, outline=0)
        svg.poly([(0, 78), (16, 74), (0, 72)], "#ff8a1a", outline=1.5)
        svg.poly([(-26, 100), (26, 100), (20, 108), (-20, 108)], "#3a3a48")
        svg.poly([(-16, 108), (16, 108), (14, 130), (-14, 130)], "#3a3a48")
        svg.line((-22, 62), (22, 62), 6, "#d92638")
    else:  # clay pot
        svg.path("M-30,0 Q-50,40 -26,80 L-20,96 L20,96 L26,80 Q50,40 30,0 Z", "#c46a3a")
        svg.ellipse((0, 96), 24, 7, "#8a4a24")
        svg.path("M-40,40 Q0,30 40,40", "none", outline=0, extra=' stroke="#f5e4b5" stroke-width="4" fill-opacity="0"')
        svg.path("M-38,52 Q0,44 38,52", "none", outline=0, extra=' stroke="#8a4a24" stroke-width="3" fill-opacity="0"')
    return svg


def generate(emit):
    for kind in SHURIKENS:
        for i in range(4):
            emit("items", f"{kind}_spin_{i}", draw_shuriken(kind, i).text())
    for hero in SKILL:
        for i in range(4):
            emit("items", f"skill_{hero}_spin_{i}", draw_skill_shuriken(hero, i).text())
    for i in range(4):
        emit("items", f"coinbag_small_{i}", draw_coinbag("small", i).text())
        emit("items", f"coinbag_big_{i}", draw_coinbag("big", i).text())
        emit("items", f"diamond_idle_{i}", draw_diamond(i).text())
        emit("items", f"scroll_idle_{i}", draw_scroll(i).text())
        emit("items", f"health_idle_{i}", draw_health(i).text())
        emit("items", f"shield_idle_{i}", draw_shield(i).text())
    for i in range(6):
        emit("items", f"coin_spin_{i}", draw_coin(i).text())
    emit("items", "checkpoint_inactive_0", draw_checkpoint(False, 0).text())
    for i in range(4):
        emit("items", f"checkpoint_active_{i}", draw_checkpoint(True, i).text())
        emit("items", f"gate_torii_{i}", draw_torii(i).text())
        emit("items", f"gate_door_{i}", draw_gate(i).text())
    for i in range(6):
        emit("items", f"portal_swirl_{i}", draw_portal(i).text())
    for i in range(3):
        emit("items", f"lightning_strike_{i}", draw_lightning(i).text())
    emit("items", "trap_spikes_0", draw_spikes().text())
    for i in range(3):
        emit("items", f"trap_beartrap_{i}", draw_beartrap(i).text())
    for i in range(4):
        emit("items", f"trap_saw_{i}", draw_saw(i).text())
    emit("disguise", "bienhinh_goccay", draw_stump().text())
    emit("disguise", "bienhinh_bingo", draw_pumpkin(False).text())
    emit("disguise", "bienhinh_bingo2", draw_pumpkin(True).text())
    for i in range(1, 7):
        emit("shop", f"item{i}", draw_shop_item(i).text())
