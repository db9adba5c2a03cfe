"""Traps, breakables and explosives (atlas "traps").

Hazards read as hazards: steel grey with red warning tips, dark iron, and the one colour of what
kills (fire orange, poison green, electric blue, ice cyan). Breakables are warm wood and white
porcelain that say "hit me". Everything keeps the ink outline; glows, flames, beams and poison
spray have none. Pivots are at the ground point of things that stand on it ([0.5, 0]) and at the
centre of things that fly or hang (stated per sprite).
"""
import math

import palette as P
from svg import Svg, f, linear, radial, rot, star

ATLAS = "traps"

# The colours of what kills, beside the palette's hazard steel and red.
IRON = "#4a4e5a"
IRON_DARK = "#33363f"
STONE = "#8c8a86"
STONE_DARK = "#5f5d5a"
STONE_LIGHT = "#b4b1ab"
FIRE = "#ff7a1f"
FIRE_LIGHT = "#ffd36a"
POISON = "#6fd63a"
POISON_DARK = "#3e8f1d"
POISON_LIGHT = "#c6f58a"
VOLT = "#8fd0ff"
VOLT_LIGHT = "#e8f7ff"
ICE = "#bdf1ff"
ICE_DARK = "#6cc4e0"
CLOUD = "#4b4660"
CLOUD_DARK = "#332f44"
CLOUD_LIGHT = "#6d6887"
PORCELAIN = "#f2f0ea"
PORCELAIN_BLUE = "#3b6fb8"
BAMBOO = "#c9b35a"
BAMBOO_DARK = "#8f7a2e"


def ground(w, h):
    """A sprite standing on the ground: pivot at the bottom centre."""
    return Svg(w, h, (w / 2, h), pivot=(0.5, 0.0))


def centred(w, h):
    return Svg(w, h, (w / 2, h / 2), pivot=(0.5, 0.5))


def glow(svg, id_, c, r, color, strength=0.7):
    svg.define(radial(id_, [(0, color, strength), (1, color, 0)]))
    svg.circle(c, r, f"url(#{id_})", outline=0)


# --- sprung traps ----------------------------------------------------------------------------

def draw_spring_plate(pressed):
    """The pressure plate of the spike trap: flush with the ground, pressed a little when sprung."""
    svg = ground(150, 30)
    top = 10 if pressed else 14
    svg.poly([(-72, 0), (72, 0), (72, top), (-72, top)], P.WOOD_DARK, outline=2.2)
    for i in range(6):
        x = -60 + i * 24
        svg.poly([(x - 8, 2), (x + 8, 2), (x + 8, top - 2), (x - 8, top - 2)], IRON, outline=0)
        svg.circle((x, top - 5), 2.2, P.HAZARD_RED if pressed else IRON_DARK, outline=0)
    return svg


def draw_spring_spikes(frame):
    """Sharpened bamboo stakes thrusting up out of the plate: frame 0 hidden, 3 fully up."""
    svg = ground(150, 110)
    height = [0, 46, 88, 82][frame]
    if height == 0:
        svg.add('<rect x="-1" y="0" width="2" height="1" fill="none"/>')
        return svg
    for i in range(6):
        x = -60 + i * 24
        h = height - (i % 2) * 8
        svg.poly([(x - 8, 8), (x + 8, 8), (x + 2, h), (x - 2, h)], BAMBOO, outline=2.0)
        svg.line((x - 3, 14), (x - 1, h - 10), 2.2, P.WHITE, extra=' opacity="0.5"')
        svg.poly([(x - 4, h - 16), (x + 4, h - 16), (x + 2, h), (x - 2, h)], P.HAZARD_RED, outline=0)
        svg.line((x - 8, 26), (x + 8, 26), 2.0, BAMBOO_DARK)
    return svg


def draw_rock(kind):
    """A falling boulder (centre pivot)."""
    svg = centred(96, 86)
    shapes = [
        [(-40, -20), (-30, -36), (6, -38), (36, -26), (44, 2), (30, 32), (-6, 38), (-34, 24), (-44, 2)],
        [(-42, -10), (-22, -36), (18, -34), (42, -14), (38, 20), (14, 38), (-20, 34), (-40, 16)],
    ][kind]
    svg.poly(shapes, STONE, outline=3.0)
    lower = [(x * 0.8, y * 0.7 - 8) for x, y in shapes if y < 10]
    svg.poly([(-34, -18)] + lower[:5] + [(30, -20)], STONE_DARK, outline=0, extra=' opacity="0.7"')
    svg.line((-18, 18), (-4, 4), 3, STONE_DARK)
    svg.line((-4, 4), (10, 10), 3, STONE_DARK)
    svg.line((-22, 26), (8, 30), 3, STONE_LIGHT, extra=' opacity="0.8"')
    return svg


