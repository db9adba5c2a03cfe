#!/usr/bin/env python3
"""Writes the ranged, flying and special enemies' test level as a Tiled map (open and edit it in
Tiled afterwards):

  assets/scenes/test/RangedAndFlying.tmj  a checkpoint, then one of each enemy that kills from
                                          afar or from the air, each on its own stretch, in the
                                          order a player meets them:

    the gun       a gunner on patrol between its four markers: it fires from 6 units
    the lines     a sniper, an archer and a rising dart shooter, each guarding the 7 or 8 units
                  in front of it at the ninja's height (jump its line, or disguise)
    the lob       a bomb thrower whose grenades reach from 1 to 7 units in front of its hand
    the swarm     a summoner calling up to five spiked minions while the ninja is within 35 units
    the air       a small flyer (a shuriken or a stomp kills it), a moth and a large flyer (only a
                  stomp), a bee (anything kills it) and the serpent's soul, alive from the start
    the ground    the quilled creature pacing 6 units (nothing kills it; it wears a pumpkin head
                  while the player's disguise is a pumpkin) and the pop-up spikes, hidden: the
                  console switches them on where they strike
    the finish    a checkpoint before the air, then the finish gate

Stretches stand apart so that the ninja meets one danger at a time: the thrower and the summoner
wake within 35 units of him, the flyers within 10 to 13. Finishing unlocks "Truc2".
Run:  python3 tools/game/make_ranged_level.py
"""
from make_test_levels import FLOWERS, GRASS, LANTERN, NINJA_MIDDLE, SIGN, STONE, Level, frame, obj, s, settings

FLOOR = 2  # the floor's top
GATE = 312


def b(name, value):
    return {"name": name, "type": "bool", "value": value}


def gunner(lv, x):
    markers = {}
    for name, dx in (("boderOutL", -8), ("boderInL", -3), ("boderInR", 3), ("boderOutR", 8)):
        markers[name] = lv.add("LinhGacSung." + name, pos=(x + dx, FLOOR))
    lv.add("LinhGacSung", "LinhGacSung", (x, FLOOR), [obj(name, oid) for name, oid in markers.items()])


def ranged_and_flying():
    width = GATE + 8
    lv = Level("RangedAndFlying", width, 12)
    lv.block(0, width - 1, 0, 1)
    lv.block(0, 0, 2, 9, "WallStart")
    lv.block(width - 1, width - 1, 2, 9, "WallEnd")
    for x, t in ((5, GRASS), (9, FLOWERS), (18, STONE), (42, SIGN), (110, SIGN), (150, GRASS), (186, LANTERN),
                 (240, STONE), (GATE - 3, LANTERN), (GATE + 3, GRASS)):
        lv.deco[(x, FLOOR)] = t
    frame(lv, (8, 5), 5.0)
    # The frame's own finish sends the ninja on to the next level of the grove.
    lv.objects[0]["properties"][1] = s("MainEventLog/MainEventsLog.nextLevel", "Truc2")
    lv.add("Ninja", "Ninja", (3, FLOOR + NINJA_MIDDLE))
    lv.add("Checkpoint", "Checkpoint", (14, FLOOR))

    # The gun and the three lines (the shooters face left, toward the ninja coming from the left).
    gunner(lv, 32)
    lv.add("Sniper", "Sniper", (62, FLOOR))
    lv.add("BanTen", "BanTen", (84, FLOOR))
    lv.add("SniperV2", "SniperV2", (104, FLOOR))
    # The lob: its far limit (OutL) is its own child, 7 units in front.
    lv.add("LinhNemBom", "LinhNemBom", (130, FLOOR))
    # The swarm: 40 beyond the thrower, so it wakes once the ninja has passed it.
    lv.add("LinhSummoner", "LinhSummoner", (172, FLOOR))

    # The air, after a checkpoint.
    lv.add("CheckpointAir", "Checkpoint", (192, FLOOR))
    # The small flyer hovers at the ninja's head height, in a shuriken's way; the moth and the large
    # flyer wait higher, to be landed on.
    lv.add("Enemy_FlyA", "Enemy_FlyA", (206, FLOOR + 1.2))
    lv.add("Enemy_FlyingA", "Enemy_FlyingA", (220, FLOOR + 2.5))
    lv.add("Enemy_FlyBoss", "Enemy_FlyBoss", (238, FLOOR + 4))
    lv.add("OngDan", "OngDan", (256, FLOOR + 1.5))
    lv.add("OrochiSoul", "OrochiSoul", (270, FLOOR + 2.5), [b("OrochiSoul.EnemyDead", False)])

    # The ground.
    lv.add("EnemyOnGround", "EnemyOnGround", (282, FLOOR))
    lv.add("EnemyBayScript", "EnemyBayScript", (298, FLOOR))
    lv.objects[-1]["visible"] = False

    lv.add("FinishGate", "FinishGate", (GATE, FLOOR))
    # As in the levels: soldiers walk through each other and through the ninja (his body and his
    # disguise); what flies, paces or pops up (the Monster layer) meets him and the ground, but not
    # the soldiers, not each other and not the disguised ninja; the thrower's grenades too.
    props = settings(5.0)
    props[0] = s("layerNames", "8:Player, 9:Enemy, 10:Ground, 11:Monster, 17:Disguise")
    lv.write(props + [s("ignoreCollisions", "Enemy/Enemy, Player/Enemy, Disguise/Enemy, Monster/Enemy, Monster/Monster, "
                                            "Monster/Disguise")])


if __name__ == "__main__":
    ranged_and_flying()
