#!/usr/bin/env python3
"""Truc3, the third level of the bamboo grove (assets/scenes/truc/Truc3.tmj, written by
tools/levels/generate.py: change this script and write it again; the map is not edited in Tiled).

A new player's first level, in five short stretches, each teaching one thing:
  1. the run and the jump: a step, a low ledge and a first narrow pit;
  2. the first guard: a sword soldier patrolling open ground (dash through him), then a checkpoint;
  3. the wall jump: a cliff too high for a double jump, climbed up a narrow shaft; a scroll waits
     on a ledge high over the shaft's hanging wall;
  4. the moving platform over a wide pit, with a scroll high above the ride;
  5. a spear guard on the plateau and a second sword soldier before the finish gate; a scroll on a
     floating platform only a double jump reaches.
The camera keeps the height of the level frame (it shows y 0..12) and follows the ninja sideways.
"""
from levelkit import (FLOWERS, GRASS, LANTERN, NINJA_MIDDLE, SHOOT, SIGN, STAKES, STONE, TILE, GroveLevel, f, frame,
                      obj, s, settings)

GENERATOR = "tools/levels/truc3.py"


def soldier(lv, cls, name, x, ground, inner, outer):
    """A soldier standing on ground height `ground` at x, patrolling between the inner markers and
    guarding the stretch between the outer ones (the four markers are placed just above the ground)."""
    y = ground + 0.5
    ids = {
        "boderInL": lv.add(name + "InL", pos=(inner[0], y)),
        "boderInR": lv.add(name + "InR", pos=(inner[1], y)),
        "boderOutL": lv.add(name + "OutL", pos=(outer[0], y)),
        "boderOutR": lv.add(name + "OutR", pos=(outer[1], y)),
    }
    lv.add(name, cls, (x, ground), [obj(cls + "." + k, v) for k, v in ids.items()])


def kill_zone(lv, name, x0, x1):
    """A kill strip under a pit whose open cells are x0..x1: its top lies 3 units below the map
    (and the view), so a fall into the pit is seen for half a second before it kills; it reaches
    4 units under the ground on each side, which a body falling at a run passes under."""
    lv.add(name, "KillZone", ((x0 + x1 + 1) / 2, -3.5), [s("BoxCollider2D.size", "%g, 1" % (x1 - x0 + 1 + 8))])


