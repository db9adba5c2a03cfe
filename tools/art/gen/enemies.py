"""Enemies: the melee soldier family, the wolf and the flying spiked minion.

Soldiers share one skeleton (taller and less round than the heroes) and differ by head gear,
armour colour and weapon. Every enemy has red eyes and rust or thorn-green armour, never a hero
accent, so it never reads as the player.
"""
import math

import palette as P
from svg import Svg, add, f, polar, rot, star

W, H = 240, 180
THIGH, SHIN, FOOT = 24.0, 23.0, 9.0
UARM, FARM = 18.0, 17.0
TORSO = 38.0
LEG_T, ARM_T, TORSO_T = 14.0, 11.0, 32.0
HEAD_R = 17.0
HIP_Y = 56.0

KINDS = {
    # head gear, armour, armour dark, weapon
    "spearguard": {"hat": "straw", "armor": P.ARMOR, "dark": P.ARMOR_DARK, "weapon": "spear"},
    "swordsoldier": {"hat": "kabuto", "armor": "#7d3f8f", "dark": "#4f2260", "weapon": "sword"},
    "dashsoldier": {"hat": "band", "armor": "#7a4a2a", "dark": "#4e2c14", "weapon": "twin"},
    "shieldsoldier": {"hat": "straw", "armor": "#a8642b", "dark": "#6e3d15", "weapon": "lance"},
    "thornsoldier": {"hat": "thorn", "armor": P.THORN, "dark": "#26381a", "weapon": "thornshield"},
}


def up(a):
    r = math.radians(a)
    return (math.sin(r), math.cos(r))


def pose(**kw):
    base = {"lean": 2.0, "head": 0.0, "hip": (0.0, 0.0), "spin": 0.0, "lift": 0.0,
            "armB": (-10.0, 30.0), "armF": (20.0, 40.0), "legB": (-8.0, 5.0), "legF": (8.0, 5.0),
            "weapon": 60.0, "eyes": "open", "mark": None, "shield": "up", "fade": 1.0}
    base.update(kw)
    return base


def joints(p):
    hip = (p["hip"][0], HIP_Y + p["hip"][1])
    u = up(p["lean"])
    neck = add(hip, (u[0] * TORSO, u[1] * TORSO))
    hu = up(p["lean"] + p["head"])
    head = add(neck, (hu[0] * 15, hu[1] * 15))
    sh = add(neck, (-u[0] * 5, -u[1] * 5))
    j = {"hip": hip, "neck": neck, "head": head, "shoulder": sh}
    for s in "BF":
        a, e = p["arm" + s]
        el = add(sh, polar(p["lean"] + a, UARM))
        j["elbow" + s] = el
        j["hand" + s] = add(el, polar(p["lean"] + a + e, FARM))
        ha, kn = p["leg" + s]
        k = add(hip, polar(ha, THIGH))
        an = add(k, polar(ha - kn, SHIN))
        j["knee" + s], j["ankle" + s] = k, an
        j["toe" + s] = add(an, polar(ha - kn + 90 - min(40.0, kn * 0.3), FOOT))
    c = j["hip"]
    if p["spin"]:
        j = {k: rot(v, -p["spin"], c) for k, v in j.items()}
    low = min(j[k][1] for k in ("ankleB", "ankleF", "toeB", "toeF")) - (LEG_T / 2 + 3)
    dx = 0.0
    if p["spin"]:
        low = min(low, min(v[1] for v in j.values()) - 12, j["head"][1] - HEAD_R - 14)
        xs = [v[0] for v in j.values()] + [j["head"][0] - 34, j["head"][0] + 34]
        dx = -(min(xs) + max(xs)) / 2
    dy = -low + p["lift"]
    return {k: (v[0] + dx, v[1] + dy) for k, v in j.items()}


