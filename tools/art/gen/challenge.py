"""The challenge arena: the sword warrior, the skeleton waves (skeleton, king skeleton, bone
spider), the warrior's summoned guard and its bolts, the slash effects, the arena at night and the
mode's HUD glyphs.

The warrior is drawn from the heroes' posed skeleton (heroes.pose / skeleton / place) in plate
armour with a long blade; he reads as "you" by his teal cloak and white plume, colours no enemy
wears. The skeletons are bone with red eye-glow and rags; the king is half again as tall, crowned
in bronze with a plum cape; the spider is a skull on eight bone legs. Every character faces right
(the game mirrors it); attack frames carry the blade's sweep as a light arc.
"""
import math

import heroes
import palette as P
from hud import GLYPH, centred
from svg import Svg, add, f, linear, polar, radial, rot, star

# ---- the warrior -------------------------------------------------------------------------------

WW, WH = 240, 200            # frame (2.4 x 2.0 units), origin at the bottom centre
CLOAK = "#1f7f86"            # teal: the warrior's own colour
CLOAK_DARK = "#12545a"
PLUME = "#f4f1e6"
PLATE = "#b9c4cf"
PLATE_DARK = "#76818f"
PLATE_LIGHT = "#e8eef4"
LEATHER = "#5a3d2a"
BLADE = "#e9f1f8"
BLADE_EDGE = "#9fb3c6"
SWEEP = "#bff4ff"            # the light of a swing

BONE = "#e6d8c0"
BONE_SHADE = "#b8a98c"
RAG = "#3a2f3a"
RAG_DARK = "#261e27"
RUST = "#8a5a3a"
BRONZE = "#c08a3a"
BRONZE_DARK = "#7e5520"
KING_CAPE = "#5a2a6a"
KING_CAPE_DARK = "#3a1848"
GLOW = "#ff3a2a"


def wpose(**kw):
    """A warrior pose: the heroes' pose plus the blade's angle (from straight down, toward the
    facing side), an optional sweep arc (start, end angles about the shoulder), a crouch and a
    knock-back tilt."""
    base = {"blade": 150.0, "sweep": None, "sweep_r": 84.0, "grip": "one"}
    base.update(kw)
    hero_kw = {k: v for k, v in base.items() if k not in ("blade", "sweep", "sweep_r", "grip")}
    p = heroes.pose(**hero_kw)
    p.update({k: base[k] for k in ("blade", "sweep", "sweep_r", "grip")})
    return p


def draw_warrior(p):
    svg = Svg(WW, WH, (WW / 2, WH))
    j = heroes.place(p, heroes.skeleton(p, 1.05))
    body_ang = p["lean"] + p["spin"]
    hu = heroes.up(body_ang + p["head"])
    fwd = (hu[1], -hu[0])
    bu = heroes.up(body_ang)
    bn = (bu[1], -bu[0])

    # A gathering glow (skill 1) and speed streaks (dashes), behind everything.
    if p["glow"] > 0:
        svg.define(radial("wglow", [(0, "#e8ffff", 0.9), (0.5, SWEEP, 0.4), (1, SWEEP, 0)]))
        c = ((j["head"][0] + j["hip"][0]) / 2, (j["head"][1] + j["hip"][1]) / 2)
        svg.circle(c, 40 + 44 * p["glow"], "url(#wglow)", outline=0)
    if p["streak"]:
        heroes.speed_streaks(svg, j["hip"], p["streak"], SWEEP, length=8 / 7, back=34)
    # The sweep of the blade, behind everything.
    if p["sweep"]:
        a0, a1 = p["sweep"]
        c = j["shoulder"]
        r = p["sweep_r"]
        steps = 14
        outer = [add(c, polar(a0 + (a1 - a0) * k / steps + p["spin"], r)) for k in range(steps + 1)]
        inner = [add(c, polar(a0 + (a1 - a0) * k / steps + p["spin"], r * (0.62 + 0.3 * k / steps))) for k in range(steps + 1)]
        svg.define(linear("sw", 0, 0, 1, 0, [(0, SWEEP, 0.0), (0.6, SWEEP, 0.55), (1, "#ffffff", 0.95)]))
        svg.poly(outer + inner[::-1], "url(#sw)", outline=0)

    # Cloak behind the body, flowing away from the facing side.
    neck_back = add(j["neck"], (-bn[0] * 12 - bu[0] * 4, -bn[1] * 12 - bu[1] * 4))
    heroes.ribbon(svg, neck_back, p, 74, 36, CLOAK, CLOAK_DARK, segs=6, amp=9.0, up_bias=-30)

    # Far arm, far leg.
    svg.limb([j["shoulder"], j["elbowB"], j["handB"]], 11, PLATE_DARK)
    svg.circle(j["handB"], 6, LEATHER, outline=2.5)
    svg.limb([j["hip"], j["kneeB"], j["ankleB"]], 14, PLATE_DARK)
    svg.limb([j["ankleB"], j["toeB"]], 11, LEATHER)

    # Torso: breastplate over a leather coat, a teal sash.
    svg.limb([j["hip"], j["neck"]], 32, PLATE)
    c1 = (j["neck"][0] * 0.7 + j["hip"][0] * 0.3 + fwd[0] * 7, j["neck"][1] * 0.7 + j["hip"][1] * 0.3 + fwd[1] * 7)
    c2 = (j["neck"][0] * 0.35 + j["hip"][0] * 0.65 + fwd[0] * 8, j["neck"][1] * 0.35 + j["hip"][1] * 0.65 + fwd[1] * 8)
    svg.line(c1, c2, 4, PLATE_LIGHT, extra=' opacity="0.9"')
    sc = add(j["hip"], (bu[0] * 6, bu[1] * 6))
    half = 17
    svg.poly([add(sc, (bn[0] * half + bu[0] * 4, bn[1] * half + bu[1] * 4)),
              add(sc, (-bn[0] * half + bu[0] * 4, -bn[1] * half + bu[1] * 4)),
              add(sc, (-bn[0] * half - bu[0] * 4, -bn[1] * half - bu[1] * 4)),
              add(sc, (bn[0] * half - bu[0] * 4, bn[1] * half - bu[1] * 4))], CLOAK, outline=2.0)
    # Tassets.
    svg.poly([add(j["hip"], (bn[0] * 19, bn[1] * 19)), add(j["hip"], (-bn[0] * 19, -bn[1] * 19)),
              add(j["hip"], (-bn[0] * 21 - bu[0] * 16, -bn[1] * 21 - bu[1] * 16)),
              add(j["hip"], (bn[0] * 21 - bu[0] * 16, bn[1] * 21 - bu[1] * 16))], PLATE_DARK, outline=2.0)

    # Near leg.
    svg.limb([j["hip"], j["kneeF"], j["ankleF"]], 15, PLATE)
    svg.circle(j["kneeF"], 6, PLATE_LIGHT, outline=2.0)
    svg.limb([j["ankleF"], j["toeF"]], 11, LEATHER)

    # Helmet with a plume.
    hc = j["head"]
    svg.circle(hc, 21, PLATE)
    visor = [add(hc, (fwd[0] * 21 + hu[0] * 2, fwd[1] * 21 + hu[1] * 2)), add(hc, (fwd[0] * 4 + hu[0] * 4, fwd[1] * 4 + hu[1] * 4)),
             add(hc, (fwd[0] * 4 - hu[0] * 8, fwd[1] * 4 - hu[1] * 8)), add(hc, (fwd[0] * 17 - hu[0] * 10, fwd[1] * 17 - hu[1] * 10))]
    svg.poly(visor, PLATE_DARK, outline=2.0)
    eye = add(hc, (fwd[0] * 13 + hu[0] * 0.5, fwd[1] * 13 + hu[1] * 0.5))
    if p["eyes"] == "x":
        svg.line(add(eye, (-3, -3)), add(eye, (3, 3)), 2.4, P.INK)
        svg.line(add(eye, (-3, 3)), add(eye, (3, -3)), 2.4, P.INK)
    else:
        svg.line(add(eye, (-fwd[0] * 6, -fwd[1] * 6)), add(eye, (fwd[0] * 5, fwd[1] * 5)), 3.2, "#8ff7ff")
    crest = add(hc, (hu[0] * 19, hu[1] * 19))
    heroes.ribbon(svg, crest, p, 40, 14, PLUME, "#c9c2b0", segs=5, amp=12.0, up_bias=70)
    svg.circle(crest, 5, CLOAK, outline=2.0)

    # The blade in the near hand, then the near arm over its grip.
    hand = j["handF"]
    a = p["blade"] + p["spin"]
    d = polar(a, 1.0)
    n = (-d[1], d[0])
    length = 92
    tip = add(hand, (d[0] * length, d[1] * length))
    base_ = add(hand, (d[0] * 10, d[1] * 10))
    blade = [add(base_, (n[0] * 3.8, n[1] * 3.8)), add(tip, (n[0] * 2.2, n[1] * 2.2)), add(tip, (d[0] * 9, d[1] * 9)),
             add(tip, (-n[0] * 2.6, -n[1] * 2.6)), add(base_, (-n[0] * 3.8, -n[1] * 3.8))]
    svg.poly(blade, BLADE, outline=2.2)
    svg.line(add(base_, (n[0] * 1.2, n[1] * 1.2)), add(tip, (n[0] * 0.8, n[1] * 0.8)), 1.6, BLADE_EDGE)
    svg.line(add(hand, (n[0] * 9 + d[0] * 8, n[1] * 9 + d[1] * 8)), add(hand, (-n[0] * 9 + d[0] * 8, -n[1] * 9 + d[1] * 8)), 5, BRONZE)
    svg.line(hand, add(hand, (-d[0] * 14, -d[1] * 14)), 6, P.INK)
    svg.line(hand, add(hand, (-d[0] * 13, -d[1] * 13)), 3, CLOAK)
    svg.limb([j["shoulder"], j["elbowF"], hand], 12, PLATE)
    svg.ellipse(add(j["shoulder"], (0, 3)), 11, 7, PLATE_LIGHT, angle=-body_ang)
    svg.circle(hand, 6.5, LEATHER, outline=2.5)
    return svg


