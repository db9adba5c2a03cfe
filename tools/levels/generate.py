#!/usr/bin/env python3
"""Writes every generated level: each generator script of this folder lists its levels (LEVELS:
the map's path under the asset folder -> the function that builds it), and this writes them all,
with the lobby's screens and the challenge mode (their prefabs and controllers too).

  python3 tools/levels/generate.py              write them into assets/
  python3 tools/levels/generate.py --out DIR    write them under DIR instead (DIR/scenes/...)
  python3 tools/levels/generate.py --list       print the path of each generated level

A generated map carries the map property "generatedBy" naming its script: change the script and
run this again, never the map in Tiled (the level tests regenerate every such map and fail on any
difference). A level edited in Tiled has no generator and no such property.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import challenge  # noqa: E402
import levelkit  # noqa: E402
import lobby  # noqa: E402
import soldiers  # noqa: E402
import test_levels  # noqa: E402
import traps  # noqa: E402
import truc1  # noqa: E402
import truc2  # noqa: E402
import truc3  # noqa: E402
import truc4  # noqa: E402
import truc5  # noqa: E402

# Each lists its levels; the lobby's screens and the challenge mode are written whole (prefabs,
# controllers and scenes).
GENERATORS = (test_levels, soldiers, traps, truc1, truc2, truc3, truc4, truc5, lobby, challenge)
ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets")


def levels():
    """Every generated level: (path under the asset folder, function that builds its map)."""
    for module in GENERATORS:
        yield from module.LEVELS.items()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=ASSETS, help="the folder to write under (default: assets/)")
    parser.add_argument("--list", action="store_true", help="list the generated levels and write nothing")
    args = parser.parse_args()
    for path, build in levels():
        if args.list:
            print(path)
        elif build:
            levelkit.save(os.path.join(args.out, path), build())
    if not args.list:
        lobby.write_all(args.out)
        challenge.write_all(args.out)


if __name__ == "__main__":
    main()
