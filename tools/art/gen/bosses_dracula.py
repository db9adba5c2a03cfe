"""The vampire of the mountain and what it raises and sends: its two forms (the caped vampire and
the giant bat it becomes), its floating heart, the fire spikes with their warning glow, the small
bats, the bat's fireballs and its face for the HP bar.

Drawn at 50 px per unit like the other bosses. Like every enemy it has red eyes and rust armour
(the vampire's gorget and pauldrons, the bat's collar) and never wears a hero accent; what hurts
is fire and steel with red tips. Both forms face left (the controller flips them by the sign of
its x scale). The vampire's frame (240 x 260 px) and the bat's (380 x 310 px) have their pivot at
the middle of the body; the heart's at its middle; the fire spike's at the foot of its flame.
"""
import math

import palette as P
from svg import Svg, f, radial, star

PPU = 50
CAPE = "#3b1f45"
CAPE_DARK = "#24122b"
LINING = "#a3202f"
SKIN = "#d9d2e4"
SKIN_SHADE = "#aca2bf"
HAIR = "#1d1424"
FUR = "#4a3552"
FUR_DARK = "#2e2036"
MEMBRANE = "#6b3f6e"
MEMBRANE_DARK = "#4a2a4e"
FIRE_CORE = "#fff2b0"
FIRE = "#ffb02e"
FIRE_EDGE = "#ff5a1f"
HEART = "#c4203a"
HEART_DARK = "#7e0f25"


# --- the vampire -------------------------------------------------------------------------------

VW, VH = 240, 260
V_ORIGIN = (120, 130)


def vamp_pose(**kw):
    base = {"bob": 0.0, "cape": 0.0, "arms": 0.0, "spread": 0.0, "mouth": 0.0, "glow": 0.0, "fade": 1.0, "shrink": 0.0}
    base.update(kw)
    return base


def draw_vampire(p):
    """Faces left: the face looks to -x."""
    svg = Svg(VW, VH, V_ORIGIN)
    b = p["bob"]
    if p["fade"] < 1.0:
        svg.open(f'opacity="{f(p["fade"])}"')
    if p["glow"] > 0:
        svg.define(radial("vglow", [(0, "#ff4a5a", 0.55 * p["glow"]), (1, "#ff4a5a", 0)]))
        svg.circle((0, 10 + b), 115, "url(#vglow)", outline=0)
    # the cape: behind the body, flaring out and down to a ragged hem that flutters
    sp = p["spread"]
    fl = p["cape"]
    hem = []
    for i in range(9):
        t = i / 8
        x = -70 - 40 * sp + t * (150 + 80 * sp)
        y = -110 + 10 * math.sin(2 * math.pi * (t * 2 + fl)) + (12 if i % 2 else 0)
        hem.append((x, y + b))
    top_l, top_r = (-34, 62 + b), (30, 62 + b)
    d = f"M{f(top_l[0])},{f(top_l[1])} Q{f(-90 - 60 * sp)},{f(20 + 40 * sp + b)} {f(hem[0][0])},{f(hem[0][1])} "
    d += " ".join(f"L{f(x)},{f(y)}" for x, y in hem)
    d += f" Q{f(100 + 60 * sp)},{f(20 + 40 * sp + b)} {f(top_r[0])},{f(top_r[1])} Z"
    svg.path(d, CAPE)
    # the cape's red lining shows inside when it spreads
    if sp > 0:
        d2 = f"M-20,{f(50 + b)} Q{f(-60 - 40 * sp)},{f(10 + b)} {f(-50 - 30 * sp)},{f(-90 + b)} L{f(60 + 30 * sp)},{f(-90 + b)} Q{f(70 + 40 * sp)},{f(10 + b)} 20,{f(50 + b)} Z"
        svg.path(d2, LINING, outline=0, extra=f' opacity="{f(min(1, sp))}"')
    # body: a dark coat down to the hem, rust armour on the chest
    svg.path(f"M-26,{f(58 + b)} L-34,{f(-96 + b)} L34,{f(-96 + b)} L26,{f(58 + b)} Z", CAPE_DARK)
    svg.path(f"M-24,{f(54 + b)} L-20,{f(10 + b)} L0,{f(-4 + b)} L20,{f(10 + b)} L24,{f(54 + b)} Z", P.ARMOR)
    svg.line((-16, 30 + b), (16, 30 + b), 3, P.ARMOR_DARK)
    svg.line((-12, 18 + b), (12, 18 + b), 3, P.ARMOR_DARK)
    # arms: raised (casting) to reach out and up with clawed hands
    a = p["arms"]
    for side in (1, -1):
        sh = (side * 28, 48 + b)
        el = (side * (40 + 14 * a), 18 + 40 * a + b)
        ha = (side * (44 + 26 * a), -6 + 80 * a + b)
        col = CAPE if side > 0 else CAPE_DARK
        svg.limb([sh, el, ha], 16, col)
        svg.circle(ha, 8, SKIN)
        for k in (-1, 0, 1):
            tip = (ha[0] + side * 6 + k * 5, ha[1] + (10 if a > 0.5 else -10))
            svg.line(ha, tip, 3, P.HAZARD_STEEL)
            svg.circle(tip, 1.8, P.HAZARD_RED, outline=0)
    # pauldrons
    for side in (1, -1):
        svg.ellipse((side * 28, 52 + b), 16, 10, P.ARMOR if side < 0 else P.ARMOR_DARK)
    # the high collar
    svg.path(f"M-36,{f(60 + b)} L-44,{f(96 + b)} L-22,{f(72 + b)} Z", LINING)
    svg.path(f"M36,{f(60 + b)} L44,{f(96 + b)} L22,{f(72 + b)} Z", LINING)
    # head: pale, a widow's peak, pointed ear, red eyes, fangs
    hy = 84 + b
    svg.path(f"M-20,{f(hy - 16)} Q-24,{f(hy + 18)} 0,{f(hy + 22)} Q22,{f(hy + 18)} 18,{f(hy - 16)} Q0,{f(hy - 30)} -20,{f(hy - 16)} Z", SKIN)
    svg.path(f"M18,{f(hy + 4)} L34,{f(hy + 14)} L20,{f(hy - 6)} Z", SKIN_SHADE)
    svg.path(f"M-22,{f(hy + 6)} Q-20,{f(hy + 30)} 0,{f(hy + 30)} Q22,{f(hy + 30)} 22,{f(hy + 6)} Q10,{f(hy + 18)} 0,{f(hy + 6)} Q-10,{f(hy + 18)} -22,{f(hy + 6)} Z", HAIR)
    for x in (-12, 2):
        svg.path(f"M{x - 5},{f(hy + 2)} L{x + 5},{f(hy + 4)} L{x + 4},{f(hy - 1)} Z", P.EYE, outline=1.2)
    m = p["mouth"]
    svg.path(f"M-14,{f(hy - 12)} Q-6,{f(hy - 14 - 8 * m)} 4,{f(hy - 12)}", "#3a0f18" if m > 0 else "none", outline=1.5)
    for x in (-10, -2):
        svg.path(f"M{x},{f(hy - 12)} L{x + 2},{f(hy - 19)} L{x + 4},{f(hy - 12)} Z", P.WHITE, outline=1.0)
    if p["fade"] < 1.0:
        svg.close()
    return svg