def warrior_frames():
    out = {}
    for i in range(4):
        b = math.sin(i / 4 * 2 * math.pi)
        out[f"idle_{i}"] = wpose(lean=6 + b, hip=(0, -1.0 * (1 + b) / 2), armF=(40 + b * 2, 40), armB=(-25, 40),
                                 legF=(16, 10 + b), legB=(-14, 8), blade=122 + b * 2, wind=-55 + b * 5, flutter=i * 1.57)
    for i in range(8):
        ph = i / 8 * 2 * math.pi

        def leg(q):
            return (38 * math.sin(q), 16 + 80 * max(0.0, math.cos(q - 0.35)) ** 2)

        sw = math.sin(ph)
        out[f"run_{i}"] = wpose(lean=18, head=-6, legF=leg(ph), legB=leg(ph + math.pi), armF=(60 - 10 * sw, 30),
                                armB=(40 * sw - 10, 70), blade=118, wind=8, flutter=i * 1.1)
    out["jump_0"] = wpose(grounded=False, lift=10, lean=4, legF=(60, 100), legB=(16, 70), armF=(110, 20), armB=(120, 30),
                          blade=160, wind=-70, flutter=0.4)
    out["jump_1"] = wpose(grounded=False, lift=14, lean=0, legF=(44, 78), legB=(6, 50), armF=(125, 10), armB=(135, 20),
                          blade=172, wind=-62, flutter=1.9)
    out["fall_0"] = wpose(grounded=False, lift=8, lean=-2, legF=(18, 25), legB=(-14, 30), armF=(80, 20), armB=(100, -20),
                          blade=130, wind=52, flutter=0.8)
    out["fall_1"] = wpose(grounded=False, lift=8, lean=-4, legF=(22, 30), legB=(-10, 26), armF=(84, 16), armB=(106, -10),
                          blade=128, wind=60, flutter=2.6)
    for i in range(3):
        out[f"dash_{i}"] = wpose(grounded=False, lift=14, lean=55, head=-30, legF=(-40, 35), legB=(-74, 20),
                                 armF=(10 + i * 4, 10), armB=(-96, 10), blade=95 + i * 3, wind=-2, flutter=i * 2.0, streak=i + 1)
    # Ground chain: a rising cut, a return cut, then a heavy overhead chop or an uppercut launcher.
    out["attack1_0"] = wpose(lean=-6, armF=(-40, 60), armB=(-30, 30), blade=20, legF=(24, 10), legB=(-20, 8))
    out["attack1_1"] = wpose(lean=16, armF=(70, 10), armB=(-40, 40), blade=80, legF=(34, 16), legB=(-26, 6), sweep=(20, 120))
    out["attack1_2"] = wpose(lean=20, armF=(120, 10), armB=(-50, 40), blade=150, legF=(34, 18), legB=(-28, 6), sweep=(60, 160))
    out["attack1_3"] = wpose(lean=10, armF=(70, 30), armB=(-30, 40), blade=130, legF=(22, 12), legB=(-18, 8))
    out["attack2_0"] = wpose(lean=0, armF=(150, 20), armB=(-20, 40), blade=185, legF=(24, 10), legB=(-20, 8))
    out["attack2_1"] = wpose(lean=22, armF=(80, 10), armB=(-50, 40), blade=75, legF=(38, 18), legB=(-30, 6), sweep=(170, 70))
    out["attack2_2"] = wpose(lean=26, armF=(40, 20), armB=(-60, 40), blade=35, legF=(40, 20), legB=(-32, 6), sweep=(130, 25))
    out["attack2_3"] = wpose(lean=12, armF=(50, 30), armB=(-30, 40), blade=90, legF=(24, 12), legB=(-18, 8))
    out["attack3a_0"] = wpose(lean=-12, head=6, armF=(175, 10), armB=(160, 20), blade=200, legF=(20, 10), legB=(-22, 10))
    out["attack3a_1"] = wpose(lean=-8, armF=(190, 5), armB=(170, 10), blade=215, legF=(26, 14), legB=(-24, 10), hip=(0, 4))
    out["attack3a_2"] = wpose(lean=30, armF=(80, 0), armB=(60, 20), blade=70, legF=(44, 30), legB=(-34, 6), sweep=(210, 60),
                              sweep_r=96)
    out["attack3a_3"] = wpose(lean=34, armF=(50, 10), armB=(40, 20), blade=40, legF=(46, 34), legB=(-36, 6), hip=(0, -6))
    out["attack3a_4"] = wpose(lean=14, armF=(60, 30), armB=(-20, 40), blade=100, legF=(26, 14), legB=(-20, 8))
    out["attack3b_0"] = wpose(lean=24, armF=(10, 30), armB=(-30, 30), blade=15, legF=(40, 40), legB=(-30, 10), hip=(0, -8))
    out["attack3b_1"] = wpose(lean=10, armF=(90, 10), armB=(-40, 40), blade=120, legF=(30, 20), legB=(-24, 10),
                              sweep=(10, 140))
    out["attack3b_2"] = wpose(lean=-8, head=8, armF=(160, 10), armB=(-20, 40), blade=185, legF=(14, 6), legB=(-20, 8),
                              sweep=(80, 190), sweep_r=96)
    out["attack3b_3"] = wpose(lean=-4, armF=(170, 10), armB=(0, 40), blade=195, legF=(14, 6), legB=(-18, 8))
    out["attack3b_4"] = wpose(lean=6, armF=(80, 30), armB=(-30, 40), blade=130, legF=(20, 10), legB=(-16, 8))
    # Air chain: a cross cut, a double spin, then the plunge.
    for i, (lean, arm, blade, sweep) in enumerate([(0, -20, 30, None), (14, 80, 100, (30, 150)),
                                                    (18, 130, 160, (90, 180)), (8, 90, 130, None)]):
        out[f"air1_{i}"] = wpose(grounded=False, lift=20, lean=lean, armF=(arm, 15), armB=(-40, 40), blade=blade,
                                 legF=(50, 80), legB=(10, 60), sweep=sweep, wind=-40, flutter=i)
    for i, (spin, blade, sweep) in enumerate([(0, 60, None), (-60, 100, (40, 200)), (-150, 100, (40, 220)),
                                               (-250, 110, (40, 220)), (-340, 120, None)]):
        out[f"air3_{i}"] = wpose(grounded=False, lift=20, lean=10, spin=spin % 360 if spin else 0, armF=(90, 10),
                                 armB=(-60, 30), blade=blade, legF=(60, 90), legB=(20, 70), sweep=sweep, wind=-20, flutter=i)
    out["air5_0"] = wpose(grounded=False, lift=24, lean=-10, armF=(180, 10), armB=(170, 20), blade=200, legF=(40, 90),
                          legB=(10, 70), wind=-70)
    out["air5_1"] = wpose(grounded=False, lift=24, lean=-16, armF=(195, 5), armB=(180, 10), blade=210, legF=(50, 100),
                          legB=(20, 80), wind=-75, flutter=1.0)
    out["air5_2"] = wpose(grounded=False, lift=10, lean=20, armF=(40, 0), armB=(40, 10), blade=10, legF=(30, 60),
                          legB=(0, 40), wind=70, flutter=2.0, streak=2)
    out["air5_3"] = wpose(lean=36, armF=(20, 0), armB=(30, 10), blade=5, legF=(50, 70), legB=(-40, 10), hip=(0, -10),
                          sweep=(200, 10), sweep_r=100)
    out["air5_4"] = wpose(lean=18, armF=(50, 30), armB=(-20, 40), blade=90, legF=(30, 30), legB=(-24, 8))
    # Skill 1: gather (a glow), then three cuts.
    for i in range(2):
        out[f"skill1_{i}"] = wpose(lean=-2, head=4, armF=(-20 + i * 6, 70), armB=(-40, 50), blade=-10, legF=(30, 30),
                                   legB=(-26, 16), hip=(0, -4), glow=0.5 + 0.4 * i, eyes="closed")
    for i, (lean, arm, blade, sweep) in enumerate([(20, 90, 110, (10, 150)), (24, 150, 200, (120, 220)),
                                                    (30, 60, 40, (220, 40)), (12, 60, 100, None)]):
        out[f"skill1_{i + 2}"] = wpose(lean=lean, armF=(arm, 10), armB=(-40, 40), blade=blade, legF=(40, 20),
                                       legB=(-32, 6), sweep=sweep, sweep_r=104)
    # Skill 2: a low stance, a flurry of cuts, the rising cut and the final dash.
    out["skill2_0"] = wpose(lean=30, armF=(-10, 20), armB=(-60, 30), blade=-20, legF=(60, 90), legB=(-50, 20), hip=(0, -14))
    for i in range(4):
        sweep = [(20, 140), (150, 40), (60, 190), (190, 60)][i]
        out[f"skill2_{i + 1}"] = wpose(lean=24, armF=([90, 40, 150, 60][i], 10), armB=(-50, 40),
                                       blade=[120, 40, 190, 60][i], legF=(44, 30), legB=(-34, 8), sweep=sweep, flutter=i)
    out["skill2_5"] = wpose(lean=-6, head=8, armF=(170, 10), armB=(-10, 40), blade=195, legF=(16, 8), legB=(-20, 8),
                            sweep=(40, 190), sweep_r=104)
    out["skill2_6"] = wpose(grounded=False, lift=12, lean=58, head=-28, legF=(-40, 35), legB=(-74, 20), armF=(80, 0),
                            armB=(-96, 10), blade=92, streak=3, wind=-2)
    out["skill2_7"] = wpose(lean=30, armF=(60, 10), armB=(-40, 40), blade=70, legF=(46, 30), legB=(-36, 6), hip=(0, -6))
    # Skill 3: the rising cut.
    for i, (lean, arm, blade, sweep, lift) in enumerate([(20, 0, 10, None, 0), (4, 110, 150, (0, 160), 6),
                                                          (-8, 170, 195, (90, 200), 14), (-2, 150, 175, None, 10)]):
        out[f"attackup_{i}"] = wpose(grounded=i == 0, lift=lift, lean=lean, armF=(arm, 10), armB=(-20, 40), blade=blade,
                                     legF=(40, 60) if i else (40, 40), legB=(-10, 30), sweep=sweep, sweep_r=100)
    # Death.
    out["die_0"] = wpose(lean=-24, head=-18, armF=(140, 30), armB=(160, 40), legF=(18, 20), legB=(-16, 30), eyes="hurt",
                         blade=170)
    out["die_1"] = wpose(spin=-48, lean=-10, armF=(140, 20), armB=(170, 20), legF=(34, 40), legB=(10, 30), eyes="hurt",
                         blade=150)
    out["die_2"] = wpose(spin=-86, armF=(120, 30), armB=(150, 20), legF=(30, 50), legB=(8, 20), eyes="x", blade=140)
    out["die_3"] = wpose(spin=-90, armF=(100, 10), armB=(140, 10), legF=(12, 20), legB=(4, 8), eyes="x", blade=120,
                         squash=0.97)
    return out


