#!/usr/bin/env python3
"""Truc9, the ninth level of the bamboo grove (assets/scenes/truc/Truc9.tmj, written by
tools/levels/generate.py: change this script and write it again; the map is not edited in Tiled).

The holding traps and the sniper: plates that catch the ninja and hold him for what comes next,
and a kneeling gunman who fires along his line.

  1. a bear trap alone (a coin bag over it: jump it), then the lance guard, shot before he charges
  2. a cage plate, then the first sniper: his line runs 8 in front of him; shurikens from beyond it
  3. the ledge over the guarded cage: the first scroll on a floating ledge whose take-off is right
     at a cage plate with a spear guard hidden beside it (a double jump from its near side)
  4. a raft over a pit, a bear trap at the landing (a hop off the raft over it)
  5. the shaft: the second scroll on its shelf; a bear trap where the path comes down
  6. the second sniper, then the row of the three holding plates hopped in rhythm; the third
     scroll high over the last plate, taken by a double jump from the one before
  7. the finish torii

Truc9 leads to Truc10 (not built yet: the finish board's next button goes back to the map).
"""
from levelkit import FLOWERS, GRASS, LANTERN, SHOOT, SIGN, STAKES, STONE
from pieces import FLOOR, TrucLevel

GENERATOR = "tools/levels/truc9.py"
NAME, NEXT = "Truc9", "Truc10"
WIDTH = 178


def build():
    lv = TrucLevel(NAME, NEXT, WIDTH)

    # 1. Coins during the run-in, the lone bear trap, the lance guard.
    for i, x in enumerate((8, 10, 12)):
        lv.pickup(f"CoinsStart{i}", "CoinBagSmall", x)
    lv.add("BearTrap1", "TrapBayGau", (18, FLOOR))
    lv.pickup("CoinsOverTrap", "CoinBagSmall", 18, FLOOR + 2.9)
    lv.corridor("LanceGuard", "LinhGacKK", 26, 38)
    lv.pickup("DiamondLance", "Diamond", 37)
    lv.add("Checkpoint1", "Checkpoint", (42, FLOOR))
    lv.tracker("ReachedCheckpoint1", 42)

    # 2. The cage plate, then the first sniper (facing left, his line 8 long).
    lv.add("CagePlate1", "TrapLong", (47, FLOOR))
    lv.barrel("Barrel1", 50, big=True)
    lv.add("Sniper1", "Sniper", (61, FLOOR))

    # 3. The floating ledge over the guarded cage plate, the first scroll on it.
    lv.add("GuardPlate1", "TrapLongGuard", (65.5, FLOOR))
    lv.block(66, 69, 5, 5, "ScrollLedge")              # top at 6
    lv.thin.add("ScrollLedge")
    lv.pickup("Scroll1", "Scroll", 68.5, 6.6)

    # 4. The raft pit, the bear trap at its landing.
    lv.raft_pit(75, 85, "Pit1")
    lv.pickup("CoinsRaft", "CoinBagBig", 80, 3.2)     # the raft carries the ninja through it
    lv.add("BearTrapLanding", "TrapBayGau", (88, FLOOR))
    lv.add("Checkpoint2", "Checkpoint", (93, FLOOR))
    lv.tracker("ReachedCheckpoint2", 93)

    # 5. The shaft and the second scroll; a bear trap where the path comes down.
    shelf = lv.shaft(98, "Shaft")
    lv.pickup("CoinsShaft", "CoinBagSmall", 99.9, 8.1)
    lv.pickup("Scroll2", "Scroll", 104.5, shelf + 0.6)
    lv.pickup("DiamondShelf", "Diamond", 106.5, shelf + 0.6)
    lv.add("BearTrapShaft", "TrapBayGau", (112, FLOOR))
    lv.add("Checkpoint3", "Checkpoint", (118, FLOOR))
    lv.tracker("ReachedCheckpoint3", 118)

    # 6. The second sniper, the row of holding plates, the third scroll over the last one.
    lv.add("Sniper2", "Sniper", (133, FLOOR))
    lv.pickup("CoinsSniper", "CoinBagBig", 135)
    for i, (x, kind) in enumerate(((140, "TrapBayGau"), (146, "TrapLong"), (152, "TrapLongGuard"))):
        lv.add(f"RowPlate{i}", kind, (x, FLOOR))
    for i, x in enumerate((143, 149)):
        lv.pickup(f"CoinsRow{i}", "CoinBagSmall", x, FLOOR + 2.4)
    lv.pickup("Scroll3", "Scroll", 152.6, 6.9)

    # 7. The torii.
    lv.pickup("Health", "Health", 158)
    lv.pickup("DiamondEnd", "Diamond", 161)
    lv.pickup("CoinsEnd", "CoinBagBig", 163)
    lv.add("FinishGate", "FinishGate", (168, FLOOR))
    lv.tracker("ReachedFinishGate", 166)

    lv.deco_row(((3, GRASS), (6, FLOWERS), (15, SIGN), (22, STONE), (31, GRASS), (40, LANTERN), (44, SIGN),
                 (56, STONE), (63, GRASS), (73, STAKES), (87, STAKES), (91, LANTERN), (96, SHOOT), (115, FLOWERS),
                 (120, LANTERN), (124, SIGN), (137, STONE), (156, GRASS), (165, FLOWERS), (172, LANTERN)))
    lv.deco[(108, 8)] = LANTERN
    return lv.save_map(GENERATOR)


LEVELS = {"scenes/truc/Truc9.tmj": build}
