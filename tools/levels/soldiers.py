#!/usr/bin/env python3
"""The soldiers' test level (run tools/levels/generate.py to write it):

  assets/scenes/test/Soldiers.tmj  the six pickups in a row (named Pickup<prefab>), a checkpoint, one soldier of each
                                   marker kind on its own stretch of floor with its four markers,
                                   the flying minion (hidden: a summoner's spawn, switched on from
                                   the console) and the finish gate

Each soldier stands between its inner markers (3 units to each side) and guards the stretch
between its outer markers (6 units to each side); stretches do not overlap, so the ninja meets
one soldier at a time. Finishing the level unlocks "Truc2".
"""
from levelkit import FLOWERS, GRASS, LANTERN, NINJA_MIDDLE, STONE, Level, f, frame, obj, s, settings

GENERATOR = "tools/levels/soldiers.py"
FLOOR = 2  # the floor's top
PICKUPS = ("CoinBagSmall", "CoinBagBig", "Diamond", "Scroll", "Health", "ShieldPickup")
SOLDIERS = ("WolfEnemy", "LinhGacKG", "LinhCamKiem", "LinhDash", "LinhGacKK", "LinhGai")
FIRST_SOLDIER, SOLDIER_SPACING = 38, 14
INNER, OUTER = 3, 6


def soldier(lv, kind, x):
    """Places one soldier with its four markers, named after it (e.g. "LinhGacKG.boderInL")."""
    markers = {}
    for name, dx in (("boderOutL", -OUTER), ("boderInL", -INNER), ("boderInR", INNER), ("boderOutR", OUTER)):
        markers[name] = lv.add(kind + "." + name, pos=(x + dx, FLOOR))
    lv.add(kind, kind, (x, FLOOR), [obj(name, oid) for name, oid in markers.items()])


def soldiers():
    last = FIRST_SOLDIER + SOLDIER_SPACING * (len(SOLDIERS) - 1)
    gate = last + 12
    width = gate + 6
    lv = Level("Soldiers", width, 12)
    lv.block(0, width - 1, 0, 1)
    lv.block(0, 0, 2, 9, "WallStart")
    lv.block(width - 1, width - 1, 2, 9, "WallEnd")
    for x, t in ((5, GRASS), (9, FLOWERS), (27, LANTERN), (31, STONE), (gate - 3, LANTERN), (gate + 3, GRASS)):
        lv.deco[(x, FLOOR)] = t
    frame(lv, (8, 5), 5.0)
    # The frame's own finish sends the ninja on to the next level of the grove.
    lv.objects[0]["properties"][1] = s("MainEventLog/MainEventsLog.nextLevel", "Truc2")
    lv.add("Ninja", "Ninja", (3, FLOOR + NINJA_MIDDLE))
    # The ninja runs on to about x = 10 during the fade-in: the pickups start beyond, at his middle.
    for i, kind in enumerate(PICKUPS):
        lv.add("Pickup" + kind, kind, (12 + 2 * i, FLOOR + 0.7))
    lv.add("Checkpoint", "Checkpoint", (26, FLOOR))
    for i, kind in enumerate(SOLDIERS):
        soldier(lv, kind, FIRST_SOLDIER + SOLDIER_SPACING * i)
    lv.add("LinhCauGai", "LinhCauGai", (FIRST_SOLDIER + 4, FLOOR + 3))
    lv.objects[-1]["visible"] = False
    lv.add("FinishGate", "FinishGate", (gate, FLOOR))
    return lv.map(settings(5.0), GENERATOR)


LEVELS = {"scenes/test/Soldiers.tmj": soldiers}