# ---- the skeletons -----------------------------------------------------------------------------

SK = {"thigh": 22.0, "shin": 22.0, "uarm": 17.0, "farm": 17.0, "torso": 34.0, "head": 16.0, "hip": 50.0}


def bone(svg, a, b, w, color=BONE):
    svg.limb([a, b], w, color, outline=2.4)
    for q in (a, b):
        svg.circle(q, w * 0.62, color, outline=2.0)


def skel_pose(**kw):
    base = {"lean": 4.0, "head": 0.0, "hip": (0.0, 0.0), "spin": 0.0, "lift": 0.0, "ground": True,
            "armB": (-15.0, 30.0), "armF": (25.0, 40.0), "legB": (-8.0, 6.0), "legF": (8.0, 6.0),
            "weapon": 70.0, "jaw": 0.0, "glow": 1.0, "fade": 1.0, "scatter": 0.0, "sweep": None}
    base.update(kw)
    return base


def skel_joints(p, s):
    hip = (p["hip"][0], SK["hip"] * s + p["hip"][1])
    u = heroes.up(p["lean"])
    neck = add(hip, (u[0] * SK["torso"] * s, u[1] * SK["torso"] * s))
    hu = heroes.up(p["lean"] + p["head"])
    head = add(neck, (hu[0] * 14 * s, hu[1] * 14 * s))
    sh = add(neck, (-u[0] * 4 * s, -u[1] * 4 * s))
    j = {"hip": hip, "neck": neck, "head": head, "shoulder": sh}
    for side in "BF":
        a, e = p["arm" + side]
        el = add(sh, polar(p["lean"] + a, SK["uarm"] * s))
        j["elbow" + side] = el
        j["hand" + side] = add(el, polar(p["lean"] + a + e, SK["farm"] * s))
        ha, kn = p["leg" + side]
        k = add(hip, polar(ha, SK["thigh"] * s))
        an = add(k, polar(ha - kn, SK["shin"] * s))
        j["knee" + side], j["ankle" + side] = k, an
        j["toe" + side] = add(an, polar(ha - kn + 90, 9 * s))
    c = j["hip"]
    if p["spin"]:
        j = {k: rot(v, -p["spin"], c) for k, v in j.items()}
    if p["ground"]:
        low = min(v[1] for v in j.values()) - 6 * s
        low = min(low, j["head"][1] - SK["head"] * s - 4)
    else:
        low = 0.0
    dy = -low + p["lift"]
    return {k: (v[0], v[1] + dy) for k, v in j.items()}


