"""Enemies that kill from afar: the gunner, the bomb thrower, the summoner, the three line shooters
(the sniper, the rising dart shooter and its cover, the archer). The bomb thrower's grenade is
the traps' own (traps.py).

They are drawn on the melee soldiers' skeleton (enemies.draw_soldier) with their own armour, head
gear and weapons, so the whole army reads as one: red eyes, an angry brow, rust, leather or plum
armour, never a hero accent or pickup gold. Muzzle flashes and the summoner's glow are soft (no
outline), as every light is.
"""
import math

import palette as P
from enemies import draw_soldier, pose
from svg import Svg, add, f, polar, radial, star

GUN_METAL = "#4a4f5c"
GUN_METAL_LIGHT = "#7d8596"
BOMB = "#2a2730"
BOMB_LIGHT = "#55505e"
FUSE_SPARK = "#ffb347"
FLASH = "#fff1a8"
FLASH_HOT = "#ff9a2e"
ORB = "#b48cff"
ORB_CORE = "#f1e6ff"
ROBE = "#4a3066"
ROBE_DARK = "#2c1a40"
LEATHER = "#7a5a3a"
LEATHER_DARK = "#4e3820"
PLUM = "#6b3a5e"
PLUM_DARK = "#45203c"
BAMBOO = "#b9a64e"
BAMBOO_DARK = "#7d6d2c"
ROCK = "#7c7466"
ROCK_DARK = "#524c42"
ROCK_LIGHT = "#a39a8a"


def _dir(a):
    return polar(a, 1.0)


def muzzle_flash(svg, tip, d, size=1.0):
    """A soft star of light at a muzzle, along d."""
    c = add(tip, (d[0] * 10 * size, d[1] * 10 * size))
    svg.poly(star(c, 20 * size, 7 * size, 7, phase=17), FLASH_HOT, outline=0, extra=' opacity="0.85"')
    svg.poly(star(c, 12 * size, 5 * size, 7, phase=3), FLASH, outline=0)


# --- weapons (functions of svg, joints, pose, frame) ---------------------------------------------

def matchlock(svg, j, p, fr):
    hand = j["handF"]
    d = _dir(p["weapon"])
    n = (-d[1], d[0])
    back = add(hand, (-d[0] * 30, -d[1] * 30))
    tip = add(hand, (d[0] * 66, d[1] * 66))
    stock = [add(back, (n[0] * 7, n[1] * 7)), add(hand, (n[0] * 4, n[1] * 4)), add(hand, (-n[0] * 4, -n[1] * 4)),
             add(back, (-n[0] * 9 - d[0] * 6, -n[1] * 9 - d[1] * 6))]
    svg.poly(stock, P.WOOD, outline=2.0)
    svg.limb([hand, tip], 5, GUN_METAL, outline=2.0)
    svg.line(add(hand, (d[0] * 8 + n[0] * 1.5, d[1] * 8 + n[1] * 1.5)), add(tip, (n[0] * 1.5, n[1] * 1.5)), 1.5,
             GUN_METAL_LIGHT)
    # the match cord's glow by the lock
    svg.circle(add(hand, (-d[0] * 6 + n[0] * 7, -d[1] * 6 + n[1] * 7)), 2.5, FUSE_SPARK, outline=1.0)
    if p.get("flash"):
        muzzle_flash(svg, tip, d)


def rifle(svg, j, p, fr):
    matchlock(svg, j, dict(p), fr)


def blowpipe(svg, j, p, fr):
    mouth = add(fr["hc"], (fr["fwd"][0] * 14, fr["fwd"][1] * 14 - 4))
    d = _dir(p["weapon"])
    tip = add(mouth, (d[0] * 70, d[1] * 70))
    svg.limb([mouth, tip], 6, BAMBOO, outline=2.0)
    for t in (0.35, 0.7):
        q = (mouth[0] + (tip[0] - mouth[0]) * t, mouth[1] + (tip[1] - mouth[1]) * t)
        n = (-d[1] * 4, d[0] * 4)
        svg.line(add(q, n), add(q, (-n[0], -n[1])), 2, BAMBOO_DARK)
    if p.get("puff"):
        c = add(tip, (d[0] * 12, d[1] * 12))
        svg.circle(c, 9, "#e8e2d0", outline=0, extra=' opacity="0.7"')
        svg.circle(add(c, (d[0] * 8, d[1] * 8 + 3)), 5, "#f4efe2", outline=0, extra=' opacity="0.6"')