def weapon(svg, kind, j, p, behind=False):
    hand = j["handF"]
    a = p["weapon"] + p["spin"] * -1.0
    d = polar(a, 1.0)
    if kind == "spear" or kind == "lance":
        back = add(hand, (-d[0] * 34, -d[1] * 34))
        tip = add(hand, (d[0] * 70, d[1] * 70))
        svg.limb([back, tip], 5, P.WOOD)
        n = (-d[1], d[0])
        if kind == "spear":
            head = [add(tip, (d[0] * 18, d[1] * 18)), add(tip, (n[0] * 6, n[1] * 6)), add(tip, (-n[0] * 6, -n[1] * 6))]
            svg.poly(head, P.HAZARD_STEEL, outline=2.0)
            tas = add(tip, (-d[0] * 4, -d[1] * 4))
            svg.circle(tas, 4.5, P.EYE, outline=1.8)
        else:
            head = [add(tip, (d[0] * 26, d[1] * 26)), add(tip, (n[0] * 8, n[1] * 8)), add(tip, (-n[0] * 8, -n[1] * 8))]
            svg.poly(head, P.HAZARD_STEEL, outline=2.0)
    elif kind == "sword" or kind == "twin":
        ln = 54 if kind == "sword" else 34
        tip = add(hand, (d[0] * ln, d[1] * ln))
        n = (-d[1], d[0])
        blade = [add(hand, (n[0] * 3, n[1] * 3)), add(tip, (n[0] * 2.5, n[1] * 2.5)),
                 add(tip, (d[0] * 6, d[1] * 6)), add(tip, (-n[0] * 1.5, -n[1] * 1.5)), add(hand, (-n[0] * 3, -n[1] * 3))]
        svg.poly(blade, P.HAZARD_STEEL, outline=2.0)
        svg.line(add(hand, (n[0] * 7, n[1] * 7)), add(hand, (-n[0] * 7, -n[1] * 7)), 4, "#d8b040")
        svg.line(hand, add(hand, (-d[0] * 10, -d[1] * 10)), 5, P.INK)


def shield_round(svg, c, r, color, dark, spikes=False, angle=0.0):
    if spikes:
        pts_ = [rot(q, angle, c) for q in star(c, r + 12, r - 2, 9)]
        svg.poly(pts_, "#c9d18a", outline=2.0)
    svg.ellipse(c, r * 0.62, r, color, angle=angle)
    svg.ellipse(c, r * 0.42, r * 0.72, dark, angle=angle, outline=0)
    svg.circle(c, 5, P.HAZARD_STEEL if not spikes else P.HAZARD_RED, outline=1.8)


