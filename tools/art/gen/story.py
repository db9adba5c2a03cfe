"""The story scenes' shots: the opening story (the village of lanterns, the night raid, the oath,
the road out) and the ending story (the serpent's fall, the homecoming, the dawn). Each shot is a
full view (960 x 540 at 50 px per unit) composed from the game's own drawings: the heroes,
soldiers, lanterns and gates are the ones the levels show, scaled up.
"""
import json
import math
import random

import palette as P
from lobby import (BH, BW, RED, RED_DARK, bamboo, embed, glow, ground, hero, hero_frame, hills, house, lantern,
                   pagoda, peaks, pine, shot, sky, sky_lantern, soldier, vignette)
import items
from svg import Svg, f, linear, radial

R = P.REGIONS


def great_lantern(svg, x, y, s, lit=True):
    """The village's Great Lantern: a large red lantern with gold caps."""
    if lit:
        glow(svg, (x, y), 120 * s, "#ffc04a", 0.85)
    svg.ellipse((x, y), 30 * s, 38 * s, RED if lit else "#5a3030", outline=2.5)
    for dx in (-16, 0, 16):
        svg.ellipse((x + dx * s * 0.6, y), abs(dx) * s * 0.9 + 2, 38 * s, "none", outline=0,
                    extra=f' stroke="{RED_DARK}" stroke-width="2" fill-opacity="0"')
    svg.poly([(x - 18 * s, y + 34 * s), (x + 18 * s, y + 34 * s), (x + 14 * s, y + 44 * s), (x - 14 * s, y + 44 * s)], "#e8b04a", outline=2.0)
    svg.poly([(x - 18 * s, y - 34 * s), (x + 18 * s, y - 34 * s), (x + 14 * s, y - 44 * s), (x - 14 * s, y - 44 * s)], "#e8b04a", outline=2.0)
    svg.line((x, y - 44 * s), (x, y - 62 * s), 2.5, "#e8b04a")


def tower(svg, x, y, lit, with_lantern=True):
    """The lantern tower in the middle of the village."""
    svg.poly([(x - 34, y), (x + 34, y), (x + 22, y + 200), (x - 22, y + 200)], "#7a5038", outline=2.5)
    for yy in (50, 100, 150):
        svg.line((x - 30 + yy * 0.06, y + yy), (x + 30 - yy * 0.06, y + yy), 3, "#4e3020")
    svg.poly([(x - 56, y + 200), (x + 56, y + 200), (x + 34, y + 232), (x - 34, y + 232)], "#5a2a2a", outline=2.5)
    if with_lantern:
        great_lantern(svg, x, y + 280, 1.0, lit)


def village(svg, lit):
    for i, (x, w, h) in enumerate(((40, 120, 90), (190, 140, 100), (600, 130, 95), (760, 150, 105))):
        house(svg, x, 70, w, h, lit)


def street(svg, rnd, stalk, stalk_dark, soil, lit, with_lantern=True, grass=None):
    """The village street between two clumps of bamboo: the ground, the lantern tower, the houses."""
    bamboo(svg, rnd, 10, -20, 120, 12, 20, stalk, stalk_dark, 330, 520)
    bamboo(svg, rnd, 8, 860, 980, 12, 20, stalk, stalk_dark, 330, 520)
    ground(svg, 74, soil, light=grass)
    tower(svg, 480, 74, lit, with_lantern=with_lantern)
    village(svg, lit)


