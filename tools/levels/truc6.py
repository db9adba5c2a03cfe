#!/usr/bin/env python3
"""Truc6, the sixth level of the bamboo grove (assets/scenes/truc/Truc6.tmj, written by
tools/levels/generate.py: change this script and write it again; the map is not edited in Tiled).

The grove's first traps, met one at a time, then together with what Truc3 to Truc5 taught:

  1. the plate: a spring-spike plate alone on open ground (a coin bag over it: jump it), then two
     barrels that hide coins (shoot them open)
  2. the spear guard on open ground, then a raft over the first pit
  3. the saw: one saw on its rail to learn its ride (it comes back down: pass while it is low),
     then a row of three plates with four floor tiles between each, hopped in rhythm
  4. the shaft: two hanging walls over the path; the first scroll on the shelf at the top,
     reached only by wall jumps
  5. the low roof: a sword soldier in a corridor too low to jump him (shurikens), then two saws
     with a pillar between them; the second scroll hangs over the pillar, taken by a jump from
     it while both saws are low
  6. the long raft: a raft over the second pit lands next to a plate; the thorn soldier beyond
     (the shield pickup before him, then the dash)
  7. the ledge over the saw: the third scroll on a floating bamboo ledge whose saw guards the
     take-off; then the finish torii

Truc6 leads to Truc7.
"""
from levelkit import FLOWERS, GRASS, LANTERN, SHOOT, SIGN, STAKES, STONE
from pieces import FLOOR, TrucLevel

GENERATOR = "tools/levels/truc6.py"
NAME, NEXT = "Truc6", "Truc7"
WIDTH = 170


def build():
    lv = TrucLevel(NAME, NEXT, WIDTH)

    # 1. The ninja runs on to about x = 10 during the fade-in: coins, then the first plate.
    for i, x in enumerate((8, 10, 12)):
        lv.pickup(f"CoinsStart{i}", "CoinBagSmall", x)
    lv.add("SpikePlate1", "Trap1", (18, FLOOR))
    lv.pickup("CoinsOverPlate", "CoinBagSmall", 18, FLOOR + 2.4)
    lv.barrel("Barrel1", 23)
    lv.barrel("Barrel2", 25, big=True)

    # 2. The spear guard's open stretch, then the first raft.
    lv.corridor("SpearGuard", "LinhGacKG", 29, 40)
    lv.raft_pit(44, 52, "Pit1")
    lv.pickup("CoinsRaft", "CoinBagBig", 48, FLOOR + 2.0)
    lv.add("Checkpoint1", "Checkpoint", (56, FLOOR))
    lv.tracker("ReachedCheckpoint1", 56)

    # 3. The saw alone, then three plates a floor tile apart.
    lv.add("Saw1", "Trap3", (62, FLOOR))
    lv.pickup("DiamondSaw", "Diamond", 66, FLOOR + 0.6)
    for i, x in enumerate((70, 76, 82)):
        lv.add(f"SpikePlateRow{i}", "Trap1", (x, FLOOR))
    for i, x in enumerate((73, 79)):
        lv.pickup(f"CoinsRow{i}", "CoinBagSmall", x, FLOOR + 2.4)  # over the landings: hop in rhythm

    # 4. The shaft: the path runs under it; the first scroll waits on the shelf.
    shelf = lv.shaft(88, "Shaft")
    lv.pickup("CoinsShaft", "CoinBagSmall", 89.9, 8.1)  # on the wall jump across the shaft
    lv.pickup("Scroll1", "Scroll", 94.5, shelf + 0.6)
    lv.pickup("DiamondShelf", "Diamond", 96.5, shelf + 0.6)
    lv.add("Checkpoint2", "Checkpoint", (99, FLOOR))
    lv.tracker("ReachedCheckpoint2", 99)

    # 5. The sword soldier under the low roof (its underside at 5: no jumping him), then the two
    # saws with the pillar between them and the second scroll over it.
    lv.corridor("Swordsman", "LinhCamKiem", 101, 112, roof=5)
    lv.pickup("CoinsRoof", "CoinBagBig", 106.5, 6.6)  # on the roof: a double jump from its end
    lv.pickup("DiamondRoof", "Diamond", 110.5, 6.6)
    lv.add("Saw2", "Trap3", (117, FLOOR))
    lv.block(119, 120, FLOOR, FLOOR, "SawPillar")      # top at 3
    lv.add("Saw3", "Trap3", (122.5, FLOOR))
    lv.pickup("Scroll2", "Scroll", 120, 6.4)
    lv.pickup("Health", "Health", 125, FLOOR + 0.6)

    # 6. The long raft lands next to a plate; the thorn soldier beyond, the shield before him.
    lv.raft_pit(128, 138, "Pit2")
    lv.add("SpikePlateLanding", "Trap1", (141, FLOOR))
    lv.add("Checkpoint3", "Checkpoint", (144, FLOOR))
    lv.pickup("Shield", "ShieldPickup", 145.5)
    lv.corridor("ThornSoldier", "LinhGai", 147, 154)

    # 7. The floating ledge over the saw, the third scroll on it, then the torii.
    lv.block(156, 159, 5, 5, "ScrollLedge")            # top at 6
    lv.thin.add("ScrollLedge")
    lv.add("Saw4", "Trap3", (157.5, FLOOR))
    lv.pickup("Scroll3", "Scroll", 158.5, 6.6)
    lv.pickup("DiamondEnd", "Diamond", 162.6, 5.1)  # in the drop off the ledge
    lv.add("FinishGate", "FinishGate", (164, FLOOR))
    lv.tracker("ReachedFinishGate", 162)

    lv.deco_row(((3, GRASS), (6, FLOWERS), (15, SIGN), (21, STONE), (27, GRASS), (33, FLOWERS), (42, STAKES),
                 (54, STAKES), (58, LANTERN), (60, SIGN), (64, GRASS), (68, FLOWERS), (80, STONE), (86, SHOOT),
                 (98, FLOWERS), (100, LANTERN), (115, SIGN), (126, STAKES), (140, STAKES), (155, SIGN),
                 (161, GRASS), (166, LANTERN)))
    lv.deco[(119, FLOOR + 1)] = GRASS
    lv.deco[(96, 8)] = LANTERN
    return lv.save_map(GENERATOR)


LEVELS = {"scenes/truc/Truc6.tmj": build}