def draw_soldier(kind, p, spec=None):
    """A soldier of KINDS[kind], or of `spec` (same keys; "draw_hat" and "draw_weapon" may give
    functions (svg, joints, pose, frame) that draw a head gear or a weapon of another family)."""
    k = spec or KINDS[kind]
    svg = Svg(W, H, (W / 2, H))
    j = joints(p)
    ang = p["lean"] + p["spin"]
    hu = up(ang + p["head"])
    fwd = (hu[1], -hu[0])
    op = f' opacity="{f(p["fade"])}"' if p["fade"] < 1 else ""
    svg.open(op.strip() or 'id="body"')
    # far arm and leg
    svg.limb([j["shoulder"], j["elbowB"], j["handB"]], ARM_T, k["dark"])
    svg.circle(j["handB"], 5.5, "#7a5a48", outline=2.5)
    svg.limb([j["hip"], j["kneeB"], j["ankleB"]], LEG_T, P.CLOTH_DARK)
    svg.limb([j["ankleB"], j["toeB"]], 10, "#2a2418")
    if k["weapon"] in ("sword", "twin") and kind == "dashsoldier":
        # second blade in the far hand
        q = dict(p, weapon=p["weapon"] - 30)
        weapon(svg, "twin", {"handF": j["handB"]}, q)
    # torso: armour plates over cloth
    svg.limb([j["hip"], j["neck"]], TORSO_T, k["armor"])
    bu = up(ang)
    bn = (bu[1], -bu[0])
    for t in (0.35, 0.62):
        c = (j["hip"][0] + (j["neck"][0] - j["hip"][0]) * t, j["hip"][1] + (j["neck"][1] - j["hip"][1]) * t)
        a = add(c, (bn[0] * 13, bn[1] * 13))
        b = add(c, (-bn[0] * 13, -bn[1] * 13))
        svg.line(a, b, 2.4, k["dark"])
    belt_c = add(j["hip"], (bu[0] * 4, bu[1] * 4))
    svg.line(add(belt_c, (bn[0] * 16, bn[1] * 16)), add(belt_c, (-bn[0] * 16, -bn[1] * 16)), 6, P.INK)
    # skirt plates
    sk = [add(j["hip"], (bn[0] * 18 + bu[0] * 2, bn[1] * 18 + bu[1] * 2)),
          add(j["hip"], (-bn[0] * 18 + bu[0] * 2, -bn[1] * 18 + bu[1] * 2)),
          add(j["hip"], (-bn[0] * 20 - bu[0] * 14, -bn[1] * 20 - bu[1] * 14)),
          add(j["hip"], (bn[0] * 20 - bu[0] * 14, bn[1] * 20 - bu[1] * 14))]
    svg.limb([j["hip"], j["kneeF"], j["ankleF"]], LEG_T, P.CLOTH)
    svg.limb([j["ankleF"], j["toeF"]], 10, "#2a2418")
    svg.poly(sk, k["dark"], outline=2.0)
    # shoulder pad
    svg.ellipse(add(j["shoulder"], (0, 2)), 12, 8, k["armor"], angle=-ang)
    # head
    hc = j["head"]
    svg.circle(hc, HEAD_R, "#3a2a2a")
    svg.ellipse(add(hc, (fwd[0] * 7, fwd[1] * 7)), 9, 6, "#c08a66", angle=-(ang + p["head"]), outline=1.5)
    for dx in (3, 10):
        e = add(hc, (fwd[0] * dx + hu[0] * 1, fwd[1] * dx + hu[1] * 1))
        if p["eyes"] == "x":
            svg.line(add(e, (-2.5, -2.5)), add(e, (2.5, 2.5)), 2, P.INK)
            svg.line(add(e, (-2.5, 2.5)), add(e, (2.5, -2.5)), 2, P.INK)
        else:
            sq = 1.0 if p["eyes"] == "open" else 0.45
            svg.ellipse(e, 2.6, 2.6 * sq, P.EYE, outline=1.0)
    # angry brow
    b1 = add(hc, (fwd[0] * 1 + hu[0] * 6, fwd[1] * 1 + hu[1] * 6))
    b2 = add(hc, (fwd[0] * 13 + hu[0] * 3, fwd[1] * 13 + hu[1] * 3))
    svg.line(b1, b2, 2.6, P.INK)
    hat = k["hat"]
    top = add(hc, (hu[0] * 8, hu[1] * 8))
    frame = {"fwd": fwd, "hu": hu, "hc": hc, "top": top, "ang": ang, "bu": bu, "kind": k}
    if k.get("draw_hat"):
        k["draw_hat"](svg, j, p, frame)
    elif hat == "straw":
        brim = 34
        pts_ = [add(top, (-fwd[0] * brim - hu[0] * 2, -fwd[1] * brim - hu[1] * 2)),
                add(top, (fwd[0] * brim - hu[0] * 2, fwd[1] * brim - hu[1] * 2)),
                add(top, (hu[0] * 17, hu[1] * 17))]
        svg.poly(pts_, P.STRAW)
        for t in (0.33, 0.66):
            a = (pts_[2][0] + (pts_[0][0] - pts_[2][0]) * t, pts_[2][1] + (pts_[0][1] - pts_[2][1]) * t)
            b = (pts_[2][0] + (pts_[1][0] - pts_[2][0]) * t, pts_[2][1] + (pts_[1][1] - pts_[2][1]) * t)
            svg.line(a, b, 1.8, P.STRAW_DARK)
    elif hat == "kabuto":
        dome = [add(top, (-fwd[0] * 20 - hu[0] * 4, -fwd[1] * 20 - hu[1] * 4)),
                add(top, (fwd[0] * 20 - hu[0] * 4, fwd[1] * 20 - hu[1] * 4)),
                add(top, (fwd[0] * 14 + hu[0] * 10, fwd[1] * 14 + hu[1] * 10)),
                add(top, (-fwd[0] * 14 + hu[0] * 10, -fwd[1] * 14 + hu[1] * 10))]
        svg.poly(dome, "#4a4258")
        crest = [add(top, (fwd[0] * 2 + hu[0] * 8, fwd[1] * 2 + hu[1] * 8)),
                 add(top, (fwd[0] * 20 + hu[0] * 28, fwd[1] * 20 + hu[1] * 28)),
                 add(top, (fwd[0] * 8 + hu[0] * 10, fwd[1] * 8 + hu[1] * 10)),
                 add(top, (-fwd[0] * 10 + hu[0] * 28, -fwd[1] * 10 + hu[1] * 28))]
        svg.poly(crest, "#e0b43a", outline=2.0)
    elif hat == "band":
        a = add(hc, (-fwd[0] * 16 + hu[0] * 8, -fwd[1] * 16 + hu[1] * 8))
        b = add(hc, (fwd[0] * 15 + hu[0] * 8, fwd[1] * 15 + hu[1] * 8))
        svg.line(a, b, 6, "#e8dcc0")
        for dy in (0, -7):
            svg.line(a, add(a, (-fwd[0] * 18 + hu[0] * dy, -fwd[1] * 18 + hu[1] * dy - 6)), 4, "#e8dcc0")
    elif hat == "thorn":
        for t in (-40, -8, 24):
            b = add(hc, polar(180 + t + ang + p["head"], -(HEAD_R - 4)))
            tip_ = add(hc, polar(180 + t + ang + p["head"], -(HEAD_R + 13)))
            n = polar(180 + t + ang + p["head"] + 90, 5)
            svg.poly([add(b, n), tip_, add(b, (-n[0], -n[1]))], P.THORN_LIGHT, outline=2.0)
        dome = [add(top, (-fwd[0] * 19 - hu[0] * 5, -fwd[1] * 19 - hu[1] * 5)),
                add(top, (fwd[0] * 19 - hu[0] * 5, fwd[1] * 19 - hu[1] * 5)),
                add(top, (fwd[0] * 12 + hu[0] * 9, fwd[1] * 12 + hu[1] * 9)),
                add(top, (-fwd[0] * 12 + hu[0] * 9, -fwd[1] * 12 + hu[1] * 9))]
        svg.poly(dome, "#4a6a2a")
    # weapon and near arm
    wk = k["weapon"]
    if wk == "thornshield":
        svg.limb([j["shoulder"], j["elbowF"], j["handF"]], ARM_T, k["armor"])
        c = add(j["handF"], (fwd[0] * 8, fwd[1] * 8))
        shield_round(svg, c, 30 if p["shield"] == "up" else 26, "#5a7a32", "#3b5420", spikes=True,
                     angle=-(ang + (0 if p["shield"] == "up" else 55)))
    elif wk == "lance":
        weapon(svg, wk, j, p)
        svg.limb([j["shoulder"], j["elbowF"], j["handF"]], ARM_T, k["armor"])
        svg.circle(j["handF"], 6, "#c08a66", outline=2.5)
        c = add(j["shoulder"], (fwd[0] * 18 - bu[0] * 10, fwd[1] * 18 - bu[1] * 10))
        shield_round(svg, c, 24, P.WOOD, P.WOOD_DARK, angle=-ang)
    else:
        if k.get("draw_weapon"):
            k["draw_weapon"](svg, j, p, frame)
        else:
            weapon(svg, wk, j, p)
        svg.limb([j["shoulder"], j["elbowF"], j["handF"]], ARM_T, k["armor"])
        svg.circle(j["handF"], 6, "#c08a66", outline=2.5)
        if k.get("draw_over_hand"):
            k["draw_over_hand"](svg, j, p, frame)
    svg.close()
    if p["mark"] == "alert":
        mx, my = hc[0] + 30, hc[1] + 16
        svg.poly([(mx - 6, my + 22), (mx + 6, my + 22), (mx + 2.5, my + 4), (mx - 2.5, my + 4)], "#ffe14d", outline=2.5)
        svg.circle((mx, my - 3), 4, "#ffe14d", outline=2.5)
    return svg


