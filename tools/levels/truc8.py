#!/usr/bin/env python3
"""Truc8, the eighth level of the bamboo grove (assets/scenes/truc/Truc8.tmj, written by
tools/levels/generate.py: change this script and write it again; the map is not edited in Tiled).

The rockfall and the first gunner: a trap that punishes running on, and a soldier who shoots.

  1. a barrel of coins, then the first rockfall: its zone cannot be jumped, so the ninja stops,
     lets the boulders fall into the pit ahead and then jumps it
  2. the gunner: he fires along his look ahead once the ninja is within 6 in front of him;
     shurikens from beyond his stretch
  3. a saw, then the second rockfall; the first scroll hangs high over its pit, taken by a double
     jump across once the rocks are down
  4. a raft over a pit, then a gunner on a step and a swordsman under a low roof
  5. the shaft: the second scroll on its shelf
  6. the third rockfall, and right after its pit a saw with the third scroll over its top: a jump
     over the saw while it is low; then the finish torii

Truc8 leads to Truc9 (not built yet: the finish board's next button goes back to the map).
"""
from levelkit import FLOWERS, GRASS, LANTERN, SHOOT, SIGN, STAKES, STONE
from pieces import FLOOR, TrucLevel

GENERATOR = "tools/levels/truc8.py"
NAME, NEXT = "Truc8", "Truc9"
WIDTH = 180


def build():
    lv = TrucLevel(NAME, NEXT, WIDTH)

    # 1. Coins during the run-in, a barrel, the first rockfall.
    for i, x in enumerate((8, 10, 12)):
        lv.pickup(f"CoinsStart{i}", "CoinBagSmall", x)
    lv.barrel("Barrel1", 16, big=True)
    pit = lv.rockfall(22, "Rockfall1")
    lv.pickup("CoinsRockfall", "CoinBagSmall", pit + 1.5, FLOOR + 2.9)  # over the pit: the jump takes it

    # 2. The gunner on open ground.
    lv.corridor("Gunner1", "LinhGacSung", 34, 46)
    lv.pickup("DiamondGunner", "Diamond", 44)
    lv.add("Checkpoint1", "Checkpoint", (50, FLOOR))
    lv.tracker("ReachedCheckpoint1", 50)

    # 3. A saw, the second rockfall, the first scroll high over its pit.
    lv.add("Saw1", "Trap3", (55, FLOOR))
    pit = lv.rockfall(60, "Rockfall2")
    lv.pickup("Scroll1", "Scroll", pit + 1.5, 6.9)
    lv.pickup("CoinsAfterPit", "CoinBagSmall", 69)

    # 4. The raft pit, the gunner on the step, the swordsman under the roof.
    lv.raft_pit(73, 81, "Pit1")
    lv.pickup("CoinsRaft", "CoinBagBig", 77, 3.2)  # the raft carries the ninja through it
    lv.add("Checkpoint2", "Checkpoint", (85, FLOOR))
    lv.tracker("ReachedCheckpoint2", 85)
    lv.block(91, 104, FLOOR, FLOOR, "StepGun")        # top at 3
    lv.corridor("Gunner2", "LinhGacSung", 92, 103, y=FLOOR + 1)
    lv.barrel("Barrel2", 103, y=FLOOR + 1)
    lv.corridor("Swordsman", "LinhCamKiem", 108, 118, roof=5)
    lv.pickup("CoinsRoof", "CoinBagBig", 113, 6.6)    # on the roof: a double jump from its end

    # 5. The shaft and the second scroll.
    shelf = lv.shaft(123, "Shaft")
    lv.pickup("CoinsShaft", "CoinBagSmall", 124.9, 8.1)
    lv.pickup("Scroll2", "Scroll", 129.5, shelf + 0.6)
    lv.pickup("DiamondShelf", "Diamond", 131.5, shelf + 0.6)
    lv.add("Checkpoint3", "Checkpoint", (136, FLOOR))
    lv.tracker("ReachedCheckpoint3", 136)

    # 6. The third rockfall, the saw with the third scroll over it, the torii.
    pit = lv.rockfall(141, "Rockfall3")
    lv.add("Saw2", "Trap3", (152, FLOOR))
    lv.pickup("Scroll3", "Scroll", 152, 5.3)
    lv.pickup("Health", "Health", 158)
    lv.pickup("DiamondEnd", "Diamond", 164)
    lv.pickup("CoinsEnd", "CoinBagBig", 166)
    lv.add("FinishGate", "FinishGate", (172, FLOOR))
    lv.tracker("ReachedFinishGate", 170)

    lv.deco_row(((3, GRASS), (6, FLOWERS), (14, SIGN), (19, STONE), (31, GRASS), (48, LANTERN), (53, SIGN),
                 (71, STAKES), (83, STAKES), (87, LANTERN), (106, GRASS), (121, SHOOT), (134, FLOWERS),
                 (138, SIGN), (149, STONE), (156, GRASS), (161, FLOWERS), (175, LANTERN)))
    lv.deco_row(((94, GRASS), (99, STONE)), y=FLOOR + 1)
    lv.deco[(133, 8)] = LANTERN
    return lv.save_map(GENERATOR)


LEVELS = {"scenes/truc/Truc8.tmj": build}
