#!/usr/bin/env python3
"""Writes BossDracula, the vampire's arena at the top of the mountain, as a Tiled map
(assets/scenes/nui/BossDracula.tmj; change this script and run it again rather than editing the
map).

The fight the arena stages:
  - a snowy ledge under the peak, 26 units between two cliffs (x -17 .. 9); the vampire glides in
    from the right as the scene opens and waits over the middle, its heart beating in the air;
  - the open floor is where the fire spikes burst up (their glow warns a moment before) and where
    the bat dives; two plank ledges at height 4 let the ninja climb to the heart when it floats
    at 5 or 8 and keep him clear of a spike beneath them, and they are where he waits out the
    bat's swoop, which runs 2 units above the floor;
  - the heart floats at 1.4, 5 or 8 anywhere between x -14 and 8; the bat's fireballs round the
    arena's edge (x -14 .. 8.5, y 1.5 .. 10), so the middle of the floor under the ledges is where
    he waits for them to pass.
The floor's top is world y 0; the camera shows y -0.5 .. 13.5 and follows the ninja sideways. This
is the mountain's first map: its tileset, layers and props are the ones the mountain's levels use.
Run:  python3 tools/levels/bossdracula.py
"""
import os

from arena import NINJA_MIDDLE, Arena, frame, obj, region_backgrounds, s, settings

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "scenes", "nui")

NAME = "BossDracula"
NEXT = "Hell1"          # the vampire's fall opens the way down into hell
LEFT, BOTTOM = -34, -1  # the map's bottom-left corner in world units
WIDTH, HEIGHT = 60, 17
CAMERA_Y, CAMERA_SIZE = 6.5, 7.0
ARENA_L, ARENA_R = -17, 10  # the cliffs' inner faces


def build():
    a = Arena(NAME, LEFT, BOTTOM, WIDTH, HEIGHT)
    right = LEFT + WIDTH - 1
    top = BOTTOM + HEIGHT - 1
    # ---- terrain ----
    a.block_w(LEFT, right, -1, -1)                          # the floor, top at 0
    a.block_w(LEFT, ARENA_L - 1, 0, top - 1, "WallLeft")     # cliffs at both ends
    a.block_w(ARENA_R, right, 0, top - 1, "WallRight")
    a.platform_w(-11, -8, 4, "LedgeLeft")                   # plank ledges, tops at 4
    a.platform_w(0, 3, 4, "LedgeRight")

    for x, kind in ((-16, "pine"), (-14, "drift"), (-12, "cairn"), (-6, "frostbell"), (-4, "boulder"), (-1, "drift"),
                    (5, "shrine"), (7, "frostbell"), (9, "pine")):
        a.deco_w(x, 0, kind)
    a.deco_w(-10, 4, "drift")
    a.deco_w(2, 4, "frostbell")
    for x, kind in ((-30, "pine"), (-27, "deadtree"), (-23, "shrine"), (-20, "pine"), (13, "cairn"), (16, "pine"),
                    (20, "deadtree"), (24, "pine")):
        a.deco_w(x, top, kind)

    # ---- the frame, the ninja ----
    frame(a, (-4, CAMERA_Y), CAMERA_SIZE, NEXT, region_backgrounds("nui", "#a9c8e4"))
    a.put("Ninja", "Ninja", (-13, NINJA_MIDDLE))

    # ---- the vampire, its heart and its corners ----
    corners = {
        "boder_BL": a.put("Vampire.boder_BL", pos=(-14, 2)),
        "boder_BR": a.put("Vampire.boder_BR", pos=(8, 2)),
        "boder_TL": a.put("Vampire.boder_TL", pos=(-14, 11)),
        "boder_TR": a.put("Vampire.boder_TR", pos=(8, 11)),
    }
    vampire = a.put("Vampire", "BossDracula", (12, 9), [obj("BossDracula." + k, v) for k, v in corners.items()])
    heart = a.put("Heart", "BossDraculaHeart", (-4, 5), [obj("BossDraculaHeart.draculaScript", vampire)])
    next(o for o in a.objects if o["id"] == vampire)["properties"].append(obj("BossDracula.draculaHeart", heart))

    props = settings(CAMERA_SIZE, "theme_nui", LEFT, BOTTOM, WIDTH, HEIGHT) + [
        s("backgroundLayers", "bg_nui_far, bg_nui_mid, bg_nui_near"),
        s("backgroundParallax", "0.05, 0.2, 0.4"),
    ]
    a.write_arena(OUT, props, "nui", background="#a9c8e4")


if __name__ == "__main__":
    build()
