"""Flying and special enemies: the small flyer (a wasp), the moth, the large flyer (a hornet), the
bee, the serpent's soul, the pacing ground creature with its two heads (its own and the pumpkin it
wears while the player's disguise is a pumpkin) and the pop-up spikes.

Insects keep the enemies' rule: red eyes, armour colours (rust, plum, thorn-green), never a hero
accent or pickup gold; what stings is steel with a red tip, the hazards' colours, and the bee's
sting drips poison green. Wings are see-through and the soul is a soft light with no outline.
"""
import math

import palette as P
from svg import Svg, add, f, polar, radial, rot, star

WING = "#e6eef5"
VENOM = "#7ad82a"
SOUL = "#7cf0c8"
SOUL_CORE = "#eafff6"
PUMPKIN = "#e8742a"
PUMPKIN_DARK = "#a8481a"
CRACK = "#2a2018"


def wings(svg, c, span, flap, n=2, tint=WING):
    """A pair of see-through wings above the body, flap -1 (down) .. 1 (up)."""
    for k in range(n):
        lift = 20 + flap * 35 - k * 18
        for s in (-1, 1):
            tip = add(c, (s * span * (0.55 + 0.1 * k), span * 0.3 + math.sin(math.radians(lift)) * span * 0.55))
            base = add(c, (s * 4, 4))
            mid = ((base[0] + tip[0]) / 2 + s * 4, (base[1] + tip[1]) / 2 + 8)
            svg.path(f"M{f(base[0])},{f(base[1])} Q{f(mid[0])},{f(mid[1] + 10)} {f(tip[0])},{f(tip[1])} "
                     f"Q{f(mid[0] + s * 6)},{f(mid[1] - 10)} {f(base[0])},{f(base[1] - 2)} Z", tint, outline=1.5,
                     extra=' fill-opacity="0.55"')


def eyes(svg, c, dead, r=3.0, gap=6.0):
    for dx in (0.0, gap):
        e = add(c, (dx, 0))
        if dead:
            svg.line(add(e, (-r, -r)), add(e, (r, r)), 2, P.INK)
            svg.line(add(e, (-r, r)), add(e, (r, -r)), 2, P.INK)
        else:
            svg.ellipse(e, r, r * 1.2, P.EYE, outline=1.2)
    if not dead:
        svg.line(add(c, (-r - 1, r + 3)), add(c, (gap + r + 1, r + 1)), 2.2, P.INK)


def stinger(svg, base, d, length, venom=False):
    n = (-d[1], d[0])
    tip = add(base, (d[0] * length, d[1] * length))
    svg.poly([add(base, (n[0] * 5, n[1] * 5)), tip, add(base, (-n[0] * 5, -n[1] * 5))], P.HAZARD_STEEL, outline=2.0)
    svg.circle(add(tip, (-d[0] * 3, -d[1] * 3)), 2.6, VENOM if venom else P.HAZARD_RED, outline=1.2)
    if venom:
        svg.ellipse(add(tip, (0, -7)), 2.2, 3.2, VENOM, outline=1.0)


def insect(size, body, stripe, flap, dead=False, attack=False, venom=False, fuzzy=False, wing_tint=WING):
    """A flying insect facing right: abdomen behind, thorax, head with red eyes, a sting."""
    w = int(size)
    svg = Svg(w, w, (w / 2, w / 2), pivot=(0.5, 0.5))
    k = size / 110.0
    tilt = -25 if attack else (-70 if dead else 0)
    c = (0.0, 0.0)

    def T(q):
        return rot((q[0] * k, q[1] * k), tilt, c)
    wings(svg, T((2, 6)), 40 * k, flap, tint=wing_tint)
    ab = T((-20, -2))
    svg.ellipse(ab, 22 * k, 15 * k, body, angle=tilt - 10)
    for i in range(3):
        sc = T((-28 + i * 8, -2))
        svg.ellipse(sc, 3 * k, 13 * k - i * k, stripe, angle=tilt - 10, outline=0)
    d = polar(270 + tilt, 1.0)  # toward -x (the tail), rotated with the body
    stinger(svg, T((-40, -4)), (d[0], d[1]), 16 * k, venom)
    svg.ellipse(T((4, 2)), 13 * k, 11 * k, body)
    if fuzzy:
        for i in range(7):
            a = i * 52
            svg.circle(add(T((4, 2)), polar(a, 11 * k)), 3 * k, stripe, outline=0)
    hc = T((20, 6))
    svg.circle(hc, 10 * k, body)
    eyes(svg, add(hc, (1 * k, 1 * k)), dead, r=2.6 * k + 0.6, gap=5 * k)
    for s in (0, 1):
        a = add(hc, (4 * k + s * 3, 8 * k))
        svg.line(a, add(a, (8 * k + s * 3, 9 * k)), 1.6, P.INK)
    for i in range(3):
        hip = T((-2 + i * 6, -8))
        svg.line(hip, add(hip, (2 + i * 2, -9 * k)), 2, P.INK)
    return svg


