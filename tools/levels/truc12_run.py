#!/usr/bin/env python3
"""Plays Truc12 through the automation console and writes what it did as the level's completion
script, tests/levels/Truc12.txt (inputs only, with the observations each input waited on; the
helpers are levelrun's). Run it again after a change to the level or to the ninja:

  python3 tools/levels/truc12_run.py [build/test/src/lantern-ninja]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelrun import (  # noqa: E402
    alive, board_raft, climb_shaft, player, ride_raft, scrolls, shoot_until_dead, up_onto,
    vent_quiet, walk_to)
import levelrun  # noqa: E402


def door_open(r, door):
    """An open mine door has lost its boards (their sprite is gone)."""
    return r.val(f"name:{door}", "HamMo.CuaHam") is None


def open_door(r, door):
    """Shurikens at a mine door until it is open (the first cracks it, the second opens it)."""
    for _ in range(5):
        if door_open(r, door):
            return
        r.cmd("tap throw")
        r.cmd("wait 0.6")
    assert door_open(r, door), f"{door} still shut"


def play(r):
    r.note("Truc12 from the fade-in to the finish board, with all three scrolls and the lives kept: the\n"
           "# mine doors shot open, a stop past the ice post while the shards fall, the bomb throwers shot\n"
           "# from beyond their reach, the vent passed while quiet, the ledges reached by double jumps.")
    r.cmd("scene Truc12")
    r.note("The fade-in: the ninja runs on to x = 10 and gets the controls.")
    r.cmd("wait 1.6")
    r.obs("find tag:Player")
    r.shot("start")

    r.note("1. Two shurikens open the mine door; the coins behind it.")
    walk_to(r, 13.5)
    r.cmd("frames 10")
    open_door(r, "MineDoor1")
    r.note("2. Just past the ice post, a stop while its seven shards fall on the stretch ahead.")
    walk_to(r, 26.2)
    r.cmd("wait 10.5")
    r.shot("ice")
    alive(r)
    r.note("3. Over the ice, and shurikens for the bomb thrower from beyond his grenades' reach.")
    walk_to(r, 42.5)
    r.cmd("frames 10")
    shoot_until_dead(r, "Bomber1", "LinhNemBom", tries=6)
    r.cmd("press right")
    r.until_x(57.5, 2)
    alive(r)
    if levelrun.STOP <= 3:
        return

    r.note("4. The vent under the roof: as its jet goes out, a jump over the grate through the scroll.")
    r.until_x(60.5, 1)
    r.cmd("release right")
    vent_quiet(r, "Vent1")
    r.cmd("press right")
    r.until_x(60.9, 1)
    r.cmd("tap jump")
    r.until_x(68.8, 1)
    r.cmd("release right")
    r.cmd("frames 10")
    alive(r)
    assert scrolls(r) == 1, "the first scroll"
    if levelrun.STOP <= 4:
        return

    r.note("5. The raft; the shaft, climbed by wall jumps to the second scroll.")
    board_raft(r, "RaftPit1", 70)
    ride_raft(r, "RaftPit1", 78)
    r.cmd("press right")
    r.until_x(82.5, 2)
    alive(r)
    climb_shaft(r, 89.4)
    r.until_x(96, 4)
    assert scrolls(r) == 2, "the second scroll"
    r.until_x(101.5)
    r.cmd("release right")
    r.cmd("frames 10")
    alive(r)
    if levelrun.STOP <= 5:
        return

    r.note("6. Shurikens for the second bomb thrower, then for the mine door; a double jump straight up\n"
           "# by the ledge behind it, in over it for the third scroll; a shuriken for the jar; the torii.")
    walk_to(r, 104.5)
    r.cmd("frames 10")
    shoot_until_dead(r, "Bomber2", "LinhNemBom", tries=6)
    walk_to(r, 115)
    r.cmd("frames 10")
    open_door(r, "MineDoor2")
    walk_to(r, 120.3)
    r.cmd("frames 20")
    up_onto(r, 123.1)
    r.cmd("frames 30")
    r.shot("ledge")
    assert scrolls(r) == 3, "the third scroll"
    walk_to(r, 127.5)
    r.cmd("frames 30")
    for _ in range(3):
        if not r.obs("find name:Jar1")["found"]:
            break
        r.cmd("tap throw")
        r.cmd("wait 0.6")
    walk_to(r, 153, 4)
    player.finish(r, "Truc12", "Truc13", "truc12_finish.png")


if __name__ == "__main__":
    levelrun.main(play, "Truc12")
