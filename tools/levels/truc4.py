#!/usr/bin/env python3
"""Truc4, the fourth level of the bamboo grove (assets/scenes/truc/Truc4.tmj, written by
tools/levels/generate.py: change this script and write it again; the map is not edited in Tiled).

Truc4 teaches dashing through guards and the disguise. With the dash's long cool-down every
dash counts, so the level is a row of rooms, each with one answer:

  start        a walled start, coins on the way
  guard 1      a spear guard on open ground: the first dash through a guard
  checkpoint 1
  disguise     a shield charger under a low roof: he charges on sight and cannot be jumped; the
               disguised ninja walks through him (soldiers and the disguise do not collide)
  platform     a wide pit crossed on a moving bamboo platform; a scroll high above its path is
               taken with a double jump from the platform (scroll 1)
  dash pit     a short pit with a scroll hanging over its mouth: a jump clears the pit and passes over
               the scroll, a dash off the edge holds its height, takes it and reaches the low
               landing on the far side (scroll 2); the dash gauge has refilled since guard 1
  checkpoint 2 with the health and shield pickups
  corridor     a sword guard under a low roof: dash through him, or two shurikens
  checkpoint 3
  high ledge   a step, a ledge and a scroll above it, reached with a double jump (scroll 3)
  dash guard   a dash soldier who sees through the disguise, on open ground
  finish       the torii

Ground top is y = 2 everywhere but the steps; the camera keeps the height of the frame (y = 5,
so y 0..10 shows).
"""
from levelkit import FLOWERS, GRASS, LANTERN, NINJA_MIDDLE, SHOOT, SIGN, STAKES, STONE, Level, f, obj, s

GENERATOR = "tools/levels/truc4.py"
NAME = "Truc4"
NEXT = "Truc5"
WIDTH, HEIGHT = 176, 12
GROUND = 2          # top of the ground
CAMERA_Y = 5.0      # the frame's height: the camera keeps it
CAMERA_SIZE = 5.0


class TrucLevel(Level):
    """The shared level writer with this level's soldiers, pickups and kill zones."""

    def pickup(self, cls, x, y, name=None):
        return self.add(name or cls, cls, (x, y))

    def soldier(self, cls, name, x, inner, outer, y=GROUND, props=None):
        """A soldier standing at x with his inner patrol markers and outer zone markers."""
        ids = {}
        for key, mx in (("boderInL", inner[0]), ("boderInR", inner[1]), ("boderOutL", outer[0]), ("boderOutR", outer[1])):
            ids[key] = self.add(f"{name}.{key}", pos=(mx, y + 0.5))
        p = [obj(f"{cls}.{key}", oid) for key, oid in ids.items()] + (props or [])
        return self.add(name, cls, (x, y), p)

    def kill_zone(self, x0, x1):
        """A kill zone under the pit between x0 and x1 (the columns that are open): its top lies 3
        units below the map (and the view), so the fall is seen before it kills; it reaches 4
        units under the ground on each side, which a body falling at a run passes under."""
        width = x1 - x0 + 1
        self.add(f"KillZone{x0}", "KillZone", (x0 + width / 2, -3.5), [s("BoxCollider2D.size", f"{width + 8}, 1")])


