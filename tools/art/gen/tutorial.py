"""The tutorial's ending: LiLith, the mistress of the bosses (standing, and with her hand raised to
call her minions), and the vampire as he is shown in her parade.

Drawn at 50 px per unit in a y-up frame whose origin is the pivot (between the feet)."""
import json

import palette as P
from svg import Svg

ROBE = "#5b1420"        # her kimono, wine red
ROBE_DARK = "#3a0b14"
ROBE_TRIM = "#d9a53a"   # gold trim and the hairpin
HAIR = "#1b1424"
PALE = "#efd9cf"        # her skin, paler than a mortal's
LIP = "#b0202c"
CAPE = "#1c1626"
CAPE_LINING = "#a3141e"
VAMP_SKIN = "#dcd7e4"


def lilith(raised):
    """LiLith standing three units tall, turned toward the ninja on her left; `raised`: her right
    hand up, a red glow over it."""
    svg = Svg(120, 170, (60, 168))
    # the long robe, widening to the ground, with a gold hem
    svg.poly([(-16, 104), (16, 104), (34, 0), (-34, 0)], ROBE, outline=3.0)
    svg.poly([(-34, 0), (34, 0), (32, 8), (-32, 8)], ROBE_TRIM, outline=2.0)
    svg.poly([(-4, 100), (4, 100), (8, 8), (-8, 8)], ROBE_DARK, outline=0)
    # the sash
    svg.poly([(-18, 70), (18, 70), (17, 82), (-17, 82)], ROBE_TRIM, outline=2.0)
    # the far sleeve hanging, the near arm along the body or raised
    svg.poly([(14, 100), (28, 96), (30, 52), (20, 50)], ROBE_DARK, outline=2.5)
    svg.circle((26, 48), 5, PALE, outline=2.0)
    if raised:
        svg.poly([(-14, 100), (-26, 104), (-44, 140), (-34, 146)], ROBE, outline=2.5)
        svg.circle((-42, 148), 6, PALE, outline=2.0)
        svg.circle((-44, 158), 9, "#ff3a2a80", outline=0)
        svg.circle((-44, 158), 4, "#ffd0a0", outline=0)
    else:
        svg.poly([(-14, 100), (-28, 96), (-30, 54), (-20, 52)], ROBE, outline=2.5)
        svg.circle((-26, 50), 5, PALE, outline=2.0)
    # the collar
    svg.poly([(-12, 106), (0, 92), (12, 106)], PALE, outline=2.0)
    # the hair falling behind her shoulders
    svg.path("M-20,140 Q-30,110 -22,84 L22,84 Q30,110 20,140 Z", HAIR, outline=2.5)
    # the face
    svg.ellipse((0, 124), 13, 16, PALE, outline=2.5)
    svg.path("M-14,132 Q0,150 14,132 Q14,146 0,148 Q-14,146 -14,132 Z", HAIR, outline=2.0)
    for dx in (-6, 5):
        svg.line((dx - 3, 126), (dx + 3, 124 if dx < 0 else 126), 2.2, P.EYE)
    svg.line((-3, 115), (3, 115), 2.4, LIP)
    # the high knot and its gold pin
    svg.circle((0, 150), 9, HAIR, outline=2.5)
    svg.line((-14, 156), (14, 146), 3.0, ROBE_TRIM)
    svg.circle((14, 146), 3, ROBE_TRIM, outline=1.5)
    return svg


def vampire():
    """The vampire lord of the mountains, as he stands in the parade: a tall cape with a red lining,
    a pale face under swept-back hair, the high collar."""
    svg = Svg(120, 150, (60, 148))
    svg.path("M-40,0 Q-34,70 -20,112 L20,112 Q34,70 40,0 Z", CAPE_LINING, outline=3.0)
    svg.path("M-40,0 Q-30,60 -14,108 L-8,20 Z", CAPE, outline=2.0)
    svg.path("M40,0 Q30,60 14,108 L8,20 Z", CAPE, outline=2.0)
    # the body: a dark suit with a red waistcoat
    svg.poly([(-12, 104), (12, 104), (10, 0), (-10, 0)], "#2a2432", outline=2.5)
    svg.poly([(-6, 100), (6, 100), (5, 60), (-5, 60)], CAPE_LINING, outline=1.5)
    # the high collar
    svg.poly([(-26, 102), (-12, 118), (-10, 100)], CAPE, outline=2.0)
    svg.poly([(26, 102), (12, 118), (10, 100)], CAPE, outline=2.0)
    # the face and hair
    svg.ellipse((0, 122), 12, 15, VAMP_SKIN, outline=2.5)
    svg.path("M-13,126 Q-10,142 0,142 Q10,142 13,126 L6,132 L0,126 L-6,132 Z", "#1a1420", outline=2.0)
    for dx in (-5, 5):
        svg.line((dx - 3, 122), (dx + 3, 122), 2.4, P.EYE)
    svg.line((-3, 112), (3, 112), 2.0, "#6a1a22")
    svg.poly([(-2, 111), (-1, 107), (0, 111)], P.WHITE, outline=0)
    svg.poly([(1, 111), (2, 107), (3, 111)], P.WHITE, outline=0)
    return svg


def generate(emit):
    emit("tutorial", "atlas", json.dumps({"pixelsPerUnit": 50}), ext="json")
    emit("tutorial", "lilith_idle_0", lilith(False).text())
    emit("tutorial", "lilith_attack_0", lilith(True).text())
    emit("tutorial", "parade_vampire_0", vampire().text())