def draw_skeleton(kind, p):
    king = kind == "king"
    s = 1.45 if king else 1.0
    w, h = (300, 270) if king else (200, 180)
    svg = Svg(w, h, (w / 2, h))
    j = skel_joints(p, s)
    ang = p["lean"] + p["spin"]
    hu = heroes.up(ang + p["head"])
    fwd = (hu[1], -hu[0])
    bu = heroes.up(ang)
    bn = (bu[1], -bu[0])
    if p["fade"] < 1:
        svg.open(f'opacity="{f(p["fade"])}"')
    sc = p["scatter"]

    def sp(q, k):
        """Bones drift apart as the skeleton crumbles."""
        if not sc:
            return q
        return (q[0] + math.sin(k * 2.3) * sc * 18, q[1] - abs(math.cos(k * 1.7)) * sc * 10)

    if p["sweep"]:
        a0, a1 = p["sweep"]
        c = j["shoulder"]
        r = 70 * s
        outer = [add(c, polar(a0 + (a1 - a0) * k / 12, r)) for k in range(13)]
        inner = [add(c, polar(a0 + (a1 - a0) * k / 12, r * (0.6 + 0.3 * k / 12))) for k in range(13)]
        svg.define(linear("ssw", 0, 0, 1, 0, [(0, GLOW, 0.0), (1, "#ffb0a0", 0.7)]))
        svg.poly(outer + inner[::-1], "url(#ssw)", outline=0)
    if king:
        cape_top = add(j["neck"], (-bn[0] * 8, -bn[1] * 8))
        cape = [add(cape_top, (bn[0] * 10, bn[1] * 10)), add(cape_top, (-bn[0] * 12, -bn[1] * 12)),
                add(j["hip"], (-bn[0] * 42 - bu[0] * 40, -bn[1] * 42 - bu[1] * 40 + 6)),
                add(j["hip"], (-bn[0] * 8 - bu[0] * 46, -bn[1] * 8 - bu[1] * 46 + 6))]
        svg.poly(cape, KING_CAPE_DARK)
    # far limbs
    bone(svg, sp(j["shoulder"], 1), sp(j["elbowB"], 2), 6 * s, BONE_SHADE)
    bone(svg, sp(j["elbowB"], 2), sp(j["handB"], 3), 5 * s, BONE_SHADE)
    bone(svg, sp(j["hip"], 4), sp(j["kneeB"], 5), 7 * s, BONE_SHADE)
    bone(svg, sp(j["kneeB"], 5), sp(j["ankleB"], 6), 6 * s, BONE_SHADE)
    svg.limb([sp(j["ankleB"], 6), sp(j["toeB"], 6)], 6 * s, BONE_SHADE, outline=2.2)
    # spine and ribs
    spine = [sp(j["hip"], 7), sp(j["neck"], 8)]
    svg.limb(spine, 6 * s, BONE, outline=2.4)
    for t in (0.45, 0.62, 0.8):
        c = (spine[0][0] + (spine[1][0] - spine[0][0]) * t, spine[0][1] + (spine[1][1] - spine[0][1]) * t)
        wdt = (15 - abs(t - 0.62) * 20) * s
        a = add(c, (bn[0] * wdt, bn[1] * wdt))
        b = add(c, (-bn[0] * wdt, -bn[1] * wdt))
        svg.path(f"M{f(a[0])},{f(a[1])} Q{f(c[0] + bu[0] * 6 * s)},{f(c[1] + bu[1] * 6 * s - 4)} {f(b[0])},{f(b[1])}",
                 "none", outline=0, extra=f' stroke="{P.INK}" stroke-width="{f(6.5 * s)}" stroke-linecap="round"')
        svg.path(f"M{f(a[0])},{f(a[1])} Q{f(c[0] + bu[0] * 6 * s)},{f(c[1] + bu[1] * 6 * s - 4)} {f(b[0])},{f(b[1])}",
                 "none", outline=0, extra=f' stroke="{BONE}" stroke-width="{f(3.2 * s)}" stroke-linecap="round"')
    # pelvis and rags
    pc = sp(j["hip"], 9)
    rag = [add(pc, (bn[0] * 16 * s + bu[0] * 4, bn[1] * 16 * s + bu[1] * 4)), add(pc, (-bn[0] * 16 * s + bu[0] * 4, -bn[1] * 16 * s + bu[1] * 4)),
           add(pc, (-bn[0] * 14 * s - bu[0] * 20 * s, -bn[1] * 14 * s - bu[1] * 20 * s)),
           add(pc, (-bn[0] * 4 * s - bu[0] * 14 * s, -bn[1] * 4 * s - bu[1] * 14 * s)),
           add(pc, (bn[0] * 4 * s - bu[0] * 22 * s, bn[1] * 4 * s - bu[1] * 22 * s)),
           add(pc, (bn[0] * 16 * s - bu[0] * 12 * s, bn[1] * 16 * s - bu[1] * 12 * s))]
    svg.poly(rag, KING_CAPE if king else RAG, outline=2.0)
    svg.ellipse(pc, 12 * s, 7 * s, BONE, angle=-ang, outline=2.2)
    # near leg
    bone(svg, sp(j["hip"], 10), sp(j["kneeF"], 11), 7 * s)
    bone(svg, sp(j["kneeF"], 11), sp(j["ankleF"], 12), 6 * s)
    svg.limb([sp(j["ankleF"], 12), sp(j["toeF"], 12)], 6 * s, BONE, outline=2.2)
    # skull
    hc = sp(j["head"], 13)
    r = SK["head"] * s
    svg.circle(hc, r, BONE)
    jaw = add(hc, (fwd[0] * 6 * s - hu[0] * (r * 0.7 + p["jaw"]), fwd[1] * 6 * s - hu[1] * (r * 0.7 + p["jaw"])))
    svg.ellipse(jaw, 9 * s, 5 * s, BONE_SHADE, angle=-(ang + p["head"]), outline=2.0)
    for dx in (3, 10):
        e = add(hc, (fwd[0] * dx * s + hu[0] * 1, fwd[1] * dx * s + hu[1] * 1))
        svg.circle(e, 3.8 * s, P.INK, outline=0)
        if p["glow"] > 0:
            svg.circle(e, 2.2 * s, GLOW, outline=0, extra=f' opacity="{f(p["glow"])}"')
    svg.line(add(hc, (fwd[0] * 0 + hu[0] * 6 * s, fwd[1] * 0 + hu[1] * 6 * s)),
             add(hc, (fwd[0] * 14 * s + hu[0] * 3 * s, fwd[1] * 14 * s + hu[1] * 3 * s)), 2.6, P.INK)
    if king:
        top = add(hc, (hu[0] * (r - 2), hu[1] * (r - 2)))
        crown = [add(top, (-fwd[0] * 16 - hu[0] * 2, -fwd[1] * 16 - hu[1] * 2)), add(top, (-fwd[0] * 16 + hu[0] * 16, -fwd[1] * 16 + hu[1] * 16)),
                 add(top, (-fwd[0] * 6 + hu[0] * 7, -fwd[1] * 6 + hu[1] * 7)), add(top, (hu[0] * 20, hu[1] * 20)),
                 add(top, (fwd[0] * 6 + hu[0] * 7, fwd[1] * 6 + hu[1] * 7)), add(top, (fwd[0] * 16 + hu[0] * 16, fwd[1] * 16 + hu[1] * 16)),
                 add(top, (fwd[0] * 16 - hu[0] * 2, fwd[1] * 16 - hu[1] * 2))]
        svg.poly(crown, BRONZE, outline=2.4)
        svg.circle(add(top, (hu[0] * 6, hu[1] * 6)), 3.5, GLOW, outline=1.5)
    # weapon in the near hand, then the near arm
    hand = sp(j["handF"], 14)
    a = p["weapon"] + p["spin"]
    d = polar(a, 1.0)
    n = (-d[1], d[0])
    if king:
        tip = add(hand, (d[0] * 88, d[1] * 88))
        blade = [add(hand, (n[0] * 6 + d[0] * 10, n[1] * 6 + d[1] * 10)), add(tip, (n[0] * 8, n[1] * 8)), add(tip, (d[0] * 12, d[1] * 12)),
                 add(tip, (-n[0] * 5, -n[1] * 5)), add(hand, (-n[0] * 6 + d[0] * 10, -n[1] * 6 + d[1] * 10))]
        svg.poly(blade, "#8f96a3", outline=2.6)
        svg.line(add(hand, (n[0] * 14 + d[0] * 9, n[1] * 14 + d[1] * 9)), add(hand, (-n[0] * 14 + d[0] * 9, -n[1] * 14 + d[1] * 9)), 7, BRONZE_DARK)
        svg.line(hand, add(hand, (-d[0] * 18, -d[1] * 18)), 7, P.INK)
    else:
        tip = add(hand, (d[0] * 52, d[1] * 52))
        blade = [add(hand, (n[0] * 3.5 + d[0] * 6, n[1] * 3.5 + d[1] * 6)), add(tip, (n[0] * 3, n[1] * 3)),
                 add(tip, (d[0] * 6, d[1] * 6)), add(tip, (-n[0] * 2, -n[1] * 2)),
                 add(hand, (-n[0] * 3.5 + d[0] * 6, -n[1] * 3.5 + d[1] * 6))]
        svg.poly(blade, RUST, outline=2.2)
        for k in (0.4, 0.7):
            q = add(hand, (d[0] * 52 * k, d[1] * 52 * k))
            svg.circle(add(q, (n[0] * 2.5, n[1] * 2.5)), 2.2, "#5e3a22", outline=0)
        svg.line(add(hand, (n[0] * 7 + d[0] * 5, n[1] * 7 + d[1] * 5)), add(hand, (-n[0] * 7 + d[0] * 5, -n[1] * 7 + d[1] * 5)), 4, "#6a5040")
    bone(svg, sp(j["shoulder"], 15), sp(j["elbowF"], 16), 6 * s)
    bone(svg, sp(j["elbowF"], 16), hand, 5 * s)
    if king:
        svg.ellipse(add(j["shoulder"], (0, 4)), 15, 10, BRONZE, angle=-ang, outline=2.4)
    if p["fade"] < 1:
        svg.close()
    return svg


