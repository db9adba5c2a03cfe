"""The shop screens: tab buttons and their glow, item cards and their selection glow, the owned
and in-use marks, the preview stage's window frames, its dojo backdrop, floor and straw target,
the upgrade trees' node seals, ring, connector and the dash tree's shield badge, the booster
cards and pictures, and the heroes' round portraits.

UI pieces are at 100 px per unit in the lacquer-and-gold look of the HUD (`shop_ui`, and the large
frames, cards and the stage floor in `shop_frames`); the dojo
backdrop is a soft full view like the lobby's (`shop_bg`, 960 x 540 at 50 px per unit). The
disguise sprites the shop sells stay in the `shop` sheet (`items.py`), whose name the profile
stores ("shop/item1").
"""
import json
import math

import heroes
import hud
import lobby
import palette as P
from svg import Svg, f, linear, radial, star

LACQUER = "#3a2438"
LACQUER_DARK = "#221422"
LACQUER_LIGHT = "#5a3a58"
GOLD_RIM = "#e8b04a"
JADE = "#3fc9a0"
JADE_DARK = "#1a7a60"
PAPER = "#f7ead0"
RED = "#d8342a"
WOOD = "#a8724a"
WOOD_DARK = "#6e4526"


def centred(w, h=None):
    h = h or w
    return Svg(w, h, (w / 2, h / 2), pivot=(0.5, 0.5))


def rrect(svg, cx, cy, w, h, r, fill, stroke=P.INK, width=6.0, extra=""):
    st = f' stroke="{stroke}" stroke-width="{f(width)}"' if stroke else ""
    svg.add(f'<rect x="{f(cx - w / 2)}" y="{f(cy - h / 2)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
            f'fill="{fill}"{st}{extra}/>')


def lacquer_panel(svg, w, h, r, name):
    """A lacquer plate with a drop shadow, an ink edge, a gold rim and a soft top light."""
    svg.define(linear(name, 0, 1, 0, 0, [(0, LACQUER_LIGHT, 1), (1, LACQUER_DARK, 1)]))
    rrect(svg, 0, -5, w - 8, h - 12, r, "#120a12", stroke=None, extra=' opacity="0.45"')
    rrect(svg, 0, 2, w - 12, h - 14, r, f"url(#{name})")
    rrect(svg, 0, 2, w - 30, h - 32, max(4, r - 8), "none", stroke=GOLD_RIM, width=3.5, extra=' opacity="0.85"')
    svg.path(f"M{f(-w / 2 + 34)},{f(h / 2 - 26)} L{f(w / 2 - 34)},{f(h / 2 - 26)}", "none", outline=0,
             extra=' stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.16"')


def seal(svg, r, fill, rim_inset, rim_width=4.0):
    """A round lacquer seal: a drop shadow, the disc with its ink edge and a gold ring inside."""
    svg.circle((0, -4), r + 2, "#120a12", outline=0, extra=' opacity="0.4"')
    svg.circle((0, 2), r, fill, outline=3.5)
    svg.circle((0, 2), r - rim_inset, "none", outline=0,
               extra=f' stroke="{GOLD_RIM}" stroke-width="{f(rim_width)}" fill-opacity="0"')


# ---- tabs and cards ------------------------------------------------------------------------------

def tab():
    svg = centred(240, 150)
    lacquer_panel(svg, 240, 150, 30, "tb")
    return svg


def tab_glow():
    """The selected tab's highlight: a warm glow and a gold frame around the tab."""
    svg = centred(270, 180)
    svg.define(radial("tg", [(0, "#ffe27a", 0.0), (0.7, "#ffe27a", 0.0), (0.86, "#ffcf4a", 0.55), (1, "#ffcf4a", 0)]))
    svg.add('<ellipse cx="0" cy="0" rx="150" ry="108" fill="url(#tg)"/>')
    rrect(svg, 0, 1, 236, 144, 32, "none", stroke="#ffe27a", width=7)
    return svg


def card(w, h, name):
    svg = centred(w, h)
    lacquer_panel(svg, w, h, 26, name)
    # the stage-light pool the item stands in
    svg.define(radial(name + "l", [(0, "#fff2c8", 0.35), (1, "#fff2c8", 0)]))
    svg.add(f'<ellipse cx="0" cy="{f(h * 0.08)}" rx="{f(w * 0.4)}" ry="{f(h * 0.3)}" fill="url(#{name}l)"/>')
    return svg