def vampire_frames():
    fr = {}
    for i in range(4):
        fr[f"fly_{i}"] = vamp_pose(bob=[0, 3, 0, -3][i], cape=i / 4)
    fr["cast_0"] = vamp_pose(arms=0.5, spread=0.4, cape=0.2, mouth=0.4)
    fr["cast_1"] = vamp_pose(arms=1.0, spread=0.9, cape=0.6, mouth=1.0, glow=0.8)
    fr["summon_0"] = vamp_pose(arms=0.3, spread=0.2, mouth=0.3)
    fr["summon_1"] = vamp_pose(arms=0.8, spread=0.6, mouth=0.8, glow=0.4)
    fr["change_0"] = vamp_pose(arms=1.0, spread=1.0, mouth=1.0, glow=1.0)
    fr["change_1"] = vamp_pose(arms=1.0, spread=1.3, mouth=1.0, glow=1.4, fade=0.6)
    return fr


# --- the giant bat -----------------------------------------------------------------------------

BW_, BH_ = 380, 310
B_ORIGIN = (190, 170)


def bat_pose(**kw):
    base = {"flap": 0.0, "fold": 0.0, "dy": 0.0, "jaw": 0.0, "tilt": 0.0, "fade": 1.0, "glow": 0.0}
    base.update(kw)
    return base