def master(svg, x, y, s):
    """The old master: a grey robe, a white beard, a staff."""
    svg.poly([(x - 40 * s, y), (x + 40 * s, y), (x + 26 * s, y + 120 * s), (x - 26 * s, y + 120 * s)], "#8a8a9a", outline=3.0)
    svg.poly([(x - 26 * s, y + 120 * s), (x + 26 * s, y + 120 * s), (x + 14 * s, y + 150 * s), (x - 14 * s, y + 150 * s)], "#6a6a7a", outline=2.5)
    svg.circle((x, y + 168 * s), 24 * s, P.SKIN, outline=3.0)
    svg.path(f"M{f(x - 20 * s)},{f(y + 160 * s)} Q{f(x)},{f(y + 100 * s)} {f(x + 20 * s)},{f(y + 160 * s)} Z", "#f4f0e8", outline=2.0)
    svg.path(f"M{f(x - 22 * s)},{f(y + 178 * s)} Q{f(x)},{f(y + 204 * s)} {f(x + 22 * s)},{f(y + 178 * s)}", "#f4f0e8", outline=2.0)
    for dx in (-9, 9):
        svg.line((x + dx * s - 5 * s, y + 172 * s), (x + dx * s + 5 * s, y + 172 * s), 2.5, P.INK)
    svg.line((x + 50 * s, y), (x + 50 * s, y + 215 * s), 8 * s, "#7a5038")
    svg.line((x + 50 * s, y), (x + 50 * s, y + 215 * s), 3 * s, "#a07050")
    # his arm held out toward the ninja, the headband hanging from his hand
    svg.poly([(x - 22 * s, y + 104 * s), (x - 70 * s, y + 96 * s), (x - 70 * s, y + 84 * s), (x - 24 * s, y + 88 * s)], "#8a8a9a", outline=2.5)
    svg.circle((x - 74 * s, y + 90 * s), 8 * s, P.SKIN, outline=2.0)
    svg.path(f"M{f(x - 76 * s)},{f(y + 86 * s)} q{f(-6 * s)},{f(-30 * s)} {f(-2 * s)},{f(-58 * s)} m{f(-4 * s)},{f(58 * s)} "
             f"q{f(-16 * s)},{f(-26 * s)} {f(-20 * s)},{f(-50 * s)}",
             "none", outline=0, extra=f' stroke="{P.HEROES["leo"][0]}" stroke-width="{f(8 * s)}" stroke-linecap="round"')


def serpent(svg, x, y, s):
    """The great serpent, falling in coils."""
    d = (f"M{f(x - 300 * s)},{f(y - 40 * s)} C{f(x - 200 * s)},{f(y + 160 * s)} {f(x - 60 * s)},{f(y - 120 * s)} {f(x + 40 * s)},{f(y + 60 * s)} "
         f"S{f(x + 160 * s)},{f(y + 220 * s)} {f(x + 230 * s)},{f(y + 140 * s)}")
    svg.add(f'<path d="{d}" fill="none" stroke="{P.INK}" stroke-width="{f(70 * s)}" stroke-linecap="round"/>')
    svg.add(f'<path d="{d}" fill="none" stroke="#4f7a3a" stroke-width="{f(62 * s)}" stroke-linecap="round"/>')
    svg.add(f'<path d="{d}" fill="none" stroke="#7fa04a" stroke-width="{f(20 * s)}" stroke-linecap="round" stroke-dasharray="{f(14 * s)} {f(18 * s)}"/>')
    hx, hy = x + 250 * s, y + 150 * s
    svg.path(f"M{f(hx - 40 * s)},{f(hy - 30 * s)} Q{f(hx + 20 * s)},{f(hy - 60 * s)} {f(hx + 90 * s)},{f(hy - 10 * s)} "
             f"Q{f(hx + 40 * s)},{f(hy + 50 * s)} {f(hx - 40 * s)},{f(hy + 30 * s)} Z", "#4f7a3a", outline=3.5)
    svg.ellipse((hx + 30 * s, hy + 6 * s), 10 * s, 7 * s, "#ffd23f", outline=1.5)
    svg.line((hx + 24 * s, hy + 2 * s), (hx + 36 * s, hy + 10 * s), 2.5, P.INK)
    svg.path(f"M{f(hx + 88 * s)},{f(hy - 12 * s)} l{f(20 * s)},{f(-8 * s)} m{f(-20 * s)},{f(8 * s)} l{f(20 * s)},{f(6 * s)}", "none",
             outline=0, extra=f' stroke="{RED}" stroke-width="4"')


# ---- the opening story --------------------------------------------------------------------------