def bow(svg, j, p, fr):
    hand = j["handF"]
    d = _dir(p["weapon"])
    n = (-d[1], d[0])
    top = add(hand, (n[0] * 40, n[1] * 40))
    bot = add(hand, (-n[0] * 40, -n[1] * 40))
    bulge = add(hand, (d[0] * 16, d[1] * 16))
    svg.path(f"M{f(top[0])},{f(top[1])} Q{f(bulge[0] + n[0] * 8)},{f(bulge[1] + n[1] * 8)} {f(bulge[0])},{f(bulge[1])} "
             f"Q{f(bulge[0] - n[0] * 8)},{f(bulge[1] - n[1] * 8)} {f(bot[0])},{f(bot[1])}", "none", outline=0,
             extra=f' stroke="{P.INK}" stroke-width="9"')
    svg.path(f"M{f(top[0])},{f(top[1])} Q{f(bulge[0] + n[0] * 8)},{f(bulge[1] + n[1] * 8)} {f(bulge[0])},{f(bulge[1])} "
             f"Q{f(bulge[0] - n[0] * 8)},{f(bulge[1] - n[1] * 8)} {f(bot[0])},{f(bot[1])}", "none", outline=0,
             extra=f' stroke="{P.WOOD}" stroke-width="4"')
    draw = p.get("draw", 0.0)  # 0 slack .. 1 full draw
    nock = add(hand, (-d[0] * (4 + 40 * draw), -d[1] * (4 + 40 * draw)))
    svg.line(top, nock, 1.4, "#e8dcc0")
    svg.line(nock, bot, 1.4, "#e8dcc0")
    if p.get("arrow", True):
        tip = add(nock, (d[0] * 64, d[1] * 64))
        svg.line(nock, tip, 2.4, P.WOOD_DARK)
        svg.poly([add(tip, (d[0] * 9, d[1] * 9)), add(tip, (n[0] * 3.5, n[1] * 3.5)), add(tip, (-n[0] * 3.5, -n[1] * 3.5))],
                 P.HAZARD_STEEL, outline=1.5)
        for s in (1, -1):
            svg.line(add(nock, (d[0] * 4, d[1] * 4)), add(nock, (d[0] * 12 + n[0] * 5 * s, d[1] * 12 + n[1] * 5 * s)), 2.2,
                     P.HAZARD_RED)


def staff(svg, j, p, fr):
    hand = j["handF"]
    d = _dir(p["weapon"])
    low = add(hand, (-d[0] * 50, -d[1] * 50))
    top = add(hand, (d[0] * 44, d[1] * 44))
    svg.limb([low, top], 5, P.WOOD_DARK, outline=2.0)
    glow = p.get("glow", 0.3)
    orb = add(top, (d[0] * 9, d[1] * 9))
    gid = f"orb{int(glow * 100)}"
    svg.define(radial(gid, [(0, ORB_CORE, 1.0), (0.45, ORB, 0.9 * glow + 0.1), (1, ORB, 0)]))
    svg.circle(orb, 16 + 26 * glow, f"url(#{gid})", outline=0)
    svg.circle(orb, 8, ORB, outline=2.0)
    svg.circle(add(orb, (-2, 2)), 3, ORB_CORE, outline=0)
    if glow > 0.8:
        for i in range(6):
            a = i * 60 + 15
            svg.line(add(orb, polar(a, 14)), add(orb, polar(a, 30)), 3, ORB_CORE, extra=' opacity="0.8"')


def bomb_in_hand(svg, j, p, fr):
    if not p.get("holding", True):
        return
    c = add(j["handF"], (4, 6))
    draw_bomb(svg, c, 11, spark=p.get("spark", 0))


def bandolier(svg, j, p, fr):
    """Bombs strapped across the chest, drawn under the near arm."""
    a, b = j["neck"], j["hip"]
    svg.line(add(a, (-8, -2)), add(b, (10, 4)), 5, P.WOOD_DARK)
    for t in (0.3, 0.55, 0.8):
        c = (a[0] - 8 + (b[0] + 18 - a[0]) * t, a[1] - 2 + (b[1] + 6 - a[1]) * t)
        svg.circle(c, 5, BOMB, outline=1.8)
    bomb_in_hand(svg, j, p, fr)


def hood(svg, j, p, fr):
    top, hu, fwd = fr["top"], fr["hu"], fr["fwd"]
    hood_pts = [add(top, (-fwd[0] * 22 - hu[0] * 14, -fwd[1] * 22 - hu[1] * 14)),
                add(top, (-fwd[0] * 14 + hu[0] * 8, -fwd[1] * 14 + hu[1] * 8)),
                add(top, (-fwd[0] * 6 + hu[0] * 30, -fwd[1] * 6 + hu[1] * 30)),
                add(top, (fwd[0] * 12 + hu[0] * 6, fwd[1] * 12 + hu[1] * 6)),
                add(top, (fwd[0] * 17 - hu[0] * 8, fwd[1] * 17 - hu[1] * 8))]
    svg.poly(hood_pts, ROBE_DARK)
    svg.line(hood_pts[1], hood_pts[3], 2.2, ROBE)


