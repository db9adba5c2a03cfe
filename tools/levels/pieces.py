"""The grove's level pieces: what the later Truc levels place over and over, each a method that
lays its terrain and its objects together, so that a level reads as a list of pieces and a piece
is mended in one place.

  TrucLevel(name, next_level, width)  a grove level 12 high with its ground (top at FLOOR), the
                                      walls at both ends, the level frame, the pools, the ninja
                                      and the ads object
    .pit(x0, x1, name)                a pit through the ground with its kill zone
    .raft(name, x0, x1)               a moving bamboo platform riding x0 -> x1 and back
    .raft_pit(x0, x1, name)           a pit crossed by a raft (the raft spans it less a tile each side)
    .rockfall(x, name)                a rockfall's zone at x and the 3-wide pit its rocks fall into,
                                      4 ahead, with its kill zone
    .shaft(x, name, height, shelf)    a wall-jump shaft: two hanging walls 3 apart over the path,
                                      a shelf on the right wall's top; the path runs on underneath
    .soldier(name, prefab, x, inner, outer)  a soldier with his four markers
    .corridor(name, prefab, x0, x1, roof)    a guard's stretch: the soldier in its middle, his
                                      inner markers 2 in from its ends, the outer ones at its ends;
                                      with a roof, a low ceiling over it (no jumping him)
    .barrel(name, x, big)             a barrel of coins on the floor (shoot, dash or blast it open)
    .tracker(name, x)                 an analytics point where players pass
    .deco_row(pairs, y)               decoration on the floor (or at height y)
    .save_map(generator)              the map with the grove's settings and camera bounds

Heights: a tile is a unit; the ground's top is FLOOR (2). The ninja's single jump lifts his feet
about 2.6, a double jump about 5.
"""
import levelkit as tl
from levelkit import NINJA_MIDDLE, f, obj, s

FLOOR = 2
HEIGHT = 12
CAMERA_Y = 6.0     # the camera keeps this height: it shows y 0..12
CAMERA_SIZE = 6.0


def b(name, value):
    return {"name": name, "type": "bool", "value": value}