def draw_saw_rail():
    """The slot a saw blade rides up and down in (bottom pivot, 2.6 units tall)."""
    svg = ground(40, 270)
    svg.poly([(-12, 0), (12, 0), (12, 262), (-12, 262)], IRON_DARK, outline=3.0)
    svg.poly([(-4, 10), (4, 10), (4, 252), (-4, 252)], "#17121f", outline=0)
    for y in (20, 130, 240):
        svg.circle((0, y), 5, P.HAZARD_STEEL, outline=1.5)
    return svg


def draw_fire_totem(lit):
    """A stone totem with a fire mouth on each side (Trap6)."""
    svg = ground(130, 180)
    svg.poly([(-34, 0), (34, 0), (30, 150), (-30, 150)], STONE, outline=3.0)
    svg.poly([(-40, 150), (40, 150), (34, 172), (-34, 172)], STONE_DARK, outline=3.0)
    svg.poly([(-28, 4), (-12, 4), (-14, 146), (-26, 146)], STONE_DARK, outline=0, extra=' opacity="0.35"')
    for side in (-1, 1):
        mouth = (side * 36, 96)
        svg.poly([(side * 24, 82), (side * 50, 88), (side * 50, 106), (side * 24, 110)], IRON, outline=2.5)
        if lit:
            glow(svg, f"tot{side + 1}", mouth, 26, FIRE)
        svg.ellipse((side * 48, 97), 4, 8, FIRE_LIGHT if lit else IRON_DARK, outline=1.5)
    # The face: angry brows and glowing eyes.
    for side in (-1, 1):
        svg.circle((side * 12, 128), 6, FIRE_LIGHT if lit else P.HAZARD_RED, outline=2.0)
        svg.line((side * 20, 140), (side * 5, 134), 4, "#17121f")
    svg.poly([(-12, 56), (12, 56), (8, 66), (-8, 66)], "#17121f", outline=0)
    for i in range(4):
        x = -9 + i * 6
        svg.poly([(x, 66), (x + 4, 66), (x + 2, 60)], P.HAZARD_STEEL, outline=0)
    return svg


def draw_fire_vent(lit):
    """An iron grate in the ground that the flame jet shoots from (Trap7)."""
    svg = ground(120, 44)
    if lit:
        glow(svg, "vent", (0, 18), 50, FIRE, 0.8)
    svg.poly([(-56, 0), (56, 0), (50, 20), (-50, 20)], IRON, outline=3.0)
    for i in range(5):
        x = -36 + i * 18
        svg.poly([(x - 5, 4), (x + 5, 4), (x + 4, 16), (x - 4, 16)], FIRE if lit else "#17121f", outline=0)
    svg.poly([(-56, 0), (-46, 0), (-46, 8), (-56, 8)], P.HAZARD_RED, outline=0)
    svg.poly([(46, 0), (56, 0), (56, 8), (46, 8)], P.HAZARD_RED, outline=0)
    return svg


def draw_flame(i):
    """A soft flame puff for the fire jets' particles (no outline)."""
    svg = centred(64, 64)
    svg.define(radial(f"fl{i}", [(0, "#fff6c0", 1), (0.35, FIRE_LIGHT, 0.95), (0.7, FIRE, 0.7), (1, "#d9261f", 0)]))
    if i == 0:
        svg.circle((0, 0), 30, f"url(#fl{i})", outline=0)
    else:
        svg.path("M0,30 C18,14 26,-6 14,-22 C8,-30 -8,-30 -14,-22 C-26,-6 -18,14 0,30 Z", f"url(#fl{i})", outline=0)
    return svg


