#!/usr/bin/env python3
"""The traps' test level (run tools/levels/generate.py to write it):

  assets/scenes/test/Traps.tmj  a checkpoint, then one of every trap and breakable, each on its own
                                stretch of floor, in the order a player meets them:

    sprung      spring spikes under a plate (Trap1), the demon totem (TrapQuy: shoot it), a saw on
                its rail (Trap3), a fire totem (Trap6), a fire vent (Trap7), a rockfall over a pit
                with a kill zone (Trap2: wait for the rocks, then jump)
    holding     a bear trap (TrapBayGau), a cage (TrapLong), a cage with a guard (TrapLongGuard)
    electric    a storm cloud 6 above the floor (TrapMay), a lightning beam (TrapSet)
    poison      a spout with a barrel beside it to push over its mouth (CotPhunDoc), two
                alternating jets that take turns (CotPhunDocSole)
    ice         the falling-ice post (BangRoi); the floor the shards land on is tagged Wall, so they
                shatter on it
    breakables  a barrel of coins (the big bag), a jar (a pickup), the boarded mine door
    explosives  a spear guard with a fused bomb and a grenade beside him, both hidden: the
                console switches them on (a bomb soldier throws them in the levels)
    the chase   the death wall (hidden: switched on from the console, it chases from where it
                stands and stops at its end marker before the finish gate)

Stations stand far enough apart that the ninja meets one trap at a time (the flame traps and the
storm cloud act within 20 units of him, the beam within 23). Finishing unlocks "Truc2".
"""
from levelkit import FLOWERS, GRASS, LANTERN, NINJA_MIDDLE, SIGN, STONE, Level, frame, obj, s, settings

GENERATOR = "tools/levels/traps.py"

FLOOR = 2      # the floor's top
PIT = (70, 72)  # the rockfall's pit, tiles x0..x1
ICE_FLOOR = (150, 166)  # where the ice lands: its own terrain piece, tagged Wall
CHECKPOINT = 14


def b(name, value):
    return {"name": name, "type": "bool", "value": value}


def traps():
    gate = 236
    width = gate + 8
    lv = Level("Traps", width, 12)
    lv.block(0, width - 1, 0, 1)
    lv.clear(PIT[0], PIT[1], 0, 1)
    lv.clear(ICE_FLOOR[0], ICE_FLOOR[1], 0, 1)
    lv.block(ICE_FLOOR[0], ICE_FLOOR[1], 0, 1, "IceFloor")
    lv.block(0, 0, 2, 9, "WallStart")
    lv.block(width - 1, width - 1, 2, 9, "WallEnd")
    for x, t in ((5, GRASS), (9, FLOWERS), (18, STONE), (66, SIGN), (98, GRASS), (146, SIGN), (176, LANTERN),
                 (200, STONE), (gate - 3, LANTERN), (gate + 3, GRASS)):
        lv.deco[(x, FLOOR)] = t
    frame(lv, (8, 5), 5.0)
    lv.objects[0]["properties"][1] = s("MainEventLog/MainEventsLog.nextLevel", "Truc2")
    lv.add("Ninja", "Ninja", (3, FLOOR + NINJA_MIDDLE))
    # The ninja runs on to about x = 10 during the fade-in: the checkpoint stands beyond.
    lv.add("Checkpoint", "Checkpoint", (CHECKPOINT, FLOOR))

    # Sprung traps.
    lv.add("Trap1", "Trap1", (24, FLOOR))
    lv.add("TrapQuy", "TrapQuy", (33, FLOOR))
    lv.add("Trap3", "Trap3", (42, FLOOR))
    lv.add("Trap6", "Trap6", (50, FLOOR))
    lv.add("Trap7", "Trap7", (58, FLOOR))
    # The rockfall: the zone a few units before the pit, the rocks drop into it.
    lv.add("Trap2", "Trap2", (PIT[0] - 4, FLOOR))
    lv.add("KillZone", "KillZone", ((PIT[0] + PIT[1] + 1) / 2, 0.5), [s("BoxCollider2D.size", "3, 1")])

    # Holding traps.
    lv.add("TrapBayGau", "TrapBayGau", (82, FLOOR))
    lv.add("TrapLong", "TrapLong", (90, FLOOR))
    lv.add("TrapLongGuard", "TrapLongGuard", (100, FLOOR))

    # Electric traps.
    lv.add("TrapMay", "TrapMay", (112, FLOOR + 6))
    lv.add("TrapSet", "TrapSet", (122, FLOOR))

    # Poison: the barrel two units before the spout, to be pushed over it.
    lv.add("SpoutBarrel", "ThungGo", (130, FLOOR + 0.5))
    lv.add("CotPhunDoc", "CotPhunDoc", (133, FLOOR))
    lv.add("CotPhunDocSole", "CotPhunDocSole", (140, FLOOR))
    lv.add("CotPhunDocSoleLate", "CotPhunDocSole", (142, FLOOR), [b("CotPhunDocSole.PhunSau", True)])

    # Falling ice: the post just before the Wall-tagged floor where the shards land.
    lv.add("BangRoi", "BangRoi", (ICE_FLOOR[0] - 4, FLOOR))

    # Breakables.
    lv.add("ThungGo", "ThungGo", (176, FLOOR + 0.5), [b("ThungGo.tienTo", True)])
    lv.add("CaiLo", "CaiLo", (181, FLOOR + 0.5))
    lv.add("HamMo", "HamMo", (188, FLOOR))

    # Explosives beside a spear guard (hidden until the console switches them on).
    guard = 200
    markers = {}
    for name, dx in (("boderOutL", -5), ("boderInL", -2), ("boderInR", 2), ("boderOutR", 5)):
        markers[name] = lv.add("BombGuard." + name, pos=(guard + dx, FLOOR))
    lv.add("BombGuard", "LinhGacKG", (guard, FLOOR), [obj(name, oid) for name, oid in markers.items()])
    lv.add("Bomb", "Boom", (guard + 1.2, FLOOR + 0.3))
    lv.objects[-1]["visible"] = False
    lv.add("Grenade", "LuuDan", (guard - 1.2, FLOOR + 2.5))
    lv.objects[-1]["visible"] = False

    # The chase: a second checkpoint, the hidden wall behind it and its end before the gate.
    lv.add("ChaseCheckpoint", "Checkpoint", (212, FLOOR))
    end = lv.add("TrapWallDead.stopAt", pos=(gate - 6, FLOOR))
    lv.add("TrapWallDead", "TrapWallDead", (204, FLOOR), [obj("TrapWallDeadMover.stopAt", end)])
    lv.objects[-1]["visible"] = False

    lv.add("FinishGate", "FinishGate", (gate, FLOOR))
    m = lv.map(settings(5.0), GENERATOR)
    tag_piece(m, "IceFloor", "Wall")
    return m


def tag_piece(m, piece, tag):
    """Gives one terrain piece of a map its own tag (the others stay "Ground")."""
    for layer in m["layers"]:
        if layer["name"] == piece:
            for p in layer["properties"]:
                if p["name"] == "tag":
                    p["value"] = tag


LEVELS = {"scenes/test/Traps.tmj": traps}
