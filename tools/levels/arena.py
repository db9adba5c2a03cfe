"""A boss arena on the shared level writer (tools/levels/levelkit.py).

The bosses' moves are written in world coordinates round the arena's middle (the flying boss's
fly points run from x -20 to 17; the wolf lands at height 2.5, 2.5 above the floor), so an arena's
floor top is world y 0 and its middle near world x 0. The writer draws a map from its bottom-left
corner at (0, 0); an Arena takes points in world coordinates, writes them shifted into the map,
and gives every layer of the map the offset that puts them back. It also writes the map with the
region's own tileset (the tile ids keep the grove's layout: docs/asset-names.md).
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))

import jsonfmt  # noqa: E402
import levelkit as tl  # noqa: E402
from levelkit import f, obj, s  # noqa: E402,F401  (re-exported for the arenas)

NINJA_MIDDLE = tl.NINJA_MIDDLE
# Tile ids shared by the grove's, the forest's and the mountain's tilesets.
PLATFORM = {"left": 6, "mid": (7,), "right": 14, "single": 15}
DECO = {"grass": 25, "stone": 26, "shoot": 27, "lantern": 28, "sign": 29, "stakes": 30, "flowers": 31,  # the grove
        "fern": 25, "mushroom": 26, "stump": 27, "glowcap": 28, "waystone": 29, "bramble": 30,  # the forest
        "pine": 25, "boulder": 26, "drift": 27, "shrine": 28, "cairn": 29, "deadtree": 30, "frostbell": 31}  # the mountain


class Arena(tl.Level):
    """left, bottom: the world point at the map's bottom-left corner; width, height: in tiles."""

    def __init__(self, name, left, bottom, width, height):
        super().__init__(name, width, height)
        self.left, self.bottom = left, bottom
        self.thin = set()  # pieces drawn as platforms

    # ---- world coordinates ----
    def cell(self, x, y):
        return x - self.left, y - self.bottom

    def block_w(self, x0, x1, y0, y1, piece="Ground"):
        """Solid cells covering world x0..x1, y0..y1 (tile corners, inclusive of the first cell)."""
        self.block(x0 - self.left, x1 - self.left, y0 - self.bottom, y1 - self.bottom, piece)

    def platform_w(self, x0, x1, y, piece):
        """A one-tile-thick platform whose walkable top is at world y."""
        self.block_w(x0, x1, y - 1, y - 1, piece)
        self.thin.add(piece)

    def deco_w(self, x, y, kind):
        """A decoration standing on world height y at world x."""
        self.deco[(x - self.left, y - self.bottom)] = DECO[kind]

    def put(self, name, cls=None, pos=(0, 0), props=None):
        return self.add(name, cls, (pos[0] - self.left, pos[1] - self.bottom), props)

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
        return super().tile(x, y)

    # ---- writing ----
    def arena_map(self, props, tileset, background="#f3c99a", generator=""):
        """The shared writer's map with this arena's tileset and every layer offset so that the
        map's points land on their world coordinates; background is the clear colour. With a
        generator (the script's path from the repository root) the map says it is generated."""
        m = self.map(props, generator)
        if not generator:
            m["properties"] = [p for p in m["properties"] if p["name"] != "generatedBy"]
        m["tilesets"] = [{"firstgid": 1, "source": f"../tilesets/{tileset}.tsj"}]
        m["backgroundcolor"] = background
        for layer in m["layers"]:
            layer["offsetx"] = self.left * tl.TILE
            layer["offsety"] = -self.bottom * tl.TILE
        return m

    def write_arena(self, folder, props, tileset, background="#f3c99a"):
        """Writes <folder>/<name>.tmj (see arena_map)."""
        tl.save(os.path.join(folder, self.name + ".tmj"), self.arena_map(props, tileset, background))


def region_backgrounds(region, sky):
    """The level frame's parallax layers (far, mid, near) drawn with a region's art
    (bg_<region>_far ...), and the camera's clear colour."""
    props = []
    for layer, count in (("Far", 3), ("Mid", 5), ("Near", 8)):
        for i in range(count):
            props.append(s(f"CameraRig/Backgrounds/{layer}/{layer}{i}/SpriteRenderer.sprite", f"bg_{region}_{layer.lower()}"))
    props.append(s("CameraRig/Cam/MainCamera/Camera.backgroundColor", sky))
    return props


def frame(arena, camera, camera_size, next_level, background_props=()):
    """The level frame (the camera looks at `camera` and follows the ninja sideways), the pools and
    the ads object, set up as a boss stage."""
    arena.put("LevelFrame", "LevelFrame", camera,
              [s("MainEventLog/MainEventsLog.currentLevel", arena.name), s("MainEventLog/MainEventsLog.nextLevel", next_level),
               {"name": "MainEventLog/MainEventsLog.lvBoss", "type": "bool", "value": True},
               f("CameraRig/Cam/MainCamera/Camera.orthographicSize", camera_size),
               # The background layers fill a view 10 high: grown by the view's height over 10.
               s("CameraRig/Backgrounds/Transform.localScale", f"{camera_size / 5}, {camera_size / 5}")]
              + list(background_props))
    # The unseen service objects sit inside the map.
    arena.put("FiTieuPool", "FiTieuPool", (arena.left + 2, arena.bottom + arena.h - 1))
    arena.put("SkillFiTieuPool", "SkillFiTieuPool", (arena.left + 3, arena.bottom + arena.h - 1))
    arena.put("Ads", "AdsService", (arena.left + 4, arena.bottom + arena.h - 1))


def settings(camera_size, music, left, bottom, width, height):
    # The shared settings but the last (its music), with the collision pairs written once, after the music.
    shared = [p for p in tl.settings(camera_size)[:-1] if p["name"] != "ignoreCollisions"]
    return shared + [
        s("music", music),
        s("ignoreCollisions", "Enemy/Enemy, Player/Enemy, Disguise/Enemy"),
        s("cameraBounds", f"{left}, {bottom}, {left + width}, {bottom + height}"),
    ]


__all__ = ["Arena", "frame", "region_backgrounds", "settings", "s", "f", "obj", "NINJA_MIDDLE", "jsonfmt"]