def soldier_frames(kind):
    out = {}
    for i in range(6):
        ph = i / 6 * 2 * math.pi
        s = math.sin(ph)
        extra = {}
        if kind == "spearguard":
            extra = {"weapon": 68 + s * 3}
        elif kind == "swordsoldier":
            extra = {"weapon": 30 + s * 4}
        elif kind == "dashsoldier":
            extra = {"weapon": 110}
        elif kind == "shieldsoldier":
            extra = {"weapon": 80}
        out[f"walk_{i}"] = pose(lean=4, legF=(26 * s, 8 + 30 * max(0, math.cos(ph - 0.4))),
                                legB=(-26 * s, 8 + 30 * max(0, math.cos(ph + math.pi - 0.4))),
                                armB=(-20 * s - 5, 30), armF=(15 + 8 * s, 55), hip=(0, -abs(math.cos(ph)) * 2),
                                **extra)
    # alert: spots the ninja, jolts up with a "!"
    for i in range(2):
        w = {"spearguard": 50, "swordsoldier": 50, "dashsoldier": 80, "shieldsoldier": 75}.get(kind, 60)
        out[f"alert_{i}"] = pose(lean=-6 + i * 4, head=-8, armF=(40, 40), armB=(-30, 40), legF=(16, 8),
                                 legB=(-16, 6), weapon=w, mark="alert" if i == 0 else "alert", eyes="open",
                                 hip=(0, 2 - i * 2))
    # attack: wind up, strike (the strike event frame is 2), hold, recover
    if kind == "spearguard":
        seq = [dict(lean=-8, armF=(-30, 70), weapon=80), dict(lean=4, armF=(20, 50), weapon=88),
               dict(lean=22, armF=(75, 10), weapon=90, legF=(40, 10), legB=(-30, 5)),
               dict(lean=10, armF=(40, 30), weapon=86)]
    elif kind == "swordsoldier":
        seq = [dict(lean=-10, armF=(150, 20), weapon=170), dict(lean=-4, armF=(170, 10), weapon=200),
               dict(lean=24, armF=(70, 10), weapon=95, legF=(36, 12), legB=(-28, 6)),
               dict(lean=12, armF=(30, 20), weapon=60)]
    elif kind == "dashsoldier":
        seq = [dict(lean=20, armF=(-40, 40), armB=(-60, 30), weapon=120), dict(lean=40, armF=(-60, 30), weapon=140, legF=(30, 60), legB=(-50, 20)),
               dict(lean=50, armF=(90, 0), armB=(70, 10), weapon=90, legF=(40, 30), legB=(-60, 20)),
               dict(lean=20, armF=(40, 40), weapon=100)]
    elif kind == "shieldsoldier":
        seq = [dict(lean=14, weapon=88, armF=(40, 40), legF=(30, 40), legB=(-30, 10)),
               dict(lean=20, weapon=90, armF=(50, 30), legF=(-10, 60), legB=(30, 20)),
               dict(lean=24, weapon=90, armF=(60, 24), legF=(34, 20), legB=(-34, 40)),
               dict(lean=20, weapon=90, armF=(50, 30), legF=(10, 70), legB=(-20, 10))]
    else:  # thornsoldier charges with the shield lowered
        seq = [dict(lean=18, shield="down", armF=(30, 50), legF=(30, 40), legB=(-30, 10)),
               dict(lean=22, shield="down", armF=(40, 40), legF=(-10, 60), legB=(30, 20)),
               dict(lean=26, shield="down", armF=(50, 30), legF=(34, 20), legB=(-34, 40)),
               dict(lean=22, shield="down", armF=(40, 40), legF=(10, 70), legB=(-20, 10))]
    for i, kw in enumerate(seq):
        kw.setdefault("legF", (24, 10))
        kw.setdefault("legB", (-20, 6))
        out[f"attack_{i}"] = pose(**kw)
    if kind == "thornsoldier":
        out["shielddown_0"] = pose(lean=8, shield="down", armF=(50, 60))
        out["shielddown_1"] = pose(lean=14, shield="down", armF=(40, 50))
        out["shieldup_0"] = pose(lean=4, shield="up", armF=(30, 45))
        out["shieldup_1"] = pose(lean=0, shield="up", armF=(20, 40))
    w = 70
    out["die_0"] = pose(lean=-22, head=-20, armF=(150, 20), armB=(170, 30), eyes="shut", weapon=w + 60)
    out["die_1"] = pose(spin=-45, lean=-8, armF=(150, 20), armB=(170, 20), eyes="shut", legF=(30, 40), weapon=w + 90)
    out["die_2"] = pose(spin=-88, armF=(110, 20), armB=(150, 10), eyes="x", legF=(20, 30), weapon=w + 100)
    out["die_3"] = pose(spin=-90, armF=(95, 5), armB=(140, 5), eyes="x", legF=(10, 10), weapon=w + 110, fade=0.6)
    return out


