"""HUD and panel art: touch buttons, skill icons, gauges, counters' icons and panel backgrounds.

Buttons are a round lacquer disc (`hud_btn_bg`, pressed `hud_btn_bg_pressed`) with a white
glyph drawn separately (`hud_icon_*`), so one background serves every action. Gauges are a ring
frame plus a dark cover (`hud_gauge_cover`) that the UI fills radially while a skill cools down.
"""
import math

import palette as P
from items import draw_coin, glint  # noqa: F401
from svg import Svg, add, f, linear, radial, rot, star

GLYPH = "#fffaf0"
LACQUER = "#3a2438"
LACQUER_DARK = "#221422"
GOLD_RIM = "#e8b04a"


def centred(size):
    return Svg(size, size, (size / 2, size / 2), pivot=(0.5, 0.5))


def btn_bg(pressed):
    svg = centred(128)
    svg.define(radial("lac", [(0, "#5a3a58" if not pressed else "#2e1c2e", 1), (1, LACQUER_DARK, 1)]))
    svg.circle((0, -3 if not pressed else 0), 58, "#120a12", outline=0, extra=' opacity="0.45"')
    svg.circle((0, 2 if not pressed else 0), 56, "url(#lac)", outline=3.0)
    svg.circle((0, 2 if not pressed else 0), 49, "none", outline=0,
               extra=f' stroke="{GOLD_RIM}" stroke-width="3" fill-opacity="0" opacity="0.85"')
    if not pressed:
        svg.path("M-34,34 Q0,54 34,34 Q0,44 -34,34 Z", "#ffffff", outline=0, extra=' opacity="0.18"')
    return svg


def glyph_svg():
    return centred(96)


def g_arrow(direction):
    svg = glyph_svg()
    s = -1 if direction == "left" else 1
    svg.poly([(s * 26, 0), (-s * 10, 26), (-s * 10, 10), (-s * 26, 10), (-s * 26, -10), (-s * 10, -10), (-s * 10, -26)],
             GLYPH, outline=3.0)
    return svg


def g_jump():
    svg = glyph_svg()
    svg.poly([(0, 30), (26, 4), (10, 4), (10, -14), (-10, -14), (-10, 4), (-26, 4)], GLYPH, outline=3.0)
    svg.line((-18, -26), (18, -26), 6, GLYPH)
    return svg


def g_dash():
    svg = glyph_svg()
    svg.poly([(30, 0), (4, 22), (6, 8), (-14, 8), (-14, -8), (6, -8), (4, -22)], GLYPH, outline=3.0)
    for y, l in ((14, 14), (0, 22), (-14, 14)):
        svg.line((-20, y), (-20 - l, y), 5, GLYPH)
    return svg


def g_throw():
    svg = glyph_svg()
    pts_ = [rot(q, 15) for q in star((0, 0), 30, 10, 4)]
    svg.poly(pts_, GLYPH, outline=3.0)
    svg.circle((0, 0), 5, LACQUER, outline=0)
    return svg


def g_disguise():
    svg = glyph_svg()
    svg.path("M-28,-24 L-22,-4 L-24,20 L24,20 L22,-4 L28,-24 Z", GLYPH, outline=3.0)
    svg.ellipse((0, 20), 24, 7, "#e8d8b8", outline=2.5)
    svg.ellipse((0, 20), 12, 3, "#b08a5a", outline=0)
    return svg


def g_shield():
    svg = glyph_svg()
    svg.path("M0,30 C-14,22 -24,14 -24,-2 L-24,-2 L0,-30 L24,-2 C24,14 14,22 0,30 Z", GLYPH, outline=3.0)
    svg.path("M0,22 C-8,17 -15,11 -15,0 L0,-19 Z", P.SHIELD, outline=0)
    return svg


def g_killall():
    svg = glyph_svg()
    for a, r in ((0, 0), (120, 0), (240, 0)):
        c = rot((0, 16), a)
        pts_ = [rot(q, a + 10, c) for q in star(c, 15, 5, 4)]
        svg.poly(pts_, GLYPH, outline=2.5)
    svg.circle((0, 0), 7, "#ffd23f", outline=2.5)
    return svg


