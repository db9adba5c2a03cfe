"""The four heroes, drawn from one posed skeleton so every frame keeps the same proportions.

A pose gives joint angles in degrees, measured from straight down, positive toward the facing
side (+x: every sprite faces right; the game mirrors it). Legs use world angles; arms are relative
to the torso. Knees bend backward by `knee`, elbows forward by `elbow`. Grounded poses are moved so
that the lowest foot rests on the pivot line (y = 0).
"""
import math

import palette as P
from svg import Svg, add, f, polar, rot

W, H = 160, 160          # frame size in px (1.6 x 1.6 units)
THIGH, SHIN, FOOT = 21.0, 20.0, 8.0
UARM, FARM = 16.0, 15.0
TORSO = 32.0
LEG_T, ARM_T, TORSO_T = 13.0, 10.0, 28.0
HEAD_R = 24.0
HIP_Y = 49.0

# Look of each hero on top of the shared suit.
STYLE = {
    "leo": {"tails": "headband", "back": "katana", "hair": None, "torso_t": 28.0, "scale": 1.0},
    "alena": {"tails": "scarf", "back": None, "hair": "ponytail", "torso_t": 25.0, "scale": 0.98},
    "cory": {"tails": "short", "back": "staff", "hair": "topknot", "torso_t": 32.0, "scale": 1.02},
    "miah": {"tails": "scarf", "back": None, "hair": "buns", "torso_t": 25.0, "scale": 0.95},
}
HAIR = "#2b2233"


def up(angle):
    """Unit vector of a body part leaning `angle` degrees forward from straight up."""
    a = math.radians(angle)
    return (math.sin(a), math.cos(a))


def pose(**kw):
    base = {
        "lean": 4.0, "head": 0.0, "hip": (0.0, 0.0), "grounded": True, "lift": 0.0, "spin": 0.0,
        "armB": (-20.0, 35.0), "armF": (15.0, 45.0), "legB": (-9.0, 6.0), "legF": (10.0, 4.0),
        "wind": -45.0, "flutter": 0.0, "eyes": "open", "prop": None, "glow": 0.0, "streak": 0,
        "squash": 1.0,
    }
    base.update(kw)
    return base


def skeleton(p, scale):
    """Joint positions (y up) for pose p before the whole-body spin and ground alignment."""
    s = scale
    hip = (p["hip"][0], HIP_Y * s + p["hip"][1])
    u = up(p["lean"])
    neck = (hip[0] + u[0] * TORSO * s * p["squash"], hip[1] + u[1] * TORSO * s * p["squash"])
    hu = up(p["lean"] + p["head"])
    head = (neck[0] + hu[0] * 19 * s, neck[1] + hu[1] * 19 * s)
    shoulder = (neck[0] - u[0] * 5 * s, neck[1] - u[1] * 5 * s)
    j = {"hip": hip, "neck": neck, "head": head, "shoulder": shoulder}
    for side in ("B", "F"):
        sa, el = p["arm" + side]
        a1 = p["lean"] + sa
        elbow = add(shoulder, polar(a1, UARM * s))
        hand = add(elbow, polar(a1 + el, FARM * s))
        j["elbow" + side], j["hand" + side] = elbow, hand
        j["handang" + side] = a1 + el
        ha, kn = p["leg" + side]
        knee = add(hip, polar(ha, THIGH * s))
        ankle = add(knee, polar(ha - kn, SHIN * s))
        toe = add(ankle, polar(ha - kn + 90 - min(40.0, kn * 0.3), FOOT * s))
        j["knee" + side], j["ankle" + side], j["toe" + side] = knee, ankle, toe
    return j


def place(p, j):
    """Apply the whole-body spin about the hip, then rest the lowest point on the ground."""
    c = j["hip"]
    out = {k: (rot(v, -p["spin"], c) if isinstance(v, tuple) else v) for k, v in j.items()}
    for k in list(out):
        if k.startswith("handang"):
            out[k] = j[k] + p["spin"]
    if p["grounded"]:
        low = min(out[k][1] for k in ("ankleB", "ankleF", "toeB", "toeF"))
        bottom = low - (LEG_T / 2 + 3)
        dx = 0.0
        if p["spin"]:
            pts_ = [out[k] for k in out if isinstance(out[k], tuple)]
            bottom = min(bottom, min(q[1] for q in pts_) - 12, out["head"][1] - HEAD_R - 4)
            # a body lying down is centred on the pivot, head included
            xs = [q[0] for q in pts_] + [out["head"][0] - HEAD_R, out["head"][0] + HEAD_R]
            dx = -(min(xs) + max(xs)) / 2
        dy = -bottom
    else:
        dx, dy = 0.0, p["lift"]
    return {k: ((v[0] + dx, v[1] + dy) if isinstance(v, tuple) else v) for k, v in out.items()}