# --- the wolf ------------------------------------------------------------------------------------

def draw_wolf(p):
    svg = Svg(W, 140, (W / 2 - 10, 140))
    lift, tilt = p.get("lift", 0.0), p.get("tilt", 0.0)
    dead = p.get("dead", 0)
    body_c = (0 + p.get("dx", 0), 48 + lift)

    def T(q):
        return rot((q[0] + body_c[0], q[1] + body_c[1]), tilt, body_c)

    legs = p["legs"]  # four (hip angle, knee) pairs: back far, front far, back near, front near
    hips = [(-30, -4), (28, -2), (-26, -6), (32, -4)]
    cols = [P.FUR_DARK, P.FUR_DARK, P.FUR, P.FUR]
    order = [0, 1]
    for i in order:
        a, k = legs[i]
        h = T(hips[i])
        kn = add(h, polar(a + tilt, 20))
        pw = add(kn, polar(a - k + tilt, 20))
        svg.limb([h, kn, pw], 11, cols[i])
    # tail
    tw = p.get("tail", 20)
    t0 = T((-44, 8))
    t1 = T((-62, 8 + tw * 0.6))
    t2 = T((-76, 4 + tw))
    svg.path(f"M{f(t0[0])},{f(t0[1])} Q{f(t1[0])},{f(t1[1] + 8)} {f(t2[0])},{f(t2[1])} "
             f"Q{f(t1[0] + 4)},{f(t1[1] - 6)} {f(t0[0])},{f(t0[1] - 8)} Z", P.FUR)
    # body
    svg.ellipse(T((0, 6)), 48, 21, P.FUR, angle=-tilt)
    svg.ellipse(T((6, -2)), 32, 10, P.FUR_LIGHT, angle=-tilt, outline=0)
    for i in (2, 3):
        a, k = legs[i]
        h = T(hips[i])
        kn = add(h, polar(a + tilt, 20))
        pw = add(kn, polar(a - k + tilt, 20))
        svg.limb([h, kn, pw], 12, cols[i])
        svg.ellipse(add(pw, (3, 0)), 8, 5, P.FUR_LIGHT, outline=2.0)
    # head
    hd = p.get("head", 0)
    hc = T((52, 22 + hd))
    jaw = p.get("jaw", 0)
    svg.poly([add(hc, (-6, 14)), add(hc, (4, 30)), add(hc, (10, 12))], P.FUR_DARK)
    svg.poly([add(hc, (-16, 12)), add(hc, (-12, 30)), add(hc, (-2, 14))], P.FUR_DARK)
    svg.ellipse(hc, 20, 16, P.FUR, angle=-tilt)
    snout = [add(hc, (8, 8)), add(hc, (38, 0)), add(hc, (36, -6)), add(hc, (6, -10))]
    svg.poly(snout, P.FUR)
    if jaw:
        svg.poly([add(hc, (6, -8)), add(hc, (32, -8 - jaw)), add(hc, (30, -14 - jaw)), add(hc, (4, -14))], P.FUR_DARK)
        for x in (14, 22, 30):
            svg.poly([add(hc, (x - 3, -6)), add(hc, (x, -12)), add(hc, (x + 3, -6))], P.WHITE, outline=1.0)
    svg.circle(add(hc, (38, -2)), 4, P.INK, outline=0)
    if dead:
        e = add(hc, (10, 6))
        svg.line(add(e, (-4, -4)), add(e, (4, 4)), 2.4, P.INK)
        svg.line(add(e, (-4, 4)), add(e, (4, -4)), 2.4, P.INK)
    else:
        svg.poly([add(hc, (4, 8)), add(hc, (16, 4)), add(hc, (6, 2))], P.EYE, outline=1.2)
        svg.line(add(hc, (2, 12)), add(hc, (16, 7)), 2.4, P.INK)
    # a red war collar marks it as an enemy
    svg.limb([T((34, 30)), T((40, 2))], 7, P.EYE, outline=2.0)
    if p.get("mark"):
        mx, my = hc[0], hc[1] + 46
        svg.poly([(mx - 6, my + 22), (mx + 6, my + 22), (mx + 2.5, my + 4), (mx - 2.5, my + 4)], "#ffe14d", outline=2.5)
        svg.circle((mx, my - 3), 4, "#ffe14d", outline=2.5)
    return svg