def open_village():
    T = R["truc"]
    svg = shot()
    sky(svg, T["sky_top"], T["sky_bottom"])
    glow(svg, (780, 420), 200, "#fff0c8", 0.6)
    svg.circle((780, 420), 46, "#fff3d0", outline=0)
    hills(svg, 250, 34, "#d7b58f", 3, 0.4)
    hills(svg, 200, 26, T["far"], 5, 1.0)
    street(svg, random.Random(21), T["mid"], T["mid2"], "#8a6a48", True, grass=T["grass"])
    for x0, x1 in ((60, 440), (520, 900)):
        for i in range(1, 6):
            t = i / 6
            lantern(svg, x0 + (x1 - x0) * t, 290 - 30 * math.sin(math.pi * t), 9, color=T["lantern"])
    embed(svg, hero_frame("leo", "idle_1"), 380, 66, 0.9)
    vignette(svg, 0.3)
    return svg


def open_raid():
    svg = shot()
    sky(svg, "#141028", "#5a1a2a")
    glow(svg, (480, 80), 420, "#ff5a1f", 0.35)
    hills(svg, 230, 30, "#2a1e3a", 3, 0.4)
    rnd = random.Random(22)
    street(svg, rnd, "#1f2a2a", "#141c1c", "#3a2a2a", False, with_lantern=False)
    for _ in range(7):
        x = rnd.uniform(80, 880)
        for k in range(4):
            svg.circle((x + k * 8, 200 + k * 40), 18 + k * 8, "#2a2030", outline=0, extra=' opacity="0.45"')
    embed(svg, soldier("spearguard", "walk_2"), 640, 60, 1.5, mirror=True)
    embed(svg, soldier("swordsoldier", "walk_4"), 300, 60, 1.5, mirror=True)
    embed(svg, soldier("dashsoldier", "walk_1"), 800, 60, 1.4, mirror=True)
    # the Great Lantern carried off by the spear guard
    great_lantern(svg, 730, 170, 0.7, lit=True)
    vignette(svg, 0.55)
    return svg


def open_oath():
    svg = shot()
    svg.define(linear("wall", 0, 1, 0, 0, [(0, "#5a3a2a", 1), (1, "#8a5a3a", 1)]))
    svg.add(f'<rect x="0" y="0" width="{BW}" height="{BH}" fill="url(#wall)"/>')
    for x in range(0, BW, 120):
        svg.add(f'<rect x="{x}" y="110" width="10" height="{BH - 110}" fill="#3e2618"/>')
    svg.add(f'<rect x="0" y="480" width="{BW}" height="24" fill="#3e2618"/>')
    # a hanging scroll with the lantern sign, and candles
    svg.add('<rect x="420" y="220" width="120" height="230" fill="#f5e4b5" stroke="#17121f" stroke-width="4"/>')
    great_lantern(svg, 480, 330, 0.9, lit=False)
    for x in (300, 660):
        glow(svg, (x, 200), 70, "#ffc04a", 0.8)
        svg.add(f'<rect x="{x - 8}" y="130" width="16" height="56" fill="#f4f0e8" stroke="#17121f" stroke-width="3"/>')
        svg.path(f"M{x - 5},188 Q{x},210 {x + 5},188 Z", "#ffd36a", outline=0)
    svg.add(f'<rect x="0" y="0" width="{BW}" height="110" fill="#6e4a30"/>')
    for x in range(0, BW, 80):
        svg.line((x, 0), (x, 110), 2, "#5a3a24")
    master(svg, 620, 100, 1.0)
    embed(svg, hero_frame("leo", "checkpoint_3"), 400, 96, 1.6)
    vignette(svg, 0.5)
    return svg


def open_road():
    T = R["truc"]
    svg = shot()
    sky(svg, "#f0a070", "#fbe3b0")
    peaks(svg, 230, [(560, 150), (660, 220), (760, 130), (860, 190), (950, 120)], "#9aa8bb", snow="#f4f7fb")
    glow(svg, (900, 230), 180, "#ff5a1f", 0.45)
    hills(svg, 200, 24, T["far"], 4, 0.3)
    rnd = random.Random(24)
    bamboo(svg, rnd, 22, -20, 470, 12, 22, T["mid"], T["mid2"], 300, 540)
    ground(svg, 70, "#6b4a30", light=T["grass"], amp=4)
    svg.path("M0,70 Q300,110 960,90 L960,70 Z", "#b9a070", outline=0)
    bamboo(svg, rnd, 5, -30, 160, 26, 36, T["near"], T["near2"], 500, 560, leaves=4)
    embed(svg, hero_frame("leo", "run_2"), 560, 78, 1.5)
    vignette(svg, 0.3)
    return svg