class TrucLevel(tl.GroveLevel):
    """A grove level: the ground, the end walls, the frame, the pools, the ninja at the left end."""

    def __init__(self, name, next_level, width, height=HEIGHT):
        super().__init__(name, width, height)
        self.next_level = next_level
        last = width - 1
        self.block(0, last, 0, FLOOR - 1)                   # the ground, top at 2
        self.block(0, 0, FLOOR, height - 1, "WallStart")    # the grove's edges
        self.block(last, last, FLOOR, height - 1, "WallEnd")
        # The frame stands where the camera starts; the ninja at the left end.
        self.add("LevelFrame", "LevelFrame", (12, CAMERA_Y),
                 [s("MainEventLog/MainEventsLog.currentLevel", name), s("MainEventLog/MainEventsLog.nextLevel", next_level),
                  f("CameraRig/Cam/MainCamera/Camera.orthographicSize", CAMERA_SIZE),
                  # The bamboo layers fill a view 10 high: grown by the view's height over 10.
                  s("CameraRig/Backgrounds/Transform.localScale", f"{CAMERA_SIZE / 5}, {CAMERA_SIZE / 5}")])
        self.add("FiTieuPool", "FiTieuPool", (2, -3))
        self.add("SkillFiTieuPool", "SkillFiTieuPool", (3, -3))
        self.add("Ninja", "Ninja", (3, FLOOR + NINJA_MIDDLE))
        # The ads object (revival and diamond videos); it keeps itself across scene loads and a
        # later level's copy removes itself.
        self.add("Ads", "AdsService", (4, -3))

    # ---- terrain pieces ----

    def pit(self, x0, x1, name):
        """A pit through the ground from x0 to x1 (tiles, inclusive) with its kill zone: the zone's
        top lies 3 units below the map (and the view), so the fall is seen before it kills, and it
        reaches 4 units under the ground on each side, which a body falling at a run passes under."""
        self.clear(x0, x1, 0, FLOOR - 1)
        width = x1 - x0 + 1
        self.add(name, "KillZone", (x0 + width / 2, -3.5), [s("BoxCollider2D.size", f"{width + 8}, 1")])

    def raft(self, name, x0, x1, y=FLOOR, speed=2.0):
        """A moving bamboo platform (3 wide) whose walkable top is at y, riding from x0 to x1 and
        back (its centre)."""
        end = self.add(f"{name}_End", pos=(x1, y - 1.0))
        return self.add(name, "MovingPlatform", (x0, y - 1.0),
                        [obj("MovingPlatform.MovePosition", end), f("MovingPlatform.speed", speed)])

    def raft_pit(self, x0, x1, name, speed=2.0):
        """A pit from x0 to x1 with its kill zone and a raft crossing it: the raft's ends come to a
        tile from each edge, so the ninja steps on at one side and off at the other."""
        self.pit(x0, x1, "KillZone" + name)
        return self.raft("Raft" + name, x0 + 1.5, x1 - 0.5, speed=speed)

    def rockfall(self, x, name):
        """A rockfall: its zone (1 wide, 6 tall: it cannot be jumped) at x, and the pit 3 wide
        whose left edge is 4 ahead, where its three boulders fall on through the kill zone.
        Returns the pit's first tile."""
        self.add(name, "Trap2", (x, FLOOR))
        self.pit(x + 4, x + 6, "KillZone" + name)
        return x + 4

    def shaft(self, x, name, height=4, shelf=4):
        """A wall-jump shaft over the path: two walls hanging from y FLOOR+2 (the ninja walks in
        under them) `height` tiles tall at x and x+4, three open tiles between them, and a shelf
        `shelf` tiles long on the right wall's top, reached only by jumping from wall to wall.
        Returns the shelf's top (where a pickup stands)."""
        top = FLOOR + 2 + height - 1
        self.block(x, x, FLOOR + 2, top, name + "Left")
        self.block(x + 4, x + 4, FLOOR + 2, top, name + "Right")
        self.block(x + 5, x + 4 + shelf, top, top, name + "Right")
        return top + 1

    # ---- soldiers ----

    def soldier(self, name, prefab, x, inner, outer, y=FLOOR, props=()):
        """A soldier standing at x with his four markers: he patrols between the inner ones and
        watches for the ninja between the outer ones (chargers run between the outer ones)."""
        ids = {}
        for key, mx in (("boderOutL", outer[0]), ("boderInL", inner[0]), ("boderInR", inner[1]),
                        ("boderOutR", outer[1])):
            ids[key] = self.add(f"{name}_{key}", pos=(mx, y + 0.5))
        p = [obj(k, v) for k, v in ids.items()] + list(props)
        return self.add(name, prefab, (x, y), p)

    def corridor(self, name, prefab, x0, x1, roof=None, y=FLOOR, props=()):
        """A guard's stretch from x0 to x1: he stands in its middle, patrols 2 in from its ends and
        watches all of it. With `roof` (a height), a ceiling from x0 to x1 at that height: the
        stretch cannot be jumped over him."""
        if roof is not None:
            self.block(x0, x1, roof, roof, name + "Roof")
        mid = (x0 + x1 + 1) / 2
        return self.soldier(name, prefab, mid, inner=(x0 + 2, x1 - 1), outer=(x0, x1 + 1), y=y, props=props)

    # ---- objects ----

    def pickup(self, name, prefab, x, y=FLOOR + 0.6):
        return self.add(name, prefab, (x, y))

    def barrel(self, name, x, big=False, y=FLOOR):
        """A barrel of coins standing on the floor at height y (its origin is its centre)."""
        return self.add(name, "ThungGo", (x, y + 0.5), [b("ThungGo.tienTo", True)] if big else None)

    def tracker(self, name, x, y=FLOOR):
        return self.add(name, "LevelPointTracker", (x, y))

    def deco_row(self, pairs, y=FLOOR):
        for x, t in pairs:
            self.deco[(x, y)] = t

    def save_map(self, generator, monsters=False):
        """The map with the grove's settings; `monsters` names layer 11 and keeps it apart from the
        soldiers and the disguised ninja (a level with flyers, bees or the thrower's grenades)."""
        props = tl.settings(CAMERA_SIZE)
        if monsters:
            props[0] = s("layerNames", "8:Player, 9:Enemy, 10:Ground, 11:Monster, 17:Disguise")
            props[1] = s("ignoreCollisions", "Enemy/Enemy, Player/Enemy, Disguise/Enemy, Monster/Enemy, Monster/Monster, "
                                             "Monster/Disguise")
        props += [
            s("cameraBounds", f"0, 0, {self.w}, {self.h}"),
            s("backgroundLayers", "bg_truc_far, bg_truc_mid, bg_truc_near"),
            s("backgroundParallax", "0.05, 0.2, 0.4"),
        ]
        return self.map(props, generator)
