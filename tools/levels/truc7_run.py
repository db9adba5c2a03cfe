#!/usr/bin/env python3
"""Plays Truc7 through the automation console and writes what it did as the level's completion
script, tests/levels/Truc7.txt (inputs only, with the observations each input waited on; the
helpers are levelrun's). Run it again after a change to the level or to the ninja:

  python3 tools/levels/truc7_run.py [build/test/src/lantern-ninja]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelrun import (  # noqa: E402
    alive, board_raft, climb_shaft, player, ride_raft, scrolls, shoot_until_dead, totem_quiet,
    vent_quiet, walk_to)
import levelrun  # noqa: E402


def play(r):
    r.note("Truc7 from the fade-in to the finish board, with all three scrolls and the lives kept: the\n"
           "# vents passed in their quiet, the demon totems and the jars shot, the guard and the dash soldier\n"
           "# shot from outside their stretches, the shelf totem passed between bursts, the thorn soldier\n"
           "# dashed through, the wide gap double-jumped.")
    r.cmd("scene Truc7")
    r.note("The fade-in: the ninja runs on to x = 10 and gets the controls.")
    r.cmd("wait 1.6")
    r.obs("find tag:Player")
    r.shot("start")

    r.note("1. A shuriken for the jar; its pickup is walked over. The lone vent: wait on its near side\n"
           "# for the jet to go out, then walk over the grate.")
    walk_to(r, 14)
    r.cmd("frames 10")
    r.cmd("tap throw")
    r.cmd("wait 0.6")
    r.obs("find name:Jar1")
    walk_to(r, 20.5)
    vent_quiet(r, "Vent1")
    walk_to(r, 26.5)
    r.cmd("frames 10")
    alive(r)

    r.note("2. The spear guard: shurikens from outside his stretch; one more puts out the demon totem.")
    r.cmd("frames 20")
    shoot_until_dead(r, "SpearGuard", "LinhGacKG")
    walk_to(r, 41.5, 2)
    r.cmd("frames 10")
    r.cmd("tap throw")
    r.cmd("wait 0.6")
    r.obs("find name:DemonTotem1")
    walk_to(r, 52, 2)
    r.cmd("frames 10")
    alive(r)
    r.obs("get tag:Player NinjaMovementScript.ActiveCheckpoint")
    if levelrun.STOP <= 2:
        return

    r.note("3. The vent row: as the jets go out, a run under the roof with a jump at the middle vent for\n"
           "# the first scroll, out past the third before they burn again.")
    walk_to(r, 58.3)
    vent_quiet(r, "VentRow0")
    r.cmd("press right")
    r.until_x(61.9, 1)
    r.cmd("tap jump")
    r.until_x(72.5, 1)
    r.cmd("release right")
    r.cmd("frames 10")
    r.shot("vents")
    alive(r)
    assert scrolls(r) == 1, "the first scroll"
    if levelrun.STOP <= 3:
        return

    r.note("4. The raft: on when it comes back; from it, a shuriken puts out the demon totem on the far\n"
           "# edge; off with a hop over the dark totem.")
    walk_to(r, 74.8)
    board_raft(r, "RaftPit1", 76)
    r.cmd("frames 20")
    r.cmd("tap throw")
    ride_raft(r, "RaftPit1", 84)
    r.shot("raft")
    r.cmd("press right")
    r.until_x(84.6, 1)
    r.cmd("tap jump")
    r.until_x(91.5, 2)
    r.cmd("release right")
    r.cmd("frames 10")
    alive(r)
    r.obs("get tag:Player NinjaMovementScript.ActiveCheckpoint")
    if levelrun.STOP <= 4:
        return

    r.note("5. The dash soldier: shurikens from the checkpoint. The shaft: wall jumps up to the shelf,\n"
           "# a stop short of the totem's jets, and a run past it for the second scroll as its burst ends.")
    r.obs("find name:DashSoldier")
    shoot_until_dead(r, "DashSoldier", "LinhDash")
    r.cmd("press right")
    climb_shaft(r, 114.4, stop_at=117.9)
    r.cmd("frames 40")
    alive(r)
    totem_quiet(r, "ShelfTotem")
    r.cmd("press right")
    r.until_x(125.2, 1)
    r.shot("shelf")
    assert scrolls(r) == 2, "the second scroll"
    r.until_x(130.5, 2)
    r.cmd("release right")
    r.cmd("frames 10")
    alive(r)
    if levelrun.STOP <= 5:
        return

    r.note("6. Shurikens for the jars, the shield, and the dash through the thorn soldier.")
    for jar, stand in (("Jar2", None), ("Jar3", 133.4)):
        if stand:  # over what the first jar let fall, which stops a shuriken
            r.cmd("press right")
            r.until_x(stand, 1)
            r.cmd("release right")
            r.cmd("frames 10")
        for _ in range(3):
            if not r.obs(f"find name:{jar}")["found"]:
                break
            r.cmd("tap throw")
            r.cmd("wait 0.6")
        assert not r.obs(f"find name:{jar}")["found"], jar
    r.cmd("press right")
    while r.obs("find name:ThornSoldier")["position"][0] - r.x() > 3.5:
        r.cmd("frames 2")
    r.obs("get tag:Player NinjaMovementScript.BVed")
    r.cmd("tap dash")
    r.cmd("frames 20")
    r.cmd("release right")
    r.cmd("frames 20")
    alive(r)
    assert r.val("name:ThornSoldier", "LinhGai.EnemyDead")
    if levelrun.STOP <= 6:
        return

    r.note("7. The wide gap: a double jump from its edge through the third scroll; a stop on the far\n"
           "# side before the vent, over its grate when the jet goes out, a hop over the plate, the torii.")
    r.cmd("press right")
    r.until_x(152.3, 1)
    r.cmd("tap jump")
    r.cmd("frames 12")
    r.cmd("tap jump")
    r.until_x(160.4, 1)
    r.cmd("release right")
    r.cmd("frames 30")
    r.shot("gap")
    alive(r)
    assert scrolls(r) == 3, "the third scroll"
    vent_quiet(r, "VentLanding")
    r.cmd("press right")
    r.until_x(163.6, 1)
    r.cmd("tap jump")
    r.until_x(177, 4)
    r.cmd("release right")
    player.finish(r, "Truc7", "Truc8", "truc7_finish.png")


if __name__ == "__main__":
    levelrun.main(play, "Truc7")