def ribbon(svg, start, p, length, width, color, dark, segs=7, direction=1.0, amp=12.0, up_bias=0.0):
    """A cloth tail flowing away from the facing side, tapering to a point."""
    pts_ = [start]
    x, y = start
    seg = length / segs
    for k in range(segs):
        a = math.radians(p["wind"] + up_bias + p["spin"] * 0.0 + amp * math.sin(p["flutter"] + k * 0.9))
        x -= math.cos(a) * seg * direction
        y += math.sin(a) * seg
        pts_.append((x, y))
    left, right = [], []
    for k, (px, py) in enumerate(pts_):
        qx, qy = pts_[min(k + 1, len(pts_) - 1)]
        ox, oy = pts_[max(k - 1, 0)]
        dx, dy = qx - ox, qy - oy
        n = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / n, dx / n
        w = width * (1.0 - k / (len(pts_) - 0.6)) / 2 + 0.6
        left.append((px + nx * w, py + ny * w))
        right.append((px - nx * w, py - ny * w))
    svg.poly(left + right[::-1], color)
    mid = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(left[:-2], right[:-2])]
    if len(mid) > 2:
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in mid[1:])
        svg.add(f'<path d="{d}" fill="none" stroke="{dark}" stroke-width="1.6" stroke-linecap="round" opacity="0.8"/>')


def speed_streaks(svg, hip, streak, color, length=1.0, back=30):
    """Four streaks of light trailing behind a dashing figure; `streak` (1, 2, 3) shifts them frame by
    frame, `length` stretches them and `back` is how far behind the hip they start."""
    for k, (dy, ln, op) in enumerate(((12, 70, 0.55), (34, 90, 0.45), (56, 60, 0.5), (76, 44, 0.35))):
        off = (streak * 9 + k * 13) % 26
        x0 = hip[0] - back - off
        y0 = hip[1] - 22 + dy * 0.75
        svg.line((x0, y0), (x0 - ln * length * 0.6, y0), 5, color, extra=f' opacity="{op}"')


def shuriken_small(svg, c, r, angle):
    from svg import star
    pts_ = [rot(q, angle, c) for q in star(c, r, r * 0.38, 4)]
    svg.poly(pts_, P.STEEL, outline=2.0)
    svg.circle(c, r * 0.22, P.STEEL_DARK, outline=0)