# ---- the ending story ---------------------------------------------------------------------------

def end_serpent():
    H = R["hell"]
    svg = shot()
    sky(svg, H["sky_top"], H["sky_bottom"])
    glow(svg, (480, 0), 520, "#ff5a1f", 0.6)
    peaks(svg, 120, [(80, 180), (240, 100), (380, 240), (560, 140), (720, 260), (880, 150)], H["far"])
    svg.add(f'<rect x="0" y="0" width="{BW}" height="70" fill="#ff5a1f"/>')
    svg.add(f'<rect x="0" y="66" width="{BW}" height="6" fill="#ffb02e"/>')
    serpent(svg, 420, 150, 1.0)
    embed(svg, hero_frame("leo", "dash_1"), 250, 250, 1.5)
    rnd = random.Random(31)
    for _ in range(60):
        svg.circle((rnd.uniform(0, 960), rnd.uniform(60, 540)), rnd.uniform(1, 3), "#ffb02e", outline=0,
                   extra=f' opacity="{f(rnd.uniform(0.4, 1))}"')
    vignette(svg, 0.45)
    return svg


def end_homecoming():
    T = R["truc"]
    svg = shot()
    sky(svg, "#3a2a5a", "#f08a4b")
    rnd = random.Random(32)
    for _ in range(30):
        sky_lantern(svg, rnd.uniform(40, 920), rnd.uniform(260, 530), rnd.uniform(0.6, 1.3))
    hills(svg, 230, 30, "#7a5a6a", 3, 0.4)
    street(svg, rnd, "#4a5a3a", "#34402a", "#8a6a48", True, grass=T["grass"])
    embed(svg, hero_frame("leo", "idle_0"), 560, 66, 1.1)
    vignette(svg, 0.35)
    return svg


def end_dawn():
    svg = shot()
    sky(svg, "#f7c27a", "#fff1d6")
    glow(svg, (480, 170), 320, "#fff0c0", 0.8)
    svg.circle((480, 170), 80, "#fff6dc", outline=0)
    peaks(svg, 150, [(80, 110), (210, 170), (340, 90), (620, 100), (760, 180), (890, 120)], "#c9b0a0", snow="#fbf4ea")
    hills(svg, 130, 20, "#a5b98e", 4, 0.6)
    rnd = random.Random(33)
    for i in range(10):
        pine(svg, rnd.uniform(0, 300), 110, rnd.uniform(60, 100), "#6a8f5c")
    bamboo(svg, rnd, 12, 680, 980, 8, 14, "#7fa36e", "#6a8f5c", 180, 300, leaves=2)
    svg.path("M0,0 L0,110 Q480,170 960,110 L960,0 Z", "#5a8f2e", outline=0)
    svg.path("M0,110 Q480,170 960,110", "none", outline=0, extra=' stroke="#c3e07a" stroke-width="5"')
    for i, (name, frame) in enumerate((("alena", "idle_2"), ("leo", "idle_0"), ("cory", "idle_1"), ("miah", "idle_3"))):
        x = 330 + i * 100
        embed(svg, hero_frame(name, frame), x, 140 + 8 * math.sin((x - 480) / 300 * math.pi / 2 + math.pi / 2) - 8, 1.15)
    vignette(svg, 0.25)
    return svg


def generate(emit):
    emit("story_open", "atlas", json.dumps({"pixelsPerUnit": 50}), ext="json")
    emit("story_open", "story_open_0", open_village().text())
    emit("story_open", "story_open_1", open_raid().text())
    emit("story_open", "story_open_2", open_oath().text())
    emit("story_open", "story_open_3", open_road().text())
    emit("story_end", "atlas", json.dumps({"pixelsPerUnit": 50}), ext="json")
    emit("story_end", "story_end_0", end_serpent().text())
    emit("story_end", "story_end_1", end_homecoming().text())
    emit("story_end", "story_end_2", end_dawn().text())