def skeleton_frames():
    out = {}
    out["intro_0"] = skel_pose(ground=False, lift=40, lean=-4, armF=(150, 20), armB=(140, 20), legF=(30, 50), legB=(-10, 30),
                               weapon=160, jaw=3)
    out["intro_1"] = skel_pose(lean=20, legF=(50, 90), legB=(-40, 60), armF=(60, 30), armB=(-60, 30), hip=(0, -10), weapon=80)
    for i in range(6):
        ph = i / 6 * 2 * math.pi
        sn = math.sin(ph)
        out[f"walk_{i}"] = skel_pose(lean=8, legF=(26 * sn, 8 + 30 * max(0, math.cos(ph - 0.4))),
                                     legB=(-26 * sn, 8 + 30 * max(0, math.cos(ph + math.pi - 0.4))),
                                     armB=(-20 * sn - 5, 30), armF=(30 + 8 * sn, 50), hip=(0, -abs(math.cos(ph)) * 2),
                                     weapon=60 + sn * 5, jaw=1 + sn)
    seq = [dict(lean=-10, armF=(160, 20), weapon=190, jaw=4), dict(lean=-4, armF=(175, 10), weapon=210, jaw=5),
           dict(lean=24, armF=(70, 10), weapon=90, legF=(36, 12), legB=(-28, 6), jaw=6, sweep=(200, 80)),
           dict(lean=12, armF=(40, 20), weapon=60, jaw=2)]
    for i, kw in enumerate(seq):
        kw.setdefault("legF", (24, 10))
        kw.setdefault("legB", (-20, 6))
        out[f"attack_{i}"] = skel_pose(**kw)
    out["hit_0"] = skel_pose(lean=-18, head=-14, armF=(80, 40), armB=(40, 40), legF=(10, 8), legB=(-20, 10), weapon=100, jaw=6,
                             glow=0.6)
    out["hit_1"] = skel_pose(lean=-8, head=-6, armF=(50, 40), armB=(-10, 40), legF=(16, 8), legB=(-18, 8), weapon=80, jaw=3)
    out["hitfly_0"] = skel_pose(ground=False, lift=30, spin=-40, armF=(150, 20), armB=(170, 20), legF=(40, 40), legB=(10, 40),
                                weapon=150, jaw=7, glow=0.5)
    out["hitfly_1"] = skel_pose(ground=False, lift=30, spin=-80, armF=(140, 30), armB=(160, 20), legF=(30, 30), legB=(0, 20),
                                weapon=160, jaw=6, glow=0.5)
    out["hitfly_2"] = skel_pose(spin=-88, armF=(110, 20), armB=(150, 10), legF=(20, 30), legB=(4, 10), weapon=170, jaw=2, glow=0.3)
    # three deaths: a collapse, blown backward, crumbling apart
    out["die1_0"] = skel_pose(lean=10, head=20, armF=(20, 60), armB=(-10, 60), legF=(30, 70), legB=(-20, 60), hip=(0, -10),
                              weapon=30, glow=0.5)
    out["die1_1"] = skel_pose(spin=40, armF=(10, 40), armB=(-20, 40), legF=(60, 100), legB=(10, 100), weapon=20, glow=0.2)
    out["die1_2"] = skel_pose(spin=85, armF=(0, 20), armB=(-20, 20), legF=(40, 80), legB=(20, 60), weapon=10, glow=0.0, fade=0.7)
    out["die2_0"] = skel_pose(lean=-30, head=-20, armF=(150, 20), armB=(170, 30), weapon=140, jaw=6, glow=0.6)
    out["die2_1"] = skel_pose(spin=-60, armF=(150, 20), armB=(170, 20), legF=(30, 40), weapon=160, glow=0.2)
    out["die2_2"] = skel_pose(spin=-90, armF=(110, 20), armB=(150, 10), legF=(20, 30), weapon=170, glow=0.0, fade=0.7)
    out["die3_0"] = skel_pose(lean=4, armF=(20, 40), armB=(-20, 40), scatter=0.3, weapon=40, glow=0.4, jaw=5)
    out["die3_1"] = skel_pose(lean=4, armF=(10, 30), armB=(-30, 30), scatter=0.8, weapon=20, glow=0.1, hip=(0, -16))
    out["die3_2"] = skel_pose(lean=4, armF=(0, 20), armB=(-40, 20), scatter=1.4, weapon=10, glow=0.0, hip=(0, -30), fade=0.7)
    return out


# ---- the bone spider ---------------------------------------------------------------------------

def draw_spider(p):
    w, h = 220, 150
    svg = Svg(w, h, (w / 2, h))
    body = (p.get("dx", 0.0), 46 + p.get("lift", 0.0))
    tilt = p.get("tilt", 0.0)
    gait = p.get("gait", 0.0)
    fade = p.get("fade", 1.0)
    if fade < 1:
        svg.open(f'opacity="{f(fade)}"')

    def T(q):
        return rot((q[0] + body[0], q[1] + body[1]), tilt, body)

    legs = []
    for side in (0, 1):
        for k in range(4):
            base_ = T((-16 + k * 10 - side * 6, 2 + side * 2))
            phase = gait + k * 1.6 + side * math.pi
            swing = math.sin(phase) * 14 * p.get("step", 1.0)
            spread = (-96 + k * 56) * (0.9 if side == 0 else 1.0) + swing
            lift = max(0.0, math.cos(phase)) * 12 * p.get("step", 1.0)
            curl = p.get("curl", 0)
            knee = add(base_, (spread * 0.45, 36 + lift * 0.5 - curl * 0.4))
            foot = add(base_, (spread * (1.0 - curl / 60.0), -body[1] + 4 + lift + curl * 1.2))
            legs.append((side, base_, knee, foot))
    for side, b, k, ft in legs:
        if side == 0:
            svg.limb([b, k, ft], 5.5, BONE_SHADE, outline=2.2)
            svg.circle(k, 4, BONE_SHADE, outline=1.8)
    # abdomen: a ribcage
    ab = T((-30, 8))
    svg.ellipse(ab, 30, 20, BONE, angle=-tilt)
    for dx in (-16, -6, 4):
        svg.line(T((-30 + dx, 24)), T((-30 + dx + 2, -8)), 3.2, BONE_SHADE)
    # skull head
    hc = T((22, 10))
    svg.circle(hc, 20, BONE)
    for dx in (8, 18):
        e = add(hc, (dx - 6, 4))
        svg.circle(e, 4.6, P.INK, outline=0)
        if p.get("glow", 1.0) > 0:
            svg.circle(e, 2.6, GLOW, outline=0, extra=f' opacity="{f(p.get("glow", 1.0))}"')
    fang = p.get("fang", 0.0)
    for dx in (6, 16):
        svg.poly([add(hc, (dx - 3, -14)), add(hc, (dx + 3, -14)), add(hc, (dx + fang * 0.4, -26 - fang))], BONE, outline=2.0)
    svg.line(add(hc, (-2, 14)), add(hc, (18, 10)), 2.6, P.INK)
    for side, b, k, ft in legs:
        if side == 1:
            svg.limb([b, k, ft], 6.5, BONE, outline=2.2)
            svg.circle(k, 4.6, BONE, outline=1.8)
    if fade < 1:
        svg.close()
    return svg


