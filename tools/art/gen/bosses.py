"""The region bosses: the wolf of the bamboo grove and the flying beast of the forest, with what
they raise and throw (rock spikes, wall rocks, fireballs, ground hands), the flying beast's nest
and the bosses' faces for the HP bar.

Bosses are drawn at 50 px per unit (they are big: the wolf is 7 units long) in two atlases each.
Like every enemy they have red eyes and rust armour and never wear a hero accent; what hurts is
steel with red tips, so the spikes, claws and talons read as danger at a glance. The wolf faces
right; the flying beast faces left (its controller flips it by the sign of its x scale).

The wolf's frames share one frame (560 x 330 px) whose pivot is the middle of its body, 2.5 units
above its feet; the flying beast's (350 x 340 px) pivot is the middle of its body too.
"""
import math

import palette as P
from svg import Svg, add, f, linear, polar, radial, rot, star

PPU = 50

# --- the wolf ----------------------------------------------------------------------------------

WW, WH = 560, 330
W_ORIGIN = (280, 195)    # the body's middle, in pixels from the top-left
FEET = -125              # the feet line below it (2.5 units)
# Legs: (hip or shoulder point, segment lengths, widths). Back legs have a hock: thigh, shin and
# the long bone down to the paw; front legs an upper arm, a forearm and the paw.
BACK_LEG = ((-96, 0), (50, 42, 34), (36, 22, 17))
FRONT_LEG = ((80, -6), (54, 58, 0), (27, 20, 0))
PAW_R = 12


def wolf_pose(**kw):
    # legs: four triples of segment angles (from straight down, + toward the front), back far,
    # front far, back near, front near
    base = {"lift": 0.0, "tilt": 0.0, "dx": 0.0, "legs": STAND, "head": 0.0, "jaw": 0.0, "tail": 10.0,
            "eyes": "open", "mane": 1.0, "ears": 0.0, "glow": 0.0, "fade": 1.0, "air": False}
    base.update(kw)
    return base


STAND = [(8, -36, 28), (-4, 14, 0), (14, -42, 28), (-10, 20, 0)]


def blob(svg, shapes, fill, outline=3.0):
    """Shapes filled as one silhouette: every outline first, then every fill, so no seams show."""
    for sh in shapes:
        svg.add(sh.replace("FILL", P.INK).replace("STROKE", f' stroke="{P.INK}" stroke-width="{f(2 * outline)}" stroke-linejoin="round"'))
    for sh in shapes:
        svg.add(sh.replace("FILL", fill).replace("STROKE", ""))