def draw_bomb(svg, c, r, spark=0):
    svg.circle(c, r, BOMB, outline=2.2)
    svg.circle(add(c, (-r * 0.35, r * 0.35)), r * 0.3, BOMB_LIGHT, outline=0)
    cap = add(c, (r * 0.45, r * 0.8))
    svg.poly([add(cap, (-3, -2)), add(cap, (3, -3)), add(cap, (4, 3)), add(cap, (-2, 4))], GUN_METAL, outline=1.5)
    fuse_end = add(cap, (6, 8))
    svg.path(f"M{f(cap[0])},{f(cap[1] + 3)} Q{f(cap[0] + 5)},{f(cap[1] + 2)} {f(fuse_end[0])},{f(fuse_end[1])}", "none",
             outline=0, extra=f' stroke="{P.WOOD}" stroke-width="2"')
    sp = star(fuse_end, 6 + 2 * spark, 2.5, 5, phase=20 * spark)
    svg.poly(sp, FUSE_SPARK, outline=0)
    svg.circle(fuse_end, 2, FLASH, outline=0)


# --- the kinds -----------------------------------------------------------------------------------

GUNNER = {"hat": "straw", "armor": LEATHER, "dark": LEATHER_DARK, "weapon": "gun", "draw_weapon": matchlock}
BOMBER = {"hat": "band", "armor": PLUM, "dark": PLUM_DARK, "weapon": "bomb", "draw_weapon": bandolier}
SUMMONER = {"hat": "hood", "armor": ROBE, "dark": ROBE_DARK, "weapon": "staff", "draw_weapon": staff, "draw_hat": hood}
SNIPER = {"hat": "kabuto", "armor": P.ARMOR, "dark": P.ARMOR_DARK, "weapon": "gun", "draw_weapon": rifle}
DARTER = {"hat": "band", "armor": "#5d6a3c", "dark": "#3b4524", "weapon": "pipe", "draw_weapon": blowpipe}
ARCHER = {"hat": "straw", "armor": "#8a4a2a", "dark": "#5a2c14", "weapon": "bow", "draw_weapon": bow}

DIE = [dict(lean=-22, head=-20, armF=(150, 20), armB=(170, 30), eyes="shut", weapon=130),
       dict(spin=-45, lean=-8, armF=(150, 20), armB=(170, 20), eyes="shut", legF=(30, 40), weapon=160),
       dict(spin=-88, armF=(110, 20), armB=(150, 10), eyes="x", legF=(20, 30), weapon=170),
       dict(spin=-90, armF=(95, 5), armB=(140, 5), eyes="x", legF=(10, 10), weapon=180, fade=0.6)]

KNEEL = {"legF": (70, 95), "legB": (-20, 130), "hip": (0, -18)}


def walk_cycle(extra):
    out = []
    for i in range(6):
        ph = i / 6 * 2 * math.pi
        s = math.sin(ph)
        out.append(dict(lean=4, legF=(26 * s, 8 + 30 * max(0, math.cos(ph - 0.4))),
                        legB=(-26 * s, 8 + 30 * max(0, math.cos(ph + math.pi - 0.4))),
                        armB=(-20 * s - 5, 30), hip=(0, -abs(math.cos(ph)) * 2), **extra))
    return out


