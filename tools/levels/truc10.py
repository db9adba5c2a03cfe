#!/usr/bin/env python3
"""Truc10, the tenth level of the bamboo grove (assets/scenes/truc/Truc10.tmj, written by
tools/levels/generate.py: change this script and write it again; the map is not edited in Tiled).

Storms and beams, the first wasps, and the portal finish.

  1. a storm cloud alone over the path (pass while it is dark), a lightning beam between two
     posts (jump it), then a gunner on open ground
  2. the shelter: two clouds over a roof that takes their bolts, a third beyond it; the first
     scroll under the third cloud, taken by a jump while it is dark
  3. a raft over a pit, a beam at the landing (a hop off the raft over it)
  4. the step of the beams: two beams on a step; the second scroll high over the second one, a
     double jump while it is dark or not
  5. two wasps that wake and fly at the ninja: shurikens as they come
  6. the storm gap: a pit under a cloud, the third scroll over it, jumped while the cloud is dark
  7. the portal torii: the ninja stops in it and is taken away

Truc10 leads to Truc11 (not built yet: the finish board's next button goes back to the map).
"""
from levelkit import FLOWERS, GRASS, LANTERN, SHOOT, SIGN, STAKES, STONE, f
from pieces import FLOOR, TrucLevel

GENERATOR = "tools/levels/truc10.py"
NAME, NEXT = "Truc10", "Truc11"
WIDTH = 176
CLOUD = FLOOR + 6  # a cloud's centre: its bolt reaches the floor


def build():
    lv = TrucLevel(NAME, NEXT, WIDTH)

    # 1. Coins during the run-in, the lone cloud, the beam, the gunner.
    for i, x in enumerate((8, 10, 12)):
        lv.pickup(f"CoinsStart{i}", "CoinBagSmall", x)
    lv.add("Storm1", "TrapMay", (19, CLOUD))
    lv.pickup("CoinsStorm", "CoinBagSmall", 19)
    lv.add("Beam1", "TrapSet", (27, FLOOR))
    lv.corridor("Gunner1", "LinhGacSung", 34, 46)
    lv.pickup("DiamondGunner", "Diamond", 45)
    lv.add("Checkpoint1", "Checkpoint", (50, FLOOR))
    lv.tracker("ReachedCheckpoint1", 50)

    # 2. The shelter: a roof (underside at 5) under two clouds, then a cloud in the open with the
    # first scroll under it.
    lv.block(55, 62, 5, 5, "StormRoof")
    lv.add("StormRoofed1", "TrapMay", (57, CLOUD), [f("TrapMay.delay", 0.5)])
    lv.add("StormRoofed2", "TrapMay", (60.5, CLOUD), [f("TrapMay.delay", 1.6)])
    lv.pickup("CoinsShelter", "CoinBagBig", 59)
    lv.pickup("CoinsShelter2", "CoinBagSmall", 56.5)
    lv.add("Storm2", "TrapMay", (67, CLOUD))
    lv.pickup("Scroll1", "Scroll", 67, 5.2)

    # 3. The raft pit, the beam at its landing.
    lv.raft_pit(73, 83, "Pit1")
    lv.pickup("CoinsRaft", "CoinBagBig", 78, 3.2)     # the raft carries the ninja through it
    lv.add("BeamLanding", "TrapSet", (91, FLOOR))
    lv.add("Checkpoint2", "Checkpoint", (95.5, FLOOR))
    lv.tracker("ReachedCheckpoint2", 95.5)

    # 4. The step of the beams, the second scroll high over the second.
    lv.block(98, 112, FLOOR, FLOOR, "BeamStep")        # top at 3
    lv.add("BeamStep1", "TrapSet", (102.5, FLOOR + 1))
    lv.add("BeamStep2", "TrapSet", (109.5, FLOOR + 1))
    lv.pickup("CoinsStep", "CoinBagSmall", 105.5, FLOOR + 1.6)
    lv.pickup("Scroll2", "Scroll", 109.5, 7.9)

    # 5. Two wasps, hung at head height where the ninja meets them after the step.
    lv.add("Wasp1", "Enemy_FlyA", (124, FLOOR + 1.0))
    lv.add("Wasp2", "Enemy_FlyA", (129, FLOOR + 1.4))
    lv.pickup("DiamondWasps", "Diamond", 127)
    lv.add("Checkpoint3", "Checkpoint", (133, FLOOR))
    lv.tracker("ReachedCheckpoint3", 133)

    # 6. The storm gap: a pit under a cloud, the third scroll over its middle.
    lv.pit(139, 141, "KillZoneGap")
    lv.add("Storm3", "TrapMay", (140.5, CLOUD))
    lv.pickup("Scroll3", "Scroll", 140.5, 5.6)

    # 7. The portal torii.
    lv.pickup("CoinsAfterGap", "CoinBagSmall", 146)
    lv.pickup("Health", "Health", 150)
    lv.pickup("DiamondEnd", "Diamond", 155)
    lv.pickup("CoinsEnd", "CoinBagBig", 158)
    lv.add("FinishGate", "FinishGatePortal", (166, FLOOR))
    lv.tracker("ReachedFinishGate", 164)

    lv.deco_row(((3, GRASS), (6, FLOWERS), (15, SIGN), (23, STONE), (31, GRASS), (48, LANTERN), (53, SIGN),
                 (64, STONE), (71, STAKES), (85, STAKES), (93, LANTERN), (97, SHOOT), (115, FLOWERS),
                 (120, SIGN), (131, LANTERN), (137, STAKES), (144, STAKES), (152, GRASS), (161, FLOWERS),
                 (170, LANTERN)))
    lv.deco_row(((100, GRASS), (111, STONE)), y=FLOOR + 1)
    return lv.save_map(GENERATOR, monsters=True)


LEVELS = {"scenes/truc/Truc10.tmj": build}