def build():
    lv = TrucLevel(NAME, WIDTH, HEIGHT)
    lv.block(0, WIDTH - 1, 0, 1)                 # the ground, top at 2
    lv.block(0, 1, 2, 11, "WallStart")           # walls at both ends
    lv.block(WIDTH - 2, WIDTH - 1, 2, 11, "WallEnd")

    # ---- start ----
    frame_x = 9
    lv.add("LevelFrame", "LevelFrame", (frame_x, CAMERA_Y),
           [s("MainEventLog/MainEventsLog.currentLevel", NAME), s("MainEventLog/MainEventsLog.nextLevel", NEXT),
            f("CameraRig/Cam/MainCamera/Camera.orthographicSize", CAMERA_SIZE)])
    # The unseen service objects stand inside the map's top row, so the level's bounds are the map's.
    lv.add("FiTieuPool", "FiTieuPool", (4, HEIGHT - 1))
    lv.add("SkillFiTieuPool", "SkillFiTieuPool", (5, HEIGHT - 1))
    # The ads object (revival and diamond videos): it keeps itself across scene loads, and a copy
    # in a later level removes itself.
    lv.add("Ads", "AdsService", (6, HEIGHT - 1))
    lv.add("Ninja", "Ninja", (4, GROUND + NINJA_MIDDLE))
    for x in (13, 15, 17):
        lv.pickup("CoinBagSmall", x, GROUND + 0.8)

    # ---- guard 1: a spear guard on open ground ----
    lv.deco[(20, GROUND)] = SIGN
    lv.soldier("LinhGacKG", "SpearGuard", 29, (26, 32), (21, 36))
    lv.pickup("CoinBagBig", 34, GROUND + 0.8)
    lv.pickup("Diamond", 37, GROUND + 2.5)

    # ---- checkpoint 1 ----
    lv.add("Checkpoint1", "Checkpoint", (38, GROUND))

    # ---- disguise: a shield charger under a low roof ----
    # The disguise lasts 4 s and the disguised ninja walks slowly: the guard's zone (the outer
    # markers) is short enough to cross in one disguise taken at the roof's edge.
    lv.block(45, 57, 4, 6, "RoofDisguise")        # roof bottom at 4: no jumping over him
    lv.deco[(41, GROUND)] = SIGN
    lv.soldier("LinhGacKK", "ShieldGuard", 50, (49, 51), (47, 53))
    lv.pickup("CoinBagSmall", 48, GROUND + 0.7)
    lv.pickup("CoinBagSmall", 52, GROUND + 0.7)

    # ---- platform: a wide pit crossed on a moving bamboo platform, scroll 2 high above it ----
    lv.clear(66, 76, 0, 1)
    lv.kill_zone(66, 76)
    end = lv.add("PlatformEnd", pos=(74.5, GROUND - 1))
    lv.add("MovingPlatform", "MovingPlatform", (67.5, GROUND - 1),
           [obj("MovingPlatform.MovePosition", end), f("MovingPlatform.speed", 2.0)])
    lv.pickup("Scroll", 72, GROUND + 4.2, "Scroll1")
    lv.pickup("Diamond", 63, GROUND + 1.5)

    # ---- dash pit: scroll 1 hangs over a short pit ----
    # A jump clears the pit high above the scroll. A dash off the edge holds its height through
    # the scroll (at the ninja's middle over the rim), so the far bank is a low landing (top at 1)
    # the dash flies over.
    lv.clear(86, 90, 0, 1)
    lv.clear(91, 93, 1, 1)
    lv.kill_zone(86, 90)
    lv.deco[(84, GROUND)] = STAKES
    lv.pickup("Scroll", 88.5, GROUND + 0.6, "Scroll2")

    # ---- checkpoint 2 with the health and shield pickups ----
    lv.add("Checkpoint2", "Checkpoint", (96, GROUND))
    lv.pickup("Health", 99, GROUND + 0.8)
    lv.pickup("ShieldPickup", 102, GROUND + 0.8)

    # ---- corridor: a sword guard under a low roof ----
    lv.block(108, 126, 4, 6, "RoofCorridor")
    lv.soldier("LinhCamKiem", "SwordGuard", 117, (113, 121), (107, 127))
    lv.pickup("CoinBagBig", 123, GROUND + 0.7)

    # ---- checkpoint 3, out of the corridor: the last stretch starts here ----
    lv.add("Checkpoint3", "Checkpoint", (129, GROUND))

    # ---- high ledge: scroll 3 above a step and a ledge ----
    lv.block(132, 134, 2, 3, "Step")               # top at 4
    lv.block(137, 140, 5, 5, "Ledge")              # top at 6, hangs in the air
    lv.pickup("Scroll", 139.5, 6 + 0.8, "Scroll3")
    lv.pickup("Diamond", 138, 6 + 0.8)

    # ---- the dash soldier: sees through the disguise ----
    lv.soldier("LinhDash", "DashGuard", 152, (148, 156), (143, 160))
    lv.pickup("CoinBagSmall", 158, GROUND + 0.8)

    # ---- finish ----
    lv.add("FinishGate", "FinishGate", (169, GROUND))

    # ---- decoration ----
    for x, t in ((3, LANTERN), (7, GRASS), (10, FLOWERS), (24, STONE), (31, GRASS), (39, SHOOT), (43, LANTERN),
                 (47, STONE), (58, FLOWERS), (62, SHOOT), (81, GRASS), (93, LANTERN), (97, FLOWERS), (105, GRASS),
                 (111, STONE), (120, SHOOT), (130, FLOWERS), (136, GRASS), (142, SHOOT), (146, STONE),
                 (155, FLOWERS), (163, GRASS), (166, LANTERN), (172, GRASS)):
        lv.deco[(x, GROUND)] = t
    lv.deco[(133, 4)] = GRASS
    lv.deco[(137, 6)] = FLOWERS

    right = WIDTH - 2
    # Checkpoint trackers: analytics hears how far players get (once per install each).
    lv.add("ReachedCheckpoint1", "LevelPointTracker", (38, GROUND))
    lv.add("ReachedCheckpoint2", "LevelPointTracker", (96, GROUND))
    lv.add("ReachedCheckpoint3", "LevelPointTracker", (129, GROUND))
    lv.add("ReachedFinishGate", "LevelPointTracker", (167, GROUND))

    return lv.map([s("layerNames", "8:Player, 9:Enemy, 10:Ground, 17:Disguise"), s("gravity", "0, -30"),
              s("ignoreCollisions", "Enemy/Enemy, Player/Enemy, Disguise/Enemy"),
              f("cameraSize", CAMERA_SIZE), s("cameraBounds", f"0, 0, {right}, {HEIGHT}"), s("music", "theme_truc"),
              s("backgroundLayers", "bg_truc_far, bg_truc_mid, bg_truc_near"), s("backgroundParallax", "0.05, 0.2, 0.4")], GENERATOR)


LEVELS = {"scenes/truc/Truc4.tmj": build}
