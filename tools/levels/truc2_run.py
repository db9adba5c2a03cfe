#!/usr/bin/env python3
"""Plays Truc2 through the automation console and writes what it did as the level's completion
script, tests/levels/Truc2.txt (the console player and the script writer are Truc4's, in
truc4_run.py; the waits for a place reached are Truc3's; the hint reading is Truc1's).

The route: the throw hint, two shurikens at the sword guard as he comes; the disguise hint, in
among the spear guard's beat, hidden as he walks back through, and two shurikens at his back; the
checkpoint hint and the own lantern lit; the double jump onto the bamboo platform over the pit
for the first scroll, and on off its end for the third; the small boss's hint, the second scroll
from the yard's step, and shurikens until the small boss falls; then the ninja runs on by himself
through the opened barrier into the ending, which plays to the end and leaves for the lobby.
Run it again after a change to the level or to the ninja:

  python3 tools/levels/truc2_run.py [build/dev/src/lantern-ninja]

SHOTS=DIR also writes screenshots of each hint, the fight, the parade and the lobby into DIR.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import truc1_run as lessons  # noqa: E402  (hint, jump)
import truc3_run as moves  # noqa: E402  (until, landed, in_script)
import truc4_run as player  # noqa: E402  (the console player and the script writer)

OUT = os.path.join(player.ROOT, "tests", "levels", "Truc2.txt")
until, landed, in_script = moves.until, moves.landed, moves.in_script
hint, jump = lessons.hint, lessons.jump


def throw_until_dead(r, name, cls, limit=8):
    for _ in range(limit):
        if r.val(f"name:{name}", f"{cls}.EnemyDead"):
            return
        assert not r.val("tag:Player", "NinjaMovementScript.isDieing"), f"{name} got him"
        r.cmd("tap throw")
        r.cmd("frames 30")
    assert r.val(f"name:{name}", f"{cls}.EnemyDead"), f"{name} still stands"


def gx(r, name):
    return r.obs(f"find name:{name}")["position"][0]


def play(r):
    r.note("Truc2 played from the fade-in through the small boss and the staged ending to the lobby, with\n"
           "# all three scrolls, by inputs only; each hint is read for a second and dismissed with the confirm\n"
           "# action. Written by tools/levels/truc2_run.py, which waits for each state an input needs; run it\n"
           "# again after a change to the level or to the ninja. Screenshots go to the working folder: run it\n"
           "# from a scratch folder,\n"
           "#   cd \"$(mktemp -d)\" && lantern-ninja --headless --seed 1 --profile-dir . --exec .../tests/levels/Truc2.txt")
    r.cmd("scene Truc2")
    r.note("The fade-in: the ninja runs on by himself until it ends and the controls come back.")
    r.cmd("wait 1.5")
    r.obs("find tag:Player")
    r.cmd("press right")
    r.note("The throw: stop out of the sword guard's reach and throw as he comes.")
    hint(r, "G8", "truc2")
    until(r, 14.5)
    r.cmd("release right")
    throw_until_dead(r, "SwordGuard", "LinhCamKiem")

    r.note("The disguise: in among the spear guard's beat while he walks away; hidden as he comes back, he\n"
           "# walks through the ninja; two shurikens at his back.")
    r.cmd("press right")
    hint(r, "G9", "truc2")
    r.cmd("release right")
    for _ in range(900):  # until he walks away to the right, his back to the ninja
        if r.val("name:SpearGuard", "LinhGacKG.dir")[0] > 0 and gx(r, "SpearGuard") > 46:
            break
        r.cmd("frames 2")
    r.cmd("press right")
    until(r, 44.0)
    r.cmd("release right")
    for _ in range(900):  # until he turns back toward the ninja
        if r.val("name:SpearGuard", "LinhGacKG.dir")[0] < 0 and gx(r, "SpearGuard") - r.x() < 5.0:
            break
        r.cmd("frames 2")
    r.cmd("tap disguise")
    r.cmd("frames 10")
    in_script(r, "screenshot truc2_disguised.png")
    r.shot("truc2_disguised")
    for _ in range(900):  # until he has walked past
        if gx(r, "SpearGuard") < r.x() - 1.5:
            break
        assert not r.val("tag:Player", "NinjaMovementScript.isDieing"), "the spear guard saw him"
        r.cmd("frames 2")
    r.cmd("tap left")
    r.obs("get tag:Player NinjaMovementScript.isTransing")
    throw_until_dead(r, "SpearGuard", "LinhGacKG")

    r.note("The checkpoint button: the ninja's own lantern, lit where he stands before the pit.")
    r.cmd("press right")
    hint(r, "G10", "truc2")
    until(r, 55.3)
    r.cmd("release right")
    r.cmd("frames 4")
    r.cmd("press checkpoint")
    for _ in range(300):
        if abs(r.obs("get tag:Player NinjaMovementScript.ActiveCheckpoint")["value"][0] - 55.3) < 1.0:
            break
        r.cmd("frames 5")
    r.cmd("release checkpoint")
    assert abs(r.obs("get tag:Player NinjaMovementScript.ActiveCheckpoint")["value"][0] - 55.3) < 1.0
    r.note("Up onto the bamboo platform over the pit by a double jump, the first scroll on it.")
    lessons.onto_platform(r)
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 1
    r.note("Off the platform's far end, dropping through the third scroll.")
    r.cmd("press right")
    r.note("The small boss's hint (it comes as he lands), and up the yard's step for the second scroll.")
    hint(r, "G13", "truc2")
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 2
    until(r, 68.6)
    jump(r, 20)
    r.cmd("frames 14")
    jump(r, 12)
    landed(r)
    r.cmd("release right")
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 3

    r.note("On the step, shurikens at the small boss until he falls (three hits).")
    for _ in range(900):
        if gx(r, "BossMini") - r.x() < 6.5:
            break
        r.cmd("frames 2")
    in_script(r, "screenshot truc2_smallboss.png")
    r.shot("truc2_smallboss")
    throw_until_dead(r, "BossMini", "BossMini", 12)

    r.note("His death opens the barrier 2.5 s later, and the ninja runs on by himself into the ending.")
    while r.obs("find name:Wall")["active"]:
        r.cmd("frames 10")
    while r.x() < 98.5:
        r.cmd("frames 5")
    r.note("The ending plays on game time: her speech, the parade of the region bosses, the answer.")
    r.cmd("wait 5.5")
    in_script(r, "screenshot truc2_speech.png")
    r.shot("truc2_speech")
    r.cmd("wait 10.3")
    in_script(r, "screenshot truc2_parade.png")
    r.shot("truc2_parade")
    r.cmd("wait 12.0")
    in_script(r, "screenshot truc2_answer.png")
    r.shot("truc2_answer")
    r.note("The tutorial is completed: saved, and back to the lobby.")
    for _ in range(60):
        if r.obs("find tag:MainCanvas")["found"]:
            break
        r.cmd("wait 0.5")
    r.cmd("wait 1.0")
    in_script(r, "screenshot truc2_lobby.png")
    r.shot("truc2_lobby")
    r.obs("pref get Truc3")
    r.obs("pref get Truc2Scroll")
    assert r.g.c("pref get Truc3")["value"] == 1 and r.g.c("pref get Truc2Scroll")["value"] == 3
    print("finished at", round(r.g.c("frames 0")["time"], 1), "s")


if __name__ == "__main__":
    player.record(play, OUT)