def draw_quy(frame, broken=0):
    """The demon totem (trapQuy): an oni mask on a stone post, red eyes; it crumbles when hit."""
    svg = ground(130, 180)
    fall = broken * 14
    fade = ' opacity="%s"' % f(1.0 - 0.28 * broken) if broken else ""
    svg.open(f'transform="translate(0 {-fall}) rotate({f(broken * 4)})"{fade}')
    svg.poly([(-26, 0 + fall), (26, 0 + fall), (22, 96), (-22, 96)], STONE, outline=3.0)
    for side in (-1, 1):
        svg.poly([(side * 30, 146), (side * 46, 176), (side * 20, 156)], P.HAZARD_STEEL, outline=2.5)
    svg.ellipse((0, 128), 44, 46, "#a8342a", outline=3.0)
    svg.ellipse((0, 118), 30, 20, "#7c2018", outline=0, extra=' opacity="0.6"')
    eye = FIRE_LIGHT if frame else "#ff2a1f"
    for side in (-1, 1):
        svg.ellipse((side * 16, 136), 9, 6, eye, outline=2.0)
        svg.line((side * 30, 150), (side * 6, 142), 5, "#17121f")
    svg.poly([(-20, 104), (20, 104), (14, 116), (-14, 116)], "#17121f", outline=0)
    for x in (-14, 10):
        svg.poly([(x, 116), (x + 5, 116), (x + 2.5, 104)], P.WHITE, outline=0)
    if broken:
        for k in range(broken + 1):
            a = -30 + k * 25
            p0 = (k * 9 - 12, 164 - k * 18)
            p1 = rot((p0[0], p0[1] - 34), a, p0)
            svg.line(p0, p1, 3, "#17121f")
    svg.close()
    if broken >= 2:
        for k in range(broken * 2):
            x = -40 + k * 17
            svg.poly([(x, 0), (x + 12, 0), (x + 6, 10 + (k % 3) * 3)], STONE_DARK, outline=1.5)
    return svg


# --- holding traps ---------------------------------------------------------------------------

def draw_beartrap(close, broken=0):
    """Bear-trap jaws: open (close 0) to shut (close 1); broken ones lie sprung apart."""
    svg = ground(150, 80)
    svg.ellipse((0, 8), 62, 9, IRON_DARK, outline=2.5)
    base = (0, 10)
    if broken:
        angles = {-1: -95 - broken * 10, 1: 95 + broken * 10}
    else:
        angles = {-1: -(72 - 72 * close), 1: 72 - 72 * close}
    for side in (-1, 1):
        ang = angles[side]
        jaw = [rot((side * x, 10), ang, base) for x in (6, 52)]
        svg.line(jaw[0], jaw[1], 7, P.HAZARD_STEEL)
        for k in range(4):
            x = 12 + k * 11
            p0 = rot((side * x, 12), ang, base)
            p1 = rot((side * (x + 8), 12), ang, base)
            tip = rot((side * (x + 4), 30), ang, base)
            svg.poly([p0, p1, tip], P.HAZARD_STEEL, outline=2.0)
            if not broken:
                svg.poly([rot((side * (x + 2.5), 24), ang, base), rot((side * (x + 5.5), 24), ang, base), tip],
                         P.HAZARD_RED, outline=0)
    svg.circle(base, 10, P.HAZARD_RED, outline=2.5)
    svg.circle(base, 3.5, IRON_DARK, outline=0)
    if broken:
        svg.line((-30, 2), (-52, -2), 4, IRON, extra=' opacity="0.8"')
        svg.line((28, 2), (46, 6), 4, IRON, extra=' opacity="0.8"')
    return svg


def draw_cage_plate(pressed):
    """The trip plate of the cage trap: a worn board with a rope ring."""
    svg = ground(130, 28)
    top = 9 if pressed else 13
    svg.poly([(-60, 0), (60, 0), (56, top), (-56, top)], P.WOOD, outline=2.2)
    svg.line((-40, top - 4), (40, top - 4), 2, P.WOOD_DARK)
    svg.circle((0, top), 6, BAMBOO, outline=1.8)
    return svg


def draw_cage(opening):
    """The bamboo cage that drops over the ninja (bottom pivot); opening lifts and fades its bars."""
    svg = ground(180, 200)
    lift = opening * 22
    op = f' opacity="{f(1.0 - opening * 0.3)}"' if opening else ""
    svg.open(op.strip())
    svg.poly([(-80, 176), (80, 176), (70, 196), (-70, 196)], P.WOOD_DARK, outline=3.0)
    svg.line((0, 196), (0, 200), 4, BAMBOO_DARK)
    for i in range(7):
        x = -72 + i * 24
        svg.limb([(x, 4 + lift), (x, 176)], 9, BAMBOO)
        for y in (50, 120):
            svg.line((x - 4, y + lift * 0.5), (x + 4, y + lift * 0.5), 2, BAMBOO_DARK)
    svg.poly([(-80, 4 + lift), (80, 4 + lift), (80, 16 + lift), (-80, 16 + lift)], P.WOOD_DARK, outline=3.0)
    svg.limb([(-76, 90), (76, 90)], 6, P.WOOD)
    svg.close()
    return svg


