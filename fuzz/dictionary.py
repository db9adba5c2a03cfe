#!/usr/bin/env python3
"""Writes the fuzzers' dictionaries from the sources and the shipped assets:

  fuzz/levels.dict   the words of Tiled maps, the keys the level, tileset and tile-data readers
                     look up, the scene settings, layer properties and the shipped prefab names
                     (an object's class)
  fuzz/prefabs.dict  the keys the prefab reader looks up, the component types and their field
                     names, and the shipped prefab names (nested prefabs)

Run it after adding a loader key, a component type or a field:  python3 fuzz/dictionary.py
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Words of the Tiled JSON format that the readers compare values against (not only keys).
TILED_WORDS = ["map", "tileset", "template", "tilelayer", "objectgroup", "group", "imagelayer", "orthogonal",
               "isometric", "infinite", "base64", "csv", "zlib", "gzip", "zstd", "point", "ellipse", "bool", "int",
               "float", "string", "color", "file", "object", "class", "boxes", "outline", "visible", "opacity",
               "offsetx", "offsety", "parallaxx", "parallaxy", "startx", "starty", "type", "orientation",
               "renderorder", "tilecount", "columns", "imagewidth", "imageheight", "margin", "spacing", "tiles",
               "objectgroup", "../tilesets/truc.tsj", "../tilesets/mini.tsj", "tilesets/mini.tsj",
               "templates/guard.tj", "#ff00ff00", "#80ff0000"]
NUMBERS = ["0", "-1", "1e39", "1e308", "-1e308", "3.4e38", "1e-30", "2147483648", "4294967295",
           "9223372036854775807", "18446744073709551615", "0.0001", "1000001"]


def literals(paths, pattern):
    found = set()
    for p in paths:
        for m in re.finditer(pattern, p.read_text(encoding="utf-8")):
            found.add(m.group(1))
    return found


def loader_keys(files):
    return literals(files, r'(?:contains|value)\("([A-Za-z_]+)"') | literals(files, r'\["([A-Za-z_]+)"\]') | \
        literals(files, r'(?:p\.name|key|name) [!=]= "([A-Za-z_]+)"')


def types_and_fields():
    sources = list((ROOT / "src").rglob("*.cpp"))
    types = literals(sources, r'LN_DEFINE_TYPE\(([A-Za-z_0-9]+)\)') | literals(sources, r'LN_DEFINE_TYPE_AS\([^,]+, "([^"]+)"\)')
    fields = literals(sources, r'\.(?:Field|Property)\("([A-Za-z_0-9]+)"') | literals(sources, r't\.(?:Field|Property)\("([A-Za-z_0-9]+)"')
    return types, fields


def prefab_names():
    return {p.stem for p in (ROOT / "assets" / "prefabs").rglob("*.json")}


def write(path, header, words):
    lines = [f"# {header}", "# Written by fuzz/dictionary.py; do not edit by hand."]
    for w in sorted(words):
        lines.append('"' + w.replace("\\", "\\\\").replace('"', '\\"') + '"')
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    data = ROOT / "src" / "engine" / "data"
    level_files = [data / n for n in ("LevelLoader.cpp", "Tileset.cpp", "TileData.cpp", "TiledProperties.cpp", "SceneSettings.cpp")]
    types, fields = types_and_fields()
    prefabs = prefab_names()
    settings = literals([data / "SceneSettings.cpp"], r'\.Field\("([A-Za-z_]+)"')
    quoted = lambda ws: {'"' + w + '"' for w in ws}
    level_words = quoted(loader_keys(level_files) | settings | set(TILED_WORDS) | prefabs) | set(NUMBERS)
    prefab_words = quoted(loader_keys([data / "Prefabs.cpp"]) | types | fields | prefabs |
                          {"Transform", "GameObject.tag", "GameObject.layer", "Untagged", "Player", "Enemy", "Ground"}) | set(NUMBERS)
    write(ROOT / "fuzz" / "levels.dict", "Words of Tiled maps and the level readers' keys, for fuzz_levels and fuzz_fixture.",
          level_words | quoted(types))
    write(ROOT / "fuzz" / "prefabs.dict", "Words of prefab files: the reader's keys, component types, fields, prefab names.",
          prefab_words)


if __name__ == "__main__":
    main()
