#!/usr/bin/env python3
"""Truc12, the twelfth level of the bamboo grove (assets/scenes/truc/Truc12.tmj, written by
tools/levels/generate.py: change this script and write it again; the map is not edited in Tiled).

Ice, bombs and mine doors: a warning post that brings shards down ahead, a soldier who lobs
grenades, and boarded doors with coins (and a scroll) behind them.

  1. a mine door across the path: two shurikens open it; coins behind it
  2. the ice post: once the ninja passes it, seven shards fall onto the stretch ahead (its floor
     is tagged Wall, so they shatter on it); stop just past the post and let them fall
  3. the bomb thrower: his grenades reach 7 in front of him; shurikens from beyond
  4. the vent under a low roof: the first scroll over its grate, a jump while it is quiet
  5. a raft over a pit; the shaft with the second scroll on its shelf
  6. the second bomb thrower, then the second mine door: behind it the third scroll on a ledge
     only a double jump reaches; a jar, the finish torii

Truc12 leads to Truc13 (not built yet: the finish board's next button goes back to the map).
"""
from levelkit import FLOWERS, GRASS, LANTERN, SHOOT, SIGN, STAKES, STONE
from pieces import FLOOR, TrucLevel
from traps import tag_piece

GENERATOR = "tools/levels/truc12.py"
NAME, NEXT = "Truc12", "Truc13"
WIDTH = 158
ICE = (29, 41)  # the stretch the shards land on: its own piece of floor, tagged Wall


def build():
    lv = TrucLevel(NAME, NEXT, WIDTH)

    # 1. Coins during the run-in, the first mine door and the coins behind it.
    for i, x in enumerate((8, 10, 12)):
        lv.pickup(f"CoinsStart{i}", "CoinBagSmall", x)
    lv.add("MineDoor1", "HamMo", (17, FLOOR))
    lv.pickup("CoinsDoor1", "CoinBagBig", 18.5)
    lv.pickup("CoinsDoor1b", "CoinBagSmall", 20)

    # 2. The ice post and the Wall-tagged stretch ahead of it.
    lv.clear(ICE[0], ICE[1], 0, FLOOR - 1)
    lv.block(ICE[0], ICE[1], 0, FLOOR - 1, "IceFloor")
    lv.add("IcePost", "BangRoi", (25, FLOOR))
    lv.pickup("CoinsIce", "CoinBagSmall", 35)
    lv.pickup("DiamondIce", "Diamond", 39)

    # 3. The first bomb thrower (facing left); coins behind him.
    lv.add("Bomber1", "LinhNemBom", (52, FLOOR))
    lv.pickup("CoinsBomber1", "CoinBagBig", 54)
    lv.add("Checkpoint1", "Checkpoint", (57, FLOOR))
    lv.tracker("ReachedCheckpoint1", 57)

    # 4. The vent under the low roof (its underside at 6), the first scroll over its grate.
    lv.block(61, 65, 6, 6, "VentRoof")
    lv.add("Vent1", "Trap7", (63, FLOOR))
    lv.pickup("Scroll1", "Scroll", 63, 5.3)

    # 5. The raft pit; the shaft and the second scroll.
    lv.raft_pit(70, 78, "Pit1")
    lv.pickup("CoinsRaft", "CoinBagBig", 74, 3.2)     # the raft carries the ninja through it
    lv.add("Checkpoint2", "Checkpoint", (82, FLOOR))
    lv.tracker("ReachedCheckpoint2", 82)
    shelf = lv.shaft(87, "Shaft")
    lv.pickup("CoinsShaft", "CoinBagSmall", 88.9, 8.1)
    lv.pickup("Scroll2", "Scroll", 93.5, shelf + 0.6)
    lv.pickup("DiamondShelf", "Diamond", 95.5, shelf + 0.6)
    lv.add("Checkpoint3", "Checkpoint", (101, FLOOR))
    lv.tracker("ReachedCheckpoint3", 101)

    # 6. The second bomb thrower, the second mine door and the ledge behind it; a jar, the torii.
    lv.add("Bomber2", "LinhNemBom", (114, FLOOR))
    lv.add("MineDoor2", "HamMo", (118, FLOOR))
    lv.block(121, 124, 5, 5, "ScrollLedge")            # top at 6
    lv.thin.add("ScrollLedge")
    lv.pickup("Scroll3", "Scroll", 123, 6.6)
    lv.add("Jar1", "CaiLo", (131, FLOOR + 0.5))
    lv.pickup("Health", "Health", 136)
    lv.pickup("DiamondEnd", "Diamond", 140)
    lv.pickup("CoinsEnd", "CoinBagBig", 143)
    lv.add("FinishGate", "FinishGate", (150, FLOOR))
    lv.tracker("ReachedFinishGate", 148)

    lv.deco_row(((3, GRASS), (6, FLOWERS), (14, SIGN), (22, STONE), (27, SIGN), (44, GRASS), (48, STONE),
                 (59, LANTERN), (68, STAKES), (80, STAKES), (85, SHOOT), (99, FLOWERS), (103, LANTERN),
                 (109, SIGN), (127, GRASS), (134, STONE), (146, FLOWERS), (154, LANTERN)))
    lv.deco[(97, 8)] = LANTERN
    m = lv.save_map(GENERATOR, monsters=True)   # the grenades fly on the monsters' layer
    tag_piece(m, "IceFloor", "Wall")
    return m


LEVELS = {"scenes/truc/Truc12.tmj": build}
