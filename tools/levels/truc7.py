#!/usr/bin/env python3
"""Truc7, the seventh level of the bamboo grove (assets/scenes/truc/Truc7.tmj, written by
tools/levels/generate.py: change this script and write it again; the map is not edited in Tiled).

Fire, and the demon totem: the traps that keep time, met alone and then with what came before.

  1. a jar on the path (shoot it: a diamond or a gourd), then a fire vent alone: wait for its jet
     to die down and walk over the grate
  2. the spear guard on open ground, then the demon totem, a block that kills at a touch: one
     shuriken puts it out for good
  3. the vent row: three vents that burn together under a low roof; the first scroll hangs over
     the middle one, taken by a jump in the quiet between two jets (the roof allows no more)
  4. a raft over a pit with a demon totem on the far edge: shoot it from the raft before landing
  5. the dash soldier (he never sleeps: shurikens), then a wall-jump shaft whose long shelf holds
     a fire totem; the second scroll lies beyond its jets, passed while they rest
  6. two jars, the thorn soldier (the shield before him, then the dash)
  7. the wide gap: a double jump across it takes the third scroll over its middle, and lands by a
     vent (wait on the edge for its jet to end) and a spike plate; then the finish torii

Truc7 leads to Truc8 (not built yet: the finish board's next button goes back to the map).
"""
from levelkit import FLOWERS, GRASS, LANTERN, SHOOT, SIGN, STAKES, STONE
from pieces import FLOOR, TrucLevel

GENERATOR = "tools/levels/truc7.py"
NAME, NEXT = "Truc7", "Truc8"
WIDTH = 180


def build():
    lv = TrucLevel(NAME, NEXT, WIDTH)

    # 1. Coins during the run-in, a jar, the lone vent.
    for i, x in enumerate((8, 10, 12)):
        lv.pickup(f"CoinsStart{i}", "CoinBagSmall", x)
    lv.add("Jar1", "CaiLo", (17, FLOOR + 0.5))
    lv.add("Vent1", "Trap7", (23, FLOOR))
    lv.pickup("CoinsVent", "CoinBagSmall", 25.5)

    # 2. The spear guard's stretch, then the demon totem.
    lv.corridor("SpearGuard", "LinhGacKG", 29, 40)
    lv.add("DemonTotem1", "TrapQuy", (45, FLOOR))
    lv.pickup("DiamondTotem", "Diamond", 47)
    lv.add("Checkpoint1", "Checkpoint", (51, FLOOR))
    lv.tracker("ReachedCheckpoint1", 51)

    # 3. The vent row under the low roof (its underside at 6); the first scroll over the middle vent.
    lv.block(57, 71, 6, 6, "VentRoof")
    for i, x in enumerate((60, 64, 68)):
        lv.add(f"VentRow{i}", "Trap7", (x, FLOOR))
    lv.pickup("Scroll1", "Scroll", 64, 5.3)
    for i, x in enumerate((62, 66)):
        lv.pickup(f"CoinsRow{i}", "CoinBagSmall", x)

    # 4. The raft pit, the demon totem on its far edge.
    lv.raft_pit(76, 84, "Pit1")
    lv.pickup("CoinsRaft", "CoinBagBig", 80, 3.2)  # the raft carries the ninja through it
    lv.add("DemonTotem2", "TrapQuy", (86.5, FLOOR))
    lv.add("Checkpoint2", "Checkpoint", (91, FLOOR))
    lv.tracker("ReachedCheckpoint2", 91)

    # 5. The dash soldier, then the shaft with the fire totem on its long shelf.
    lv.corridor("DashSoldier", "LinhDash", 95, 106)
    lv.pickup("CoinsDash", "CoinBagBig", 108)
    shelf = lv.shaft(112, "Shaft", shelf=8)            # shelf x 117..125, top at 8
    lv.pickup("CoinsShaft", "CoinBagSmall", 113.9, 8.1)
    lv.add("ShelfTotem", "Trap6", (121.5, shelf))
    lv.pickup("Scroll2", "Scroll", 124.5, shelf + 0.6)
    lv.add("Checkpoint3", "Checkpoint", (130, FLOOR))
    lv.tracker("ReachedCheckpoint3", 130)

    # 6. Two jars, the shield, the thorn soldier.
    lv.add("Jar2", "CaiLo", (133, FLOOR + 0.5))
    lv.add("Jar3", "CaiLo", (134.5, FLOOR + 0.5))
    lv.pickup("Shield", "ShieldPickup", 137)
    lv.corridor("ThornSoldier", "LinhGai", 139, 147)

    # 7. The wide gap (a double jump), the vent and the plate at its landing, the torii.
    lv.pit(153, 158, "KillZoneGap")
    lv.pickup("Scroll3", "Scroll", 156, 6.6)
    lv.add("VentLanding", "Trap7", (162, FLOOR))
    lv.add("SpikePlate", "Trap1", (166, FLOOR))
    lv.pickup("DiamondEnd", "Diamond", 169)
    lv.pickup("CoinsEnd", "CoinBagBig", 171)
    lv.add("FinishGate", "FinishGate", (174, FLOOR))
    lv.tracker("ReachedFinishGate", 172)

    lv.deco_row(((3, GRASS), (6, FLOWERS), (14, SIGN), (20, STONE), (27, GRASS), (34, FLOWERS), (42, SIGN),
                 (49, LANTERN), (54, STAKES), (73, STAKES), (88, GRASS), (93, LANTERN), (110, SHOOT),
                 (128, FLOWERS), (131, LANTERN), (150, STAKES), (160, STAKES), (164, SIGN), (176, LANTERN)))
    lv.deco[(123, 8)] = LANTERN
    return lv.save_map(GENERATOR)


LEVELS = {"scenes/truc/Truc7.tmj": build}
