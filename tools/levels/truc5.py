#!/usr/bin/env python3
"""Truc5, the fifth level of the bamboo grove (assets/scenes/truc/Truc5.tmj, written by
tools/levels/generate.py: change this script and write it again; the map is not edited in Tiled).

The grove's hardest level so far: it combines what Truc3 and Truc4 teach, and asks for timing.

  1. the gate path: a spear guard's patrol, thinned with shurikens from out of his sight or
     slipped past; a floating ledge with a big coin bag above his beat
  2. the first pit: a moving bamboo raft over a kill zone; the first scroll hangs high over the
     middle of the pit and is reached by jumping off the raft at the right moment of its ride
  3. the shield wall: a thorn soldier whose spiked shield kills at a touch (and lies on his corpse
     for a while) - the shield pickup just before him lets the ninja dash through him - then a
     swordsman on a step
  4. the shaft: two hanging bamboo walls over the path; the second scroll waits on a shelf at the
     top, reached only by wall jumps (the path runs on underneath)
  5. the long pit: two rafts in a row with a pillar between them (a diamond on it); the second
     raft comes back while the ninja waits on the pillar
  6. the lancers: a dash soldier, a lance guard under a ledge with the third scroll (a double
     jump up), a spiked minion that flies at the ninja, and a last gap to jump
  7. the finish torii

A run without upgrades has one dash every 16 s: the level is laid out so that shurikens and jumps
carry most of it and the dash is saved for the thorn soldier and the minion.
"""
import levelkit as tl
from levelkit import FLOWERS, GRASS, LANTERN, NINJA_MIDDLE, SHOOT, SIGN, STAKES, STONE, f, obj, s

GENERATOR = "tools/levels/truc5.py"

NAME, NEXT = "Truc5", "Truc6"
WIDTH, HEIGHT = 160, 12
FLOOR = 2          # the top of the ground: where feet, checkpoints, gates and soldiers stand
CAMERA_Y = 6.0     # the camera keeps this height: it shows y 0..12 (the shaft's top and the jumps above it)
CAMERA_SIZE = 6.0


class TrucLevel(tl.Level):
    """The shared map writer, with the pieces a real level places over and over."""

    def pit(self, x0, x1, name):
        """A pit through the ground from x0 to x1 (tiles, inclusive) with its kill zone: the zone's
        top lies 3 units below the map (and the view), so the fall is seen before it kills, and it
        reaches 4 units under the ground on each side, which a body falling at a run passes under."""
        self.clear(x0, x1, 0, FLOOR - 1)
        width = x1 - x0 + 1
        self.add(name, "KillZone", (x0 + width / 2, -3.5), [s("BoxCollider2D.size", f"{width + 8}, 1")])

    def soldier(self, name, prefab, x, inner, outer, y=FLOOR, props=()):
        """A soldier standing at x with his four markers: he patrols between the inner ones and
        watches for the ninja between the outer ones (chargers run between the outer ones)."""
        ids = {}
        for key, mx in (("boderOutL", outer[0]), ("boderInL", inner[0]), ("boderInR", inner[1]),
                        ("boderOutR", outer[1])):
            ids[key] = self.add(f"{name}_{key}", pos=(mx, y + 0.5))
        p = [obj(k, v) for k, v in ids.items()] + list(props)
        return self.add(name, prefab, (x, y), p)

    def raft(self, name, x0, x1, y=FLOOR, speed=2.0):
        """A moving bamboo platform whose walkable top is at y, going from x0 to x1 and back."""
        end = self.add(f"{name}_End", pos=(x1, y - 1.0))
        return self.add(name, "MovingPlatform", (x0, y - 1.0),
                        [obj("MovingPlatform.MovePosition", end), f("MovingPlatform.speed", speed)])

    def pickup(self, name, prefab, x, y):
        return self.add(name, prefab, (x, y))