def draw_bosswolf(p):
    svg = Svg(WW, WH, W_ORIGIN)
    c = (p["dx"], p["lift"])
    tilt = p["tilt"]

    def T(q):
        return rot((q[0] + c[0], q[1] + c[1]), tilt, c)

    def P2(q):
        x, y = T(q)
        return f"{f(x)},{f(y)}"

    if p["fade"] < 1.0:
        svg.open(f'opacity="{f(p["fade"])}"')
    # a soft shadow on the ground, fading as the wolf rises
    height = max(0.0, p["lift"])
    if height < 120:
        svg.ellipse((p["dx"], FEET + 2), 160 - height * 0.6, 14 - height * 0.08, P.INK, outline=0,
                    extra=f' opacity="{f(0.28 * (1 - height / 120))}"')

    def leg(i, col, claws):
        spec = BACK_LEG if i in (0, 2) else FRONT_LEG
        (ox, oy), lens, widths = spec
        if i < 2:
            ox += 10  # the far pair stands a little behind
        a = p["legs"][i]
        segs = [ln for ln in lens if ln]
        angs = []
        for k in range(len(segs)):
            angs.append(tilt + sum(a[: k + 1]))
        pts = [T((ox, oy))]
        for k, ln in enumerate(segs):
            pts.append(add(pts[-1], polar(angs[k], ln)))
        if not p["air"]:
            # plant the paw on the ground: the last segment turns to reach it
            target = FEET + PAW_R - 2
            k = len(segs) - 1
            v = (pts[k][1] - target) / segs[k]
            if -1.0 <= v <= 1.0:
                sign = 1.0 if angs[k] - tilt >= 0 else -1.0
                angs[k] = sign * math.degrees(math.acos(v))
                pts[k + 1] = add(pts[k], polar(angs[k], segs[k]))
        for k in range(len(pts) - 1):
            svg.limb([pts[k], pts[k + 1]], widths[k], col)
        ang = angs[-1]
        paw = pts[-1]
        svg.ellipse(add(paw, polar(ang + 90, 6)), PAW_R + 4, PAW_R - 2, col, angle=-(ang + 0))
        if claws:
            for dd in (-1, 0, 1):
                base = add(add(paw, polar(ang + 90, 14)), (0, dd * 4 - 6))
                tip = add(base, polar(ang + 150, 10))
                svg.poly([add(base, (-2.5, 3)), tip, add(base, (2.5, -3))], P.HAZARD_STEEL, outline=1.4)

    # far legs
    leg(0, BW_FUR_DARK, False)
    leg(1, BW_FUR_DARK, False)
    # the tail: a heavy brush from the rump
    ta = math.radians(p["tail"])
    root = T((-138, 30))
    dirx, diry = -math.cos(ta), math.sin(ta)
    tip = (root[0] + 110 * dirx, root[1] + 110 * diry)
    nx, ny = -diry, dirx
    mid = (root[0] + 60 * dirx, root[1] + 60 * diry)
    svg.path(f"M{f(root[0] + nx * 16)},{f(root[1] + ny * 16)} Q{f(mid[0] + nx * 34)},{f(mid[1] + ny * 34)} {f(tip[0])},{f(tip[1])} "
             f"Q{f(mid[0] - nx * 26)},{f(mid[1] - ny * 26)} {f(root[0] - nx * 16)},{f(root[1] - ny * 16)} Z", BW_FUR)
    svg.path(f"M{f(tip[0])},{f(tip[1])} Q{f(mid[0] + nx * 14)},{f(mid[1] + ny * 14)} {f(root[0] + dirx * 30)},{f(root[1] + diry * 30)}",
             "none", outline=0, extra=f' stroke="{BW_FUR_LIGHT}" stroke-width="6" stroke-linecap="round"')
    # body: deep chest, narrow waist, round haunch, as one silhouette
    body = [
        f'<circle cx="{P2((80, 12)).split(",")[0]}" cy="{P2((80, 12)).split(",")[1]}" r="56" fill="FILL"STROKE/>',
        f'<circle cx="{P2((-92, 16)).split(",")[0]}" cy="{P2((-92, 16)).split(",")[1]}" r="46" fill="FILL"STROKE/>',
        f'<path d="M{P2((-96, 62))} Q{P2((-20, 50))} {P2((70, 68))} L{P2((78, -40))} Q{P2((-10, -14))} {P2((-90, -28))} Z" fill="FILL"STROKE/>',
    ]
    blob(svg, body, BW_FUR)
    svg.path(f"M{P2((-60, -16))} Q{P2((10, -8))} {P2((72, -36))}", "none", outline=0,
             extra=f' stroke="{BW_FUR_LIGHT}" stroke-width="14" stroke-linecap="round" opacity="0.7"')
    svg.path(f"M{P2((-118, 52))} Q{P2((-40, 42))} {P2((40, 62))}", "none", outline=0,
             extra=f' stroke="{BW_FUR_DARK}" stroke-width="12" stroke-linecap="round"')
    # the rust saddle over the shoulders, three red-tipped steel spikes on it
    plate = [T(q) for q in ((-4, 52), (24, 74), (74, 78), (112, 60), (116, 34), (70, 48), (22, 44))]
    svg.poly(plate, P.ARMOR)
    svg.poly([T(q) for q in ((28, 64), (70, 68), (102, 56), (70, 54), (32, 54))], P.ARMOR_LIGHT, outline=0)
    for x, h in ((26, 44), (62, 56), (98, 42)):
        b0, b1 = T((x - 11, 66)), T((x + 11, 64))
        tipp = T((x - 4, 66 + h))
        svg.poly([b0, tipp, b1], P.HAZARD_STEEL, outline=2.2)
        svg.poly([lerp2(b0, tipp, 0.62), tipp, lerp2(b1, tipp, 0.62)], P.HAZARD_RED, outline=0)
    # near legs, with steel claws
    leg(2, BW_FUR, True)
    leg(3, BW_FUR, True)
    # the mane: a ruff of pale, spiky fur round the neck and over the shoulders
    neck = T((122, 30))
    ruff = []
    n = 13
    for i in range(n + 1):
        a = math.radians(-40 + 190 * i / n + tilt)
        r = (74 if i % 2 == 0 else 46) * (0.85 + 0.15 * p["mane"])
        ruff.append((neck[0] + r * math.sin(a) * 0.9, neck[1] + r * math.cos(a)))
    svg.poly(ruff, BW_MANE)
    svg.poly([(neck[0] + (q[0] - neck[0]) * 0.6, neck[1] + (q[1] - neck[1]) * 0.6) for q in ruff], "#c4bca9", outline=0)
    # head
    hang = tilt + p["head"]
    hc = T((170, 44))

    def H(q):
        return rot(add(hc, q), hang, hc)

    ear = p["ears"]
    svg.poly([H((-30, 24)), H((-22 - ear, 78)), H((0, 30))], BW_FUR_DARK)
    svg.poly([H((-4, 26)), H((12 - ear, 80)), H((26, 22))], BW_FUR)
    svg.poly([H((2, 32)), H((11 - ear, 64)), H((18, 28))], "#c97a6a", outline=0)
    # lower jaw, opening downward about its hinge
    jaw = p["jaw"]
    hinge = H((14, -8))

    def J(q):
        return rot(H(q), -jaw * 30, hinge)

    svg.poly([H((10, -6)), J((84, -16)), J((78, -30)), H((6, -30))], BW_FUR_DARK)
    if jaw > 0.05:
        svg.poly([H((16, -10)), J((80, -16)), H((86, -10))], "#5a1420", outline=0)
        for x in (36, 54, 72):
            t = J((x, -16))
            svg.poly([add(t, (-4, 0)), add(t, (0, 10)), add(t, (4, 0))], P.WHITE, outline=1.2)
    # skull and muzzle
    svg.ellipse(hc, 46, 40, BW_FUR, angle=-hang)
    svg.poly([H((20, 24)), H((94, 6)), H((98, -12)), H((20, -16))], BW_FUR)
    svg.poly([H((32, 6)), H((90, -2)), H((92, -12)), H((32, -12))], BW_FUR_LIGHT, outline=0)
    for x in (46, 64, 82):
        t = H((x, -14))
        svg.poly([add(t, (-4, 2)), add(t, (0, -9)), add(t, (4, 2))], P.WHITE, outline=1.2)
    svg.circle(H((96, -1)), 8, P.INK, outline=0)
    # the eye: red, glowing, under a heavy angry brow
    eye = H((24, 12))
    if p["eyes"] == "open":
        svg.circle(eye, 26 + 10 * p["glow"], "url(#bwglow)", outline=0)
        svg.poly([add(eye, (-11, 5)), add(eye, (13, 2)), add(eye, (-4, -7))], P.EYE, outline=1.8)
        svg.line(H((8, 26)), H((38, 16)), 6, P.INK)
    elif p["eyes"] == "closed":
        svg.path(f"M{f(eye[0] - 11)},{f(eye[1])} Q{f(eye[0])},{f(eye[1] - 7)} {f(eye[0] + 12)},{f(eye[1])}", "none",
                 outline=0, extra=f' stroke="{P.INK}" stroke-width="4" stroke-linecap="round"')
    else:
        for sg in (-1, 1):
            svg.line(add(eye, (-8, -8 * sg)), add(eye, (8, 8 * sg)), 4, P.INK)
    # an old scar across the brow
    svg.line(H((-6, 36)), H((30, -2)), 3, BW_SCAR)
    # the red war collar
    svg.limb([T((120, 70)), T((140, 4))], 12, P.EYE, outline=2.5)
    svg.circle(T((136, 14)), 7, P.HAZARD_STEEL, outline=2.0)
    if p["fade"] < 1.0:
        svg.close()
    svg.define(radial("bwglow", [(0, "#ff5a3a", 0.55), (1, "#ff2a1f", 0)]))
    return svg