# --- electric traps --------------------------------------------------------------------------

def draw_storm_cloud(frame):
    """The storm cloud (centre pivot): dark and heavy; frame 2 lit from inside before a strike."""
    svg = centred(260, 140)
    if frame == 2:
        glow(svg, "cl", (0, -10), 110, VOLT, 0.55)
    blobs = [(-80, -6, 42), (-34, 18, 52), (24, 24, 50), (76, 2, 44), (0, -18, 56), (-54, -24, 36), (56, -24, 38)]
    for x, y, r in blobs:
        svg.circle((x, y), r + 3, "#17121f", outline=0)
    for x, y, r in blobs:
        svg.circle((x, y), r, CLOUD, outline=0)
    for x, y, r in blobs[:4]:
        svg.circle((x - r * 0.25, y + r * 0.3), r * 0.55, CLOUD_LIGHT, outline=0, extra=' opacity="0.55"')
    svg.poly([(-96, -40), (96, -40), (70, -54), (-70, -54)], CLOUD_DARK, outline=0, extra=' opacity="0.8"')
    if frame >= 1:
        bolt = [(-30, -30), (-18, -8), (-26, -6), (-8, 20)] if frame == 1 else [(20, -34), (34, -6), (24, -4), (44, 24)]
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in bolt)
        svg.add(f'<path d="{d}" fill="none" stroke="{VOLT_LIGHT}" stroke-width="4" stroke-linejoin="round" opacity="0.9"/>')
    return svg


def draw_tesla_post(charged):
    """A lightning post (bottom pivot): iron mast, copper coil, a glass bulb that glows charged."""
    svg = ground(90, 130)
    svg.poly([(-30, 0), (30, 0), (24, 14), (-24, 14)], IRON_DARK, outline=3.0)
    svg.poly([(-9, 14), (9, 14), (9, 84), (-9, 84)], IRON, outline=3.0)
    for i in range(5):
        y = 24 + i * 12
        svg.ellipse((0, y), 16, 5, "#c9772e", outline=2.0)
    svg.poly([(-30, 0), (-20, 0), (-20, 8), (-30, 8)], P.HAZARD_RED, outline=0)
    svg.poly([(20, 0), (30, 0), (30, 8), (20, 8)], P.HAZARD_RED, outline=0)
    if charged:
        glow(svg, "bulb", (0, 104), 40, VOLT, 0.85)
    svg.circle((0, 104), 17, VOLT_LIGHT if charged else "#9fb0c4", outline=3.0)
    svg.circle((-5, 109), 5, P.WHITE, outline=0, extra=' opacity="0.8"')
    return svg


def draw_tesla_beam(frame):
    """A vertical lightning beam, 1 unit tall (bottom pivot; stretched to the gap by its scale)."""
    svg = ground(70, 100)
    jag = [(0, 0), (8, 16), (-7, 33), (9, 50), (-6, 67), (7, 84), (0, 100)]
    sh = [(0, 3, -4, 2, -3, 4, 0), (0, -5, 5, -3, 5, -2, 0), (0, 2, 6, -6, 1, -5, 0)][frame]
    pts_ = [(x + s, y) for (x, y), s in zip(jag, sh)]
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts_)
    svg.add(f'<path d="{d}" fill="none" stroke="{VOLT}" stroke-width="22" stroke-linejoin="round" opacity="0.4"/>')
    svg.add(f'<path d="{d}" fill="none" stroke="{VOLT}" stroke-width="10" stroke-linejoin="round" opacity="0.8"/>')
    svg.add(f'<path d="{d}" fill="none" stroke="{VOLT_LIGHT}" stroke-width="4" stroke-linejoin="round"/>')
    return svg


# --- poison ------------------------------------------------------------------------------------

def draw_poison_vent():
    """The spout's mouth, flush with the ground (CotPhunDoc)."""
    svg = ground(130, 36)
    glow(svg, "pv", (0, 14), 60, POISON, 0.55)
    svg.poly([(-58, 0), (58, 0), (52, 18), (-52, 18)], STONE_DARK, outline=3.0)
    svg.ellipse((0, 16), 34, 6, POISON_DARK, outline=2.0)
    svg.ellipse((0, 16), 24, 3.5, POISON_LIGHT, outline=0)
    return svg


