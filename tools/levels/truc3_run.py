#!/usr/bin/env python3
"""Plays Truc3 through the automation console and writes what it did as the level's completion
script, tests/levels/Truc3.txt (the console player and the script writer are Truc4's, in
truc4_run.py).

The route: up the step, over the first pit and onto the low ledge, a dash through the first
guard; up the cliff by the shaft (a jump at its face, a wall jump toward the hanging wall, the
air jump back over the top); back left and over the shaft to the first scroll on the hanging
wall's ledge; along the cliff to its end, and aboard the moving platform as it comes back; a jump
straight up for the second scroll over the ride; off at the far end, the air jump onto the
floating platform for the third scroll; a dash through the spear guard, two shurikens for the
last sword guard, and the finish gate. Each input waits for the state it needs (a place reached,
the platform where it must be), so the script follows the ninja's motion as it is. Run it again
after a change to the level or to the ninja:

  python3 tools/levels/truc3_run.py [build/dev/src/lantern-ninja]

SHOTS=DIR also writes screenshots of the start, the shaft, the ride, the fight and the finish
board into DIR (they are not part of the script).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import truc4_run as player  # noqa: E402  (the console player and the script writer)

OUT = os.path.join(player.ROOT, "tests", "levels", "Truc3.txt")


def until(r, x, step=1):
    """Frames until the ninja's x passes x, the way he runs (right when x is ahead of him)."""
    ahead = r.x() < x
    for _ in range(1000):
        if (r.x() >= x) if ahead else (r.x() <= x):
            return
        assert not r.val("tag:Player", "NinjaMovementScript.isDieing"), f"he died on the way to x {x}"
        r.cmd(f"frames {step}")
    raise AssertionError(f"never reached x {x} (at {r.x()})")


def landed(r, step=1):
    """Frames until he stands on something."""
    for _ in range(300):
        r.cmd(f"frames {step}")
        if r.val("tag:Player", "NinjaMovementScript.IsGrounded") and abs(r.obs("get tag:Player Rigidbody2D.velocity")["value"][1]) < 0.5:
            return
    raise AssertionError("he never landed")


def in_script(r, line):
    """A line of the script the player does not run here (the script's screenshots land in the
    folder it is run from)."""
    r.rec.append(("cmd", line))


def platform(r):
    return r.obs("find name:MovingPlatform")["position"][0]