def spider_frames():
    out = {}
    out["intro_0"] = {"lift": 40, "curl": 20, "step": 0, "fang": 2}
    out["intro_1"] = {"lift": -8, "step": 0.3, "fang": 4, "tilt": 4}
    for i in range(6):
        out[f"walk_{i}"] = {"gait": i / 6 * 2 * math.pi, "lift": abs(math.sin(i / 6 * 2 * math.pi)) * 2}
    out["attack_0"] = {"lift": 8, "tilt": -14, "fang": 4, "dx": -6}
    out["attack_1"] = {"lift": 12, "tilt": -20, "fang": 6, "dx": -10}
    out["attack_2"] = {"lift": 16, "tilt": 18, "fang": 12, "dx": 22}
    out["attack_3"] = {"lift": 2, "tilt": 4, "fang": 4, "dx": 6}
    out["hit_0"] = {"lift": 6, "tilt": 14, "dx": -10, "glow": 0.6, "fang": 6}
    out["hit_1"] = {"lift": 2, "tilt": 6, "dx": -4}
    out["hitfly_0"] = {"lift": 36, "tilt": 40, "curl": 18, "step": 0, "glow": 0.5, "fang": 8}
    out["hitfly_1"] = {"lift": 30, "tilt": 90, "curl": 24, "step": 0, "glow": 0.5}
    out["hitfly_2"] = {"lift": -10, "tilt": 170, "curl": 26, "step": 0, "glow": 0.3}
    out["die1_0"] = {"lift": -10, "tilt": 6, "glow": 0.5, "step": 0.2}
    out["die1_1"] = {"lift": -22, "tilt": 10, "glow": 0.2, "step": 0, "curl": 10}
    out["die1_2"] = {"lift": -30, "tilt": 10, "glow": 0.0, "step": 0, "curl": 16, "fade": 0.7}
    out["die2_0"] = {"lift": 20, "tilt": 60, "glow": 0.4, "curl": 10}
    out["die2_1"] = {"lift": 0, "tilt": 150, "glow": 0.1, "curl": 22, "step": 0}
    out["die2_2"] = {"lift": -16, "tilt": 180, "glow": 0.0, "curl": 26, "step": 0, "fade": 0.7}
    out["die3_0"] = {"lift": -4, "tilt": -6, "glow": 0.4, "curl": 6}
    out["die3_1"] = {"lift": -18, "tilt": -10, "glow": 0.1, "curl": 16, "step": 0}
    out["die3_2"] = {"lift": -30, "tilt": -12, "glow": 0.0, "curl": 24, "step": 0, "fade": 0.6}
    return out


# ---- the guard, its bolt and the slash effects ---------------------------------------------------

def draw_guard(p):
    """A hovering stone owl of light: the guard of skill 4. It faces right; its bow arm is drawn
    level or, with `down`, aimed at the ground."""
    svg = Svg(120, 120, (60, 60), pivot=(0.5, 0.5))
    svg.define(radial("gglow", [(0, "#d8fbff", 0.9), (0.5, "#5fe0f0", 0.35), (1, "#5fe0f0", 0)]))
    bob = p.get("bob", 0.0)
    flap = p.get("flap", 0.0)
    c = (0.0, bob)
    svg.circle(c, 52, "url(#gglow)", outline=0)
    for sgn in (-1, 1):
        tip = add(c, (sgn * 46, 16 + flap * 18))
        svg.poly([add(c, (sgn * 8, 10)), tip, add(c, (sgn * 40, -4 + flap * 8)), add(c, (sgn * 14, -12))],
                 "#3c8f9a" if sgn < 0 else "#5fc7d1", outline=2.2)
    svg.ellipse(c, 22, 26, "#9fb8bf")
    svg.ellipse(add(c, (2, -6)), 13, 14, "#d8e6ea", outline=0)
    for dx in (-8, 8):
        svg.circle(add(c, (dx + 3, 10)), 7, "#ffffff", outline=2.0)
        svg.circle(add(c, (dx + 5, 10)), 3.2, "#1f7f86", outline=0)
    svg.poly([add(c, (1, 4)), add(c, (9, 4)), add(c, (5, -3))], BRONZE, outline=1.5)
    svg.poly([add(c, (-14, 22)), add(c, (-8, 34)), add(c, (-4, 24))], "#9fb8bf", outline=2.0)
    svg.poly([add(c, (10, 24)), add(c, (14, 34)), add(c, (20, 22))], "#9fb8bf", outline=2.0)
    # the bow, held before it
    aim = -35 if p.get("down") else 0
    d = rot((1.0, 0.0), aim)
    bc = add(c, (d[0] * 26, d[1] * 26 - 4))
    n = (-d[1], d[0])
    draw = p.get("draw", 0.0)
    svg.path(f"M{f(bc[0] + n[0] * 20)},{f(bc[1] + n[1] * 20)} Q{f(bc[0] + d[0] * 12)},{f(bc[1] + d[1] * 12)} "
             f"{f(bc[0] - n[0] * 20)},{f(bc[1] - n[1] * 20)}", "none", outline=0,
             extra=f' stroke="{P.INK}" stroke-width="7" stroke-linecap="round"')
    svg.path(f"M{f(bc[0] + n[0] * 20)},{f(bc[1] + n[1] * 20)} Q{f(bc[0] + d[0] * 12)},{f(bc[1] + d[1] * 12)} "
             f"{f(bc[0] - n[0] * 20)},{f(bc[1] - n[1] * 20)}", "none", outline=0,
             extra=f' stroke="{BRONZE}" stroke-width="3.5" stroke-linecap="round"')
    back = add(bc, (-d[0] * (4 + draw * 12), -d[1] * (4 + draw * 12)))
    svg.line(add(bc, (n[0] * 20, n[1] * 20)), back, 1.6, "#fffaf0")
    svg.line(add(bc, (-n[0] * 20, -n[1] * 20)), back, 1.6, "#fffaf0")
    if draw > 0.3:
        svg.line(back, add(back, (d[0] * 30, d[1] * 30)), 3.4, "#bff4ff")
    return svg


def bolt():
    svg = Svg(56, 20, (28, 10), pivot=(0.5, 0.5))
    svg.define(linear("bl", 0, 0, 1, 0, [(0, "#5fe0f0", 0), (0.6, "#9ff4ff", 0.8), (1, "#ffffff", 1)]))
    svg.poly([(-26, 0), (12, 5), (26, 0), (12, -5)], "url(#bl)", outline=0)
    svg.poly([(4, 0), (16, 3.4), (24, 0), (16, -3.4)], "#ffffff", outline=1.5)
    return svg