def wolf_frames():
    out = {}
    for i in range(6):
        ph = i / 6 * 2 * math.pi
        s, c = math.sin(ph), math.cos(ph)
        out[f"walk_{i}"] = {"legs": [(-22 * s, 30 + 20 * max(0, c)), (22 * s, 25 + 20 * max(0, -c)),
                                     (22 * s, 30 + 20 * max(0, -c)), (-22 * s, 25 + 20 * max(0, c))],
                            "lift": abs(c) * 3, "tail": 18 + 6 * s, "head": 2 * s}
    out["alert_0"] = {"legs": [(-10, 20), (10, 15), (-6, 20), (14, 10)], "tail": 34, "head": 4, "mark": True, "jaw": 4}
    out["alert_1"] = {"legs": [(-14, 30), (16, 10), (-10, 30), (20, 8)], "tail": 36, "head": -2, "jaw": 8, "tilt": 4}
    out["attack_0"] = {"legs": [(-30, 60), (-10, 40), (-26, 60), (-6, 40)], "tilt": -6, "tail": 10, "head": -6, "jaw": 2}
    out["attack_1"] = {"legs": [(-60, 10), (50, 10), (-56, 10), (56, 5)], "tilt": 10, "lift": 22, "tail": 4, "jaw": 14, "dx": 10}
    out["attack_2"] = {"legs": [(-50, 20), (60, 20), (-46, 20), (64, 10)], "tilt": 2, "lift": 14, "tail": 6, "jaw": 16, "dx": 20}
    out["attack_3"] = {"legs": [(-10, 30), (20, 30), (-6, 30), (26, 20)], "tilt": 0, "tail": 16, "jaw": 4, "dx": 6}
    out["die_0"] = {"legs": [(20, 10), (40, 20), (24, 10), (44, 20)], "tilt": 14, "tail": -4, "jaw": 10}
    out["die_1"] = {"legs": [(60, 10), (80, 20), (64, 10), (84, 20)], "tilt": 30, "lift": -6, "tail": -10, "jaw": 6, "dead": 1}
    out["die_2"] = {"legs": [(90, 10), (100, 10), (94, 0), (104, 10)], "tilt": 0, "lift": -14, "tail": -14, "dead": 1}
    out["die_3"] = {"legs": [(92, 0), (100, 0), (96, 0), (104, 0)], "tilt": 0, "lift": -18, "tail": -16, "dead": 1}
    return out


