#!/usr/bin/env python3
"""Plays Truc6 through the automation console and writes what it did as the level's completion
script, tests/levels/Truc6.txt (inputs only, with the observations each input waited on; the
helpers are levelrun's). Run it again after a change to the level or to the ninja:

  python3 tools/levels/truc6_run.py [build/test/src/lantern-ninja]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelrun import (  # noqa: E402
    alive, board_raft, climb_shaft, player, ride_raft, scrolls, shoot_until_dead, up_onto,
    wait_blade_low, walk_to)
import levelrun  # noqa: E402


def play(r):
    r.note("Truc6 from the fade-in to the finish board, with all three scrolls and the lives kept: the\n"
           "# spike plates jumped, the barrels shot open, the saws passed while low, the shaft climbed by wall\n"
           "# jumps, the roofed swordsman and the spear guard shot, the thorn soldier dashed through.")
    r.cmd("scene Truc6")
    r.note("The fade-in: the ninja runs on to x = 10 and gets the controls.")
    r.cmd("wait 1.6")
    r.obs("find tag:Player")
    r.shot("start")

    r.note("1. The first plate: a jump over it takes the coin bag above it; the landing stops short of\n"
           "# the barrels.")
    r.cmd("press right")
    r.until_x(15.6, 1)
    r.cmd("tap jump")
    r.until_x(20.8, 1)
    r.cmd("release right")
    r.cmd("frames 20")
    alive(r)
    r.note("Two shurikens burst the barrels; their bags drop and are walked over.")
    r.cmd("tap throw")
    r.cmd("wait 0.5")
    r.cmd("tap throw")
    r.cmd("wait 0.8")
    r.shot("barrels")

    r.note("2. The spear guard: shurikens from outside his stretch.")
    walk_to(r, 26.5)
    r.cmd("frames 20")
    shoot_until_dead(r, "SpearGuard", "LinhGacKG")
    if levelrun.STOP <= 2:
        return

    r.note("The first raft: wait at the pit's edge until it comes back, step on, ride, step off.")
    walk_to(r, 42.8)
    board_raft(r, "RaftPit1", 44)
    ride_raft(r, "RaftPit1", 52)
    r.shot("raft1")
    r.cmd("press right")
    r.until_x(56.5)
    alive(r)
    r.obs("get tag:Player NinjaMovementScript.ActiveCheckpoint")
    if levelrun.STOP <= 3:
        return

    r.note("3. The saw: wait before it until the blade is on its way down, then jump over it.")
    r.until_x(58, 1)
    r.cmd("release right")
    r.cmd("frames 10")
    wait_blade_low(r, "Saw1", 3.6)
    r.cmd("press right")
    r.until_x(59.4, 1)
    r.cmd("tap jump")
    r.cmd("frames 50")
    alive(r)
    r.note("The three plates: hops in rhythm, each landing between two plates under a coin bag.")
    for take_off in (67.6, 73.6, 79.6):
        r.until_x(take_off, 1)
        r.cmd("tap jump")
    r.cmd("frames 40")
    alive(r)
    if levelrun.STOP <= 4:
        return

    r.note("4. The shaft: from under it, a jump to its right wall, a wall jump to the left one, and a wall\n"
           "# jump back with an air jump over the right wall's top onto the shelf and the first scroll.")
    climb_shaft(r, 90.4)
    r.until_x(95.5, 4)
    assert scrolls(r) == 1, "the first scroll"
    r.note("Off the shelf to the second checkpoint.")
    r.until_x(99.5)
    r.cmd("release right")
    r.cmd("frames 20")
    alive(r)
    if levelrun.STOP <= 5:
        return

    r.note("5. The swordsman under the low roof: shurikens from the checkpoint, outside his stretch.")
    r.obs("find name:Swordsman")
    shoot_until_dead(r, "Swordsman", "LinhCamKiem")
    r.note("The two saws: over the first while it is low onto the pillar, straight up from the pillar\n"
           "# for the second scroll, and over the second saw while it is low.")
    walk_to(r, 113.5, 2)
    r.cmd("frames 10")
    wait_blade_low(r, "Saw2", 3.6)
    r.cmd("press right")
    r.until_x(114.9, 1)
    r.cmd("tap jump")
    r.until_x(119.9, 1)
    r.cmd("release right")
    r.cmd("frames 30")
    alive(r)
    r.cmd("tap jump")
    r.cmd("frames 50")
    r.shot("pillar")
    assert scrolls(r) == 2, "the second scroll"
    wait_blade_low(r, "Saw3", 3.6)
    r.cmd("press right")
    r.cmd("tap jump")
    r.until_x(125.8, 1)
    r.cmd("release right")
    r.cmd("frames 30")
    alive(r)
    if levelrun.STOP <= 6:
        return

    r.note("6. The long raft: on when it comes back, off with a jump over the plate at the landing.")
    walk_to(r, 127.0)
    board_raft(r, "RaftPit2", 128, step=1.4)
    ride_raft(r, "RaftPit2", 138)
    r.shot("raft2")
    r.cmd("press right")
    r.until_x(138.4, 1)
    r.cmd("tap jump")
    r.until_x(145.8, 2)
    r.cmd("release right")
    r.cmd("frames 10")
    alive(r)
    r.obs("get tag:Player NinjaMovementScript.ActiveCheckpoint")
    r.obs("get tag:Player NinjaMovementScript.BVed")
    r.note("The thorn soldier, shielded: the dash through him.")
    r.cmd("press right")
    while r.obs("find name:ThornSoldier")["position"][0] - r.x() > 3.5:
        r.cmd("frames 2")
    r.cmd("tap dash")
    r.cmd("frames 20")
    r.cmd("release right")
    r.cmd("frames 20")
    alive(r)
    assert r.val("name:ThornSoldier", "LinhGai.EnemyDead")
    if levelrun.STOP <= 7:
        return

    r.note("7. The ledge over the last saw: a double jump straight up, in over the ledge once above it,\n"
           "# the third scroll; then off its far end past the saw, the diamond and the torii.")
    up_onto(r, 158.6)
    r.cmd("frames 30")
    r.shot("ledge")
    assert scrolls(r) == 3, "the third scroll"
    walk_to(r, 167, 4)
    player.finish(r, "Truc6", "Truc7", "truc6_finish.png")


if __name__ == "__main__":
    levelrun.main(play, "Truc6")