def draw_hero(hero, p):
    acc, acc_dark, acc_light = P.HEROES[hero]
    st = STYLE[hero]
    s = st["scale"]
    svg = Svg(W, H, (W / 2, H))
    svg.define(f'<radialGradient id="glow"><stop offset="0" stop-color="{acc_light}" stop-opacity="0.9"/>'
               f'<stop offset="0.55" stop-color="{acc}" stop-opacity="0.35"/>'
               f'<stop offset="1" stop-color="{acc}" stop-opacity="0"/></radialGradient>')
    j = place(p, skeleton(p, s))
    body_ang = p["lean"] + p["spin"]
    head_ang = body_ang + p["head"]
    hu = up(head_ang)
    hr = HEAD_R * s

    # Light behind the figure (checkpoint prayer).
    if p["glow"] > 0:
        c = (j["head"][0] * 0.5 + j["hip"][0] * 0.5, (j["head"][1] + j["hip"][1]) / 2)
        svg.circle(c, 34 + 36 * p["glow"], "url(#glow)", outline=0)

    # Speed streaks behind a dash.
    if p["streak"]:
        speed_streaks(svg, j["hip"], p["streak"], acc_light)

    # Things carried on the back.
    back_vec = (-hu[0], -hu[1])
    side = (hu[1], -hu[0])  # points to the back of the body along the torso normal
    if st["back"] == "katana":
        a = add(j["neck"], (-side[0] * 10 - back_vec[0] * 2, -side[1] * 10 - back_vec[1] * 2))
        dirv = rot(hu, 38)
        tip = (a[0] + dirv[0] * 44 + side[0] * 4, a[1] - dirv[1] * 40)
        hilt_end = (a[0] + (a[0] - tip[0]) * 0.42, a[1] + (a[1] - tip[1]) * 0.42)
        svg.limb([a, tip], 6.5, "#6b3a4a")
        svg.limb([hilt_end, a], 5.5, acc_dark)
        svg.limb([(a[0] - 3.5 * dirv[1], a[1] - 3.5 * dirv[0]), (a[0] + 3.5 * dirv[1], a[1] + 3.5 * dirv[0])], 3, P.STEEL, outline=1.5)
    elif st["back"] == "staff":
        a = add(j["neck"], (-side[0] * 9, -side[1] * 9))
        dirv = rot(hu, -35)
        e1 = (a[0] + dirv[0] * 30, a[1] + dirv[1] * 30)
        e2 = (a[0] - dirv[0] * 34, a[1] - dirv[1] * 34)
        svg.limb([e1, e2], 6, P.WOOD)
        svg.circle(e1, 4.5, acc, outline=2.0)

    # Far arm and far leg, in the shaded suit colour.
    svg.limb([j["shoulder"], j["elbowB"], j["handB"]], ARM_T * s, P.SUIT_BACK)
    svg.circle(j["handB"], 5.6 * s, P.SKIN_SHADE, outline=2.5)
    svg.limb([j["hip"], j["kneeB"], j["ankleB"]], LEG_T * s, P.SUIT_BACK)
    svg.limb([j["ankleB"], j["toeB"]], 10 * s, "#15172a")

    # Cloth tails and hair behind the head.
    knot = (j["head"][0] - hu[1] * (hr - 3) + hu[0] * 7 * s, j["head"][1] + hu[0] * (hr - 3) + hu[1] * 7 * s)
    neck_back = (j["neck"][0] - hu[1] * 11 * s, j["neck"][1] + hu[0] * 11 * s)
    if st["hair"] == "ponytail":
        top = (j["head"][0] - hu[1] * 10 * s + hu[0] * 18 * s, j["head"][1] + hu[0] * 10 * s + hu[1] * 18 * s)
        ribbon(svg, top, p, 40 * s, 15 * s, HAIR, "#4a3b55", segs=6, amp=10.0, up_bias=-15)
    if st["tails"] == "headband":
        ribbon(svg, knot, p, 46, 9, acc, acc_dark, amp=14.0)
        ribbon(svg, knot, dict(p, flutter=p["flutter"] + 1.7), 36, 8, acc, acc_dark, amp=14.0, up_bias=-14)
    elif st["tails"] == "scarf":
        ribbon(svg, neck_back, p, 52 * s, 12 * s, acc, acc_dark, amp=13.0)
    elif st["tails"] == "short":
        ribbon(svg, neck_back, p, 30 * s, 12 * s, acc, acc_dark, segs=5, amp=10.0)
    if st["hair"] == "buns":
        for k, dx in ((0, -9), (1, 9)):
            c = (j["head"][0] + hu[0] * (hr - 2) + hu[1] * dx, j["head"][1] + hu[1] * (hr - 2) - hu[0] * dx)
            svg.circle(c, 8.5 * s, HAIR)
            svg.circle((c[0] - hu[1] * 0, c[1]), 3.0, acc, outline=1.5)

    # Torso with its sash.
    tt = st["torso_t"] * s
    svg.limb([j["hip"], j["neck"]], tt, P.SUIT)
    # light stripe on the chest front
    fwd = (hu[1], -hu[0])
    c1 = (j["neck"][0] * 0.6 + j["hip"][0] * 0.4 + fwd[0] * tt * 0.28, j["neck"][1] * 0.6 + j["hip"][1] * 0.4 + fwd[1] * tt * 0.28)
    c2 = (j["neck"][0] * 0.92 + j["hip"][0] * 0.08 + fwd[0] * tt * 0.22, j["neck"][1] * 0.92 + j["hip"][1] * 0.08 + fwd[1] * tt * 0.22)
    svg.line(c1, c2, 4.0, P.SUIT_LIGHT, extra=' opacity="0.9"')
    bu = up(body_ang)
    bn = (bu[1], -bu[0])
    sc = add(j["hip"], (bu[0] * 8 * s, bu[1] * 8 * s))
    half = tt / 2 + 1
    sash = [(sc[0] + bn[0] * half + bu[0] * 4, sc[1] + bn[1] * half + bu[1] * 4),
            (sc[0] - bn[0] * half + bu[0] * 4, sc[1] - bn[1] * half + bu[1] * 4),
            (sc[0] - bn[0] * half - bu[0] * 3, sc[1] - bn[1] * half - bu[1] * 3),
            (sc[0] + bn[0] * half - bu[0] * 3, sc[1] + bn[1] * half - bu[1] * 3)]
    svg.poly(sash, acc, outline=2.0)

    # Near leg.
    svg.limb([j["hip"], j["kneeF"], j["ankleF"]], LEG_T * s, P.SUIT)
    svg.limb([j["ankleF"], j["toeF"]], 10 * s, "#15172a")

    # Head: hood, face window, eyes, headband.
    hc = j["head"]
    svg.circle(hc, hr, P.SUIT)
    if st["hair"] == "topknot":
        tk = (hc[0] + hu[0] * (hr + 4) - hu[1] * 3, hc[1] + hu[1] * (hr + 4) + hu[0] * 3)
        svg.circle(tk, 7.5 * s, HAIR)
        svg.line((hc[0] + hu[0] * (hr - 1), hc[1] + hu[1] * (hr - 1)), (tk[0] - hu[0] * 4, tk[1] - hu[1] * 4), 4, acc)
    fwd = (hu[1], -hu[0])
    fc = (hc[0] + fwd[0] * 9 * s + hu[0] * 1, hc[1] + fwd[1] * 9 * s + hu[1] * 1)
    svg.ellipse(fc, 15 * s, 7.5 * s, P.SKIN, angle=-head_ang, outline=2.0)
    for dx in (3.5, 12.5):
        e = (hc[0] + fwd[0] * dx * s + hu[0] * 1.5, hc[1] + fwd[1] * dx * s + hu[1] * 1.5)
        if p["eyes"] == "x":
            for sgn in (1, -1):
                a = rot((e[0] - 3, e[1] - 3 * sgn), -head_ang, e)
                b = rot((e[0] + 3, e[1] + 3 * sgn), -head_ang, e)
                svg.line(a, b, 2.2, P.INK)
        elif p["eyes"] == "hurt":
            a = rot((e[0] - 3, e[1] + 2), -head_ang, e)
            b = rot((e[0] + 3, e[1] - 0.5), -head_ang, e)
            svg.line(a, b, 2.4, P.INK)
        elif p["eyes"] == "closed":
            a = rot((e[0] - 3, e[1] - 1), -head_ang, e)
            b = rot((e[0] + 3, e[1] - 1), -head_ang, e)
            svg.line(a, b, 2.2, P.INK)
        else:
            svg.ellipse(e, 2.3 * s, 3.6 * s, P.INK, angle=-head_ang, outline=0)
            svg.circle((e[0] + 0.8, e[1] + 1.4), 0.9, P.WHITE, outline=0)
    # headband across the brow
    a = (hc[0] + hu[0] * 11 * s - fwd[0] * (hr - 1), hc[1] + hu[1] * 11 * s - fwd[1] * (hr - 1))
    b = (hc[0] + hu[0] * 11 * s + fwd[0] * (hr - 4), hc[1] + hu[1] * 11 * s + fwd[1] * (hr - 4))
    a2 = (hc[0] + hu[0] * 7 * s - fwd[0] * (hr - 1), hc[1] + hu[1] * 7 * s - fwd[1] * (hr - 1))
    b2 = (hc[0] + hu[0] * 4.5 * s + fwd[0] * (hr - 1.5), hc[1] + hu[1] * 4.5 * s + fwd[1] * (hr - 1.5))
    d = (f"M{f(a2[0])},{f(a2[1])} L{f(b2[0])},{f(b2[1])} L{f(b[0])},{f(b[1])} L{f(a[0])},{f(a[1])} Z")
    svg.path(d, acc, outline=1.5)

    # Near arm and hand, with what it holds.
    svg.limb([j["shoulder"], j["elbowF"], j["handF"]], ARM_T * s, P.SUIT)
    if p["prop"] == "shuriken":
        hd = polar(j["handangF"], 9)
        shuriken_small(svg, add(j["handF"], hd), 9, 20)
    svg.circle(j["handF"], 6 * s, P.SKIN, outline=2.5)
    return svg