def frames():
    """(sprite name, kind spec, pose keywords) for every frame of this module's soldiers."""
    out = []

    def add_set(prefix, spec, seq):
        for i, kw in enumerate(seq):
            out.append((f"{prefix}_{i}", spec, kw))

    # The gunner walks with the gun at the slope, aims, fires (frame 1), takes the kick, reloads.
    add_set("gunner_walk", GUNNER, walk_cycle({"armF": (40, 50), "weapon": 120}))
    add_set("gunner_alert", GUNNER, [dict(lean=-6, head=-8, armF=(60, 30), armB=(40, 60), weapon=100, mark="alert"),
                                     dict(lean=-2, armF=(70, 20), armB=(50, 50), weapon=95)])
    aim = dict(armF=(80, 8), armB=(55, 45), weapon=90, legF=(20, 10), legB=(-18, 6))
    add_set("gunner_attack", GUNNER, [dict(aim, lean=6), dict(aim, lean=6, flash=True),
                                      dict(aim, lean=-8, weapon=102, armF=(90, 10)),
                                      dict(lean=10, armF=(20, 30), armB=(70, 40), weapon=30, legF=(20, 10), legB=(-18, 6))])
    add_set("gunner_die", GUNNER, DIE)

    # The bomb thrower holds a lit bomb, winds back, lets go on frame 2, follows through.
    add_set("bomber_idle", BOMBER, [dict(lean=2, armF=(30, 60), armB=(-20, 30), spark=i % 2, hip=(0, -i % 2))
                                    for i in range(4)])
    add_set("bomber_throw", BOMBER, [dict(lean=-10, armF=(200, 40), armB=(40, 30), spark=0, legF=(24, 10), legB=(-24, 8)),
                                     dict(lean=-16, armF=(230, 30), armB=(60, 20), spark=1, legF=(30, 10), legB=(-24, 8)),
                                     dict(lean=18, armF=(120, 10), armB=(-30, 30), holding=False, legF=(30, 14), legB=(-28, 6)),
                                     dict(lean=12, armF=(70, 20), armB=(-20, 30), holding=False)])
    add_set("bomber_die", BOMBER, [dict(d, holding=False) for d in DIE])

    # The summoner leans on its staff, raises it, the orb flares on frame 2.
    add_set("summoner_idle", SUMMONER, [dict(lean=0, armF=(20, 60), armB=(-10, 20), weapon=175, glow=0.25 + 0.1 * (i % 2),
                                             hip=(0, -(i % 2))) for i in range(4)])
    add_set("summoner_summon", SUMMONER, [dict(lean=-4, armF=(120, 20), armB=(-40, 40), weapon=175, glow=0.5),
                                          dict(lean=-8, armF=(160, 10), armB=(-90, 40), weapon=178, glow=0.7),
                                          dict(lean=-10, head=-6, armF=(170, 5), armB=(-120, 30), weapon=180, glow=1.0),
                                          dict(lean=-2, armF=(90, 30), armB=(-30, 30), weapon=170, glow=0.5)])
    add_set("summoner_die", SUMMONER, [dict(d, glow=0.1) for d in DIE])

    # The sniper kneels behind its gun: aims, cocks (frame 1), fires (frame 2), recoils.
    kaim = dict(KNEEL, armF=(80, 6), armB=(55, 40), weapon=90)
    add_set("sniper_idle", SNIPER, [dict(kaim, lean=4), dict(kaim, lean=6, hip=(0, -19))])
    add_set("sniper_shoot", SNIPER, [dict(kaim, lean=6), dict(kaim, lean=8, armB=(65, 30)),
                                     dict(kaim, lean=8, flash=True), dict(kaim, lean=-6, weapon=100, armF=(88, 8))])
    add_set("sniper_die", SNIPER, DIE)

    # The dart shooter hides under its cover, rises, blows the dart (frame 1 of shoot), sinks.
    up_ = dict(armF=(60, 60), armB=(40, 70), weapon=90)
    add_set("darter_hide", DARTER, [dict(up_, lift=-86)])
    add_set("darter_rise", DARTER, [dict(up_, lift=-56), dict(up_, lift=-26)])
    add_set("darter_shoot", DARTER, [dict(up_, lean=4), dict(up_, lean=8, puff=True)])
    add_set("darter_sink", DARTER, [dict(up_, lift=-40)])
    add_set("darter_die", DARTER, DIE)

    # The archer draws (frame 1 at full draw: the ready sound), looses (frame 2), recovers.
    baim = dict(armF=(88, 2), weapon=90, legF=(22, 10), legB=(-20, 6))
    add_set("archer_idle", ARCHER, [dict(lean=2, armF=(30, 30), armB=(-10, 30), weapon=20, draw=0.0),
                                    dict(lean=3, armF=(34, 30), armB=(-12, 30), weapon=22, draw=0.0, hip=(0, -1))])
    add_set("archer_shoot", ARCHER, [dict(baim, armB=(80, 150), draw=0.4), dict(baim, armB=(95, 170), draw=1.0),
                                     dict(baim, armB=(110, 140), draw=0.0, arrow=False),
                                     dict(lean=2, armF=(60, 20), armB=(-10, 30), weapon=60, draw=0.0, arrow=False)])
    add_set("archer_die", ARCHER, [dict(d, arrow=False) for d in DIE])
    return out


def draw_cover():
    """The rock pile the dart shooter hides behind (drawn in front of it)."""
    svg = Svg(240, 120, (120, 120))
    rocks = [((-48, 22), 34, 24, ROCK_DARK), ((40, 20), 38, 22, ROCK_DARK), ((-8, 30), 44, 30, ROCK), ((52, 12), 24, 14, ROCK),
             ((-60, 10), 22, 12, ROCK)]
    for c, rx, ry, col in rocks:
        svg.ellipse(c, rx, ry, col)
    svg.ellipse((-14, 44), 18, 6, ROCK_LIGHT, outline=0)
    svg.ellipse((34, 32), 12, 4, ROCK_LIGHT, outline=0)
    return svg


def generate(emit):
    for name, spec, kw in frames():
        emit("enemies_ranged", name, draw_soldier(name.split("_")[0], pose(**kw), spec=dict(spec)).text())
    emit("enemies_ranged", "darter_cover_0", draw_cover().text())