def card_glow(w, h):
    svg = centred(w + 30, h + 30)
    svg.define(radial("cg", [(0, "#ffe27a", 0), (0.78, "#ffe27a", 0), (0.92, "#ffcf4a", 0.6), (1, "#ffcf4a", 0)]))
    svg.add(f'<ellipse cx="0" cy="0" rx="{f((w + 30) * 0.62)}" ry="{f((h + 30) * 0.62)}" fill="url(#cg)"/>')
    rrect(svg, 0, 2, w - 6, h - 8, 28, "none", stroke="#ffe27a", width=8)
    return svg


def mark_owned():
    """A green seal with a white tick: owned."""
    svg = centred(96)
    seal(svg, 38, "#3f8a4a", 7, 3.0)
    svg.limb([(-16, 2), (-4, -10), (18, 16)], 8, P.WHITE, outline=2.5)
    return svg


def mark_inuse():
    """A jade ribbon with notched ends: the words "IN USE" are written on it by the UI."""
    svg = centred(240, 80)
    svg.poly([(-116, 26), (116, 26), (104, 0), (116, -26), (-116, -26), (-104, 0)], JADE_DARK, outline=3.0)
    svg.poly([(-96, 30), (96, 30), (96, -30), (-96, -30)], JADE, outline=3.0)
    svg.line((-84, 20), (84, 20), 4, "#ffffff", extra=' opacity="0.3"')
    return svg


# ---- the preview stage ---------------------------------------------------------------------------

def window_frame(w, h):
    """A carved wooden window frame around the stage (its middle is open)."""
    svg = centred(w, h)
    b = 26
    outer = f"M{-w / 2 + 6},{-h / 2 + 6} L{w / 2 - 6},{-h / 2 + 6} L{w / 2 - 6},{h / 2 - 6} L{-w / 2 + 6},{h / 2 - 6} Z"
    inner = f"M{-w / 2 + b},{-h / 2 + b} L{-w / 2 + b},{h / 2 - b} L{w / 2 - b},{h / 2 - b} L{w / 2 - b},{-h / 2 + b} Z"
    svg.define(linear("wf", 0, 1, 0, 0, [(0, WOOD, 1), (1, WOOD_DARK, 1)]))
    svg.add(f'<path d="{outer} {inner}" fill="url(#wf)" fill-rule="evenodd" stroke="{P.INK}" stroke-width="6" '
            'stroke-linejoin="round"/>')
    svg.add(f'<rect x="{f(-w / 2 + b - 2)}" y="{f(-h / 2 + b - 2)}" width="{f(w - 2 * b + 4)}" height="{f(h - 2 * b + 4)}" '
            f'fill="none" stroke="{GOLD_RIM}" stroke-width="3" opacity="0.9"/>')
    for x, y in ((-w / 2 + 14, -h / 2 + 14), (w / 2 - 14, -h / 2 + 14), (-w / 2 + 14, h / 2 - 14), (w / 2 - 14, h / 2 - 14)):
        svg.circle((x, y), 9, GOLD_RIM, outline=2.5)
    return svg


