#!/usr/bin/env python3
"""Writes BossFly, the flying boss's arena at the end of the forest, as a Tiled map
(assets/scenes/rung/BossFly.tmj; change this script and run it again rather than editing the map).

The fight the arena stages:
  - a clearing in the night forest, 31 units between two walls of earth and roots; the beast
    sleeps in its nest at the right; the level's intro wakes it with a shake, the ninja leaps back,
    and it roars and rises to its starting point;
  - the open floor is where the claw, the crash and the hands reach him; two mossy logs at
    height 4 lift him over the lowest row of a rock wall (and out of the hands' reach), and the
    ground under them lets him duck the second row: the walls rise on the beast's side of the
    arena (x -16 or 11), so the gaps at the walls are a way round them too;
  - the beast shoots and calls up hands from the arena's low corners, where shurikens reach it,
    and dives from its high corners.
The floor's top is world y 0; the camera shows y -0.5 .. 13.5 and follows the ninja sideways. This
is the forest's first map: its tileset, layers and props are the ones the forest's levels use.
Run:  python3 tools/levels/bossfly.py
"""
import os

from arena import NINJA_MIDDLE, Arena, frame, obj, s, settings

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "scenes", "rung")

NAME = "BossFly"
NEXT = "Nui1"           # the beast's fall opens the mountain
LEFT, BOTTOM = -32, -1  # the map's bottom-left corner in world units
WIDTH, HEIGHT = 60, 17
CAMERA_Y, CAMERA_SIZE = 6.5, 7.0
ARENA_L, ARENA_R = -18, 13  # the walls' inner faces


def forest_backgrounds():
    """The level frame's parallax layers, drawn with the forest's art."""
    props = []
    for layer, count in (("Far", 3), ("Mid", 5), ("Near", 8)):
        for i in range(count):
            props.append(s(f"CameraRig/Backgrounds/{layer}/{layer}{i}/SpriteRenderer.sprite", f"bg_rung_{layer.lower()}"))
    props.append(s("CameraRig/Cam/MainCamera/Camera.backgroundColor", "#1c3a4f"))
    return props


def build():
    a = Arena(NAME, LEFT, BOTTOM, WIDTH, HEIGHT)
    right = LEFT + WIDTH - 1
    top = BOTTOM + HEIGHT - 1
    # ---- terrain ----
    a.block_w(LEFT, right, -1, -1)                          # the floor, top at 0
    a.block_w(LEFT, ARENA_L - 1, 0, top - 1, "WallLeft")     # earth walls at both ends
    a.block_w(ARENA_R, right, 0, top - 1, "WallRight")
    a.platform_w(-12, -9, 4, "LogLeft")                     # mossy logs, tops at 4
    a.platform_w(2, 5, 4, "LogRight")

    for x, kind in ((-17, "fern"), (-15, "mushroom"), (-11, "flowers"), (-7, "fern"), (-5, "stump"), (-2, "glowcap"),
                    (0, "fern"), (3, "flowers"), (5, "mushroom"), (9, "bramble"), (11, "fern"), (12, "glowcap")):
        a.deco_w(x, 0, kind)
    a.deco_w(-11, 4, "fern")
    a.deco_w(3, 4, "mushroom")
    for x, kind in ((-27, "waystone"), (-24, "glowcap"), (-21, "fern"), (16, "stump"), (19, "glowcap"), (23, "fern")):
        a.deco_w(x, top, kind)

    # ---- the frame, the ninja ----
    frame(a, (-8, CAMERA_Y), CAMERA_SIZE, NEXT, forest_backgrounds())
    a.put("Ninja", "Ninja", (-9, NINJA_MIDDLE))

    # ---- the beast, its nest and its corners ----
    nest = a.put("BeastNest", "BossFlyNest", (7, 0))
    corners = {
        "boder_BL": a.put("Beast.boder_BL", pos=(-15, 2.5)),
        "boder_BR": a.put("Beast.boder_BR", pos=(10, 2.5)),
        "boder_TL": a.put("Beast.boder_TL", pos=(-15, 12)),
        "boder_TR": a.put("Beast.boder_TR", pos=(10, 12)),
    }
    a.put("Beast", "BossFly", (7, 1.8),
          [obj("BossScript." + k, v) for k, v in corners.items()] + [obj("BossScript.bossSleepPlace", nest)])

    props = settings(CAMERA_SIZE, "theme_rung", LEFT, BOTTOM, WIDTH, HEIGHT) + [
        s("backgroundLayers", "bg_rung_far, bg_rung_mid, bg_rung_near"),
        s("backgroundParallax", "0.05, 0.2, 0.4"),
    ]
    a.write_arena(OUT, props, "rung", background="#1c3a4f")


if __name__ == "__main__":
    build()