def g_checkpoint():
    svg = glyph_svg()
    svg.poly([(-18, -30), (18, -30), (12, -22), (-12, -22)], GLYPH, outline=3.0)
    svg.poly([(-5, -22), (5, -22), (5, -2), (-5, -2)], GLYPH, outline=3.0)
    svg.poly([(-14, -2), (14, -2), (14, 18), (-14, 18)], GLYPH, outline=3.0)
    svg.poly([(-6, 2), (6, 2), (6, 14), (-6, 14)], "#ff9a3c", outline=0)
    svg.poly([(-24, 18), (24, 18), (8, 32), (-8, 32)], GLYPH, outline=3.0)
    return svg


def g_pause():
    svg = glyph_svg()
    svg.poly([(-18, -24), (-5, -24), (-5, 24), (-18, 24)], GLYPH, outline=3.0)
    svg.poly([(5, -24), (18, -24), (18, 24), (5, 24)], GLYPH, outline=3.0)
    return svg


def g_play():
    svg = glyph_svg()
    svg.poly([(-16, -26), (26, 0), (-16, 26)], GLYPH, outline=3.0)
    return svg


def g_home():
    svg = glyph_svg()
    svg.poly([(0, 30), (30, 2), (20, 2), (20, -26), (6, -26), (6, -8), (-6, -8), (-6, -26), (-20, -26), (-20, 2), (-30, 2)],
             GLYPH, outline=3.0)
    return svg


def g_restart():
    svg = glyph_svg()
    pts_ = []
    for k in range(15):
        a = math.radians(40 + k * 20)
        pts_.append((math.cos(a) * 22, math.sin(a) * 22))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts_)
    svg.add(f'<path d="{d}" fill="none" stroke="{P.INK}" stroke-width="15" stroke-linecap="round"/>')
    svg.add(f'<path d="{d}" fill="none" stroke="{GLYPH}" stroke-width="9" stroke-linecap="round"/>')
    svg.poly([(24, 28), (30, 4), (8, 10)], GLYPH, outline=3.0)
    return svg


def g_music(on):
    svg = glyph_svg()
    svg.ellipse((-14, -18), 10, 8, GLYPH, angle=20, outline=3.0)
    svg.ellipse((16, -12), 10, 8, GLYPH, angle=20, outline=3.0)
    svg.poly([(-6, -16), (-2, -16), (-2, 26), (24, 32), (24, -12), (28, -12), (28, 36), (-6, 30)], GLYPH, outline=3.0)
    if not on:
        svg.line((-30, -30), (30, 30), 7, P.HAZARD_RED)
    return svg


def g_settings():
    svg = glyph_svg()
    pts_ = [rot(q, 0) for q in star((0, 0), 30, 22, 8, phase=11.25)]
    svg.poly(pts_, GLYPH, outline=3.0)
    svg.circle((0, 0), 10, LACQUER, outline=2.5)
    return svg


def g_video():
    svg = glyph_svg()
    svg.poly([(-30, -18), (14, -18), (14, 18), (-30, 18)], GLYPH, outline=3.0)
    svg.poly([(14, 0), (30, 14), (30, -14)], GLYPH, outline=3.0)
    svg.poly([(-14, -9), (2, 0), (-14, 9)], LACQUER, outline=0)
    return svg


def g_close():
    svg = glyph_svg()
    svg.line((-20, -20), (20, 20), 16, P.INK)
    svg.line((-20, 20), (20, -20), 16, P.INK)
    svg.line((-20, -20), (20, 20), 10, GLYPH)
    svg.line((-20, 20), (20, -20), 10, GLYPH)
    return svg


# --- counters' icons ---------------------------------------------------------------------------

def i_coin():
    svg = centred(64)
    svg.circle((0, 0), 24, P.GOLD, outline=3.0)
    svg.circle((0, 0), 17, P.GOLD_DARK, outline=0, extra=' opacity="0.45"')
    svg.poly([(-6, -6), (6, -6), (6, 6), (-6, 6)], P.INK, outline=0)
    glint(svg, (10, 10), 8)
    return svg


def i_diamond():
    svg = centred(64)
    svg.poly([(-24, 8), (-12, 22), (12, 22), (24, 8), (0, -26)], P.DIAMOND, outline=3.0)
    svg.poly([(-12, 22), (12, 22), (6, 8), (-6, 8)], P.DIAMOND_LIGHT, outline=0)
    svg.poly([(-24, 8), (-6, 8), (0, -26)], P.DIAMOND_DARK, outline=0, extra=' opacity="0.6"')
    glint(svg, (-10, 14), 7)
    return svg