def truc3():
    W, H = 150, 12
    lv = GroveLevel("Truc3", W, H)
    G = 2  # the ground's top

    # ---- terrain ----
    lv.block(0, W - 1, 0, G - 1)                 # the ground, top at 2
    lv.block(0, 0, G, H - 1, "WallStart")        # the grove's edges
    lv.block(W - 1, W - 1, G, H - 1, "WallEnd")
    # 1. a step and a low ledge, then the first pit
    lv.block(15, 18, G, G, "Step")               # top at 3
    lv.clear(24, 26, 0, G - 1)                    # pit 1: 3 wide
    lv.block(30, 35, G, G + 1, "Ledge")          # top at 4
    # 3. the cliff: the shaft between a hanging wall and the cliff face
    # (a double jump lifts the feet 5.1 above the ground: the cliff's 6 need the shaft)
    lv.block(67, 67, G + 2, G + 6, "ShaftWall")  # hangs from y 4 to 9: walk in under it
    lv.block(71, 82, G, G + 5, "Cliff")          # the cliff, top at 8
    lv.block(62, 66, G + 6, G + 6, "ScrollLedge")  # a thin ledge on the hanging wall's top, top at 9
    lv.thin.add("ScrollLedge")
    # 4. down from the cliff to the wide pit and its moving platform
    lv.block(83, 85, G, G + 2, "CliffFoot")      # a landing below the cliff, top at 5
    lv.clear(86, 99, 0, G - 1)                    # pit 2: 14 wide
    # 5. the plateau of the guards, the floating scroll platform, the finish
    lv.block(104, 106, G + 3, G + 3, "Floater")  # a bamboo platform, top at 6
    lv.thin.add("Floater")

    # ---- decoration (drawn behind, never solid) ----
    def deco(x, t, y=None):
        if y is None:
            y = G
            while lv.at(x, y):
                y += 1
        lv.deco[(x, y)] = t
    for x, t in ((2, SIGN), (4, GRASS), (6, FLOWERS), (9, LANTERN), (12, GRASS), (16, STONE), (20, SHOOT),
                 (22, STAKES), (28, STAKES), (32, FLOWERS), (34, GRASS), (38, LANTERN), (41, GRASS),
                 (45, SHOOT), (49, STONE), (53, FLOWERS), (57, GRASS), (60, LANTERN), (64, SHOOT),
                 (66, STONE), (70, STAKES), (72, GRASS), (75, LANTERN), (78, FLOWERS), (81, SHOOT),
                 (84, SIGN), (101, STAKES), (103, GRASS), (108, FLOWERS), (111, SHOOT), (115, LANTERN),
                 (119, GRASS), (123, STONE), (127, FLOWERS), (131, SHOOT), (134, LANTERN), (138, GRASS),
                 (141, SIGN), (144, LANTERN), (147, FLOWERS)):
        deco(x, t)
    deco(64, GRASS, G + 7)
    deco(105, FLOWERS, G + 4)

    # ---- the frame, the ninja, the pools ----
    # The camera shows y 0..12 (the HUD covers the top unit): room over the cliff for its jumps.
    frame(lv, (10, 6), 6.0)
    for o in lv.objects:
        if o["name"] == "LevelFrame":
            for p in o["properties"]:
                if p["name"] == "MainEventLog/MainEventsLog.nextLevel":
                    p["value"] = "Truc4"
            # The bamboo layers are drawn for a view 10 high: grown to fill this one's 12 from the ground up.
            o["properties"].append(s("CameraRig/Backgrounds/Transform.localScale", "1.2, 1.2"))
    lv.add("Ninja", "Ninja", (3, G + NINJA_MIDDLE))
    # The ads object (revival and diamond videos): it keeps itself across scene loads, and a second
    # copy in a later level removes itself.
    lv.add("Ads", "AdsService", (4, H - 1))
    # The unseen service objects stay inside the map, so the level's bounds are the map's.
    for o in lv.objects:
        if o["name"] in ("FiTieuPool", "SkillFiTieuPool"):
            o["y"] = TILE  # one tile below the map's top

    # ---- stretch 1: run and jump ----
    lv.add("CoinsStart", "CoinBagSmall", (12, G + 1))
    lv.add("CoinsStep", "CoinBagSmall", (16.5, G + 2.2))
    lv.add("DiamondPit", "Diamond", (25.5, G + 2.5))   # over the first pit, on the jump's arc
    kill_zone(lv, "KillZonePit1", 24, 26)
    lv.add("CoinsLedge", "CoinBagSmall", (33, G + 3))

    # ---- stretch 2: the first guard ----
    lv.add("Checkpoint1", "Checkpoint", (39, G))
    soldier(lv, "LinhCamKiem", "SwordGuard", 50, G, (46, 54), (41, 58))
    lv.add("CoinsGuard", "CoinBagBig", (55.5, G + 1))
    lv.add("Health", "Health", (60, G + 1))

    # ---- stretch 3: the wall jump ----
    lv.add("DiamondShaft", "Diamond", (69, G + 4))
    lv.add("Scroll1", "Scroll", (63.5, G + 7.7))   # on the thin ledge: a jump back over the shaft
    lv.add("Checkpoint2", "Checkpoint", (75, G + 6))
    lv.add("CoinsCliff", "CoinBagSmall", (79, G + 7))

    # ---- stretch 4: the moving platform over the wide pit ----
    kill_zone(lv, "KillZonePit2", 86, 99)
    end = lv.add("PlatformEnd", pos=(98.5, G + 2))
    lv.add("MovingPlatform", "MovingPlatform", (87.5, G + 2), [obj("MovingPlatform.MovePosition", end),
                                                             f("MovingPlatform.speed", 2.0)])
    lv.add("Scroll2", "Scroll", (93, G + 6.2))     # high over the ride: a jump from the platform
    lv.add("DiamondRide", "Diamond", (90.5, G + 3.8))
    lv.add("DiamondRide2", "Diamond", (95.5, G + 3.8))

    # ---- stretch 5: the guards of the plateau, the finish ----
    lv.add("Checkpoint3", "Checkpoint", (102, G))
    lv.add("Scroll3", "Scroll", (105, G + 5))      # over the floating platform: a double jump up
    lv.add("Shield", "ShieldPickup", (110, G + 1))
    soldier(lv, "LinhGacKG", "SpearGuard", 120, G, (115, 125), (108, 129))
    lv.add("CoinsSpear", "CoinBagBig", (127, G + 1))
    soldier(lv, "LinhCamKiem", "SwordGuard2", 136, G, (132, 140), (129, 143))
    lv.add("DiamondEnd", "Diamond", (141, G + 2))
    lv.add("CoinsEnd", "CoinBagSmall", (143, G + 1))
    lv.add("FinishGate", "FinishGate", (145.5, G))

    # Checkpoint trackers: analytics hears how far players get (once per install each).
    lv.add("ReachedCheckpoint1", "LevelPointTracker", (39, G))
    lv.add("ReachedCheckpoint2", "LevelPointTracker", (75, G))
    lv.add("ReachedCheckpoint3", "LevelPointTracker", (102, G))
    lv.add("ReachedFinishGate", "LevelPointTracker", (143.5, G))

    props = settings(6.0) + [
        s("cameraBounds", "0, 0, %d, %d" % (W, H)),
        s("backgroundLayers", "bg_truc_far, bg_truc_mid, bg_truc_near"),
        s("backgroundParallax", "0.1, 0.3, 0.6"),
    ]
    return lv.map(props, GENERATOR)


LEVELS = {"scenes/truc/Truc3.tmj": truc3}