def lerp2(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


BW_FUR = "#4f556b"
BW_FUR_DARK = "#343849"
BW_FUR_LIGHT = "#8d93a8"
BW_MANE = "#ddd6c6"
BW_SCAR = "#c9a6a0"


def legs(back, front, back_far=None, front_far=None, tilt=0.0):
    """Leg triples for a pose: the near pair as given, the far pair a little out of step; tilt is
    taken off the first angle so that the legs keep their angles to the ground."""
    def t(a):
        return (a[0] - tilt, a[1], a[2] if len(a) > 2 else 0)
    bf = back_far or (back[0] - 6, back[1] + 6, back[2] if len(back) > 2 else 0)
    ff = front_far or (front[0] + 6, front[1] - 6)
    return [t(bf), t(ff), t(back), t(front)]


def gallop(ph, tilt):
    s, c = math.sin(ph), math.cos(ph)
    s2, c2 = math.sin(ph + 0.7), math.cos(ph + 0.7)
    back = (14 + 42 * s, -42 - 30 * max(0, c), 28 + 10 * max(0, c))
    front = (-10 - 48 * math.sin(ph + math.pi), 20 + 50 * max(0, -c))
    back_far = (14 + 42 * s2, -42 - 30 * max(0, c2), 28)
    front_far = (-10 - 48 * math.sin(ph + 0.7 + math.pi), 20 + 50 * max(0, -c2))
    return legs(back, front, back_far, front_far, tilt)


LYING = dict(back=(84, -150, 60), front=(84, 8))


def wolf_frames():
    out = {}
    # asleep, curled on the ground (breathing)
    for i in range(2):
        out[f"sleep_{i}"] = wolf_pose(air=True, lift=-68 + 3 * i, legs=legs(**LYING), head=-26, eyes="closed", tail=-20,
                                      mane=0.6 + 0.1 * i, ears=10)
    # standing, breathing, growling
    for i in range(4):
        s = math.sin(i / 4 * 2 * math.pi)
        out[f"idle_{i}"] = wolf_pose(lift=2 * s, head=-3 + 3 * s, jaw=0.12 + 0.1 * max(0, s), tail=8 + 6 * s,
                                     glow=0.5 + 0.5 * max(0, s))
    # the howl (the intro's and the first taunt's): head thrown back
    for i, (h, j) in enumerate(((16, 0.4), (28, 0.9), (32, 1.0))):
        tl = 4 + i * 2
        out[f"howl_{i}"] = wolf_pose(tilt=tl, head=h, jaw=j, legs=legs((16, -42, 28), (-14, 20), tilt=tl), tail=34,
                                     mane=1.3, glow=1.0)
    # the slam: rears up (the warning), crashes down on its forepaws, recovers
    out["slam_0"] = wolf_pose(tilt=10, lift=10, legs=legs((20, -48, 28), (40, 50), tilt=10), head=8, jaw=0.5, tail=22,
                              glow=1.0, mane=1.3)
    out["slam_1"] = wolf_pose(tilt=20, lift=26, legs=legs((26, -56, 30), (70, 70), tilt=20), head=12, jaw=0.9, tail=30,
                              glow=1.0, mane=1.4)
    out["slam_2"] = wolf_pose(tilt=-12, lift=-14, legs=legs((10, -30, 24), (-2, 2), tilt=-12), head=-14, jaw=1.0,
                              tail=-6, glow=1.0, mane=1.4)
    out["slam_3"] = wolf_pose(tilt=-8, lift=-10, legs=legs((12, -34, 26), (-6, 10), tilt=-8), head=-10, jaw=0.4, tail=2,
                              glow=0.6)
    out["slam_4"] = wolf_pose(tilt=-2, lift=-4, legs=legs((14, -40, 28), (-8, 16), tilt=-2), head=-6, jaw=0.5, tail=8,
                              glow=0.4)
    # the charge's gallop, low and stretched
    for i in range(6):
        ph = i / 6 * 2 * math.pi
        tl = -4 + 3 * math.cos(ph)
        out[f"run_{i}"] = wolf_pose(air=True, tilt=tl, lift=8 * abs(math.sin(ph)), legs=gallop(ph, tl), head=-10, jaw=0.5,
                                    tail=-4 + 6 * math.sin(ph), mane=1.3, glow=1.0)
    # the lunge
    out["pounce_0"] = wolf_pose(air=True, tilt=6, lift=22, legs=legs((-40, -10, 10), (76, 10), tilt=6), head=-4, jaw=1.0, tail=-8,
                                mane=1.4, glow=1.0)
    out["pounce_1"] = wolf_pose(tilt=-6, lift=6, legs=legs((-20, -30, 20), (40, 10), tilt=-6), head=-12, jaw=0.7, tail=0,
                                mane=1.3, glow=1.0)
    # the leap: crouch (the take-off frame), then up, stretched
    out["crouch_0"] = wolf_pose(lift=-26, legs=legs((40, -90, 54), (-40, 64)), head=-10, jaw=0.3, tail=-16, glow=0.8,
                                mane=1.2)
    out["crouch_1"] = wolf_pose(tilt=-6, lift=-38, legs=legs((52, -110, 62), (-52, 84), tilt=-6), head=-16, jaw=0.5,
                                tail=-24, glow=1.0, mane=1.3)
    out["leap_0"] = wolf_pose(air=True, tilt=22, lift=-4, legs=legs((-80, -10, -10), (70, 80), tilt=30), head=8, jaw=0.6, tail=-40,
                              mane=1.4, glow=1.0)
    # the dive: coming down head first, forepaws out, jaws wide
    out["dive_0"] = wolf_pose(air=True, tilt=-30, lift=10, legs=legs((-80, 0, 0), (40, 0), tilt=-30), head=-6, jaw=1.0, tail=40,
                              mane=1.5, glow=1.0)
    # the second taunt: it paws the ground, head low, tail high
    for i in range(4):
        s = math.sin(i / 4 * 2 * math.pi)
        out[f"taunt_{i}"] = wolf_pose(tilt=-8, lift=-6, legs=legs((18, -44, 28), (-6, 16), front_far=(30 + 30 * s, 50 + 30 * max(0, s)),
                                                              tilt=-8),
                                      head=-16 + 6 * s, jaw=0.3 + 0.4 * max(0, -s), tail=44 + 10 * s, glow=0.8)
    # the death: struck, staggers, collapses, lies still (fading a little)
    out["die_0"] = wolf_pose(tilt=10, lift=0, legs=legs((20, -50, 30), (0, 30), tilt=10), head=26, jaw=1.0, tail=-10,
                             glow=0.0, mane=1.1)
    out["die_1"] = wolf_pose(tilt=-8, lift=-34, legs=legs((50, -110, 50), (40, 60), tilt=-8), head=-24, jaw=0.6, tail=-20,
                             eyes="closed", mane=0.9)
    out["die_2"] = wolf_pose(air=True, tilt=-2, lift=-64, legs=legs(**LYING), head=-10, jaw=0.3, tail=-24, eyes="dead", mane=0.7)
    out["die_3"] = wolf_pose(air=True, tilt=0, lift=-68, legs=legs(**LYING), head=-6, jaw=0.2, tail=-26, eyes="dead", mane=0.6,
                             fade=0.85)
    return out


def spike(variant):
    """A rock spike of the slam: 0.7 wide, 1.9 tall, 0.7 of it below the pivot (in the ground)."""
    svg = Svg(44, 100, (22, 64), pivot=(0.5, 0.36))
    rnd = [(0, 0), (3, -4), (-3, 3)][variant]
    pts = [(-18, -34), (-14, 4), (-9 + rnd[0], 24), (-3 + rnd[1], 32), (2, 34 + rnd[0]), (8, 20 + rnd[1]), (14, 2),
           (19, -34)]
    svg.poly(pts, "#7d7f88")
    svg.poly([(-6, 0), (-2 + rnd[1], 22), (4, 18), (6, 0)], "#a3a6b0", outline=0)
    svg.poly([(-9 + rnd[0], 24), (-3 + rnd[1], 32), (2, 34 + rnd[0]), (8, 20 + rnd[1]), (0, 16)], P.HAZARD_RED, outline=1.6)
    svg.line((-12, -10), (12, -14), 2, "#5e6070")
    return svg


# --- the flying beast --------------------------------------------------------------------------

FW, FH = 350, 340
F_ORIGIN = (124, 220)
BF_FEATHER = "#3a2d55"
BF_FEATHER_DARK = "#241a38"
BF_FEATHER_LIGHT = "#6a5590"
BF_MASK = "#e8dfcc"
BF_MASK_DARK = "#b9ab90"


def fly_pose(**kw):
    base = {"flap": 0.0, "fold": 0.0, "tilt": 0.0, "dy": 0.0, "beak": 0.0, "eyes": "open", "talons": 0.0,
            "reach": 0.0, "glow": 0.5, "head": 0.0, "fade": 1.0, "tuck": 0.0}
    base.update(kw)
    return base


def draw_bossfly(p):
    """The beast faces left: its beak points to -x."""
    svg = Svg(FW, FH, F_ORIGIN)
    c = (0.0, p["dy"])
    tilt = p["tilt"]

    def T(q):
        return rot((q[0] + c[0], q[1] + c[1]), tilt, c)

    if p["fade"] < 1.0:
        svg.open(f'opacity="{f(p["fade"])}"')

    def wing(far, col, dark):
        # The arm swings about the shoulder from raised (flap 1) to beaten down (flap -1); folded,
        # it lies along the back. The beast faces -x, so the wing reaches toward +x and up.
        flap, fold = p["flap"], p["fold"]
        theta = math.radians(16 + 44 * flap - 66 * fold + (8 if far else 0) + tilt)
        k = (0.82 if far else 1.0) * (1 - 0.45 * fold)
        sh = T((16, 34))
        e = add(sh, (62 * k * math.cos(theta), 62 * k * math.sin(theta)))
        t2 = theta - math.radians(18 + 10 * fold)
        w = add(e, (58 * k * math.cos(t2), 58 * k * math.sin(t2)))
        tips = []
        for i in range(6):
            a = t2 - math.radians(14 + 16 * i) * (1 - 0.5 * fold)
            ln = (86 - 8 * i) * k
            tips.append(add(w, (ln * math.cos(a), ln * math.sin(a))))
        sec = []
        for i in range(4):
            q = lerp2(w, sh, 0.2 + 0.22 * i)
            a = t2 - math.radians(100 + 8 * i) * (1 - 0.3 * fold)
            ln = (54 - 6 * i) * k
            sec.append(add(q, (ln * math.cos(a), ln * math.sin(a))))
        pts = [sh, e, w] + tips + sec + [T((26, 6))]
        svg.poly(pts, col)
        for q in tips:
            svg.line(w, lerp2(w, q, 0.9), 2.2, dark)
        for i, q in enumerate(sec):
            svg.line(lerp2(w, sh, 0.2 + 0.22 * i), lerp2(lerp2(w, sh, 0.2 + 0.22 * i), q, 0.85), 2.2, dark)
        svg.limb([sh, e, w], 8, dark, outline=0)
        # a red-tipped spur at the wrist
        spur = add(w, (10 * math.cos(theta + 1.4), 10 * math.sin(theta + 1.4)))
        svg.poly([add(w, (-4, 0)), add(spur, (0, 6)), add(w, (4, 0))], P.HAZARD_STEEL, outline=1.6)

    wing(True, BF_FEATHER_DARK, "#150e22")
    # tail feathers
    for i, a in enumerate((-18, 0, 18)):
        base = T((56, -20))
        tip = add(base, polar(120 + a + tilt, 62 - 6 * abs(i - 1)))
        svg.poly([add(base, (-6, 4)), tip, add(base, (8, -4))], BF_FEATHER if i != 1 else BF_FEATHER_LIGHT)
    # body
    svg.ellipse(T((4, 0)), 56, 62, BF_FEATHER, angle=-tilt)
    svg.ellipse(T((-10, -10)), 32, 40, BF_FEATHER_LIGHT, angle=-tilt, outline=0)
    for i in range(4):
        y = 18 - i * 14
        svg.path(f"M{f(T((-34, y))[0])},{f(T((-34, y))[1])} q14,-8 28,0", "none", outline=0,
                 extra=f' stroke="{BF_FEATHER}" stroke-width="3" stroke-linecap="round"')
    # the rust armour collar and its spikes
    svg.poly([T(q) for q in ((-40, 34), (-10, 52), (30, 50), (40, 30), (0, 24), (-32, 20))], P.ARMOR)
    for x in (-24, 0, 24):
        b = T((x, 44 + (6 if x == 0 else 0)))
        svg.poly([add(b, (-7, 0)), add(b, (0, 22)), add(b, (7, 0))], P.HAZARD_STEEL, outline=1.8)
        svg.circle(add(b, (0, 16)), 3, P.HAZARD_RED, outline=0)
    # legs and talons, hanging or reaching forward
    reach, tal = p["reach"], p["talons"]
    for k, x in enumerate((-14, 12)):
        hip = T((x, -44))
        knee = add(hip, polar(-20 - 60 * reach - 10 * k + tilt, 28))
        foot = add(knee, polar(-10 - 70 * reach + tilt, 26 - 6 * p["tuck"]))
        svg.limb([hip, knee, foot], 11, "#c9a15a")
        for a in (-50, -15, 20):
            t = add(foot, polar(a - 60 * reach + tilt - 40 * tal, 16))
            svg.limb([foot, t], 5, P.HAZARD_STEEL, outline=1.8)
            svg.circle(t, 2.6, P.HAZARD_RED, outline=0)
    # head and the bone mask with its hooked beak
    hc = T((-34 + 4 * p["head"], 62))
    hang = tilt + p["head"] * 6

    def H(q):
        return rot(add(hc, q), hang, hc)

    svg.poly([H((10, 20)), H((30, 56)), H((26, 12))], BF_FEATHER_DARK)   # crest
    svg.poly([H((18, 16)), H((48, 44)), H((34, 6))], BF_FEATHER)
    svg.ellipse(hc, 32, 28, BF_FEATHER, angle=-hang)
    beak = p["beak"]
    svg.poly([H((-14, 2)), H((-62, -16)), H((-52, -30 - 10 * beak)), H((-10, -18))], BF_MASK_DARK)  # lower beak
    if beak > 0.05:
        svg.poly([H((-16, -2)), H((-50, -16)), H((-46, -22 - 8 * beak)), H((-14, -14))], "#5a1420", outline=0)
        if p["glow"] > 0.7:
            svg.circle(H((-40, -14)), 8 + 6 * beak, "url(#bfire)", outline=0)
    svg.poly([H((-20, 14)), H((-64, 0)), H((-76, -12)), H((-58, -8)), H((-14, -6))], BF_MASK)  # upper beak
    svg.poly([H((-6, 22)), H((-26, 22)), H((-30, 0)), H((-8, -8)), H((12, 4))], BF_MASK)  # mask
    svg.line(H((-28, 6)), H((-60, -4)), 2.5, "#d92638")
    eye = H((-14, 10))
    if p["eyes"] == "open":
        svg.circle(eye, 16 + 8 * p["glow"], "url(#bfglow)", outline=0)
        svg.poly([add(eye, (-8, 2)), add(eye, (7, 5)), add(eye, (4, -5))], P.EYE, outline=1.6)
        svg.line(H((-22, 20)), H((2, 14)), 4.5, P.INK)
    elif p["eyes"] == "closed":
        svg.line(add(eye, (-7, 1)), add(eye, (7, 1)), 3.5, P.INK)
    else:
        for s in (-1, 1):
            svg.line(add(eye, (-6, -6 * s)), add(eye, (6, 6 * s)), 3.5, P.INK)
    wing(False, BF_FEATHER, BF_FEATHER_DARK)
    if p["fade"] < 1.0:
        svg.close()
    svg.define(radial("bfglow", [(0, "#ff5a3a", 0.6), (1, "#ff2a1f", 0)]))
    svg.define(radial("bfire", [(0, "#fff0a0", 1), (0.5, "#ff8a2a", 0.8), (1, "#ff3a1a", 0)]))
    return svg


def fly_frames():
    out = {}
    for i in range(2):
        out[f"sleep_{i}"] = fly_pose(fold=1.0, flap=-0.3, dy=-22 + 2 * i, head=-4, eyes="closed", tuck=1.0, tilt=6,
                                     glow=0.0)
    out["wake_0"] = fly_pose(fold=0.5, flap=0.3, dy=-20, head=-2, beak=0.3, glow=0.6)
    out["wake_1"] = fly_pose(fold=0.0, flap=1.0, dy=0, head=2, beak=1.0, glow=1.0)
    for i in range(4):
        fl = math.cos(i / 4 * 2 * math.pi)
        out[f"fly_{i}"] = fly_pose(flap=fl, dy=-6 * fl, glow=0.5)
    # the claw: talons drawn back (the warning), the swipe, the follow-through
    out["claw_0"] = fly_pose(flap=0.8, tilt=12, reach=-0.4, talons=0.6, beak=0.5, glow=1.0)
    out["claw_1"] = fly_pose(flap=1.0, tilt=18, reach=-0.6, talons=1.0, beak=0.8, glow=1.0)
    out["claw_2"] = fly_pose(flap=-0.8, tilt=-16, reach=1.0, talons=-0.4, beak=1.0, glow=1.0)
    out["claw_3"] = fly_pose(flap=-0.2, tilt=-6, reach=0.5, talons=0.0, beak=0.3, glow=0.6)
    # the dive: folded and streamlined, head up the frame (the state turns the beast along its path)
    out["dive_0"] = fly_pose(fold=1.0, flap=0.6, tilt=-75, beak=0.6, talons=0.8, reach=0.8, glow=1.0)
    # shooting and calling up the hands
    out["shoot_0"] = fly_pose(flap=0.9, beak=0.4, head=1, glow=0.8)
    out["shoot_1"] = fly_pose(flap=-0.4, beak=1.0, head=-2, tilt=-8, glow=1.0)
    out["summon_0"] = fly_pose(flap=1.2, beak=0.6, talons=-0.6, reach=-0.2, glow=1.0, dy=6)
    out["summon_1"] = fly_pose(flap=1.3, beak=1.0, talons=-0.8, reach=-0.3, glow=1.0, dy=10, head=2)
    # the death: struck, falling, crumpled
    out["die_0"] = fly_pose(flap=1.0, tilt=24, beak=1.0, eyes="closed", glow=0.0)
    out["die_1"] = fly_pose(flap=-1.0, fold=0.4, tilt=60, beak=0.6, eyes="dead", glow=0.0, dy=-20)
    out["die_2"] = fly_pose(flap=-0.8, fold=0.6, tilt=90, beak=0.4, eyes="dead", glow=0.0, dy=-60, fade=0.85)
    return out


def wall_rock(variant):
    """A rock of the flying beast's wall: 0.9 across, crackling (it electrocutes)."""
    svg = Svg(60, 60, (30, 30), pivot=(0.5, 0.5))
    rr = [(22, 18, 20, 23, 19, 21, 24, 18), (20, 23, 18, 22, 24, 19, 20, 22)][variant]
    pts = [(r * math.cos(math.radians(i * 45 + 10)), r * math.sin(math.radians(i * 45 + 10))) for i, r in enumerate(rr)]
    svg.poly(pts, "#6e6a80")
    svg.poly([(q[0] * 0.55 - 4, q[1] * 0.55 + 4) for q in pts], "#9893ab", outline=0)
    for a in (30, 150, 260):
        b = polar(a, 20)
        e = polar(a + 14, 29)
        svg.line(b, e, 2.4, "#bfe8ff")
    svg.circle((0, 0), 4, "#bfe8ff", outline=0, extra=' opacity="0.8"')
    return svg


def fireball(i):
    svg = Svg(80, 56, (52, 28), pivot=(52 / 80, 0.5))
    svg.define(radial("fb", [(0, "#fff6c0", 1), (0.45, "#ffb02e", 1), (1, "#ff3a1a", 0)]))
    wob = [0, 4, -3][i]
    svg.path(f"M-44,{wob} Q-20,{14 + wob} 0,18 Q22,14 22,0 Q22,-14 0,-18 Q-20,{-14 - wob} -44,{wob} Z", "#ff6a1f",
             outline=0, extra=' opacity="0.85"')
    svg.circle((2, 0), 20, "url(#fb)", outline=0)
    svg.circle((6, 2), 8, "#fff6c0", outline=0)
    return svg


def burst(i):
    """The flash where a rock or a fireball strikes."""
    svg = Svg(90, 90, (45, 45), pivot=(0.5, 0.5))
    r = 20 + i * 12
    svg.poly(star((0, 0), r + 10, r * 0.45, 8, phase=i * 11), "#ffd36a", outline=0, extra=f' opacity="{f(0.95 - 0.3 * i)}"')
    svg.circle((0, 0), r * 0.5, "#fff6d0", outline=0, extra=f' opacity="{f(0.9 - 0.3 * i)}"')
    return svg


def ground_hand(i):
    """A stone hand bursting from the ground: 1.3 wide, up to 2.3 tall, pivot on the ground."""
    svg = Svg(80, 130, (40, 120), pivot=(0.5, 10 / 130))
    rise = [0.45, 0.85, 1.0, 1.0][i]
    curl = [0.0, 0.2, 0.6, 0.9][i]
    top = 96 * rise
    svg.poly([(-20, 0), (-16, top * 0.6), (16, top * 0.6), (22, 0)], "#5e4a6a")
    fingers = [(-16, 1.0), (-5, 1.15), (6, 1.1), (16, 0.9)]
    for x, ln in fingers:
        base = (x, top * 0.55)
        tip = (x + curl * 10 * (1 if x < 0 else -1), top * 0.55 + 40 * ln * rise * (1 - 0.3 * curl))
        svg.limb([base, tip], 9, "#7a6588")
        svg.poly([add(tip, (-4, 0)), add(tip, (0, 9)), add(tip, (4, 0))], P.HAZARD_STEEL, outline=1.5)
        svg.circle(add(tip, (0, 6)), 2.2, P.HAZARD_RED, outline=0)
    svg.limb([(-20, top * 0.3), (-30, top * 0.5)], 8, "#7a6588")
    svg.line((-10, top * 0.2), (8, top * 0.35), 2, "#3a2d45")
    for x in (-26, -12, 14, 28):
        svg.poly([(x - 6, 0), (x, 8 + abs(x) * 0.2), (x + 6, 0)], "#4e3a2c", outline=1.5)
    return svg


def ground_crack():
    """The warning where a hand is about to come up: a glowing crack in the ground."""
    svg = Svg(110, 30, (55, 15), pivot=(0.5, 0.5))
    svg.ellipse((0, 0), 50, 10, "#ff2a1f", outline=0, extra=' opacity="0.25"')
    svg.path("M-44,0 L-26,3 L-16,-3 L-2,4 L10,-2 L24,3 L44,0", "none", outline=0,
             extra=' stroke="#ff5a3a" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"')
    svg.path("M-44,0 L-26,3 L-16,-3 L-2,4 L10,-2 L24,3 L44,0", "none", outline=0,
             extra=' stroke="#ffd36a" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"')
    return svg


def pebble(i):
    svg = Svg(24, 24, (12, 12), pivot=(0.5, 0.5))
    r = [8, 6, 7][i]
    pts = [(r * math.cos(math.radians(a + i * 20)) * (1 + 0.2 * ((a // 60) % 2)), r * math.sin(math.radians(a + i * 20)))
           for a in range(0, 360, 60)]
    svg.poly(pts, "#6e5a48", outline=2.0)
    return svg


def nest():
    """The flying beast's nest of broken branches, 5 units wide."""
    svg = Svg(260, 80, (130, 14), pivot=(0.5, 14 / 80))
    svg.path("M-124,0 Q-110,50 -40,56 L40,56 Q110,50 124,0 Q60,-14 0,-12 Q-60,-14 -124,0 Z", "#5a3e28")
    for i in range(14):
        x0 = -118 + i * 18
        a = 20 + (i * 37) % 40
        svg.limb([(x0, 8 + (i * 13) % 24), add((x0, 8 + (i * 13) % 24), polar(90 + a * (1 if i % 2 else -1), 60))], 7,
                 "#7a5a3a" if i % 3 else "#8c6a44", outline=2.0)
    for x in (-60, -20, 30, 70):
        svg.ellipse((x, 44), 16, 9, "#3a2a1c", outline=0)
    svg.line((-100, 48), (100, 48), 3, "#2e2016")
    for x, c in ((-36, "#e8dfcc"), (-10, "#d8cdb4")):
        svg.ellipse((x, 54), 12, 15, c, outline=2.0)
    return svg


def face(kind):
    """The boss's face beside its HP bar."""
    if kind == "wolf":
        p = wolf_pose(jaw=0.5, glow=1.0, mane=1.3)
        full = draw_bosswolf(p)
        # a head-and-mane crop of the standing frame
        svg = Svg(128, 128, (64, 64), pivot=(0.5, 0.5))
        svg.add(f'<g transform="translate(-190 -40) scale(1.0)">')
        svg.items += full.items
        svg.add("</g>")
        svg.defs += full.defs
        return svg
    p = fly_pose(beak=0.6, glow=1.0)
    full = draw_bossfly(p)
    svg = Svg(128, 128, (64, 64), pivot=(0.5, 0.5))
    svg.add('<g transform="translate(34 -62) scale(1.0)">')
    svg.items += full.items
    svg.add("</g>")
    svg.defs += full.defs
    return svg


def claw_mark():
    """The warning under the spot the wolf will dive on: three red claw scratches, 2 units wide."""
    svg = Svg(110, 40, (55, 20), pivot=(0.5, 0.5))
    svg.ellipse((0, 0), 52, 14, "#ff2a1f", outline=0, extra=' opacity="0.22"')
    for dx in (-22, 0, 22):
        svg.path(f"M{dx - 12},-8 Q{dx},2 {dx + 14},10", "none", outline=0,
                 extra=' stroke="#ff2a1f" stroke-width="7" stroke-linecap="round"')
        svg.path(f"M{dx - 10},-6 Q{dx},2 {dx + 12},8", "none", outline=0,
                 extra=' stroke="#ffd0b0" stroke-width="2.4" stroke-linecap="round"')
    return svg


def slash():
    """The flying beast's claw swipe: a pale arc of three cuts."""
    svg = Svg(140, 140, (70, 70), pivot=(0.5, 0.5))
    for k, r in enumerate((56, 44, 32)):
        a0, a1 = math.radians(200), math.radians(320)
        p0 = (r * math.cos(a0), r * math.sin(a0))
        p1 = (r * math.cos(a1), r * math.sin(a1))
        svg.path(f"M{f(p0[0])},{f(p0[1])} A{r},{r} 0 0 1 {f(p1[0])},{f(p1[1])}", "none", outline=0,
                 extra=f' stroke="#ffe8e0" stroke-width="{8 - 2 * k}" stroke-linecap="round" opacity="{f(0.95 - 0.15 * k)}"')
    return svg


def feather():
    svg = Svg(40, 20, (20, 10), pivot=(0.5, 0.5))
    svg.path("M-16,0 Q-2,8 16,0 Q-2,-6 -16,0 Z", BF_FEATHER_LIGHT, outline=1.5)
    svg.line((-16, 0), (14, 0), 1.2, BF_FEATHER_DARK)
    return svg


def palisade():
    """The bamboo palisade that shuts the wolf's arena behind the ninja: 1.6 wide, 5 tall."""
    svg = Svg(90, 260, (45, 6), pivot=(0.5, 6 / 260))
    for k, (x, h) in enumerate(((-28, 232), (-10, 246), (8, 238), (26, 226))):
        svg.poly([(x - 8, 0), (x - 8, h - 14), (x, h), (x + 8, h - 14), (x + 8, 0)], "#c9b458" if k % 2 else "#d6c46a")
        for y in range(40, h - 20, 56):
            svg.line((x - 7, y), (x + 7, y), 2.4, "#a08c3a")
        svg.poly([(x - 3, h - 12), (x, h), (x + 3, h - 12)], P.HAZARD_RED, outline=0)
    for y in (60, 170):
        svg.limb([(-40, y), (40, y + 6)], 6, "#7a5a30", outline=2.0)
    return svg


def generate(emit):
    emit("boss_wolf", "atlas", '{"pixelsPerUnit": %d}' % PPU, ext="json")
    emit("boss_wolf_moves", "atlas", '{"pixelsPerUnit": %d}' % PPU, ext="json")
    emit("boss_fly", "atlas", '{"pixelsPerUnit": %d}' % PPU, ext="json")
    moves = ("run", "pounce", "crouch", "leap", "dive", "die")
    for name, p in wolf_frames().items():
        emit("boss_wolf_moves" if name.split("_")[0] in moves else "boss_wolf", f"bosswolf_{name}", draw_bosswolf(p).text())
    for v in range(3):
        emit("boss_wolf_moves", f"bosswolf_spike_{v}", spike(v).text())
    emit("boss_wolf_moves", "bosswolf_face", face("wolf").text())
    emit("boss_wolf_moves", "bosswolf_mark", claw_mark().text())
    emit("boss_wolf_moves", "bosswolf_palisade", palisade().text())
    for name, p in fly_frames().items():
        emit("boss_fly", f"bossfly_{name}", draw_bossfly(p).text())
    for v in range(2):
        emit("boss_fly", f"bossfly_rock_{v}", wall_rock(v).text())
    for i in range(3):
        emit("boss_fly", f"bossfly_fireball_{i}", fireball(i).text())
        emit("boss_fly", f"bossfly_burst_{i}", burst(i).text())
        emit("boss_fly", f"bossfly_pebble_{i}", pebble(i).text())
    for i in range(4):
        emit("boss_fly", f"bossfly_hand_{i}", ground_hand(i).text())
    emit("boss_fly", "bossfly_crack", ground_crack().text())
    emit("boss_fly", "bossfly_nest", nest().text())
    emit("boss_fly", "bossfly_face", face("fly").text())
    emit("boss_fly", "bossfly_slash", slash().text())
    emit("boss_fly", "bossfly_feather", feather().text())