def draw_poison_pool(frame):
    """The overflow of a plugged spout: poison oozing out from under the block."""
    svg = ground(170, 34)
    wob = [0, 4][frame]
    svg.path(f"M-80,0 C-76,{f(12 + wob)} -44,{f(16 - wob)} -24,10 C-10,{f(20 + wob)} 10,{f(20 - wob)} 24,10 "
             f"C44,{f(16 + wob)} 76,{f(12 - wob)} 80,0 Z", POISON, outline=2.2)
    for x, y in ((-50, 8), (38, 9), (0, 13)):
        svg.circle((x + wob, y), 3, POISON_LIGHT, outline=0)
    return svg


def draw_poison_pipe():
    """The nozzle of the alternating jet (CotPhunDocSole): a brass pipe with a green-stained lip."""
    svg = ground(90, 80)
    svg.poly([(-34, 0), (34, 0), (30, 12), (-30, 12)], STONE_DARK, outline=3.0)
    svg.poly([(-16, 12), (16, 12), (16, 58), (-16, 58)], "#b8913f", outline=3.0)
    svg.poly([(-24, 58), (24, 58), (24, 72), (-24, 72)], "#8f6e2a", outline=3.0)
    svg.ellipse((0, 72), 18, 4, POISON_DARK, outline=0)
    svg.path("M-24,66 C-26,52 -20,50 -18,40 C-16,50 -16,56 -14,58 Z", POISON, outline=1.5)
    svg.line((-8, 18), (-8, 54), 3, "#e0c070", extra=' opacity="0.7"')
    return svg


def draw_poison_blob(i):
    """A soft drop of poison spray for the particles (no outline)."""
    svg = centred(40, 40)
    svg.define(radial(f"pb{i}", [(0, POISON_LIGHT, 1), (0.55, POISON, 0.9), (1, POISON_DARK, 0)]))
    if i == 0:
        svg.circle((0, 0), 18, f"url(#pb{i})", outline=0)
    else:
        svg.ellipse((0, 0), 12, 18, f"url(#pb{i})", outline=0)
    return svg


# --- falling ice -------------------------------------------------------------------------------

def draw_ice_shard():
    """An ice shard pointing along +x (centre pivot): the way it flies."""
    svg = centred(130, 46)
    body = [(60, 0), (10, 16), (-40, 12), (-58, 0), (-40, -12), (10, -16)]
    svg.poly(body, ICE, outline=3.0)
    svg.poly([(60, 0), (10, 16), (-40, 12), (-20, 0)], ICE_DARK, outline=0, extra=' opacity="0.45"')
    svg.line((-34, -4), (40, -2), 3, P.WHITE, extra=' opacity="0.9"')
    for x in (-52, -44):
        svg.line((x, 0), (x - 10, 0), 2, ICE, extra=' opacity="0.6"')
    return svg


def draw_ice_sign():
    """A warning post under a falling-ice slope: a board with an icicle sign (bottom pivot)."""
    svg = ground(100, 160)
    svg.limb([(0, 0), (0, 100)], 10, P.WOOD)
    svg.poly([(-40, 90), (40, 90), (40, 150), (-40, 150)], P.WOOD, outline=3.0)
    svg.poly([(-34, 96), (34, 96), (34, 144), (-34, 144)], "#a87444", outline=0)
    for x, h in ((-16, 34), (0, 42), (16, 30)):
        svg.poly([(x - 7, 140), (x + 7, 140), (x, 140 - h)], ICE, outline=2.0)
    svg.poly([(-34, 96), (-26, 96), (-34, 104)], P.HAZARD_RED, outline=0)
    svg.poly([(34, 96), (26, 96), (34, 104)], P.HAZARD_RED, outline=0)
    return svg


# --- the death wall ------------------------------------------------------------------------------