# --- the pose sheet ----------------------------------------------------------------------------

def frames():
    out = {}
    # idle: breathing, cloth settling
    for i in range(4):
        b = math.sin(i / 4 * 2 * math.pi)
        out[f"idle_{i}"] = pose(lean=4 + b, hip=(0, -1.0 * (1 + b) / 2), armB=(-22 + b * 3, 40 - b * 4),
                                armF=(18 + b * 3, 52 - b * 5), wind=-55 + b * 6, flutter=i * 1.57,
                                legB=(-10, 8 + b), legF=(11, 6 + b))
    # run: eight frames of a full stride
    for i in range(8):
        ph = i / 8 * 2 * math.pi

        def leg(q):
            thigh = 40 * math.sin(q)
            knee = 16 + 82 * max(0.0, math.cos(q - 0.35)) ** 2
            return (thigh, knee)

        sw = math.sin(ph)
        out[f"run_{i}"] = pose(lean=16, head=-6, legF=leg(ph), legB=leg(ph + math.pi),
                               armF=(-48 * sw, 78), armB=(48 * sw - 10, 78), wind=8, flutter=i * 1.1,
                               hip=(0, 0))
    # jump (rising) and fall
    out["jump_0"] = pose(grounded=False, lift=8, lean=6, legF=(62, 105), legB=(18, 80), armF=(150, 30),
                         armB=(125, 25), wind=-70, flutter=0.4)
    out["jump_1"] = pose(grounded=False, lift=12, lean=2, legF=(48, 80), legB=(6, 55), armF=(165, 15),
                         armB=(140, 20), wind=-62, flutter=1.9)
    out["fall_0"] = pose(grounded=False, lift=6, lean=-2, legF=(18, 25), legB=(-16, 32), armF=(112, -20),
                         armB=(95, -25), wind=52, flutter=0.8)
    out["fall_1"] = pose(grounded=False, lift=6, lean=-3, legF=(22, 30), legB=(-12, 26), armF=(120, -10),
                         armB=(102, -18), wind=60, flutter=2.6)
    # wall slide: wall on the facing side, hand and foot braced against it
    for i in range(2):
        out[f"wallslide_{i}"] = pose(grounded=False, lift=4, lean=-8, head=-14, legF=(72, 72 + i * 4),
                                     legB=(-4, 18), armF=(96 - i * 4, 12), armB=(150, 40), wind=50 + i * 8,
                                     flutter=i * 1.9, hip=(4, 0))
    # dash: low, long, a streak of light behind
    for i in range(3):
        out[f"dash_{i}"] = pose(grounded=False, lift=10, lean=58, head=-30, legF=(-38, 35), legB=(-72, 20),
                                armF=(-72 + i * 4, 15), armB=(-96, 10), wind=-2, flutter=i * 2.0, streak=i + 1,
                                eyes="open")
    # throw: wind-up, release, follow through, recover
    out["throw_0"] = pose(lean=-6, head=8, armF=(-128, 50), armB=(70, 20), legF=(24, 8), legB=(-20, 10),
                          prop="shuriken", wind=-40, flutter=0.5)
    out["throw_1"] = pose(lean=14, head=-4, armF=(88, 4), armB=(-40, 40), legF=(26, 14), legB=(-24, 6),
                          wind=-20, flutter=1.5)
    out["throw_2"] = pose(lean=20, head=-6, armF=(60, 18), armB=(-50, 50), legF=(24, 20), legB=(-22, 8),
                          wind=-28, flutter=2.5)
    out["throw_3"] = pose(lean=8, armF=(28, 48), armB=(-24, 42), legF=(14, 8), legB=(-14, 8),
                          wind=-45, flutter=3.5)
    # checkpoint: kneel and pray while the light grows
    for i in range(4):
        out[f"checkpoint_{i}"] = pose(lean=2, head=10, legF=(84, 92), legB=(-6, 118), armF=(52, 100),
                                      armB=(46, 104), wind=-60 + i * 5, flutter=i * 1.3, glow=(i + 1) / 4,
                                      eyes="closed")
    # death: struck, falling back, down, still
    out["death_0"] = pose(lean=-24, head=-18, armF=(148, 30), armB=(160, 40), legF=(18, 20), legB=(-16, 30),
                          eyes="hurt", wind=-20, flutter=0.3)
    out["death_1"] = pose(spin=-48, lean=-10, head=-18, armF=(140, 20), armB=(170, 20), legF=(34, 40),
                          legB=(10, 30), eyes="hurt", wind=10, flutter=1.4)
    out["death_2"] = pose(spin=-86, lean=0, head=-10, armF=(120, 30), armB=(150, 20), legF=(30, 50),
                          legB=(8, 20), eyes="x", wind=-70, flutter=2.2)
    out["death_3"] = pose(spin=-90, lean=0, head=-4, armF=(100, 10), armB=(140, 10), legF=(12, 20),
                          legB=(4, 8), eyes="x", wind=-85, flutter=0.0, squash=0.97)
    return out


def generate(emit):
    for hero in ("leo", "alena", "cory", "miah"):
        for name, p in frames().items():
            emit(f"hero_{hero}", f"{hero}_{name}", draw_hero(hero, p).text())
