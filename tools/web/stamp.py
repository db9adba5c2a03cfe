#!/usr/bin/env python3
"""The source state a browser build was made from: a hash of the game's code, its assets, the
build's own files and the project's CMake files. tools/web/build.sh writes it into build/web/
(build-stamp); the browser test compares it with the tree it runs in, so that a page built from
other sources than the desktop build it is compared with is reported as such rather than as a
difference in the game.

    stamp.py [ROOT]   prints the hash of the tree at ROOT (default: this clone)
"""

import hashlib
import os
import sys

PARTS = ("src", "assets", "tools/web", "CMakeLists.txt")


def stamp(root):
    h = hashlib.sha256()
    for part in PARTS:
        top = os.path.join(root, part)
        paths = [top] if os.path.isfile(top) else sorted(
            os.path.join(d, f) for d, dirs, files in os.walk(top) for f in files if "__pycache__" not in d)
        for path in paths:
            h.update(os.path.relpath(path, root).encode() + b"\0")
            with open(path, "rb") as f:
                h.update(hashlib.sha256(f.read()).digest())
    return h.hexdigest()[:32]


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    print(stamp(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")))
