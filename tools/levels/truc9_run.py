#!/usr/bin/env python3
"""Plays Truc9 through the automation console and writes what it did as the level's completion
script, tests/levels/Truc9.txt (inputs only, with the observations each input waited on; the
helpers are levelrun's). Run it again after a change to the level or to the ninja:

  python3 tools/levels/truc9_run.py [build/test/src/lantern-ninja]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelrun import (  # noqa: E402
    alive, board_raft, climb_shaft, player, ride_raft, scrolls, shoot_until_dead, up_onto, walk_to)
import levelrun  # noqa: E402


def play(r):
    r.note("Truc9 from the fade-in to the finish board, with all three scrolls and the lives kept: every\n"
           "# holding plate jumped, the lance guard and the snipers shot from outside their reach, the\n"
           "# ledge over the guarded cage reached by a double jump straight up.")
    r.cmd("scene Truc9")
    r.note("The fade-in: the ninja runs on to x = 10 and gets the controls.")
    r.cmd("wait 1.6")
    r.obs("find tag:Player")
    r.shot("start")

    r.note("1. A jump over the bear trap through the coin bag; shurikens for the lance guard.")
    r.cmd("press right")
    r.until_x(15.9, 1)
    r.cmd("tap jump")
    r.until_x(23.5, 1)
    r.cmd("release right")
    r.cmd("frames 20")
    alive(r)
    shoot_until_dead(r, "LanceGuard", "LinhGacKK")
    walk_to(r, 43, 2)
    r.cmd("frames 10")
    alive(r)
    r.obs("get tag:Player NinjaMovementScript.ActiveCheckpoint")
    if levelrun.STOP <= 1:
        return

    r.note("2. A shuriken for the barrel, a jump over the cage plate, a stop short of the sniper's line\n"
           "# and shurikens for him.")
    r.cmd("tap throw")
    r.cmd("wait 0.6")
    r.obs("find name:Barrel1")
    r.cmd("press right")
    r.until_x(45.0, 1)
    r.cmd("tap jump")
    r.until_x(51.0, 1)
    r.cmd("release right")
    r.cmd("frames 30")
    alive(r)
    shoot_until_dead(r, "Sniper1", "Sniper", tries=6)
    if levelrun.STOP <= 2:
        return

    r.note("3. Before the guarded cage plate: a double jump straight up, in over the ledge once above it,\n"
           "# the first scroll; off its far end.")
    walk_to(r, 63.8)
    r.cmd("frames 20")
    up_onto(r, 68.6)
    r.cmd("frames 30")
    r.shot("ledge")
    assert scrolls(r) == 1, "the first scroll"
    walk_to(r, 73.8)
    r.cmd("frames 10")
    alive(r)
    if levelrun.STOP <= 3:
        return

    r.note("4. The raft: on when it comes back, ride through the big bag, a hop off over the bear trap.")
    board_raft(r, "RaftPit1", 75)
    ride_raft(r, "RaftPit1", 85)
    r.shot("raft")
    r.cmd("press right")
    r.until_x(85.4, 1)
    r.cmd("tap jump")
    r.until_x(93.5, 2)
    r.cmd("release right")
    r.cmd("frames 10")
    alive(r)
    if levelrun.STOP <= 4:
        return

    r.note("5. The shaft, climbed by wall jumps to the second scroll; down, and a jump over the bear trap.")
    r.cmd("press right")
    climb_shaft(r, 100.4)
    r.until_x(107, 4)
    assert scrolls(r) == 2, "the second scroll"
    r.until_x(109.6, 1)
    r.cmd("tap jump")
    r.until_x(118.5, 2)
    r.cmd("release right")
    r.cmd("frames 10")
    alive(r)
    if levelrun.STOP <= 5:
        return

    r.note("6. Shurikens for the second sniper from beyond his line; the plate row hopped in rhythm, the\n"
           "# last hop a double jump through the third scroll; the torii.")
    walk_to(r, 122.5)
    r.cmd("frames 20")
    shoot_until_dead(r, "Sniper2", "Sniper", tries=6)
    r.cmd("press right")
    for take_off in (137.6, 143.6):
        r.until_x(take_off, 1)
        r.cmd("tap jump")
    r.until_x(149.6, 1)
    r.cmd("tap jump")
    r.cmd("frames 12")
    r.cmd("tap jump")
    r.until_x(157, 1)
    r.shot("row")
    alive(r)
    assert scrolls(r) == 3, "the third scroll"
    r.until_x(171, 4)
    r.cmd("release right")
    player.finish(r, "Truc9", "Truc10", "truc9_finish.png")


if __name__ == "__main__":
    levelrun.main(play, "Truc9")
