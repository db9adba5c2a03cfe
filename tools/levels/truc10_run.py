#!/usr/bin/env python3
"""Plays Truc10 through the automation console and writes what it did as the level's completion
script, tests/levels/Truc10.txt (inputs only, with the observations each input waited on; the
helpers are levelrun's). Run it again after a change to the level or to the ninja:

  python3 tools/levels/truc10_run.py [build/test/src/lantern-ninja]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelrun import (  # noqa: E402
    alive, board_raft, player, ride_raft, scrolls, shoot_until_dead, storm_quiet, walk_to)
import levelrun  # noqa: E402


def wasp_down(r, name):
    """A wasp that is shot falls and is removed."""
    return not r.obs(f"find name:{name}")["found"] or r.val(f"name:{name}", "Enemy_FlyA.EnemyDead")


def play(r):
    r.note("Truc10 from the fade-in to the portal's finish board, with all three scrolls and the lives\n"
           "# kept: under each cloud as its strike ends, over every beam, the gunner and the wasps shot, the\n"
           "# storm gap jumped while its cloud is dark.")
    r.cmd("scene Truc10")
    r.note("The fade-in: the ninja runs on to x = 10 and gets the controls.")
    r.cmd("wait 1.6")
    r.obs("find tag:Player")
    r.shot("start")

    r.note("1. Under the first cloud as its strike ends (its coin bag), over the beam, shurikens for the\n"
           "# gunner from outside his stretch.")
    walk_to(r, 16.5)
    storm_quiet(r, "Storm1")
    r.cmd("press right")
    r.until_x(24.2, 1)
    r.cmd("tap jump")
    r.until_x(31.5, 1)
    r.cmd("release right")
    r.cmd("frames 20")
    alive(r)
    shoot_until_dead(r, "Gunner1", "LinhGacSung")
    r.cmd("press right")
    r.until_x(50.5, 2)
    alive(r)
    if levelrun.STOP <= 1:
        return

    r.note("2. Under the roof the two clouds strike it, not him; at its end, a wait for the open cloud's\n"
           "# strike, then a jump under it for the first scroll.")
    r.until_x(63.5, 1)
    r.cmd("release right")
    r.cmd("frames 10")
    alive(r)
    storm_quiet(r, "Storm2")
    r.cmd("press right")
    r.until_x(64.6, 1)
    r.cmd("tap jump")
    r.until_x(71.8, 1)
    r.cmd("release right")
    r.cmd("frames 10")
    r.shot("storm")
    alive(r)
    assert scrolls(r) == 1, "the first scroll"
    if levelrun.STOP <= 2:
        return

    r.note("3. The raft: on when it comes back, ride through the big bag, a hop off; then a jump over the\n"
           "# beam at the landing.")
    board_raft(r, "RaftPit1", 73)
    ride_raft(r, "RaftPit1", 83)
    r.cmd("press right")
    r.until_x(83.4, 1)
    r.cmd("tap jump")
    r.until_x(88.2, 1)
    r.cmd("release right")
    r.cmd("frames 30")
    alive(r)
    r.cmd("press right")
    r.cmd("tap jump")
    r.until_x(96, 1)
    r.cmd("release right")
    r.cmd("frames 10")
    alive(r)
    if levelrun.STOP <= 3:
        return

    r.note("4. Onto the step, over its first beam, and a double jump over the second through the scroll.")
    r.cmd("press right")
    r.cmd("tap jump")
    r.until_x(100.2, 1)
    r.cmd("tap jump")
    r.until_x(105.6, 1)
    r.cmd("release right")
    r.cmd("frames 30")
    alive(r)
    r.cmd("press right")
    r.cmd("tap jump")
    r.cmd("frames 12")
    r.cmd("tap jump")
    r.until_x(113.5, 1)
    r.cmd("release right")
    r.cmd("frames 20")
    alive(r)
    assert scrolls(r) == 2, "the second scroll"
    if levelrun.STOP <= 4:
        return

    r.note("5. The wasps wake one after the other and fly at him: shurikens until each is down.")
    for wasp, stand in (("Wasp1", 115.5), ("Wasp2", 119.0)):
        r.cmd("press right")
        r.until_x(stand, 1)
        r.cmd("release right")
        for _ in range(16):
            if wasp_down(r, wasp):
                break
            r.cmd("tap throw")
            r.cmd("wait 0.4")
    r.shot("wasps")
    assert wasp_down(r, "Wasp1") and wasp_down(r, "Wasp2"), "the wasps"
    alive(r)
    walk_to(r, 136.5, 2)
    r.cmd("frames 10")
    alive(r)
    if levelrun.STOP <= 5:
        return

    r.note("6. The storm gap: as the cloud's strike ends, a jump across through the third scroll; the\n"
           "# portal torii.")
    storm_quiet(r, "Storm3")
    r.cmd("press right")
    r.until_x(137.9, 1)
    r.cmd("tap jump")
    r.until_x(145, 1)
    alive(r)
    assert scrolls(r) == 3, "the third scroll"
    r.note("The portal torii stops him in its gate and takes him away.")
    r.until_x(165.3, 2)
    r.cmd("release right")
    player.finish(r, "Truc10", "Truc11", "truc10_finish.png")


if __name__ == "__main__":
    levelrun.main(play, "Truc10")
