#!/usr/bin/env python3
"""Plays Truc8 through the automation console and writes what it did as the level's completion
script, tests/levels/Truc8.txt (inputs only, with the observations each input waited on; the
helpers are levelrun's). Run it again after a change to the level or to the ninja:

  python3 tools/levels/truc8_run.py [build/test/src/lantern-ninja]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelrun import (  # noqa: E402
    alive, board_raft, climb_shaft, player, ride_raft, scrolls, shoot_until_dead, wait_blade_low,
    walk_to)
import levelrun  # noqa: E402


def rocks_down(r):
    """In a rockfall's zone: stand and let its three boulders fall into the pit ahead."""
    r.cmd("release right")
    r.cmd("wait 2.0")
    alive(r)


def play(r):
    r.note("Truc8 from the fade-in to the finish board, with all three scrolls and the lives kept: a stop\n"
           "# in each rockfall's zone until the boulders are down, the gunners and the swordsman shot from\n"
           "# outside their stretches, the saws passed while low, the shaft climbed by wall jumps.")
    r.cmd("scene Truc8")
    r.note("The fade-in: the ninja runs on to x = 10 and gets the controls.")
    r.cmd("wait 1.6")
    r.obs("find tag:Player")
    r.shot("start")

    r.note("1. A shuriken for the barrel; then into the rockfall's zone, a stop while the boulders fall,\n"
           "# and a jump over the pit through the coin bag.")
    walk_to(r, 13)
    r.cmd("frames 10")
    r.cmd("tap throw")
    r.cmd("wait 0.6")
    r.obs("find name:Barrel1")
    r.cmd("press right")
    r.until_x(22.2, 1)
    rocks_down(r)
    r.shot("rockfall")
    r.cmd("press right")
    r.until_x(25.2, 1)
    r.cmd("tap jump")
    r.until_x(31.5, 1)
    r.cmd("release right")
    r.cmd("frames 10")
    alive(r)

    r.note("2. The gunner: shurikens from outside his stretch.")
    r.obs("find name:Gunner1")
    shoot_until_dead(r, "Gunner1", "LinhGacSung")
    walk_to(r, 50.5, 2)
    r.cmd("frames 10")
    alive(r)
    r.obs("get tag:Player NinjaMovementScript.ActiveCheckpoint")
    if levelrun.STOP <= 2:
        return

    r.note("3. The saw while low; the second rockfall, then a double jump across its pit through the\n"
           "# first scroll.")
    walk_to(r, 51.5)
    r.cmd("frames 10")
    wait_blade_low(r, "Saw1", 3.6)
    r.cmd("press right")
    r.until_x(52.4, 1)
    r.cmd("tap jump")
    r.until_x(60.2, 1)
    rocks_down(r)
    r.cmd("press right")
    r.until_x(62.2, 1)
    r.cmd("tap jump")
    r.cmd("frames 12")
    r.cmd("tap jump")
    r.until_x(70, 1)
    r.cmd("release right")
    r.cmd("frames 20")
    alive(r)
    assert scrolls(r) == 1, "the first scroll"
    if levelrun.STOP <= 3:
        return

    r.note("4. The raft: on when it comes back, ride through the big bag, off on the far side.")
    walk_to(r, 71.8)
    board_raft(r, "RaftPit1", 73)
    ride_raft(r, "RaftPit1", 81)
    walk_to(r, 86, 2)
    r.cmd("frames 10")
    alive(r)
    r.note("Up onto the step at its edge, outside the second gunner's stretch: shurikens for him and the\n"
           "# barrel behind him.")
    r.cmd("press right")
    r.until_x(89.2, 1)
    r.cmd("tap jump")
    r.until_x(91.4, 1)
    r.cmd("release right")
    r.cmd("frames 30")
    shoot_until_dead(r, "Gunner2", "LinhGacSung")
    for _ in range(3):
        if not r.obs("find name:Barrel2")["found"]:
            break
        r.cmd("tap throw")
        r.cmd("wait 0.6")
    r.note("Off the step, a stop outside the roofed corridor, shurikens for the swordsman.")
    walk_to(r, 106.5)
    r.cmd("frames 20")
    shoot_until_dead(r, "Swordsman", "LinhCamKiem")
    if levelrun.STOP <= 4:
        return

    r.note("5. The shaft, climbed by wall jumps to the second scroll on its shelf; off to the checkpoint.")
    r.cmd("press right")
    climb_shaft(r, 125.4)
    r.until_x(130.5, 4)
    assert scrolls(r) == 2, "the second scroll"
    r.until_x(136.5)
    r.cmd("release right")
    r.cmd("frames 20")
    alive(r)
    if levelrun.STOP <= 5:
        return

    r.note("6. The third rockfall; over its pit with a stop in the air before the saw, then a jump over\n"
           "# the saw while it is low, through the third scroll; the torii.")
    r.cmd("press right")
    r.until_x(141.2, 1)
    rocks_down(r)
    r.cmd("press right")
    r.until_x(144.2, 1)
    r.cmd("tap jump")
    r.until_x(149.5, 1)
    r.cmd("release right")
    r.cmd("frames 30")
    alive(r)
    wait_blade_low(r, "Saw2", 3.6)
    r.cmd("press right")
    r.cmd("tap jump")
    r.until_x(155, 1)
    r.shot("saw")
    assert scrolls(r) == 3, "the third scroll"
    r.until_x(176, 4)
    r.cmd("release right")
    player.finish(r, "Truc8", "Truc9", "truc8_finish.png")


if __name__ == "__main__":
    levelrun.main(play, "Truc8")