# --- the flying spiked minion ------------------------------------------------------------------

def draw_minion(p):
    svg = Svg(110, 110, (55, 55), pivot=(0.5, 0.5))
    c = (0.0, p.get("dy", 0.0))
    flap = p.get("flap", 0.0)
    dead = p.get("dead", False)
    spin = p.get("spin", 0.0)
    for sgn in (-1, 1):
        a = 30 + flap * 40
        tip = add(c, (sgn * 50, 22 * math.sin(math.radians(a)) + 6))
        mid = add(c, (sgn * 30, 30 * math.sin(math.radians(a)) + 12))
        low = add(c, (sgn * 40, -4 + flap * 6))
        svg.poly([add(c, (sgn * 8, 6)), mid, tip, add(low, (0, 0)), add(c, (sgn * 20, -6)), add(c, (sgn * 10, -2))],
                 P.MINION_DARK if sgn < 0 else P.MINION)
    spikes = [rot(q, spin, c) for q in star(c, 30, 19, 10, phase=9)]
    svg.poly(spikes, "#c9c2d6", outline=2.5)
    svg.circle(c, 20, P.MINION)
    svg.circle(add(c, (-5, 7)), 6, "#8a6aa8", outline=0)
    if dead:
        for dx in (-7, 7):
            e = add(c, (dx + 4, 2))
            svg.line(add(e, (-3, -3)), add(e, (3, 3)), 2.2, P.INK)
            svg.line(add(e, (-3, 3)), add(e, (3, -3)), 2.2, P.INK)
    else:
        for dx in (-2, 10):
            svg.ellipse(add(c, (dx, 2)), 3.5, 4.5 if not p.get("angry") else 3, P.EYE, outline=1.4)
        svg.line(add(c, (-7, 9)), add(c, (15, 6)), 2.4, P.INK)
    mouth = p.get("mouth", 0)
    if mouth:
        svg.poly([add(c, (-2, -8)), add(c, (14, -8)), add(c, (6, -8 - mouth))], P.INK, outline=1.0)
    if p.get("mark"):
        svg.poly([(0, 42), (10, 42), (7, 30), (3, 30)], "#ffe14d", outline=2.0)
        svg.circle((5, 25), 3, "#ffe14d", outline=2.0)
    return svg