def draw_death_wall(frame):
    """One 2-unit segment of the chasing wall (pivot at its bottom-right, its front edge): a dark
    spiked bulwark with red glowing slits; segments stack."""
    svg = Svg(230, 200, (200, 200), pivot=(200 / 230, 0.0))
    svg.poly([(-200, 0), (-14, 0), (-14, 200), (-200, 200)], "#2b2530", outline=3.0)
    for y in (0, 100):
        svg.poly([(-190, y + 8), (-24, y + 8), (-24, y + 92), (-190, y + 92)], "#3a3240", outline=2.0)
        for x in (-150, -90):
            svg.poly([(x - 20, y + 46), (x + 20, y + 46), (x + 20, y + 54), (x - 20, y + 54)],
                     "#ff2a1f" if (frame + x // 60) % 2 == 0 else "#b3213d", outline=0)
    for k in range(5):
        y = 20 + k * 40
        reach = 28 + (6 if (k + frame) % 2 == 0 else 0)
        svg.poly([(-16, y - 12), (-16, y + 12), (reach, y)], P.HAZARD_STEEL, outline=2.5)
        svg.poly([(reach - 12, y - 4), (reach - 12, y + 4), (reach, y)], P.HAZARD_RED, outline=0)
    return svg


# --- breakables and explosives ---------------------------------------------------------------

def draw_barrel():
    """A wooden barrel (bottom pivot)."""
    svg = ground(100, 110)
    body = "M-34,4 C-44,30 -44,74 -34,100 L34,100 C44,74 44,30 34,4 Z"
    svg.path(body, P.WOOD, outline=3.0)
    for x in (-20, 0, 20):
        svg.line((x, 8), (x * 1.1, 96), 2.2, P.WOOD_DARK)
    for y in (18, 86):
        svg.limb([(-38, y), (38, y)], 7, IRON)
    svg.limb([(-41, 52), (41, 52)], 6, IRON)
    svg.line((-26, 30), (-28, 70), 3, "#b5814f", extra=' opacity="0.8"')
    return svg


def draw_jar():
    """A porcelain jar, white with blue brushwork (bottom pivot)."""
    svg = ground(90, 110)
    body = "M-16,100 L16,100 C18,92 30,88 36,70 C44,46 32,14 20,4 L-20,4 C-32,14 -44,46 -36,70 C-30,88 -18,92 -16,100 Z"
    svg.path(body, PORCELAIN, outline=3.0)
    svg.poly([(-20, 100), (20, 100), (22, 106), (-22, 106)], PORCELAIN, outline=2.5)
    svg.path("M-30,56 C-18,66 -6,44 6,56 C18,68 26,52 32,58", "none", outline=0,
             extra=f' stroke="{PORCELAIN_BLUE}" stroke-width="5" fill-opacity="0"')
    svg.path("M-26,30 C-14,38 14,38 26,30", "none", outline=0,
             extra=f' stroke="{PORCELAIN_BLUE}" stroke-width="3" fill-opacity="0"')
    svg.circle((0, 78), 6, PORCELAIN_BLUE, outline=0)
    svg.line((-20, 40), (-22, 70), 4, P.WHITE, extra=' opacity="0.9"')
    return svg


def draw_mine_frame():
    """The timber frame of a mine entrance (bottom pivot); the door hangs inside it."""
    svg = ground(200, 270)
    for side in (-1, 1):
        svg.poly([(side * 80, 0), (side * 96, 0), (side * 96, 244), (side * 80, 244)], P.WOOD_DARK, outline=3.0)
    svg.poly([(-100, 240), (100, 240), (96, 266), (-96, 266)], P.WOOD_DARK, outline=3.0)
    svg.poly([(-80, 0), (80, 0), (80, 240), (-80, 240)], "#17121f", outline=0, extra=' opacity="0.85"')
    return svg


def draw_mine_door(cracked):
    """The boarded door of a mine (bottom pivot): planks nailed across; cracked after one hit."""
    svg = ground(170, 245)
    for i in range(5):
        x = -64 + i * 32
        svg.poly([(x - 15, 0), (x + 15, 0), (x + 15, 236), (x - 15, 236)], P.WOOD if i % 2 == 0 else "#9a6a40",
                 outline=2.5)
    for y, a in ((60, 8), (170, -8)):
        p0, p1 = rot((-78, y), a, (0, y)), rot((78, y), a, (0, y))
        svg.limb([p0, p1], 14, P.WOOD_DARK)
        for t in (0.1, 0.9):
            svg.circle((p0[0] + (p1[0] - p0[0]) * t, p0[1] + (p1[1] - p0[1]) * t), 3, IRON, outline=0)
    if cracked:
        crack = [(-20, 236), (-6, 190), (-22, 150), (4, 110), (-8, 70), (10, 20)]
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in crack)
        svg.add(f'<path d="{d}" fill="none" stroke="#17121f" stroke-width="6" stroke-linejoin="round"/>')
        svg.line((4, 110), (34, 124), 4, "#17121f")
        svg.line((-22, 150), (-50, 140), 4, "#17121f")
    return svg


def draw_bomb(frame):
    """A round black bomb with a lit fuse (centre pivot)."""
    svg = centred(80, 90)
    svg.circle((0, -8), 28, "#2a2a33", outline=3.0)
    svg.circle((-10, 2), 8, "#5a5a6a", outline=0, extra=' opacity="0.8"')
    svg.poly([(-8, 18), (8, 18), (8, 26), (-8, 26)], IRON, outline=2.5)
    svg.path("M0,26 C4,34 10,34 12,40", "none", outline=0, extra=' stroke="#c9a060" stroke-width="4" fill-opacity="0"')
    glow(svg, f"fz{frame}", (12, 40), 14 + frame * 5, FIRE_LIGHT, 0.9)
    svg.poly(star((12, 40), 8 + frame * 3, 3, 4, phase=frame * 22), FIRE_LIGHT, outline=0)
    return svg


def draw_grenade(frame):
    """A thrown fire grenade: a clay pot with a burning rag (centre pivot)."""
    svg = centred(60, 70)
    svg.ellipse((0, -6), 20, 22, "#a0522d", outline=3.0)
    svg.path("M-18,-6 C-10,2 10,2 18,-6", "none", outline=0, extra=' stroke="#6b3418" stroke-width="3" fill-opacity="0"')
    svg.poly([(-7, 14), (7, 14), (6, 22), (-6, 22)], "#6b3418", outline=2.0)
    glow(svg, f"gr{frame}", (2, 28), 12 + frame * 4, FIRE, 0.9)
    svg.path(f"M-4,22 C-6,{f(30 + frame * 3)} 4,{f(34 + frame * 2)} 6,22 Z", FIRE_LIGHT, outline=1.5)
    return svg


def generate(emit):
    def put(name, svg):
        emit(ATLAS, name, svg.text())

    put("trap_springplate_0", draw_spring_plate(False))
    put("trap_springplate_1", draw_spring_plate(True))
    for i in range(4):
        put(f"trap_springspikes_{i}", draw_spring_spikes(i))
    for i in range(2):
        put(f"trap_rock_{i}", draw_rock(i))
    put("trap_sawrail_0", draw_saw_rail())
    for i in range(2):
        put(f"trap_firetotem_{i}", draw_fire_totem(i == 1))
        put(f"trap_firevent_{i}", draw_fire_vent(i == 1))
        put(f"fx_flame_{i}", draw_flame(i))
        put(f"trap_quy_idle_{i}", draw_quy(i))
    for i in range(4):
        put(f"trap_quy_die_{i}", draw_quy(0, i))
    put("beartrap_open_0", draw_beartrap(0.0))
    for i in range(3):
        put(f"beartrap_snap_{i}", draw_beartrap((i + 1) / 3.0))
    for i in range(2):
        put(f"beartrap_broken_{i}", draw_beartrap(1.0, i + 1))
        put(f"cage_plate_{i}", draw_cage_plate(i == 1))
    put("cage_drop_0", draw_cage(0))
    for i in range(3):
        put(f"cage_open_{i}", draw_cage(i + 1))
        put(f"storm_cloud_{i}", draw_storm_cloud(i))
        put(f"tesla_beam_{i}", draw_tesla_beam(i))
    for i in range(2):
        put(f"tesla_post_{i}", draw_tesla_post(i == 1))
        put(f"poison_pool_{i}", draw_poison_pool(i))
        put(f"fx_poison_{i}", draw_poison_blob(i))
    put("poison_vent_0", draw_poison_vent())
    put("poison_pipe_0", draw_poison_pipe())
    put("ice_shard_0", draw_ice_shard())
    put("ice_sign_0", draw_ice_sign())
    for i in range(2):
        put(f"deathwall_front_{i}", draw_death_wall(i))
    put("barrel_idle_0", draw_barrel())
    put("jar_idle_0", draw_jar())
    put("minedoor_frame_0", draw_mine_frame())
    put("minedoor_intact_0", draw_mine_door(False))
    put("minedoor_cracked_0", draw_mine_door(True))
    for i in range(2):
        put(f"bomb_lit_{i}", draw_bomb(i))
        put(f"grenade_lit_{i}", draw_grenade(i))