def slash(i):
    """Crescent slash arcs of the warrior's swings (particles), in four shapes."""
    size = 160
    svg = Svg(size, size, (size / 2, size / 2), pivot=(0.5, 0.5))
    span, r, thick = [(150, 64, 20), (110, 70, 16), (190, 58, 24), (80, 72, 12)][i]
    svg.define(linear(f"sl{i}", 0, 0, 1, 0, [(0, SWEEP, 0), (0.5, SWEEP, 0.7), (1, "#ffffff", 1)]))
    steps = 16
    a0 = -span / 2
    outer = [polar(90 + a0 + span * k / steps, r) for k in range(steps + 1)]
    inner = [polar(90 + a0 + span * k / steps, r - thick * math.sin(math.pi * k / steps)) for k in range(steps + 1)]
    svg.poly(outer + inner[::-1], f"url(#sl{i})", outline=0)
    return svg


def burst(i):
    """A ring of light bursting (bolt hits, the skills' big moments)."""
    svg = Svg(128, 128, (64, 64), pivot=(0.5, 0.5))
    r = 18 + i * 14
    op = [1.0, 0.85, 0.6, 0.3][i]
    svg.circle((0, 0), r, "none", outline=0,
               extra=f' stroke="#bff4ff" stroke-width="{f(10 - i * 2)}" fill-opacity="0" opacity="{f(op)}"')
    if i < 2:
        svg.poly(star((0, 0), r * 0.9, r * 0.3, 4, phase=45 * i), "#ffffff", outline=0, extra=f' opacity="{f(op)}"')
    return svg


def bone_chip(i):
    svg = Svg(32, 32, (16, 16), pivot=(0.5, 0.5))
    shapes = [[(-8, -3), (7, -4), (9, 2), (-6, 4)], [(-4, -7), (4, -6), (5, 7), (-3, 6)], [(-6, -5), (8, -2), (0, 7)]]
    svg.poly(shapes[i], BONE, outline=1.5)
    return svg


def white():
    svg = Svg(16, 16, (8, 8), pivot=(0.5, 0.5))
    svg.add('<rect x="-8" y="-8" width="16" height="16" fill="#ffffff"/>')
    return svg


# ---- the arena --------------------------------------------------------------------------------

NIGHT_TOP, NIGHT_BOTTOM = "#141430", "#3a2f5a"
MOON = "#f4ecd0"
STONE = "#5a5872"
STONE_DARK = "#3c3a52"
STONE_LIGHT = "#7a7894"
FAR = "#2a2848"
MID = "#221f3a"
TORCH = "#ff9a3c"