def draw_soul(i, size=120):
    svg = Svg(size, size, (size / 2, size / 2), pivot=(0.5, 0.5))
    wob = math.sin(i / 4 * 2 * math.pi)
    svg.define(radial("soulglow", [(0, SOUL_CORE, 1.0), (0.4, SOUL, 0.75), (1, SOUL, 0)]))
    svg.circle((0, 0), 46, "url(#soulglow)", outline=0)
    tail = [(-16, 0), (-10 + wob * 6, -26), (0 + wob * 10, -46), (8 + wob * 6, -26), (16, 0)]
    svg.path("M" + " Q".join([f"{f(tail[0][0])},{f(tail[0][1])}", f"{f(tail[1][0])},{f(tail[1][1])} {f(tail[2][0])},{f(tail[2][1])}",
                               f"{f(tail[3][0])},{f(tail[3][1])} {f(tail[4][0])},{f(tail[4][1])}"]) + " Z", SOUL, outline=0,
             extra=' fill-opacity="0.8"')
    svg.circle((0, 4), 17, SOUL, outline=0, extra=' fill-opacity="0.9"')
    svg.circle((-3, 8), 7, SOUL_CORE, outline=0)
    for dx in (-6, 6):
        svg.ellipse((dx, 6), 3, 4.5, P.EYE, outline=0)
    return svg


def draw_crawler(i):
    """The pacing ground creature: a boar-sized beast under a coat of steel quills, facing right.
    Its head is a separate sprite (its own face or the pumpkin)."""
    svg = Svg(200, 130, (100, 130))
    ph = i / 4 * 2 * math.pi
    body_c = (-6, 44 + abs(math.sin(ph)) * 2)
    for k, (hx, col) in enumerate(((-34, P.FUR_DARK), (24, P.FUR_DARK), (-26, P.FUR), (32, P.FUR))):
        swing = math.sin(ph + (0 if k % 2 == 0 else math.pi)) * 14
        hip = add(body_c, (hx, -10))
        foot = (hip[0] + swing, 6)
        svg.limb([hip, foot], 11, col)
        svg.ellipse(add(foot, (3, 0)), 7, 4, P.INK, outline=0)
    svg.ellipse(body_c, 52, 28, "#6e5240")
    for n in range(9):
        a = -70 + n * 17.5
        b = add(body_c, (polar(180 + a, 24)[0] * 1.6, polar(180 + a, 24)[1]))
        tip = add(b, polar(180 + a * 1.2, 30 + (n % 2) * 8))
        side = polar(180 + a + 90, 5)
        svg.poly([add(b, side), tip, add(b, (-side[0], -side[1]))], P.HAZARD_STEEL, outline=2.0)
        svg.circle(add(tip, polar(180 + a * 1.2, -3)), 2.8, P.HAZARD_RED, outline=1.0)
    return svg