def wing(svg, side, p, col, dark):
    """One wing: an arm from the shoulder and three fingers with the membrane between them."""
    flap, fold = p["flap"], p["fold"]
    dy = p["dy"]
    sh = (side * 22, 20 + dy)
    ang = math.radians(18 + 32 * flap - 60 * fold)
    reach = 1 - 0.5 * fold
    el = (sh[0] + side * 70 * reach * math.cos(ang), sh[1] + 70 * reach * math.sin(ang))
    tips = []
    for k, (ln, da) in enumerate(((95, 30), (100, 0), (80, -35))):
        a2 = ang + math.radians(da - 10 * fold)
        tips.append((el[0] + side * ln * reach * math.cos(a2), el[1] + ln * reach * math.sin(a2)))
    low = (side * 30, -20 + dy)
    pts_ = [sh, el, tips[0]]
    d = f"M{f(sh[0])},{f(sh[1])} L{f(el[0])},{f(el[1])} L{f(tips[0][0])},{f(tips[0][1])}"
    for t0, t1 in zip(tips, tips[1:] + [low]):
        mx, my = (t0[0] + t1[0]) / 2, (t0[1] + t1[1]) / 2
        cx, cy = mx - side * 4 * (0 if t1 == low else 1) + (el[0] - mx) * 0.25, my + (el[1] - my) * 0.25
        d += f" Q{f(cx)},{f(cy)} {f(t1[0])},{f(t1[1])}"
    d += " Z"
    svg.path(d, col)
    for t in tips:
        svg.line(el, t, 4, dark)
        svg.circle(t, 2.2, P.HAZARD_RED, outline=0)
    svg.limb([sh, el], 9, dark)
    svg.path(f"M{f(el[0])},{f(el[1])} l{f(side * 4)},9 l{f(side * 6)},-5 Z", P.HAZARD_STEEL, outline=1.2)
    return pts_


def draw_bat(p):
    svg = Svg(BW_, BH_, B_ORIGIN)
    if p["fade"] < 1.0:
        svg.open(f'opacity="{f(p["fade"])}"')
    if p["tilt"]:
        svg.open(f'transform="rotate({f(-p["tilt"])})"')
    if p["glow"] > 0:
        svg.define(radial("bglow", [(0, "#ff4a5a", 0.5 * p["glow"]), (1, "#ff4a5a", 0)]))
        svg.circle((0, 0), 150, "url(#bglow)", outline=0)
    dy = p["dy"]
    wing(svg, 1, p, MEMBRANE_DARK, FUR_DARK)  # the far wing reaches back (+x)
    # body and legs
    svg.ellipse((8, -8 + dy), 34, 46, FUR, angle=-10)
    for side in (-1, 1):
        foot = (side * 12 + 10, -62 + dy)
        svg.limb([(side * 10 + 10, -40 + dy), foot], 8, FUR_DARK)
        for k in (-1, 0, 1):
            svg.line(foot, (foot[0] + k * 5, foot[1] - 8), 3, P.HAZARD_STEEL)
    svg.path(f"M-18,{f(24 + dy)} Q8,{f(36 + dy)} 34,{f(22 + dy)} L30,{f(12 + dy)} Q8,{f(22 + dy)} -14,{f(12 + dy)} Z", P.ARMOR)
    for x in (-6, 8, 22):
        svg.circle((x, 20 + dy), 2.5, P.ARMOR_LIGHT, outline=0)
    # head: big ears, red eyes, a snout with fangs (facing -x)
    hx, hy = -18, 44 + dy
    for ex, ey, tx, ty in ((-6, 14, 4, 56), (-26, 12, -34, 52)):
        svg.path(f"M{f(hx + ex - 8)},{f(hy + ey - 10)} L{f(hx + tx)},{f(hy + ty)} L{f(hx + ex + 10)},{f(hy + ey - 6)} Z", FUR)
        svg.path(f"M{f(hx + ex - 3)},{f(hy + ey - 6)} L{f(hx + tx * 0.9 + ex * 0.1)},{f(hy + ty - 10)} L{f(hx + ex + 6)},{f(hy + ey - 4)} Z", MEMBRANE, outline=0)
    svg.ellipse((hx, hy), 26, 22, FUR)
    svg.ellipse((hx - 18, hy - 6), 12, 9, FUR_DARK)
    for x in (-10, 4):
        svg.path(f"M{f(hx + x - 5)},{f(hy + 6)} L{f(hx + x + 5)},{f(hy + 8)} L{f(hx + x + 3)},{f(hy + 2)} Z", P.EYE, outline=1.2)
    j = p["jaw"]
    svg.path(f"M{f(hx - 26)},{f(hy - 10)} Q{f(hx - 14)},{f(hy - 14 - 12 * j)} {f(hx - 2)},{f(hy - 10)} Z", "#3a0f18", outline=1.5)
    for x in (-22, -10):
        svg.path(f"M{f(hx + x)},{f(hy - 10)} L{f(hx + x + 2)},{f(hy - 19)} L{f(hx + x + 4)},{f(hy - 10)} Z", P.WHITE, outline=1.0)
    wing(svg, -1, p, MEMBRANE, FUR_DARK)  # the near wing reaches forward (-x)
    if p["tilt"]:
        svg.close()
    if p["fade"] < 1.0:
        svg.close()
    return svg


