#!/usr/bin/env python3
"""Plays Truc11 through the automation console and writes what it did as the level's completion
script, tests/levels/Truc11.txt (inputs only, with the observations each input waited on; the
helpers are levelrun's). Run it again after a change to the level or to the ninja:

  python3 tools/levels/truc11_run.py [build/test/src/lantern-ninja]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelrun import (  # noqa: E402
    alive, board_raft, climb_shaft, jet_rests, player, ride_raft, scrolls, shoot_until_dead, walk_to)
import levelrun  # noqa: E402


def plug(r, barrel, spout, mouth):
    """Pushes the barrel along until it sits over the spout's mouth (at x `mouth`), then hops it."""
    r.cmd("press right")
    while r.obs(f"find name:{barrel}")["position"][0] < mouth - 0.25:
        r.cmd("frames 1")
    r.cmd("release right")
    r.cmd("frames 30")
    assert not r.obs(f"find /Objects/{spout}/Stream")["activeSelf"], f"{spout} still pours"
    r.cmd("tap jump")
    r.cmd("frames 6")
    r.cmd("press right")


def play(r):
    r.note("Truc11 from the fade-in to the finish board, with all three scrolls and the lives kept: the\n"
           "# barrels pushed over the spouts, the archers shot from beyond their lines, the jets passed as\n"
           "# they rest, the thorn soldier dashed through.")
    r.cmd("scene Truc11")
    r.note("The fade-in: the ninja runs on to x = 10 and gets the controls.")
    r.cmd("wait 1.6")
    r.obs("find tag:Player")
    r.shot("start")

    r.note("1. The barrel pushed over the spout's mouth plugs it; a hop over the barrel.")
    plug(r, "SpoutBarrel1", "Spout1", 20)
    r.shot("spout")
    r.until_x(25, 1)
    r.cmd("release right")
    r.cmd("frames 20")
    alive(r)

    r.note("2. The archer: shurikens from beyond his line.")
    shoot_until_dead(r, "Archer1", "BanTen", tries=6)
    walk_to(r, 42.8, 2)
    r.cmd("frames 10")
    alive(r)
    if levelrun.STOP <= 2:
        return

    r.note("3. The twin jets: over the first as it rests, a jump in the gap for the first scroll, over\n"
           "# the second as it rests.")
    jet_rests(r, "JetA")
    walk_to(r, 46.5)
    r.cmd("frames 4")
    r.cmd("tap jump")
    r.cmd("frames 50")
    alive(r)
    assert scrolls(r) == 1, "the first scroll"
    jet_rests(r, "JetB")
    walk_to(r, 51.8)
    r.cmd("frames 10")
    alive(r)
    if levelrun.STOP <= 3:
        return

    r.note("4. The raft: on when it comes back, ride through the big bag, off onto the landing; over its\n"
           "# jet as it rests.")
    board_raft(r, "RaftPit1", 53)
    ride_raft(r, "RaftPit1", 63)
    walk_to(r, 64.6)
    r.cmd("frames 10")
    jet_rests(r, "JetLanding")
    walk_to(r, 70.5)
    r.cmd("frames 10")
    alive(r)
    if levelrun.STOP <= 4:
        return

    r.note("5. The shield, the dash through the thorn soldier; the second barrel over the second spout;\n"
           "# shurikens for the second archer from beyond his line.")
    r.cmd("press right")
    while r.obs("find name:ThornSoldier")["position"][0] - r.x() > 3.5:
        r.cmd("frames 2")
    r.obs("get tag:Player NinjaMovementScript.BVed")
    r.cmd("tap dash")
    r.cmd("frames 20")
    alive(r)
    assert r.val("name:ThornSoldier", "LinhGai.EnemyDead")
    plug(r, "SpoutBarrel2", "Spout2", 91)
    r.until_x(96.5, 1)
    r.cmd("release right")
    r.cmd("frames 20")
    alive(r)
    shoot_until_dead(r, "Archer2", "BanTen", tries=6)
    if levelrun.STOP <= 5:
        return

    r.note("6. The shaft, climbed by wall jumps to the second scroll; off to the checkpoint.")
    r.cmd("press right")
    climb_shaft(r, 113.4)
    r.until_x(118.5, 4)
    assert scrolls(r) == 2, "the second scroll"
    r.until_x(126.5)
    r.cmd("release right")
    r.cmd("frames 10")
    alive(r)
    if levelrun.STOP <= 6:
        return

    r.note("7. The high jet: as it rests, a double jump over it through the third scroll; the torii.")
    walk_to(r, 130.5)
    jet_rests(r, "JetHigh")
    r.cmd("press right")
    r.until_x(130.6, 1)
    r.cmd("tap jump")
    r.cmd("frames 12")
    r.cmd("tap jump")
    r.until_x(139, 1)
    alive(r)
    assert scrolls(r) == 3, "the third scroll"
    r.until_x(161, 4)
    r.cmd("release right")
    player.finish(r, "Truc11", "Truc12", "truc11_finish.png")


if __name__ == "__main__":
    levelrun.main(play, "Truc11")
