#!/usr/bin/env python3
"""Plays Truc1 through the automation console and writes what it did as the level's completion
script, tests/levels/Truc1.txt (the console player and the script writer are Truc4's, in
truc4_run.py; the waits for a place reached are Truc3's, in truc3_run.py).

The route follows the lessons: each hint zone holds the game still, and the player reads it for a
second of real time and goes on with the confirm action; then the thing the hint taught: the
step and the pit jumped, the high ledge and the first scroll by double jumps, the lantern touched,
the two sinking platforms crossed with the second scroll over the gap, the cliff climbed by the
shaft with the third scroll on its ledge, the sword guard dashed through, and the finish gate.
Run it again after a change to the level or to the ninja:

  python3 tools/levels/truc1_run.py [build/dev/src/lantern-ninja]

SHOTS=DIR also writes screenshots of each hint and of the finish board into DIR.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import truc3_run as moves  # noqa: E402  (until, landed, in_script)
import truc4_run as player  # noqa: E402  (the console player and the script writer)

OUT = os.path.join(player.ROOT, "tests", "levels", "Truc1.txt")
until, landed, in_script = moves.until, moves.landed, moves.in_script


def hint(r, key, level="truc1"):
    """Runs on until hint zone `key` holds the game, reads it a second and goes on."""
    for _ in range(600):
        if r.val(f"name:Hint{key}", "GuideTrigger.action"):
            break
        assert not r.val("tag:Player", "NinjaMovementScript.isDieing"), f"he died on the way to hint {key}"
        r.cmd("frames 1")
    else:
        raise AssertionError(f"hint {key} never showed (at x {r.x()})")
    in_script(r, f"screenshot {level}_hint_{key}.png")
    r.shot(f"{level}_hint_{key}")
    r.cmd("wait 1.1")
    r.cmd("tap confirm")
    assert r.val(f"name:Hint{key}", "GuideTrigger.imdone"), f"hint {key} stayed up"


def jump(r, hold):
    r.cmd("press jump")
    r.cmd(f"frames {hold}")
    r.cmd("release jump")


def onto_platform(r):
    """From under a bamboo platform's left end (2.7 units short of it): straight up, then the air
    jump forward over its edge, and down onto it."""
    jump(r, 24)
    r.cmd("press right")
    r.cmd("frames 3")
    jump(r, 18)
    r.cmd("frames 15")
    r.cmd("release right")
    landed(r)


def hop(r, x):
    """A running jump that lets go of right over x, to come down there."""
    r.cmd("press jump")
    for n in range(12):
        r.cmd("frames 1")
        if r.x() >= x:
            break
    r.cmd("release jump")
    until(r, x)
    r.cmd("release right")
    landed(r)


def play(r):
    r.note("Truc1 played from the fade-in to the finish board with all three scrolls, by inputs only; each\n"
           "# hint is read for a second and dismissed with the confirm action.\n"
           "# Written by tools/levels/truc1_run.py, which waits for each state an input needs; run it again\n"
           "# after a change to the level or to the ninja. Screenshots go to the working folder: run it\n"
           "# from a scratch folder,\n"
           "#   cd \"$(mktemp -d)\" && lantern-ninja --headless --seed 1 --profile-dir . --exec .../tests/levels/Truc1.txt")
    r.cmd("scene Truc1")
    r.note("The fade-in: the ninja runs on by himself until it ends and the controls come back.")
    r.cmd("wait 1.5")
    r.obs("find tag:Player")
    r.cmd("press right")
    r.note("The run.")
    hint(r, "G1")
    r.note("The jump: onto the step, off it and over the pit.")
    hint(r, "G2")
    until(r, 16.6)
    jump(r, 10)
    until(r, 25.2)
    jump(r, 14)
    landed(r)
    r.note("The double jump: onto the high ledge, and up again to the bamboo platform and the first scroll.")
    hint(r, "G3")
    until(r, 35.5)
    jump(r, 14)
    r.cmd("frames 14")
    jump(r, 14)
    landed(r)
    r.cmd("release right")
    r.cmd("frames 4")
    r.note("Under the platform's left end: up, and the air jump over its edge.")
    onto_platform(r)
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 1
    r.shot("scroll1")

    r.note("Down from the ledge to the lantern, the first checkpoint.")
    r.cmd("press right")
    hint(r, "G4")
    until(r, 52.5)
    assert r.obs("get tag:Player NinjaMovementScript.ActiveCheckpoint")["value"][0] > 50
    r.note("The sinking platforms: a jump onto each, the second scroll over the gap between them, and off\n"
           "# to the far bank before they go down.")
    hint(r, "G5")
    until(r, 57.4)
    hop(r, 61.0)
    assert r.val("/Objects/Sink1/Platform", "DatTut.tg"), "not on the first platform"
    r.cmd("press right")
    until(r, 62.4)
    hop(r, 66.2)
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 2
    r.cmd("press right")
    until(r, 67.6)
    jump(r, 12)
    landed(r)
    r.shot("sunk")

    r.note("The wall jump: in under the hanging wall to the shaft; a jump up the cliff face, a wall jump off\n"
           "# it toward the hanging wall, and the air jump back over the top of the cliff.")
    r.cmd("press right")
    hint(r, "G6")
    until(r, 82.2)
    jump(r, 18)
    r.cmd("frames 24")
    r.obs("get tag:Player NinjaMovementScript.WallTouch")
    r.cmd("release right")
    r.cmd("press left")
    jump(r, 3)
    r.cmd("frames 24")
    r.cmd("release left")
    r.cmd("press right")
    jump(r, 3)
    until(r, 88.5)
    assert r.val("tag:Player", "NinjaMovementScript.IsGrounded")
    r.shot("shaft")

    r.note("The third scroll lies on the ledge over the hanging wall: back left and a jump over the shaft.")
    r.cmd("release right")
    r.cmd("press left")
    until(r, 86.4)
    jump(r, 18)
    until(r, 77.8)
    r.cmd("release left")
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 3

    r.note("Back over the shaft to the cliff, along it and down its foot to the plateau of the guard.")
    r.cmd("press right")
    until(r, 81.95)
    jump(r, 18)
    until(r, 101.4)

    r.note("The dash: the sword guard walks his patrol on the plateau; dash through him as he comes close.")
    hint(r, "G7")
    for _ in range(600):
        if r.obs("find name:SwordGuard")["position"][0] - r.x() < 4.0:
            break
        assert not r.val("tag:Player", "NinjaMovementScript.isDieing"), "the guard got him first"
        r.cmd("frames 1")
    r.cmd("tap dash")
    r.cmd("frames 30")
    assert r.val("name:SwordGuard", "LinhCamKiem.EnemyDead")

    r.note("Past his corpse to the finish gate: the ninja runs through it on his own, the board follows.")
    until(r, 147.5, 4)
    r.cmd("release right")
    r.obs("get tag:MainEventLog MainEventsLog.kieucong")
    player.finish(r, "Truc1", "Truc2", "truc1_finish.png")


if __name__ == "__main__":
    player.record(play, OUT)
