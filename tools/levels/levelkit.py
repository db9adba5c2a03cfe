"""The level writer: levels of the game built in code and written as Tiled maps (.tmj).

A generator script in this folder builds its levels from solid blocks, decoration and placed
prefabs with the classes here, and hands each map to `save`; tools/levels/generate.py runs every
generator (into assets/, or into another folder for the test that checks the shipped files are
their generators' output). Terrain is drawn with the bamboo-grove tiles chosen by their
neighbours. Each piece the ninja can touch together with another (the floor, a ledge standing on
it, a wall) is its own tile layer, so it is its own object: the ninja keeps his ground and wall
record by object.
"""
import json
import os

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

    def map(self, props, generator):
        """The level as a Tiled map. `generator` (the script's path from the repository root) is
        written as the map property "generatedBy": the file is that script's output, to be
        changed there and written again, not edited in Tiled."""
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
             "properties": [s("generatedBy", generator)] + list(props),
             "tilesets": [{"firstgid": 1, "source": "../tilesets/truc.tsj"}], "layers": layers}
        return m



# truc.tsj: thin floating platforms and the inner corners of a step
PLATFORM = {"left": 6, "mid": (7,), "right": 14, "single": 15}
INNER_TOP_LEFT, INNER_TOP_RIGHT = 21, 22


class GroveLevel(Level):
    """The shared level writer with the grove's extra tiles: one-row floating blocks are drawn as
    bamboo platforms, and a fill cell under the open corner of a step gets an inner corner."""

    def __init__(self, name, width, height):
        super().__init__(name, width, height)
        self.thin = set()  # pieces drawn as bamboo platforms

    def tile(self, x, y):
        if self.piece.get((x, y)) in self.thin:
            left, right = self.at(x - 1, y), self.at(x + 1, y)
            if not left and not right:
                return PLATFORM["single"]
            if not left:
                return PLATFORM["left"]
            if not right:
                return PLATFORM["right"]
            return PLATFORM["mid"][0]
        t = super().tile(x, y)
        up, left, right = self.at(x, y + 1), self.at(x - 1, y), self.at(x + 1, y)
        if up and left and right and y + 1 < self.h:
            if not self.at(x - 1, y + 1):
                return INNER_TOP_LEFT
            if not self.at(x + 1, y + 1):
                return INNER_TOP_RIGHT
        return t


def s(name, value):
    return {"name": name, "type": "string", "value": value}


def f(name, value):
    return {"name": name, "type": "float", "value": value}


def obj(name, oid):
    return {"name": name, "type": "object", "value": oid}


def settings(camera_size):
    # The game's layers, and what every level of the game lets pass: soldiers walk through each
    # other and through the ninja (his body and his disguise); only their rays and his dash meet them.
    return [s("layerNames", "8:Player, 9:Enemy, 10:Ground, 17:Disguise"),
            s("ignoreCollisions", "Enemy/Enemy, Player/Enemy, Disguise/Enemy"), s("gravity", "0, -30"),
            f("cameraSize", camera_size), s("music", "theme_truc")]


def frame(level, camera_center, camera_size):
    # The frame stands where the camera looks (the camera follows the ninja along x only).
    level.add("LevelFrame", "LevelFrame", camera_center,
              [s("MainEventLog/MainEventsLog.currentLevel", level.name), s("MainEventLog/MainEventsLog.nextLevel", level.name),
               f("CameraRig/Cam/MainCamera/Camera.orthographicSize", camera_size)])
    level.add("FiTieuPool", "FiTieuPool", (2, -3))
    level.add("SkillFiTieuPool", "SkillFiTieuPool", (3, -3))


def save(path, m):
    """Writes a map as the level files are kept (one-space indents, a newline at the end)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(m, out, indent=1)
        out.write("\n")