def build():
    lv = TrucLevel(NAME, WIDTH, HEIGHT)
    last = WIDTH - 1
    lv.block(0, last, 0, FLOOR - 1)                  # the ground, top at 2
    lv.block(0, 0, FLOOR, HEIGHT - 1, "WallStart")   # walls at both ends
    lv.block(last, last, FLOOR, HEIGHT - 1, "WallEnd")

    # ---- 1. the gate path: a spear guard under a coin ledge ----
    lv.block(22, 26, 5, 5, "LedgeGuard")             # a floating ledge, top at 6
    # ---- 2. the first pit and its raft ----
    lv.pit(34, 42, "KillZonePit1")                   # 9 tiles: x 34..43
    # ---- 3. the shield wall: a step up in the middle ----
    lv.block(56, 66, FLOOR, FLOOR, "StepShield")     # a step, top at 3
    # ---- 4. the shaft: two hanging walls, a shelf at the top of the right one ----
    lv.block(74, 74, 4, 7, "ShaftLeft")
    lv.block(78, 78, 4, 7, "ShaftRight")
    lv.block(79, 82, 7, 7, "ShaftRight")              # the shelf, top at 8 (a double jump ends 0.7 short)
    # ---- 5. the long pit: two rafts in a row ----
    lv.pit(90, 109, "KillZonePit2")                  # 20 tiles: x 90..110
    lv.block(99, 100, 0, 3, "PitPillar")              # a pillar in the middle, top at 4
    # ---- 6. the lancers: a ledge over the lance guard ----
    lv.block(132, 135, 5, 5, "LedgeLance")           # top at 6
    lv.pit(140, 143, "KillZonePit3")                 # a last gap, jumped

    # Decoration on the ground (drawn behind the ninja).
    for x, t in ((3, GRASS), (6, FLOWERS), (9, SIGN), (13, STONE), (17, GRASS), (21, LANTERN), (29, SHOOT),
                 (32, STAKES), (45, STAKES), (47, GRASS), (52, LANTERN), (70, FLOWERS), (72, SHOOT), (84, STONE),
                 (87, STAKES), (113, STAKES), (116, LANTERN), (120, GRASS), (125, FLOWERS), (129, SHOOT),
                 (138, STAKES), (145, STAKES), (148, GRASS), (152, LANTERN), (156, FLOWERS)):
        lv.deco[(x, FLOOR)] = t
    for x, t in ((58, GRASS), (61, STONE), (64, FLOWERS)):
        lv.deco[(x, FLOOR + 1)] = t
    lv.deco[(24, 6)] = GRASS
    lv.deco[(82, 8)] = LANTERN
    lv.deco[(99, 4)] = GRASS
    lv.deco[(133, 6)] = FLOWERS

    # The frame stands where the camera starts; the ninja at the left end.
    lv.add("LevelFrame", "LevelFrame", (12, CAMERA_Y),
           [s("MainEventLog/MainEventsLog.currentLevel", NAME), s("MainEventLog/MainEventsLog.nextLevel", NEXT),
            f("CameraRig/Cam/MainCamera/Camera.orthographicSize", CAMERA_SIZE),
            # The bamboo layers fill a view 10 high: grown by the view's height over 10.
            s("CameraRig/Backgrounds/Transform.localScale", f"{CAMERA_SIZE / 5}, {CAMERA_SIZE / 5}")])
    lv.add("FiTieuPool", "FiTieuPool", (2, -3))
    lv.add("SkillFiTieuPool", "SkillFiTieuPool", (3, -3))
    lv.add("Ninja", "Ninja", (3, FLOOR + NINJA_MIDDLE))
    # The ads object (revival and diamond videos); it keeps itself across scene loads and a later
    # level's copy removes itself.
    lv.add("Ads", "AdsService", (4, -3))

    # 1. The ninja runs on to about x = 10 during the fade-in: the spear guard patrols beyond.
    for i, x in enumerate((8, 10, 12)):
        lv.pickup(f"CoinsStart{i}", "CoinBagSmall", x, FLOOR + 0.6)
    lv.soldier("SpearGuard", "LinhGacKG", 26, inner=(20, 29), outer=(16, 32))
    lv.pickup("CoinsLedge", "CoinBagBig", 24, 6.6)

    # 2. The raft crosses the first pit; the first scroll hangs over its middle, too high to reach
    # from either edge.
    lv.raft("RaftPit1", 35.5, 41.5)
    lv.pickup("Scroll1", "Scroll", 38.5, 6.3)

    # 3. A checkpoint after the pit, then the thorn soldier and the swordsman on the step. The
    # thorn soldier's spiked shield kills at a touch, and stays on his corpse for a while: the
    # shield pickup just before him lets the ninja dash through him and his shield.
    lv.add("Checkpoint1", "Checkpoint", (47, FLOOR))
    lv.pickup("Shield", "ShieldPickup", 48.5, FLOOR + 0.6)
    lv.soldier("ThornSoldier", "LinhGai", 54, inner=(51, 55), outer=(49, 58))
    lv.soldier("Swordsman", "LinhCamKiem", 63, inner=(59, 65), outer=(56, 68), y=FLOOR + 1)
    lv.pickup("DiamondStep", "Diamond", 61, FLOOR + 3.2)
    lv.pickup("Health", "Health", 70, FLOOR + 0.6)

    # 4. The shaft: the path runs under it; the second scroll waits on the shelf.
    lv.pickup("CoinsShaft", "CoinBagSmall", 76.5, 6.0)
    lv.pickup("Scroll2", "Scroll", 80.5, 8.6)
    lv.add("Checkpoint2", "Checkpoint", (86, FLOOR))

    # 5. Two rafts over the long pit, with the pillar between them.
    lv.raft("RaftPit2a", 91.5, 97.5)
    lv.raft("RaftPit2b", 102.5, 108.5)
    lv.pickup("DiamondPillar", "Diamond", 99.5, 4.6)

    # 6. The lancers: a dash soldier, then a lance guard under the ledge with the third scroll.
    lv.pickup("CoinsLancers", "CoinBagSmall", 113, FLOOR + 0.6)
    lv.soldier("DashSoldier", "LinhDash", 122, inner=(118, 125), outer=(115, 128))
    lv.soldier("LanceGuard", "LinhGacKK", 134, inner=(131, 137), outer=(129, 139))
    lv.pickup("Scroll3", "Scroll", 134, 6.6)
    lv.pickup("CoinsLance", "CoinBagBig", 127, FLOOR + 2.4)  # above the line of fire: a jump
    lv.add("SpikedMinion", "LinhCauGai", (148, 5))
    lv.pickup("DiamondEnd", "Diamond", 150, FLOOR + 0.6)

    # 7. The finish torii.
    lv.add("FinishGate", "FinishGate", (154, FLOOR))

    # Checkpoint trackers: analytics hears how far players get (once per install each).
    lv.add("ReachedCheckpoint1", "LevelPointTracker", (47, FLOOR))
    lv.add("ReachedCheckpoint2", "LevelPointTracker", (86, FLOOR))
    lv.add("ReachedFinishGate", "LevelPointTracker", (152, FLOOR))

    props = tl.settings(CAMERA_SIZE) + [
        s("cameraBounds", f"0, 0, {WIDTH}, {HEIGHT}"),
        s("backgroundLayers", "bg_truc_far, bg_truc_mid, bg_truc_near"),
        s("backgroundParallax", "0.05, 0.2, 0.4"),
    ]
    return lv.map(props, GENERATOR)


LEVELS = {"scenes/truc/Truc5.tmj": build}