def play(r):
    r.note("Truc3 played from the fade-in to the finish board with all three scrolls, by inputs only.\n"
           "# Written by tools/levels/truc3_run.py, which waits for each state an input needs; run it again\n"
           "# after a change to the level or to the ninja. Screenshots go to the working folder: run it\n"
           "# from a scratch folder,\n"
           "#   cd \"$(mktemp -d)\" && lantern-ninja --headless --seed 1 --profile-dir . --exec .../tests/levels/Truc3.txt")
    r.cmd("scene Truc3")
    r.note("The fade-in: the ninja runs on by himself until it ends and the controls come back.")
    r.cmd("wait 1.5")
    r.obs("find tag:Player")
    r.obs("find name:PlayCanvas")
    in_script(r, "screenshot truc3_01_start.png")
    r.shot("start")

    r.note("Up the step, over the first pit and its diamond, and straight up onto the ledge.")
    r.cmd("press right")
    until(r, 12.8)
    r.cmd("press jump")
    r.cmd("frames 12")
    r.cmd("release jump")
    until(r, 22.3)
    r.cmd("press jump")
    r.cmd("frames 21")
    r.cmd("release jump")
    r.cmd("frames 24")
    r.cmd("press jump")
    r.cmd("frames 18")
    r.cmd("release jump")

    r.note("Checkpoint 1, and the first guard: a sword soldier walking his patrol. Dash through him.")
    until(r, 42.9)
    r.obs("get tag:Player NinjaMovementScript.ActiveCheckpoint")
    r.obs("find name:SwordGuard")
    r.cmd("tap dash")
    r.cmd("frames 30")
    assert r.val("name:SwordGuard", "LinhCamKiem.EnemyDead")

    r.note("In under the hanging wall to the shaft; a jump up the cliff face, a wall jump off it toward the\n"
           "# hanging wall, and the air jump back over the top of the cliff (too high for a double jump alone).")
    until(r, 68.2)
    r.cmd("press jump")
    r.cmd("frames 18")
    r.cmd("release jump")
    r.cmd("frames 24")
    r.obs("get tag:Player NinjaMovementScript.WallTouch")
    r.cmd("release right")
    r.cmd("press left")
    r.cmd("press jump")
    r.cmd("frames 3")
    r.cmd("release jump")
    r.cmd("frames 24")
    r.cmd("release left")
    r.cmd("press right")
    r.cmd("press jump")
    r.cmd("frames 3")
    r.cmd("release jump")
    until(r, 74.5)
    assert r.val("tag:Player", "NinjaMovementScript.IsGrounded")
    r.obs("get tag:Player NinjaMovementScript.ActiveCheckpoint")
    r.shot("shaft")

    r.note("The first scroll lies on the ledge over the hanging wall: back left and a jump over the shaft.")
    r.cmd("release right")
    r.cmd("press left")
    until(r, 72.4)
    r.cmd("press jump")
    r.cmd("frames 18")
    r.cmd("release jump")
    until(r, 63.8)
    r.cmd("release left")
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 1

    r.note("Back over the shaft to the cliff, along it and down to its foot, to wait there for the moving\n"
           "# platform.")
    r.cmd("press right")
    until(r, 67.95)
    r.cmd("press jump")
    r.cmd("frames 18")
    r.cmd("release jump")
    until(r, 83.4)  # just off the cliff's end: straight down onto its foot
    r.cmd("release right")
    landed(r)
    r.cmd("press right")
    until(r, 85.5)
    r.cmd("release right")
    r.cmd("frames 10")

    r.note("Aboard as it comes back to the foot; ride it over the wide pit past the diamonds, a unit ahead\n"
           "# of its middle.")
    prev = platform(r)
    while True:
        r.cmd("frames 2")
        x = platform(r)
        if x < prev and x < 87.7:  # on its way back, at the foot's edge
            break
        prev = x
    r.cmd("press right")
    while r.x() < platform(r) + 1.0:
        r.cmd("frames 1")
    r.cmd("release right")
    r.cmd("frames 10")
    assert r.val("tag:Player", "NinjaMovementScript.IsGrounded")
    r.shot("ride")

    r.note("The second scroll, high over the ride: a full jump straight up (the platform runs on under him:\n"
           "# he lands on its back half).")
    until(r, 92.9)
    r.cmd("press jump")
    r.cmd("frames 27")
    r.cmd("release jump")
    landed(r)
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 2

    r.note("Off the platform at its far end, past checkpoint 3, and back under the floating platform's\n"
           "# left end.")
    while platform(r) < 96.2:
        r.cmd("frames 2")
    r.cmd("press right")
    until(r, 100.5)
    landed(r)
    r.cmd("release right")
    if r.x() > 101.3:
        r.cmd("press left")
        until(r, 101.3)
        r.cmd("release left")
    r.cmd("frames 2")

    r.note("The third scroll floats over a bamboo platform only an air jump reaches.")
    r.cmd("press jump")
    r.cmd("frames 24")
    r.cmd("release jump")
    r.cmd("press right")
    r.cmd("frames 3")
    r.cmd("press jump")
    r.cmd("frames 18")
    r.cmd("release jump")
    r.cmd("frames 15")
    r.cmd("release right")
    r.cmd("frames 30")
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 3

    r.note("Down past the shield pickup to the spear guard; dash through him.")
    r.cmd("press right")
    for _ in range(600):  # until the guard is close ahead, on his patrol or coming for him
        if r.obs("find name:SpearGuard")["position"][0] - r.x() < 4.0:
            break
        assert not r.val("tag:Player", "NinjaMovementScript.isDieing"), "the spear guard got him first"
        r.cmd("frames 1")
    r.obs("get tag:Player NinjaMovementScript.BVed")
    r.cmd("tap dash")
    r.cmd("frames 30")
    assert r.val("name:SpearGuard", "LinhGacKG.EnemyDead")

    r.note("The last guard: stand at the edge of his stretch until he turns and spots the ninja...")
    until(r, 129.3)
    r.cmd("release right")
    n = 0
    while not r.val("name:SwordGuard2", "LinhCamKiem.canSeePlayer"):
        r.cmd("frames 10")
        n += 1
        assert n < 100, "the guard never saw him"
    r.obs("find name:SwordGuard2")
    in_script(r, "screenshot truc3_02_fight.png")
    r.shot("fight")

    r.note("...and meet his charge with two shurikens (the dash is still charging).")
    r.cmd("tap throw")
    r.cmd("frames 18")
    in_script(r, "screenshot truc3_03_shuriken.png")
    r.cmd("frames 18")
    r.cmd("tap throw")
    r.cmd("frames 36")
    assert r.val("name:SwordGuard2", "LinhCamKiem.EnemyDead")

    r.note("Past his corpse to the finish gate: the ninja runs through it on his own, the board follows.")
    r.cmd("press right")
    until(r, 147.5, 4)
    r.cmd("release right")
    r.obs("get tag:MainEventLog MainEventsLog.kieucong")
    player.finish(r, "Truc3", "Truc4", "truc3_04_finish.png")


if __name__ == "__main__":
    player.record(play, OUT)