def backdrop():
    """The night behind the arena: moon, far temple roofs, broken arches and gravestones. It tiles
    sideways (wrap-x); no outlines, low contrast."""
    w, h = 2000, 800
    svg = Svg(w, h, (0, h), pivot=(0, 0), extrude="wrap-x")
    svg.define(linear("sky", 0, 1, 0, 0, [(0, NIGHT_TOP, 1), (1, NIGHT_BOTTOM, 1)]))
    svg.define(radial("moon", [(0, MOON, 1), (0.55, MOON, 0.95), (0.7, "#c9c0ff", 0.25), (1, "#c9c0ff", 0)]))
    svg.add(f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#sky)"/>')
    for k in range(70):
        # A fixed scatter (golden-ratio steps), the same on every rebuild.
        x = (k * 0.6180339887 * w * 7.3) % w
        y = 380 + ((k * 0.7548776662 * 991.0) % 400)
        svg.circle((x, y), 1.6 + (k % 3) * 0.6, "#ffffff", outline=0, extra=f' opacity="{f(0.25 + (k % 4) * 0.15)}"')
    svg.circle((1420, 640), 120, "url(#moon)", outline=0)
    # far temple roofs
    for x0, wd, ht in ((0, 380, 250), (430, 300, 300), (820, 460, 230), (1360, 320, 280), (1700, 300, 240)):
        svg.add(f'<path d="M{x0},0 L{x0},{ht - 60} L{x0 - 30},{ht - 60} L{x0 + wd / 2},{ht + 40} L{x0 + wd + 30},{ht - 60} '
                f'L{x0 + wd},{ht - 60} L{x0 + wd},0 Z" fill="{FAR}"/>')
    # broken arches and columns
    for x0 in (120, 720, 1260, 1820):
        svg.add(f'<rect x="{x0}" y="0" width="60" height="330" fill="{MID}"/>')
        svg.add(f'<rect x="{x0 + 220}" y="0" width="60" height="260" fill="{MID}"/>')
        svg.add(f'<path d="M{x0},{330} Q{x0 + 140},{470} {x0 + 280},{260} L{x0 + 280},{232} Q{x0 + 140},{420} {x0},{300} Z" fill="{MID}"/>')
    # gravestones
    for k, x in enumerate(range(40, w, 170)):
        ht = 70 + (k * 37) % 50
        svg.add(f'<path d="M{x},0 L{x},{ht} Q{x + 28},{ht + 30} {x + 56},{ht} L{x + 56},0 Z" fill="#2e2b48" opacity="0.9"/>')
        svg.add(f'<rect x="{x + 24}" y="{ht - 30}" width="8" height="26" fill="#24223a"/>')
        svg.add(f'<rect x="{x + 16}" y="{ht - 20}" width="24" height="7" fill="#24223a"/>')
    svg.add(f'<rect x="0" y="0" width="{w}" height="40" fill="#1d1b30"/>')
    return svg


def floor():
    """The arena floor: a strip of flagstones, its walkable top lit. Tiles sideways."""
    w, h = 2000, 200
    svg = Svg(w, h, (0, h), pivot=(0, 1), extrude="wrap-x")
    svg.add(f'<rect x="0" y="0" width="{w}" height="{h}" fill="{STONE_DARK}"/>')
    for row, y in enumerate((h - 80, h - 150)):
        off = 0 if row == 0 else 60
        for x in range(-off, w, 120):
            svg.add(f'<rect x="{x + 3}" y="{y - 62}" width="114" height="62" rx="6" fill="{STONE}" opacity="{0.7 - row * 0.2}"/>')
    svg.add(f'<rect x="0" y="{h - 26}" width="{w}" height="26" fill="{STONE_LIGHT}"/>')
    svg.add(f'<rect x="0" y="{h - 30}" width="{w}" height="6" fill="{P.INK}"/>')
    svg.add(f'<rect x="0" y="{h - 4}" width="{w}" height="4" fill="#a9a7c4"/>')
    for x in range(30, w, 240):
        svg.add(f'<path d="M{x},{h - 30} l10,-20 l12,8" stroke="{P.INK}" stroke-width="3" fill="none" opacity="0.5"/>')
    return svg


def pillar():
    """A stone pillar with a lit brazier: the arena's edge posts."""
    svg = Svg(120, 420, (60, 420), pivot=(0.5, 0))
    svg.define(radial("fire", [(0, "#fff2b0", 1), (0.4, TORCH, 0.9), (1, TORCH, 0)]))
    svg.poly([(-30, 0), (30, 0), (26, 330), (-26, 330)], STONE)
    svg.poly([(-14, 0), (-4, 0), (-6, 330), (-14, 330)], STONE_LIGHT, outline=0, extra=' opacity="0.6"')
    svg.poly([(-42, 320), (42, 320), (36, 350), (-36, 350)], STONE_LIGHT)
    svg.poly([(-30, 350), (30, 350), (20, 372), (-20, 372)], "#4a3a2a")
    svg.circle((0, 388), 44, "url(#fire)", outline=0)
    svg.path("M-16,372 Q-20,396 -4,414 Q-2,398 6,392 Q10,404 4,418 Q24,400 16,372 Z", TORCH, outline=2.0)
    svg.path("M-6,372 Q-6,388 2,398 Q8,386 6,372 Z", "#fff2b0", outline=0)
    return svg


def wall():
    """The arena's end walls: a dark stone block too high to jump."""
    svg = Svg(200, 800, (100, 800), pivot=(0.5, 0))
    svg.add(f'<rect x="-100" y="0" width="200" height="800" fill="{STONE_DARK}" stroke="{P.INK}" stroke-width="6"/>')
    for y in range(0, 800, 70):
        off = 0 if (y // 70) % 2 == 0 else 50
        for x in range(-100 - off, 100, 100):
            svg.add(f'<rect x="{x + 4}" y="{y + 4}" width="92" height="62" rx="5" fill="{STONE}" opacity="0.7"/>')
    return svg


# ---- HUD glyphs ---------------------------------------------------------------------------------

def g_sword():
    svg = centred(96)
    svg.poly([(-26, -26), (16, 16), (22, 30), (8, 24), (-34, -18)], GLYPH, outline=3.0)
    svg.line((-18, -34), (-36, -16), 7, BRONZE)
    svg.line((-30, -30), (-40, -40), 7, GLYPH)
    return svg


def g_skill(n):
    svg = centred(96)
    if n == 1:  # three cuts
        for k, dy in enumerate((-20, 0, 20)):
            svg.path(f"M-34,{dy - 10} Q0,{dy + 12} 34,{dy + 6} Q0,{dy + 2} -34,{dy - 10} Z", GLYPH, outline=2.5)
    elif n == 2:  # the whirl
        for k in range(3):
            a = k * 120
            p0 = polar(a, 10)
            p1 = polar(a + 100, 34)
            svg.path(f"M{f(p0[0])},{f(p0[1])} Q{f(polar(a + 50, 40)[0])},{f(polar(a + 50, 40)[1])} {f(p1[0])},{f(p1[1])}",
                     "none", outline=0, extra=f' stroke="{P.INK}" stroke-width="12" stroke-linecap="round"')
            svg.path(f"M{f(p0[0])},{f(p0[1])} Q{f(polar(a + 50, 40)[0])},{f(polar(a + 50, 40)[1])} {f(p1[0])},{f(p1[1])}",
                     "none", outline=0, extra=f' stroke="{GLYPH}" stroke-width="6" stroke-linecap="round"')
        svg.circle((0, 0), 8, GLYPH, outline=2.5)
    elif n == 3:  # the rising cut
        svg.path("M-26,-34 Q-30,10 10,34 Q-12,4 -14,-34 Z", GLYPH, outline=2.5)
        svg.poly([(18, 10), (34, 34), (6, 28)], GLYPH, outline=2.5)
    else:  # the guard
        svg.ellipse((0, -2), 18, 22, GLYPH, outline=3.0)
        for sgn in (-1, 1):
            svg.poly([(sgn * 10, 6), (sgn * 38, 22), (sgn * 32, -4), (sgn * 12, -12)], GLYPH, outline=2.5)
        for dx in (-7, 7):
            svg.circle((dx, 6), 5, CLOAK, outline=0)
    return svg


def g_potion():
    svg = centred(96)
    svg.path("M-8,30 L8,30 L8,14 Q28,4 26,-14 Q22,-34 0,-34 Q-22,-34 -26,-14 Q-28,4 -8,14 Z", GLYPH, outline=3.0)
    svg.path("M-20,-10 Q-18,-28 0,-28 Q18,-28 20,-10 Z", P.HEALTH, outline=0)
    return svg


def g_bomb():
    svg = centred(96)
    svg.circle((-4, -6), 26, GLYPH, outline=3.0)
    svg.line((12, 14), (22, 26), 7, BRONZE)
    svg.poly(star((26, 32), 9, 3, 4), "#ffd04a", outline=1.5)
    return svg


def star_icon(lit):
    svg = centred(128)
    pts_ = star((0, -2), 56, 24, 5)
    svg.poly(pts_, "#ffd23f" if lit else "#fffaf0", outline=4.0)
    if lit:
        svg.poly(star((-6, 6), 18, 8, 5), "#fff2a8", outline=0, extra=' opacity="0.8"')
    return svg


def emblem(won):
    svg = centred(192)
    if won:  # a raised sword in a laurel
        for sgn in (-1, 1):
            for k in range(5):
                c = (sgn * abs(math.cos(math.radians(-60 + k * 28))) * 66, -50 + k * 26)
                svg.ellipse(c, 14, 7, "#5fc76a", angle=sgn * (40 - k * 14), outline=2.5)
        svg.poly([(-7, -46), (7, -46), (6, 64), (0, 78), (-6, 64)], BLADE, outline=3.0)
        svg.line((-26, -40), (26, -40), 8, BRONZE)
        svg.line((0, -44), (0, -70), 9, CLOAK)
    else:  # a broken blade and a skull
        svg.poly([(-8, -70), (6, -70), (8, 0), (-6, 6)], BLADE, outline=3.0)
        svg.poly([(4, 20), (16, 16), (30, 72), (18, 76)], BLADE, outline=3.0)
        svg.line((-28, -60), (24, -60), 8, BRONZE)
        svg.circle((-40, 30), 26, BONE, outline=3.0)
        for dx in (-50, -32):
            svg.circle((dx, 32), 6, P.INK, outline=0)
    return svg


def level_badge(n):
    svg = centred(160)
    svg.circle((0, 0), 66, "#2a2848", outline=4.0)
    svg.circle((0, 0), 56, "none", outline=0, extra=' stroke="#e8b04a" stroke-width="4" fill-opacity="0"')
    for k in range(n):
        x = (k - (n - 1) / 2) * 30
        svg.poly(star((x, 0), 16, 7, 5), "#e6d8c0", outline=2.0)
    return svg


def ring():
    svg = centred(160)
    svg.circle((0, 0), 66, "none", outline=0, extra=' stroke="#bff4ff" stroke-width="10" fill-opacity="0"')
    return svg


def generate(emit):
    for name, p in warrior_frames().items():
        emit("challenge_warrior", f"warrior_{name}", draw_warrior(p).text())
    for name, p in skeleton_frames().items():
        emit("challenge_skeletons", f"skeleton_{name}", draw_skeleton("plain", p).text())
    for name, p in skeleton_frames().items():
        emit("challenge_king", f"kingskeleton_{name}", draw_skeleton("king", p).text())
    for name, p in spider_frames().items():
        emit("challenge_skeletons", f"spider_{name}", draw_spider(p).text())
    for i in range(4):
        emit("challenge_fx", f"guard_hover_{i}", draw_guard({"bob": math.sin(i / 4 * 2 * math.pi) * 3,
                                                             "flap": math.sin(i / 4 * 2 * math.pi)}).text())
    for i, d in enumerate((0.2, 0.8, 0.1)):
        emit("challenge_fx", f"guard_shoot_{i}", draw_guard({"draw": d, "flap": 0.3}).text())
        emit("challenge_fx", f"guard_shootdown_{i}", draw_guard({"draw": d, "flap": 0.3, "down": True}).text())
    emit("challenge_fx", "guard_bolt_0", bolt().text())
    for i in range(4):
        emit("challenge_fx", f"fx_slash_{i}", slash(i).text())
        emit("challenge_fx", f"fx_burst_{i}", burst(i).text())
    for i in range(3):
        emit("challenge_fx", f"fx_bone_{i}", bone_chip(i).text())
    emit("challenge_fx", "fx_white_0", white().text())
    emit("challenge_arena", "arena_backdrop", backdrop().text())
    emit("challenge_arena", "arena_floor", floor().text())
    emit("challenge_arena", "arena_pillar", pillar().text())
    emit("challenge_arena", "arena_wall", wall().text())
    emit("challenge_hud", "challenge_icon_sword", g_sword().text())
    for n in range(1, 5):
        emit("challenge_hud", f"challenge_icon_skill{n}", g_skill(n).text())
    emit("challenge_hud", "challenge_icon_potion", g_potion().text())
    emit("challenge_hud", "challenge_icon_bomb", g_bomb().text())
    emit("challenge_hud", "challenge_star_lit", star_icon(True).text())
    emit("challenge_hud", "challenge_star", star_icon(False).text())
    emit("challenge_hud", "challenge_emblem_win", emblem(True).text())
    emit("challenge_hud", "challenge_emblem_lose", emblem(False).text())
    for n in (1, 2):
        emit("challenge_hud", f"challenge_level_{n}", level_badge(n).text())
    emit("challenge_hud", "challenge_press_ring", ring().text())
