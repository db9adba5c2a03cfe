#!/usr/bin/env python3
"""Writes BossWolf, the wolf's arena at the end of the bamboo grove, as a Tiled map
(assets/scenes/truc/BossWolf.tmj; change this script and run it again rather than editing the map).

The fight the arena stages:
  - the way in: a short run of grove from the left; the boss checkpoint at the arena's mouth drops
    a bamboo palisade behind the ninja (the way back is shut for the fight);
  - the wolf sleeps at the right of a flat clearing 36 units wide; a few steps in, the intro zone
    wakes it (the ninja hops back as it howls), and its HP bar fills;
  - the clearing is open ground: the spikes run out ahead of the wolf (close under its chin is
    safe), a double jump clears its charge and its lunge (each warned by a growl or a crouch), and
    the dust marks the spot of its dive;
  - cliffs close the clearing at both ends (the charge's turning points are 4.5 inside them).
The floor's top is world y 0; the camera shows y -1 .. 13 and follows the ninja sideways.
Run:  python3 tools/levels/bosswolf.py
"""
import os

from arena import NINJA_MIDDLE, Arena, f, frame, obj, s, settings

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "scenes", "truc")

NAME = "BossWolf"
NEXT = "Rung1"          # the wolf's fall opens the forest
LEFT, BOTTOM = -46, -1  # the map's bottom-left corner in world units
WIDTH, HEIGHT = 80, 16
CAMERA_Y, CAMERA_SIZE = 6.0, 7.0
ARENA_L, ARENA_R = -20, 20  # the clearing's walls (inner faces)


def build():
    a = Arena(NAME, LEFT, BOTTOM, WIDTH, HEIGHT)
    right = LEFT + WIDTH - 1
    # ---- terrain ----
    a.block_w(LEFT, right, -1, -1)                         # the floor, top at 0
    a.block_w(LEFT, LEFT + 1, 0, HEIGHT + BOTTOM - 1, "WallStart")
    a.block_w(ARENA_R, right, 0, HEIGHT + BOTTOM - 2, "Cliff")  # the right cliff, with the grove beyond it

    for x, kind in ((-43, "sign"), (-40, "grass"), (-37, "lantern"), (-33, "flowers"), (-30, "shoot"), (-28, "grass"),
                    (-22, "stakes"), (-18, "grass"), (-15, "stone"), (-8, "flowers"), (-4, "grass"), (0, "shoot"),
                    (3, "stone"), (6, "grass"), (15, "flowers"), (18, "stakes")):
        a.deco_w(x, 0, kind)
    a.deco_w(-25, 0, "grass")

    # ---- the frame, the ninja ----
    frame(a, (-30, CAMERA_Y), CAMERA_SIZE, NEXT)
    a.put("Ninja", "Ninja", (-40, NINJA_MIDDLE))

    # ---- the way in: the checkpoint drops the palisade behind the ninja ----
    gate = a.put("ArenaGate", "BossArenaGate", (ARENA_L - 1.5, 0), [{"name": "GameObject.active", "type": "bool", "value": False}])
    a.put("BossCheckpoint", "BossCheckpoint", (ARENA_L + 1, 0), [obj("CheckPointBoss.bossPlatform", gate)])

    # ---- the wolf, its corners, its spikes and its dive warning ----
    corners = {
        "boder_BL": a.put("Wolf.boder_BL", pos=(ARENA_L + 4.5, 2.5)),
        "boder_BR": a.put("Wolf.boder_BR", pos=(ARENA_R - 4.5, 2.5)),
        "boder_TL": a.put("Wolf.boder_TL", pos=(ARENA_L + 4.5, 14)),
        "boder_TR": a.put("Wolf.boder_TR", pos=(ARENA_R - 4.5, 14)),
    }
    spikes = a.put("WolfSpikes", "BossWolfSpikes", (0, 0))
    mark = a.put("WolfDiveMark", "BossWolfDiveMark", (0, 0.05))
    wolf = a.put("Wolf", "BossWolf", (10, 2.5),
                 [obj("BossWolfScript." + k, v) for k, v in corners.items()]
                 + [obj("BossWolfScript.attack_RockFx", spikes), obj("BossWolfScript.jump_RockFx", mark)])
    a.put("WolfIntroZone", "BossIntroZone", (-8, 0), [obj("TriggerBossIntro.bossScript", wolf)])

    props = settings(CAMERA_SIZE, "theme_truc", LEFT, BOTTOM, WIDTH, HEIGHT) + [
        s("backgroundLayers", "bg_truc_far, bg_truc_mid, bg_truc_near"),
        s("backgroundParallax", "0.05, 0.2, 0.4"),
    ]
    a.write_arena(OUT, props, "truc")


if __name__ == "__main__":
    build()