def bg_dojo():
    """The training hall behind the shop screens: paper screens, wooden posts, a tatami floor and
    lantern light (soft, no outlines, like every backdrop)."""
    w, h = 960, 540
    svg = Svg(w, h, (0, h), pivot=(0.5, 0.5))
    svg.define(linear("wall", 0, 1, 0, 0, [(0, "#7a4e36", 1), (1, "#a8714a", 1)]))
    svg.add(f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#wall)"/>')
    # paper screens between the posts
    for i in range(6):
        x0 = 20 + i * 160
        svg.add(f'<rect x="{x0 + 16}" y="170" width="128" height="300" fill="#f3e2bd" opacity="0.92"/>')
        for k in range(1, 4):
            svg.add(f'<rect x="{x0 + 16 + k * 32 - 2}" y="170" width="4" height="300" fill="#8a5a34" opacity="0.7"/>')
        for k in range(1, 5):
            svg.add(f'<rect x="{x0 + 16}" y="{170 + k * 60 - 2}" width="128" height="4" fill="#8a5a34" opacity="0.7"/>')
    for i in range(7):
        svg.add(f'<rect x="{i * 160 + 8}" y="150" width="24" height="{h - 150}" fill="#5e3a1e"/>')
    svg.add(f'<rect x="0" y="470" width="{w}" height="30" fill="#5e3a1e"/>')
    svg.add(f'<rect x="0" y="500" width="{w}" height="40" fill="#3a2418"/>')
    # warm light from lanterns above
    for x in (180, 480, 780):
        svg.define(radial(f"lt{x}", [(0, "#ffd890", 0.55), (1, "#ffd890", 0)]))
        svg.add(f'<ellipse cx="{x}" cy="430" rx="200" ry="170" fill="url(#lt{x})"/>')
        svg.add(f'<ellipse cx="{x}" cy="470" rx="26" ry="32" fill="#ff9a3c"/>')
        svg.add(f'<rect x="{x - 20}" y="496" width="40" height="8" fill="#3a2418"/>')
    # tatami floor
    svg.add(f'<rect x="0" y="0" width="{w}" height="150" fill="#c9b98a"/>')
    for i in range(9):
        svg.add(f'<rect x="{i * 120 - 4}" y="0" width="8" height="150" fill="#8a7a52" opacity="0.6"/>')
    svg.add(f'<rect x="0" y="72" width="{w}" height="6" fill="#8a7a52" opacity="0.6"/>')
    svg.add(f'<rect x="0" y="146" width="{w}" height="8" fill="#5e3a1e"/>')
    svg.define(radial("vg", [(0, "#000000", 0), (0.7, "#000000", 0.05), (1, "#000000", 0.45)]))
    svg.add(f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#vg)"/>')
    return svg


def stage_floor():
    """The practice floor the preview ninja stands on: a wooden stage edge, 12 units wide."""
    w, h = 1240, 70
    svg = Svg(w, h, (w / 2, 6), pivot=(0.5, (h - 6) / h))
    svg.add(f'<rect x="{-w / 2 + 6}" y="-58" width="{w - 12}" height="58" rx="8" fill="{WOOD}" stroke="{P.INK}" stroke-width="5"/>')
    for x in range(-560, 600, 120):
        svg.line((x, -52), (x, -6), 3, WOOD_DARK)
    svg.line((-w / 2 + 16, -8), (w / 2 - 16, -8), 4, "#d8a070")
    return svg


def target():
    """A straw practice dummy on a post with a red and white target on its chest."""
    w, h = 130, 180
    svg = Svg(w, h, (w / 2, h), pivot=(0.5, 0.0))
    svg.limb([(0, 0), (0, 150)], 12, P.WOOD)
    svg.ellipse((0, 96), 40, 52, P.STRAW)
    for y in (70, 96, 122):
        svg.path(f"M-34,{y} Q0,{y - 8} 34,{y}", "none", outline=0, extra=f' stroke="{P.STRAW_DARK}" stroke-width="3" fill-opacity="0"')
    svg.circle((0, 150), 20, P.STRAW)
    svg.limb([(-40, 118), (-58, 104)], 10, P.STRAW)
    svg.limb([(40, 118), (58, 104)], 10, P.STRAW)
    svg.circle((0, 96), 24, P.WHITE, outline=2.5)
    svg.circle((0, 96), 16, P.HAZARD_RED, outline=0)
    svg.circle((0, 96), 8, P.WHITE, outline=0)
    svg.circle((0, 96), 3.5, P.HAZARD_RED, outline=0)
    svg.poly([(-30, 0), (30, 0), (20, 12), (-20, 12)], P.WOOD_DARK, outline=2.5)
    return svg


# ---- upgrade trees -------------------------------------------------------------------------------

TREE_COLOURS = {
    "dash": ("#4da6ff", "#1f5fb8"),
    "fi": ("#c9d3de", "#5e6a7a"),
    "hp": ("#ff4d6a", "#b3213d"),
    "trans": ("#7fb840", "#3f6b2a"),
}


def tree_icon(svg, kind, s=1.0):
    """The white glyph of a tree on its seal: the HUD's own glyph of the skill it upgrades (the
    health tree's is the heart of the health pickup)."""
    if kind == "hp":
        svg.path(f"M0,{-26 * s} C{-42 * s},{4 * s} {-22 * s},{34 * s} 0,{16 * s} C{22 * s},{34 * s} {42 * s},{4 * s} 0,{-26 * s} Z",
                 P.WHITE, outline=3.0)
        return
    glyph = {"dash": hud.g_dash, "fi": hud.g_throw, "trans": hud.g_disguise}[kind]()
    svg.add(f'<g transform="scale({f(s * 1.15)})">')
    for it in glyph.items:
        svg.add(it)
    svg.add("</g>")


def node(kind, top=False):
    """A node of a tree: a round seal in the tree's colour with its glyph (the last node is larger
    and crowned)."""
    size = 180 if top else 150
    svg = centred(size)
    col, dark = TREE_COLOURS[kind]
    r = size / 2 - 12
    svg.define(radial("nd", [(0, col, 1), (1, dark, 1)]))
    seal(svg, r, "url(#nd)", 9)
    svg.path(f"M{-r * 0.62},{r * 0.55} Q0,{r * 0.95} {r * 0.62},{r * 0.55} Q0,{r * 0.75} {-r * 0.62},{r * 0.55} Z",
             "#ffffff", outline=0, extra=' opacity="0.25"')
    tree_icon(svg, kind, 1.25 if top else 1.0)
    if top:
        svg.poly([(-30, r - 6), (-18, r + 16), (-6, r + 2), (6, r + 16), (18, r + 2), (30, r + 16), (30, r - 6)],
                 P.GOLD, outline=2.5)
    return svg


def node_ring():
    """The selected node's marker: a turning ring of gold with four points."""
    svg = centred(210)
    svg.circle((0, 0), 92, "none", outline=0, extra=f' stroke="{P.INK}" stroke-width="14" fill-opacity="0"')
    svg.circle((0, 0), 92, "none", outline=0, extra=f' stroke="{P.GOLD}" stroke-width="7" fill-opacity="0"')
    for a in range(0, 360, 90):
        x, y = math.sin(math.radians(a)) * 96, math.cos(math.radians(a)) * 96
        svg.poly([(x + math.sin(math.radians(a)) * 10, y + math.cos(math.radians(a)) * 10),
                  (x + math.cos(math.radians(a)) * 9, y - math.sin(math.radians(a)) * 9),
                  (x - math.sin(math.radians(a)) * 10, y - math.cos(math.radians(a)) * 10),
                  (x - math.cos(math.radians(a)) * 9, y + math.sin(math.radians(a)) * 9)], P.GOLD_LIGHT, outline=2.5)
    return svg


def node_line():
    """A connector between two nodes: a bamboo rod (the UI tints it dark until bought)."""
    svg = centred(100, 30)
    svg.limb([(-44, 0), (44, 0)], 14, "#e6dcc0", outline=3.0)
    for x in (-14, 16):
        svg.line((x, -6), (x, 6), 3, "#a08c6a")
    return svg


def badge_shield():
    """The dash tree's badge from level 6: a blue shield with a dash arrow."""
    svg = centred(130)
    svg.path("M0,-54 Q-44,-30 -46,30 L0,50 L46,30 Q44,-30 0,-54 Z", P.SHIELD, outline=3.5)
    svg.path("M0,-42 Q-32,-22 -34,24 L0,38 Z", "#ffffff", outline=0, extra=' opacity="0.25"')
    svg.path("M0,-54 Q-44,-30 -46,30 L0,50 L46,30 Q44,-30 0,-54 Z", "none", outline=0,
             extra=f' stroke="{GOLD_RIM}" stroke-width="3" fill-opacity="0" transform="scale(0.82)"')
    tree_icon(svg, "dash", 0.8)
    return svg


# ---- boosters ------------------------------------------------------------------------------------

def booster_card():
    svg = centred(440, 640)
    lacquer_panel(svg, 440, 640, 34, "bc")
    svg.define(radial("bl", [(0, "#fff2c8", 0.4), (1, "#fff2c8", 0)]))
    svg.add('<ellipse cx="0" cy="120" rx="190" ry="170" fill="url(#bl)"/>')
    return svg


def gourd(svg, cx, cy, s, col, dark):
    svg.circle((cx, cy - 30 * s), 44 * s, col, outline=3.5)
    svg.circle((cx, cy + 34 * s), 28 * s, col, outline=3.5)
    svg.ellipse((cx, cy + 8 * s), 20 * s, 7 * s, RED, outline=2.5)
    svg.poly([(cx - 8 * s, cy + 60 * s), (cx + 8 * s, cy + 60 * s), (cx + 6 * s, cy + 74 * s), (cx - 6 * s, cy + 74 * s)],
             P.WOOD, outline=2.5)
    svg.path(f"M{cx - 26 * s},{cy - 10 * s} Q{cx - 34 * s},{cy - 40 * s} {cx - 16 * s},{cy - 58 * s}", "none", outline=0,
             extra=f' stroke="#ffffff" stroke-width="{f(6 * s)}" stroke-linecap="round" fill-opacity="0" opacity="0.45"')
    svg.path(f"M{cx},{cy - 44 * s} C{cx - 24 * s},{cy - 26 * s} {cx - 12 * s},{cy - 8 * s} {cx},{cy - 18 * s} "
             f"C{cx + 12 * s},{cy - 8 * s} {cx + 24 * s},{cy - 26 * s} {cx},{cy - 44 * s} Z", dark, outline=2.0)


def booster_art(kind):
    """The picture of a booster: healing gourds for the lives, a winged sandal for the dash."""
    svg = centred(280)
    if kind == "life5":
        gourd(svg, 0, 0, 1.3, P.HEALTH, P.WHITE)
    elif kind == "life8":
        gourd(svg, -46, -6, 1.0, P.HEALTH, P.WHITE)
        gourd(svg, 46, -6, 1.0, P.HEALTH, P.WHITE)
        gourd(svg, 0, 20, 1.15, "#ff7a8e", P.WHITE)
    else:
        # an hourglass whose sand runs out fast, crossed by the dash's arrow
        svg.poly([(-62, 86), (62, 86), (62, 72), (-62, 72)], P.WOOD, outline=3.0)
        svg.poly([(-62, -86), (62, -86), (62, -72), (-62, -72)], P.WOOD, outline=3.0)
        for x in (-52, 52):
            svg.limb([(x, -72), (x, 72)], 9, P.WOOD_DARK, outline=2.5)
        svg.path("M-40,72 Q-40,30 -6,0 Q-40,-30 -40,-72 L40,-72 Q40,-30 6,0 Q40,30 40,72 Z", "#dff4ff", outline=3.0,
                 extra=' fill-opacity="0.85"')
        svg.path("M-26,-72 Q-22,-50 0,-40 Q22,-50 26,-72 Z", P.GOLD, outline=0)
        svg.path("M-18,48 Q0,40 18,48 Q8,26 0,6 Q-8,26 -18,48 Z", P.GOLD, outline=0)
        svg.line((0, 4), (0, -40), 3, P.GOLD_DARK)
        svg.add('<g transform="translate(30 -6) scale(1.5)">')
        for it in hud.g_dash().items:
            svg.add(it.replace(hud.GLYPH, P.SHIELD))
        svg.add("</g>")
    return svg


# ---- heroes --------------------------------------------------------------------------------------

def hero_face(name):
    """A hero's round portrait: the head and shoulders of the level sprite in a gold ring."""
    size = 150
    svg = centred(size)
    col, dark, light = P.HEROES[name]
    svg.define(radial("hf", [(0, light, 1), (1, dark, 1)]))
    svg.circle((0, -3), 66, "#120a12", outline=0, extra=' opacity="0.4"')
    svg.circle((0, 2), 64, "url(#hf)", outline=3.5)
    src = heroes.draw_hero(name, heroes.frames()["idle_0"])
    svg.define('<clipPath id="hc"><circle cx="0" cy="2" r="60"/></clipPath>')
    for d in src.defs:
        svg.define(d)
    svg.add('<g clip-path="url(#hc)"><g transform="translate(-2 -118) scale(1.5)">')
    for it in src.items:
        svg.add(it)
    svg.add("</g></g>")
    svg.circle((0, 2), 64, "none", outline=0, extra=f' stroke="{GOLD_RIM}" stroke-width="5" fill-opacity="0"')
    return svg


def generate(emit):
    emit("shop_bg", "atlas", json.dumps({"pixelsPerUnit": 50}), ext="json")
    emit("shop_bg", "shop_bg_dojo", bg_dojo().text())
    emit("shop_ui", "shop_btn_blue", lobby.wide_button("#4da6ff", "#1f5fb8").text())
    emit("shop_ui", "shop_tab", tab().text())
    emit("shop_ui", "shop_tab_glow", tab_glow().text())
    for name, (w, h) in {"item": (196, 300), "weapon": (400, 330), "hero": (400, 330)}.items():
        emit("shop_ui", f"shop_card_{name}", card(w, h, "c" + name).text())
        emit("shop_ui", f"shop_card_{name}_glow", card_glow(w, h).text())
    emit("shop_ui", "shop_mark_owned", mark_owned().text())
    emit("shop_ui", "shop_mark_inuse", mark_inuse().text())
    emit("shop_frames", "shop_window_wide", window_frame(1280, 360).text())
    emit("shop_frames", "shop_window_tall", window_frame(860, 760).text())
    emit("shop_frames", "shop_stage_floor", stage_floor().text())
    emit("shop_ui", "shop_target", target().text())
    for kind in ("dash", "fi", "hp", "trans"):
        emit("shop_ui", f"shop_node_{kind}", node(kind).text())
        emit("shop_ui", f"shop_node_{kind}_top", node(kind, top=True).text())
    emit("shop_ui", "shop_node_ring", node_ring().text())
    emit("shop_ui", "shop_node_line", node_line().text())
    emit("shop_ui", "shop_badge_shield", badge_shield().text())
    emit("shop_frames", "shop_booster_card", booster_card().text())
    for kind in ("life5", "life8", "dash"):
        emit("shop_ui", f"shop_booster_{kind}", booster_art(kind).text())
    for name in ("leo", "alena", "cory", "miah"):
        emit("shop_ui", f"shop_face_{name}", hero_face(name).text())