def bat_frames():
    fr = {}
    for i, fl in enumerate((1.0, 0.3, -0.8, 0.1)):
        fr[f"fly_{i}"] = bat_pose(flap=fl, dy=[0, -4, -6, -2][i])
    fr["swoop_0"] = bat_pose(flap=-0.2, fold=0.7, tilt=-18, jaw=1.0)
    fr["dive_0"] = bat_pose(flap=1.2, jaw=1.0, glow=0.6)
    fr["dive_1"] = bat_pose(flap=-1.0, fold=0.3, jaw=0.6)
    fr["shoot_0"] = bat_pose(flap=0.8, jaw=1.0, glow=0.8)
    fr["shoot_1"] = bat_pose(flap=-0.4, jaw=0.6, glow=0.4)
    fr["die_0"] = bat_pose(flap=1.3, jaw=1.0, glow=1.0)
    fr["die_1"] = bat_pose(flap=-0.9, fold=0.6, tilt=35, jaw=0.5, fade=0.8)
    fr["die_2"] = bat_pose(flap=-0.9, fold=1.0, tilt=80, fade=0.4)
    return fr


# --- what it raises and sends ------------------------------------------------------------------

def heart(i):
    """The heart, beating: 0 at rest, 1 flinching (hit)."""
    svg = Svg(110, 110, (55, 55), pivot=(0.5, 0.5))
    svg.define(radial("hglow", [(0, "#ff5a6a", 0.6), (1, "#ff5a6a", 0)]))
    svg.circle((0, 0), 54, "url(#hglow)", outline=0)
    k = 1.0 if i == 0 else 0.86
    col = HEART if i == 0 else "#ffe0e4"
    d = (f"M0,{f(-30 * k)} C{f(-40 * k)},{f(-4 * k)} {f(-38 * k)},{f(26 * k)} {f(-18 * k)},{f(28 * k)} "
         f"C{f(-8 * k)},{f(29 * k)} {f(-2 * k)},{f(22 * k)} 0,{f(16 * k)} C{f(2 * k)},{f(22 * k)} {f(8 * k)},{f(29 * k)} {f(18 * k)},{f(28 * k)} "
         f"C{f(38 * k)},{f(26 * k)} {f(40 * k)},{f(-4 * k)} 0,{f(-30 * k)} Z")
    svg.path(d, col)
    # veins and a highlight
    svg.path(f"M{f(-10 * k)},{f(20 * k)} Q{f(-16 * k)},0 {f(-6 * k)},{f(-16 * k)}", "none", outline=0,
             extra=f' stroke="{HEART_DARK}" stroke-width="3" stroke-linecap="round"')
    svg.path(f"M{f(-26 * k)},{f(14 * k)} Q{f(-24 * k)},{f(22 * k)} {f(-16 * k)},{f(23 * k)}", "none", outline=0,
             extra=' stroke="#ffb0bc" stroke-width="3" stroke-linecap="round"')
    # the iron ring that binds it: rust armour
    svg.ellipse((0, 4 * k), 36 * k, 7 * k, "none", outline=0, extra=f' stroke="{P.ARMOR}" stroke-width="4"')
    return svg


def spike(i):
    """A pillar of fire, 4.5 units tall, its pivot at its foot."""
    h = 225
    svg = Svg(90, h + 10, (45, h + 5), pivot=(0.5, 5 / (h + 10)))
    w = 26 + 3 * i
    d = f"M{-w},0 "
    n = 6
    for k in range(n + 1):
        t = k / n
        y = t * (h - 20)
        x = -w * (1 - 0.75 * t) + (5 if (k + i) % 2 else -3)
        d += f"L{f(x)},{f(y)} "
    d += f"L0,{h - 5} "
    for k in range(n, -1, -1):
        t = k / n
        y = t * (h - 20)
        x = w * (1 - 0.75 * t) + (-5 if (k + i) % 2 else 3)
        d += f"L{f(x)},{f(y)} "
    d += "Z"
    svg.path(d, FIRE_EDGE)
    svg.path(f"M{-w * 0.6},0 Q{-w * 0.4},{h * 0.5} 0,{h * 0.8 - 10 * i} Q{w * 0.4},{h * 0.5} {w * 0.6},0 Z", FIRE, outline=0)
    svg.path(f"M{-w * 0.3},0 Q{-w * 0.2},{h * 0.35} 0,{h * 0.55} Q{w * 0.2},{h * 0.35} {w * 0.3},0 Z", FIRE_CORE, outline=0)
    return svg


