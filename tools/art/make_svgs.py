#!/usr/bin/env python3
"""Write the generated sprite sources: OUT/<atlas>/<sprite>.svg.

Each module under gen/ draws one family of sprites from parametrised parts and calls
emit(atlas, sprite_name, svg_text). The output folder is wiped first so a removed sprite
does not linger.
"""
import argparse
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "gen"))

import bosses  # noqa: E402
import bosses_dracula  # noqa: E402
import challenge  # noqa: E402
import enemies  # noqa: E402
import enemies_flying  # noqa: E402
import enemies_ranged  # noqa: E402
import forest  # noqa: E402
import heroes  # noqa: E402
import hud  # noqa: E402
import items  # noqa: E402
import lobby  # noqa: E402
import mountain  # noqa: E402
import particles  # noqa: E402
import shop  # noqa: E402
import story  # noqa: E402
import terrain  # noqa: E402
import traps  # noqa: E402
import tutorial  # noqa: E402

MODULES = [heroes, enemies, enemies_ranged, enemies_flying, bosses, bosses_dracula, items, hud, particles, terrain, forest, lobby, story, traps, challenge, shop, tutorial, mountain]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    if os.path.isdir(args.out):
        shutil.rmtree(args.out)
    names = {}

    def emit(atlas, name, text, ext="svg"):
        if ext != "svg":
            folder = os.path.join(args.out, atlas)
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, f"{name}.{ext}"), "w", encoding="utf-8", newline="\n") as fh:
                fh.write(text + "\n")
            return
        if name in names:
            raise SystemExit(f"sprite {name} drawn twice ({names[name]} and {atlas})")
        names[name] = atlas
        folder = os.path.join(args.out, atlas)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)

    for m in MODULES:
        m.generate(emit)
    print(f"{len(names)} sprite sources in {len(set(names.values()))} atlases")


if __name__ == "__main__":
    main()
