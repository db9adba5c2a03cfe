#!/usr/bin/env python3
"""Truc11, the eleventh level of the bamboo grove (assets/scenes/truc/Truc11.tmj, written by
tools/levels/generate.py: change this script and write it again; the map is not edited in Tiled).

Poison, and the archer: a spout that pours until it is plugged, jets that keep time, and a
shooter whose arrow goes through the shield.

  1. the spout: a barrel beside it, pushed over its mouth, plugs it
  2. the archer: his line runs 8 in front of him; a plain shuriken from beyond it
  3. the twin jets, 3 apart and taking turns: over the first as it rests, a wait between them
     (the first scroll over the gap, a jump straight up), over the second as it rests
  4. a raft over a pit, a jet at its landing (wait on the raft's far end for its rest)
  5. the thorn soldier (the shield before him, then the dash); a second spout and barrel, a
     second archer
  6. the shaft: the second scroll on its shelf
  7. the high jet: the third scroll over a jet, taken by a double jump while it rests; the torii

Truc11 leads to Truc12 (not built yet: the finish board's next button goes back to the map).
"""
from levelkit import FLOWERS, GRASS, LANTERN, SHOOT, SIGN, STAKES, STONE
from pieces import FLOOR, TrucLevel, b

GENERATOR = "tools/levels/truc11.py"
NAME, NEXT = "Truc11", "Truc12"
WIDTH = 170


def build():
    lv = TrucLevel(NAME, NEXT, WIDTH)

    # 1. Coins during the run-in, the spout and its barrel.
    for i, x in enumerate((8, 10, 12)):
        lv.pickup(f"CoinsStart{i}", "CoinBagSmall", x)
    lv.barrel("SpoutBarrel1", 17.5)
    lv.add("Spout1", "CotPhunDoc", (20, FLOOR))
    lv.pickup("CoinsSpout", "CoinBagSmall", 23)

    # 2. The archer (facing left, his line 8 long).
    lv.add("Archer1", "BanTen", (35, FLOOR))
    lv.pickup("DiamondArcher", "Diamond", 36.5)
    lv.add("Checkpoint1", "Checkpoint", (40, FLOOR))
    lv.tracker("ReachedCheckpoint1", 40)

    # 3. The twin jets taking turns, the first scroll over the gap between them.
    lv.add("JetA", "CotPhunDocSole", (45, FLOOR))
    lv.add("JetB", "CotPhunDocSole", (48, FLOOR), [b("CotPhunDocSole.PhunSau", True)])
    lv.pickup("Scroll1", "Scroll", 46.5, 5.3)

    # 4. The raft pit, a jet at its landing.
    lv.raft_pit(53, 63, "Pit1")
    lv.pickup("CoinsRaft", "CoinBagBig", 58, 3.2)     # the raft carries the ninja through it
    lv.add("JetLanding", "CotPhunDocSole", (66, FLOOR))
    lv.add("Checkpoint2", "Checkpoint", (70, FLOOR))
    lv.tracker("ReachedCheckpoint2", 70)

    # 5. The shield, the thorn soldier; the second spout and barrel, the second archer.
    lv.pickup("Shield", "ShieldPickup", 72)
    lv.corridor("ThornSoldier", "LinhGai", 74, 82)
    lv.pickup("CoinsThorn", "CoinBagBig", 85)
    lv.barrel("SpoutBarrel2", 88.5)
    lv.add("Spout2", "CotPhunDoc", (91, FLOOR))
    lv.add("Archer2", "BanTen", (106, FLOOR))
    lv.pickup("CoinsArcher", "CoinBagSmall", 108)  # behind him: a bag in his line would stop the shurikens

    # 6. The shaft and the second scroll.
    shelf = lv.shaft(111, "Shaft")
    lv.pickup("CoinsShaft", "CoinBagSmall", 112.9, 8.1)
    lv.pickup("Scroll2", "Scroll", 117.5, shelf + 0.6)
    lv.pickup("DiamondShelf", "Diamond", 119.5, shelf + 0.6)
    lv.add("Checkpoint3", "Checkpoint", (126, FLOOR))
    lv.tracker("ReachedCheckpoint3", 126)

    # 7. The high jet and the third scroll over it; the torii.
    lv.add("JetHigh", "CotPhunDocSole", (134, FLOOR))
    lv.pickup("Scroll3", "Scroll", 134, 6.9)
    lv.pickup("Health", "Health", 142)
    lv.pickup("DiamondEnd", "Diamond", 147)
    lv.pickup("CoinsEnd", "CoinBagBig", 150)
    lv.add("FinishGate", "FinishGate", (158, FLOOR))
    lv.tracker("ReachedFinishGate", 156)

    lv.deco_row(((3, GRASS), (6, FLOWERS), (15, SIGN), (26, STONE), (31, GRASS), (38, LANTERN), (42, SIGN),
                 (51, STAKES), (65, STAKES), (68, LANTERN), (86, GRASS), (96, STONE), (109, SHOOT),
                 (124, LANTERN), (130, SIGN), (139, GRASS), (153, FLOWERS), (162, LANTERN)))
    lv.deco[(121, 8)] = LANTERN
    return lv.save_map(GENERATOR)


LEVELS = {"scenes/truc/Truc11.tmj": build}
