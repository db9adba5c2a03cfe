#!/usr/bin/env python3
"""Writes the ninja's two test levels as Tiled maps (open and edit them in Tiled afterwards):

  assets/scenes/test/NinjaMovement.tmj  floor, a ledge, a low ceiling, a shaft of two tall walls for
                                        wall jumps, a moving platform
  assets/scenes/test/NinjaHazards.tmj   a checkpoint, a fire zone ("TrapLua"), a spike block
                                        ("Trap"), a pit with a kill zone, a finish gate

Terrain is drawn from solid blocks with the bamboo-grove tiles chosen by their neighbours. Each
piece the ninja can touch together with another (the floor, a ledge standing on it, a wall) is its
own tile layer, so it is its own object: the ninja keeps his ground and wall record by object.
Run:  python3 tools/game/make_test_levels.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "scenes", "test")
TILE = 64
NINJA_MIDDLE = 0.62  # the ninja prefab's origin is the middle of his body, this far above his feet

# truc.tsj tile ids (docs/asset-names.md)
TOP = {"left": 0, "mid": (1, 2, 3), "right": 4, "single": 5}
FILL = {"left": 8, "mid": (9, 10, 11), "right": 12, "single": 13}
BOTTOM = {"left": 16, "mid": (17, 18), "right": 19, "single": 20}
GRASS, STONE, SHOOT, LANTERN, SIGN, STAKES, FLOWERS = 25, 26, 27, 28, 29, 30, 31


class Level:
    def __init__(self, name, width, height):
        self.name, self.w, self.h = name, width, height
        self.solid = [[False] * width for _ in range(height)]  # [y][x], y = 0 at the bottom
        self.piece = {}  # (x, y) -> the terrain layer a solid cell belongs to
        self.pieces = []
        self.deco = {}
        self.objects = []
        self.next_id = 1

    def block(self, x0, x1, y0, y1, piece="Ground"):
        if piece not in self.pieces:
            self.pieces.append(piece)
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.solid[y][x] = True
                self.piece[(x, y)] = piece

    def clear(self, x0, x1, y0, y1):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.solid[y][x] = False
                self.piece.pop((x, y), None)

    def at(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h and self.solid[y][x]

    def tile(self, x, y):
        up, down, left, right = self.at(x, y + 1), self.at(x, y - 1), self.at(x - 1, y), self.at(x + 1, y)
        if y == 0:
            down = True  # the bottom row continues below the map

        def pick(table, vary):
            if not left and not right:
                return table["single"]
            if not left:
                return table["left"]
            if not right:
                return table["right"]
            mid = table["mid"]
            return mid[vary % len(mid)]
        if not up:
            return pick(TOP, x)
        if not down:
            return pick(BOTTOM, x)
        return pick(FILL, x + y)

    def px(self, x, y):
        return x * TILE, (self.h - y) * TILE

    def add(self, name, cls=None, pos=(0, 0), props=None, gid=None, size=None):
        oid = self.next_id
        self.next_id += 1
        x, y = self.px(*pos)
        o = {"id": oid, "name": name, "type": cls or "", "x": x, "y": y, "width": 0, "height": 0, "rotation": 0,
             "visible": True}
        if gid is not None:
            o["gid"] = gid + 1
            o["width"] = o["height"] = TILE
            o["x"] -= TILE / 2  # tile objects are anchored at their bottom-left corner
        else:
            o["point"] = True
        if props:
            o["properties"] = props
        self.objects.append(o)
        return oid

    def write(self, props):
        def cells(piece):
            data = []
            for r in range(self.h):
                y = self.h - 1 - r
                for x in range(self.w):
                    data.append(self.tile(x, y) + 1 if self.piece.get((x, y)) == piece else 0)
            return data
        deco = [0] * (self.w * self.h)
        for (x, y), t in self.deco.items():
            deco[(self.h - 1 - y) * self.w + x] = t + 1
        layers = [
            {"id": 1, "name": "Decoration", "type": "tilelayer", "x": 0, "y": 0, "width": self.w, "height": self.h,
             "opacity": 1, "visible": True, "data": deco,
             "properties": [{"name": "sortingLayerName", "type": "string", "value": "Background"}]}]
        for piece in self.pieces:
            layers.append(
                {"id": len(layers) + 1, "name": piece, "type": "tilelayer", "x": 0, "y": 0, "width": self.w, "height": self.h,
                 "opacity": 1, "visible": True, "data": cells(piece),
                 "properties": [{"name": "collision", "type": "bool", "value": True},
                                {"name": "colliderShape", "type": "string", "value": "outline"},
                                {"name": "tag", "type": "string", "value": "Ground"},
                                {"name": "layer", "type": "string", "value": "Ground"}]})
        layers.append({"id": len(layers) + 1, "name": "Objects", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1,
                       "visible": True, "draworder": "topdown", "objects": self.objects})
        m = {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
             "renderorder": "right-down", "width": self.w, "height": self.h, "tilewidth": TILE, "tileheight": TILE,
             "infinite": False, "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id, "backgroundcolor": "#f3c99a",
             "properties": props, "tilesets": [{"firstgid": 1, "source": "../tilesets/truc.tsj"}], "layers": layers}
        os.makedirs(OUT, exist_ok=True)
        with open(os.path.join(OUT, self.name + ".tmj"), "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")


def s(name, value):
    return {"name": name, "type": "string", "value": value}


def f(name, value):
    return {"name": name, "type": "float", "value": value}


def obj(name, oid):
    return {"name": name, "type": "object", "value": oid}


def settings(camera_size):
    return [s("layerNames", "8:Player, 9:Enemy, 10:Ground, 17:Disguise"), s("gravity", "0, -30"),
            f("cameraSize", camera_size), s("music", "theme_truc")]


def frame(level, camera_center, camera_size):
    # The frame stands where the camera looks (the camera follows the ninja along x only).
    level.add("LevelFrame", "LevelFrame", camera_center,
              [s("MainEventLog/MainEventsLog.currentLevel", level.name), s("MainEventLog/MainEventsLog.nextLevel", level.name),
               f("CameraRig/Cam/MainCamera/Camera.orthographicSize", camera_size)])
    level.add("FiTieuPool", "FiTieuPool", (2, -3))
    level.add("SkillFiTieuPool", "SkillFiTieuPool", (3, -3))


def movement():
    # The camera follows along x only and shows y 0..10 (the HUD covers the top of it). At the
    # start the ninja runs on until the fade-in ends, so the first obstacle stands well away.
    lv = Level("NinjaMovement", 76, 12)
    lv.block(0, 75, 0, 1)     # floor, top at 2
    lv.block(0, 0, 2, 9, "WallStart")  # walls at both ends
    lv.block(75, 75, 2, 9, "WallEnd")
    lv.block(14, 18, 2, 3, "Ledge")    # a ledge, top at 4
    lv.block(23, 29, 4, 5, "Ceiling")  # a low ceiling, 2 above the floor
    lv.block(34, 34, 5, 8, "ShaftLeft")   # the shaft: its left wall hangs (walk in under it)...
    lv.block(38, 38, 2, 8, "ShaftRight")  # ...its right wall stands on the floor,
    lv.block(39, 44, 8, 8, "ShaftRight")  # with a shelf on top (top at 9)
    for x, t in ((4, GRASS), (7, FLOWERS), (16, STONE), (21, LANTERN), (32, SHOOT), (48, GRASS), (64, SIGN), (70, LANTERN)):
        lv.deco[(x, 2)] = t
    lv.deco[(15, 4)] = GRASS
    lv.deco[(42, 9)] = LANTERN
    frame(lv, (12, 5), 5.0)
    lv.add("Ninja", "Ninja", (3, 2 + NINJA_MIDDLE))
    # The moving platform, from x 49..52 to 57..60 at the ledge's height: its top stands 1 above
    # its origin, at 4.
    end = lv.add("PlatformEnd", pos=(58.5, 3.0))
    lv.add("MovingPlatform", "MovingPlatform", (50.5, 3.0),
           [obj("MovingPlatform.MovePosition", end), f("MovingPlatform.speed", 2.0)])
    lv.write(settings(5.0))


def hazards():
    lv = Level("NinjaHazards", 56, 12)
    lv.block(0, 55, 0, 1)
    lv.clear(32, 34, 0, 1)  # a pit
    lv.block(0, 0, 2, 9, "WallStart")
    lv.block(55, 55, 2, 9, "WallEnd")
    for x, t in ((5, GRASS), (12, FLOWERS), (20, STONE), (28, STAKES), (38, GRASS), (42, LANTERN), (50, FLOWERS)):
        lv.deco[(x, 2)] = t
    frame(lv, (8, 5), 5.0)
    lv.add("Ninja", "Ninja", (3, 2 + NINJA_MIDDLE))
    # The ninja runs on to about x = 10 during the fade-in: the checkpoint lantern stands beyond,
    # on the ground (its foot is the rebirth point).
    lv.add("Checkpoint", "Checkpoint", (13, 2))
    lv.add("Fire", "TestFireZone", (19, 2))
    lv.add("Spikes", "TestTrapBlock", (26, 2))
    # The pit's floor is a kill zone (solid: the ninja lands in it and dies).
    lv.add("KillZone", "KillZone", (33.5, 0.5), [s("BoxCollider2D.size", "3, 1")])
    lv.add("FinishGate", "FinishGate", (46, 2))
    lv.write(settings(5.0))


if __name__ == "__main__":
    movement()
    hazards()
