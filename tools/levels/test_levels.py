#!/usr/bin/env python3
"""The ninja's two test levels (run tools/levels/generate.py to write them):

  assets/scenes/test/NinjaMovement.tmj  floor, a ledge, a low ceiling, a shaft of two tall walls for
                                        wall jumps, a moving platform
  assets/scenes/test/NinjaHazards.tmj   a checkpoint, a fire zone ("TrapLua"), a spike block
                                        ("Trap"), a pit with a kill zone, a finish gate
"""
from levelkit import FLOWERS, GRASS, LANTERN, NINJA_MIDDLE, SHOOT, SIGN, STAKES, STONE, Level, f, frame, obj, s, settings

GENERATOR = "tools/levels/test_levels.py"


def movement():
    # The camera follows along x only and shows y 0..10 (the HUD covers the top of it). At the
    # start the ninja runs on until the fade-in ends, so the first obstacle stands well away.
    lv = Level("NinjaMovement", 76, 12)
    lv.block(0, 75, 0, 1)     # floor, top at 2
    lv.block(0, 0, 2, 9, "WallStart")  # walls at both ends
    lv.block(75, 75, 2, 9, "WallEnd")
    lv.block(14, 18, 2, 3, "Ledge")    # a ledge, top at 4
    lv.block(23, 29, 4, 5, "Ceiling")  # a low ceiling, 2 above the floor
    lv.block(34, 34, 5, 8, "ShaftLeft")   # the shaft: its left wall hangs (walk in under it)...
    lv.block(38, 38, 2, 8, "ShaftRight")  # ...its right wall stands on the floor,
    lv.block(39, 44, 8, 8, "ShaftRight")  # with a shelf on top (top at 9)
    for x, t in ((4, GRASS), (7, FLOWERS), (16, STONE), (21, LANTERN), (32, SHOOT), (48, GRASS), (64, SIGN), (70, LANTERN)):
        lv.deco[(x, 2)] = t
    lv.deco[(15, 4)] = GRASS
    lv.deco[(42, 9)] = LANTERN
    frame(lv, (12, 5), 5.0)
    lv.add("Ninja", "Ninja", (3, 2 + NINJA_MIDDLE))
    # The moving platform, from x 49..52 to 57..60 at the ledge's height: its top stands 1 above
    # its origin, at 4.
    end = lv.add("PlatformEnd", pos=(58.5, 3.0))
    lv.add("MovingPlatform", "MovingPlatform", (50.5, 3.0),
           [obj("MovingPlatform.MovePosition", end), f("MovingPlatform.speed", 2.0)])
    return lv.map(settings(5.0), GENERATOR)


def hazards():
    lv = Level("NinjaHazards", 56, 12)
    lv.block(0, 55, 0, 1)
    lv.clear(32, 34, 0, 1)  # a pit
    lv.block(0, 0, 2, 9, "WallStart")
    lv.block(55, 55, 2, 9, "WallEnd")
    for x, t in ((5, GRASS), (12, FLOWERS), (20, STONE), (28, STAKES), (38, GRASS), (42, LANTERN), (50, FLOWERS)):
        lv.deco[(x, 2)] = t
    frame(lv, (8, 5), 5.0)
    lv.add("Ninja", "Ninja", (3, 2 + NINJA_MIDDLE))
    # The ninja runs on to about x = 10 during the fade-in: the checkpoint lantern stands beyond,
    # on the ground (its foot is the rebirth point).
    lv.add("Checkpoint", "Checkpoint", (13, 2))
    lv.add("Fire", "TestFireZone", (19, 2))
    lv.add("Spikes", "TestTrapBlock", (26, 2))
    # The pit's floor is a kill zone (solid: the ninja lands in it and dies).
    lv.add("KillZone", "KillZone", (33.5, 0.5), [s("BoxCollider2D.size", "3, 1")])
    lv.add("FinishGate", "FinishGate", (46, 2))
    return lv.map(settings(5.0), GENERATOR)


LEVELS = {"scenes/test/NinjaMovement.tmj": movement, "scenes/test/NinjaHazards.tmj": hazards}