def i_scroll(filled):
    svg = centred(64)
    col = P.PARCHMENT if filled else "#5a5566"
    end = "#8a3a2a" if filled else "#3a3644"
    svg.poly([(-18, -13), (18, -13), (18, 13), (-18, 13)], col, outline=3.0)
    for sx in (-1, 1):
        svg.ellipse((sx * 21, 0), 6, 17, end, outline=3.0)
    if filled:
        for y in (-5, 1, 7):
            svg.line((-11, y), (9, y), 2, P.PARCHMENT_DARK)
    return svg


def i_life():
    svg = centred(64)
    svg.circle((0, 0), 25, P.SUIT, outline=3.0)
    svg.ellipse((6, -1), 15, 8, P.SKIN, outline=2.0)
    svg.ellipse((2, 0), 2.2, 3.4, P.INK, outline=0)
    svg.ellipse((11, 0), 2.2, 3.4, P.INK, outline=0)
    svg.poly([(-24, 10), (23, 8), (22, 13), (-24, 16)], "#ff8c1a", outline=1.8)
    return svg


def i_heart():
    svg = centred(64)
    svg.path("M0,-22 C-36,4 -18,30 0,14 C18,30 36,4 0,-22 Z", P.HEALTH, outline=3.0)
    svg.path("M-12,14 C-18,10 -18,2 -10,2", "none", outline=0,
             extra=' stroke="#ffffff" stroke-width="4" fill-opacity="0" stroke-linecap="round" opacity="0.7"')
    return svg


def skill_icon(hero):
    """The kill-all icon of one hero (the HUD swaps it for the equipped hero)."""
    from items import draw_skill_shuriken
    svg = draw_skill_shuriken(hero, 1)
    return svg


# --- gauges, bars, panels ----------------------------------------------------------------------

def gauge_frame():
    svg = centred(136)
    svg.circle((0, 0), 62, "none", outline=0,
               extra=f' stroke="{P.INK}" stroke-width="10" fill-opacity="0"')
    svg.circle((0, 0), 62, "none", outline=0,
               extra=f' stroke="{GOLD_RIM}" stroke-width="4" fill-opacity="0"')
    return svg


def gauge_cover():
    svg = centred(128)
    svg.circle((0, 0), 56, "#0b0610", outline=0, extra=' opacity="0.62"')
    return svg


def bar(kind):
    svg = Svg(256, 40, (0, 0), pivot=(0, 0))
    if kind == "frame":
        svg.path("M8,4 L248,4 Q252,4 252,8 L252,32 Q252,36 248,36 L8,36 Q4,36 4,32 L4,8 Q4,4 8,4 Z",
                 "#1b1220", outline=3.0)
    else:
        col = {"hp": P.HEALTH, "boss": "#d92638", "skill": "#ffd23f"}[kind]
        svg.define(linear("bf", 0, 0, 0, 1, [(0, "#ffffff", 0.6), (0.45, col, 1), (1, col, 1)]))
        svg.add('<rect x="10" y="10" width="236" height="20" rx="4" fill="url(#bf)"/>')
    svg.items.insert(0, '<g transform="scale(1 -1)">')
    svg.items.append("</g>")
    return svg