def draw_crawler_head(pumpkin):
    svg = Svg(90, 90, (45, 45), pivot=(0.5, 0.5))
    if pumpkin:
        for dx, col in ((-14, PUMPKIN_DARK), (14, PUMPKIN_DARK), (0, PUMPKIN)):
            svg.ellipse((dx, 0), 20, 26, col)
        svg.poly([(-2, 24), (4, 36), (8, 34), (3, 23)], "#4a6a2a", outline=2.0)
        for dx in (-10, 8):
            svg.poly([(dx - 6, 2), (dx + 6, 2), (dx, 12)], "#ffd36a", outline=1.5)
        svg.poly([(-14, -10), (14, -10), (8, -16), (2, -12), (-4, -16), (-10, -12)], "#ffd36a", outline=1.5)
        svg.line((-16, 14), (-3, 8), 2.4, P.INK)
        return svg
    svg.ellipse((0, 0), 24, 20, "#6e5240")
    svg.ellipse((18, -6), 12, 9, "#8a6a50")
    svg.circle((26, -6), 2.5, P.INK, outline=0)
    svg.poly([(10, -16), (22, -20), (12, -10)], P.WHITE, outline=1.2)
    svg.poly([(-8, 14), (-2, 28), (4, 14)], "#4e3a2c")
    eyes(svg, (2, 4), False, r=3, gap=7)
    return svg


def draw_popup(stage):
    """Steel spikes bursting from a crack in the ground; stage 0 is the crack alone, up to 3 (full)."""
    svg = Svg(160, 130, (80, 130))
    svg.ellipse((0, 4), 60, 8, CRACK, outline=2.0)
    svg.path("M-40,4 L-24,9 L-10,2 L4,10 L18,3 L34,9 L46,4", "none", outline=0,
             extra=f' stroke="#5a4a38" stroke-width="3"')
    h = (0, 36, 80, 104)[stage]
    if h:
        for n, (x, lean) in enumerate(((-34, -18), (-16, -6), (0, 0), (16, 6), (34, 18))):
            top = (x + lean * h / 104, 4 + h * (0.75 if n in (0, 4) else 1.0))
            svg.poly([(x - 8, 4), top, (x + 8, 4)], P.HAZARD_STEEL, outline=2.0)
            svg.circle(add(top, (-lean * 0.05, -5)), 3, P.HAZARD_RED, outline=1.0)
    return svg


def generate(emit):
    a = "enemies_flying"
    for i in range(4):
        flap = math.sin(i / 4 * 2 * math.pi)
        emit(a, f"flya_fly_{i}", insect(96, "#3a2430", P.ARMOR_LIGHT, flap).text())
        emit(a, f"flyinga_fly_{i}", insect(120, P.THORN, "#26381a", flap, fuzzy=True, wing_tint="#c9d18a").text())
        emit(a, f"flyboss_fly_{i}", insect(170, P.ARMOR_DARK, P.ARMOR_LIGHT, flap).text())
        emit(a, f"bee_fly_{i}", insect(90, "#4a2a1a", "#c96a2a", flap, venom=True, fuzzy=True).text())
        emit(a, f"soul_float_{i}", draw_soul(i).text())
        emit(a, f"crawler_walk_{i}", draw_crawler(i).text())
    emit(a, "flya_dead_0", insect(96, "#3a2430", P.ARMOR_LIGHT, -1, dead=True).text())
    emit(a, "flyinga_dead_0", insect(120, P.THORN, "#26381a", -1, dead=True, fuzzy=True, wing_tint="#c9d18a").text())
    emit(a, "flyboss_dead_0", insect(170, P.ARMOR_DARK, P.ARMOR_LIGHT, -1, dead=True).text())
    for i in range(2):
        emit(a, f"bee_attack_{i}", insect(90, "#4a2a1a", "#c96a2a", (1, -1)[i], attack=True, venom=True, fuzzy=True).text())
    emit(a, "bee_dead_0", insect(90, "#4a2a1a", "#c96a2a", -1, dead=True, venom=True, fuzzy=True).text())
    emit(a, "crawler_head_0", draw_crawler_head(False).text())
    emit(a, "crawler_head_pumpkin_0", draw_crawler_head(True).text())
    emit(a, "popup_idle_0", draw_popup(0).text())
    for i, st in enumerate((1, 2, 3)):
        emit(a, f"popup_active_{i}", draw_popup(st).text())
    for i, st in enumerate((2, 1)):
        emit(a, f"popup_done_{i}", draw_popup(st).text())