def spike_warn():
    """The glow on the floor where a spike is about to burst up."""
    svg = Svg(120, 40, (60, 20), pivot=(0.5, 0.5))
    svg.define(radial("warn", [(0, FIRE_CORE, 0.95), (0.5, FIRE, 0.7), (1, FIRE_EDGE, 0)]))
    svg.ellipse((0, 0), 58, 18, "url(#warn)", outline=0)
    for x in (-24, 0, 22):
        svg.path(f"M{x - 5},-4 L{x},10 L{x + 5},-4 Z", FIRE_EDGE, outline=1.2)
    return svg


def small_bat(i):
    """A bat the vampire sends: wings up (0) or down (1); it faces left."""
    svg = Svg(96, 64, (48, 32), pivot=(0.5, 0.5))
    up = i == 0
    for side in (-1, 1):
        tip_y = 24 if up else -18
        d = (f"M{side * 6},4 L{side * 40},{tip_y} Q{side * 32},{tip_y - 10 if up else tip_y + 12} {side * 26},{(tip_y - 8) if up else tip_y + 4} "
             f"Q{side * 20},{(tip_y - 10) if up else tip_y + 10} {side * 14},{(tip_y - 16) if up else tip_y + 12} Q{side * 10},-4 {side * 6},-4 Z")
        svg.path(d, MEMBRANE if side < 0 else MEMBRANE_DARK, outline=2)
    svg.ellipse((0, 0), 10, 12, FUR, outline=2)
    svg.path("M-8,8 L-10,18 L-3,11 Z M2,10 L4,19 L7,9 Z", FUR, outline=2)
    svg.circle((-5, 3), 2.4, P.EYE, outline=0)
    svg.circle((2, 3), 2.4, P.EYE, outline=0)
    svg.path("M-4,-5 L-3,-10 L-1,-5 Z", P.WHITE, outline=1)
    return svg


def bat_burst(i):
    """Where a bat is gone: a puff of violet smoke."""
    svg = Svg(80, 80, (40, 40), pivot=(0.5, 0.5))
    r = 14 + 10 * i
    for k in range(6):
        a = math.radians(k * 60 + 20 * i)
        svg.circle((math.cos(a) * r, math.sin(a) * r), 10 - 2 * i, MEMBRANE, outline=0, extra=f' opacity="{f(0.8 - 0.3 * i)}"')
    return svg


def bat_fireball(i):
    """The bat's fireball: a round ball of flame with a flickering crown."""
    svg = Svg(72, 72, (36, 36), pivot=(0.5, 0.5))
    svg.define(radial("bfb", [(0, FIRE_CORE, 1), (0.5, FIRE, 1), (1, FIRE_EDGE, 0)]))
    svg.poly(star((0, 0), 32, 18, 9, phase=i * 20), FIRE_EDGE, outline=0, extra=' opacity="0.8"')
    svg.circle((0, 0), 22, "url(#bfb)", outline=0)
    svg.circle((-4, 4), 8, FIRE_CORE, outline=0)
    return svg


def face():
    full = draw_vampire(vamp_pose(mouth=1.0))
    svg = Svg(128, 128, (64, 64), pivot=(0.5, 0.5))
    svg.add('<g transform="translate(0 -70) scale(1.3)">')
    svg.items += full.items
    svg.add("</g>")
    svg.defs += full.defs
    return svg


def generate(emit):
    emit("boss_dracula", "atlas", '{"pixelsPerUnit": %d}' % PPU, ext="json")
    emit("boss_dracula_bat", "atlas", '{"pixelsPerUnit": %d}' % PPU, ext="json")
    for name, p in vampire_frames().items():
        emit("boss_dracula", f"bossdracula_{name}", draw_vampire(p).text())
    for name, p in bat_frames().items():
        emit("boss_dracula_bat", f"bossdraculabat_{name}", draw_bat(p).text())
    for i in range(2):
        emit("boss_dracula", f"bossdracula_heart_{i}", heart(i).text())
        emit("boss_dracula", f"bossdracula_spike_{i}", spike(i).text())
        emit("boss_dracula", f"bossdracula_bat_{i}", small_bat(i).text())
        emit("boss_dracula", f"bossdracula_batburst_{i}", bat_burst(i).text())
        emit("boss_dracula_bat", f"bossdraculabat_fireball_{i}", bat_fireball(i).text())
    emit("boss_dracula", "bossdracula_spikewarn", spike_warn().text())
    emit("boss_dracula", "bossdracula_face", face().text())