def panel(kind):
    """Panel backgrounds; the border is 32 px wide so the UI can stretch them as nine-slices."""
    w, h = (512, 384) if kind == "panel" else (384, 96)
    svg = Svg(w, h, (0, 0), pivot=(0.5, 0.5))
    if kind == "panel":
        svg.define(linear("pg", 0, 0, 0, 1, [(0, "#f7ead0", 1), (1, "#e2cfa4", 1)]))
        svg.add(f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="26" fill="{P.INK}"/>')
        svg.add(f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="22" fill="#8e1d16"/>')
        svg.add(f'<rect x="22" y="22" width="{w - 44}" height="{h - 44}" rx="16" fill="url(#pg)"/>')
        for cx, cy in ((22, 22), (w - 22, 22), (22, h - 22), (w - 22, h - 22)):
            svg.circle((cx, cy), 9, GOLD_RIM, outline=2.5)
    elif kind == "header":
        svg.add(f'<path d="M20,8 L{w - 20},8 L{w - 4},48 L{w - 20},88 L20,88 L4,48 Z" fill="#d8342a" stroke="{P.INK}" stroke-width="6" stroke-linejoin="round"/>')
        svg.add(f'<path d="M28,18 L{w - 28},18" stroke="#ff7a5a" stroke-width="4" stroke-linecap="round"/>')
    elif kind in ("button", "button_pressed"):
        top = "#ffcf4a" if kind == "button" else "#d9901a"
        svg.define(linear("bg", 0, 0, 0, 1, [(0, top, 1), (1, "#d9901a", 1)]))
        dy = 0 if kind == "button" else 4
        if kind == "button":
            svg.add(f'<rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="24" fill="#8a5a10"/>')
        svg.add(f'<rect x="6" y="{6 + dy}" width="{w - 12}" height="{h - 20}" rx="24" fill="url(#bg)" stroke="{P.INK}" stroke-width="6"/>')
        svg.add(f'<path d="M30,{20 + dy} L{w - 30},{20 + dy}" stroke="#fff2b0" stroke-width="5" stroke-linecap="round" opacity="0.8"/>')
    elif kind == "counter":
        svg.add(f'<rect x="6" y="18" width="{w - 12}" height="{h - 36}" rx="30" fill="#1b1220" fill-opacity="0.78" stroke="{P.INK}" stroke-width="5"/>')
    # panel art is drawn in the y-down frame: undo the Svg flip
    svg.items.insert(0, '<g transform="scale(1 -1)">')
    svg.items.append("</g>")
    return svg


def joystick(kind):
    if kind == "base":
        svg = centred(220)
        svg.circle((0, 0), 100, "#1b1220", outline=3.0, extra=' fill-opacity="0.45"')
        svg.circle((0, 0), 88, "none", outline=0, extra=f' stroke="{GOLD_RIM}" stroke-width="3" fill-opacity="0" opacity="0.6"')
        for s in (-1, 1):
            svg.poly([(s * 76, 0), (s * 62, 12), (s * 62, -12)], GLYPH, outline=2.0, extra=' opacity="0.8"')
    else:
        svg = centred(110)
        svg.define(radial("kn", [(0, "#6a4a68", 1), (1, LACQUER_DARK, 1)]))
        svg.circle((0, 0), 46, "url(#kn)", outline=3.0)
        svg.circle((0, 0), 38, "none", outline=0, extra=f' stroke="{GOLD_RIM}" stroke-width="3" fill-opacity="0"')
    return svg


def generate(emit):
    emit("hud", "hud_btn_bg", btn_bg(False).text())
    emit("hud", "hud_btn_bg_pressed", btn_bg(True).text())
    glyphs = {
        "left": g_arrow("left"), "right": g_arrow("right"), "jump": g_jump(), "dash": g_dash(),
        "throw": g_throw(), "disguise": g_disguise(), "shield": g_shield(), "killall": g_killall(),
        "checkpoint": g_checkpoint(), "pause": g_pause(), "play": g_play(), "home": g_home(),
        "restart": g_restart(), "music_on": g_music(True), "music_off": g_music(False),
        "settings": g_settings(), "video": g_video(), "close": g_close(),
    }
    for name, svg in glyphs.items():
        emit("hud", f"hud_icon_{name}", svg.text())
    emit("hud", "hud_icon_coin", i_coin().text())
    emit("hud", "hud_icon_diamond", i_diamond().text())
    emit("hud", "hud_icon_scroll", i_scroll(True).text())
    emit("hud", "hud_icon_scroll_empty", i_scroll(False).text())
    emit("hud", "hud_icon_life", i_life().text())
    emit("hud", "hud_icon_heart", i_heart().text())
    for hero in ("leo", "alena", "cory", "miah"):
        emit("hud", f"hud_skill_{hero}", skill_icon(hero).text())
    emit("hud", "hud_gauge_frame", gauge_frame().text())
    emit("hud", "hud_gauge_cover", gauge_cover().text())
    emit("hud", "hud_bar_frame", bar("frame").text())
    emit("hud", "hud_bar_hp", bar("hp").text())
    emit("hud", "hud_bar_boss", bar("boss").text())
    emit("hud", "hud_bar_skill", bar("skill").text())
    for k in ("panel", "header", "button", "button_pressed", "counter"):
        emit("hud", f"hud_{k}_bg" if k in ("panel", "counter") else f"hud_{k}", panel(k).text())
    emit("hud", "hud_joystick_base", joystick("base").text())
    emit("hud", "hud_joystick_knob", joystick("knob").text())