def minion_frames():
    out = {}
    for i in range(4):
        out[f"fly_{i}"] = {"flap": math.sin(i / 4 * 2 * math.pi), "dy": math.cos(i / 4 * 2 * math.pi) * 2}
    out["alert_0"] = {"flap": 1, "mark": True, "angry": True}
    out["alert_1"] = {"flap": -0.5, "angry": True, "mouth": 4}
    for i in range(4):
        out[f"attack_{i}"] = {"flap": [1, -1, 0.5, -0.5][i], "spin": i * 18, "angry": True, "mouth": [3, 8, 8, 4][i],
                              "dy": [-4, 0, 2, 0][i]}
    for i in range(4):
        out[f"die_{i}"] = {"flap": -1 + i * 0.2, "dead": True, "spin": i * 30, "dy": -i * 8}
    return out


def generate(emit):
    for kind in KINDS:
        for name, p in soldier_frames(kind).items():
            emit("enemies_soldiers" if kind in ("spearguard", "swordsoldier", "dashsoldier") else "enemies_guards",
                 f"{kind}_{name}", draw_soldier(kind, p).text())
    for name, p in wolf_frames().items():
        emit("enemies_guards", f"wolf_{name}", draw_wolf(p).text())
    for name, p in minion_frames().items():
        emit("enemies_guards", f"minion_{name}", draw_minion(p).text())
