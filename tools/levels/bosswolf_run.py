#!/usr/bin/env python3
"""Plays BossWolf through the automation console and writes what it did as the arena's completion
script, tests/levels/BossWolf.txt.

It plays the way bossfly_run.py does (the same recorder and the same moves): it watches the wolf
(its place, its facing and the pose it shows) and its log (the charge's coin toss), and answers
each attack as its warning shows:
  - the slam (it rears, and the spikes rise 4.8 to 12.3 units in front of its middle 0.87 s
    later): in against its chest, where the spikes do not reach, shurikens the while;
  - the charge (the growl, then the run to the end it faces; a coin toss sends it back to the other
    end or straight at him): a double jump over each run that passes him; the crouch before the
    lunge: away from the lunge, or a double jump over it against a wall;
  - the leap (it springs up out of sight, the dust marks his spot, it dives 5 short of the mark):
    off the mark, away from the side it comes from;
  - shurikens whenever it stands, the dash through it when the gauge is full.
Run it again after a change to the arena, the wolf or the ninja:

  python3 tools/levels/bosswolf_run.py [build/dev/src/lantern-ninja]

The script takes its own screenshots (the slam, the charge, the dive's mark, the wolf's fall) into
the folder it runs from. VERBOSE=1 prints what it answers, as it goes.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bossfly_run  # noqa: E402  (the fight recorder and its moves)
import truc4_run  # noqa: E402

OUT = os.path.join(truc4_run.ROOT, "tests", "levels", "BossWolf.txt")

HALF = bossfly_run.HALF
# The clearing (tools/levels/bosswolf.py): walls' inner faces at -20 and 20, the charge's ends.
ENDS = (-15.5, 15.5)
# The wolf (its prefab and controller): distances from its middle along its facing.
CHEST = 3.8                  # its body's front (he stops against it, or walks in under it)
RUN_FRONT = 3.6              # the running collider's front
RUN_LEN = 5.6
SPIKES = (4.6, 12.0)         # the spike row
STRIKE = 0.87                # the row is live this long after the slam begins
GROWL = 0.55                 # the charge starts this long after the growl
SPEED = 20.0                 # the charge's speed
LUNGE_REACH = 4.1            # the lunge ends with its collider this far past where he stood
DIVE_SHORT = 5.0             # the dive lands this far short of the mark
DJUMP_LEAD = 0.5             # a double jump is above the running collider from this long on


class WolfFight(bossfly_run.Fight):
    BOSS = "Wolf"
    ANIM = "/Objects/Wolf/Anim"
    HP = "BossWolfScript.hp"
    PREFIX = "bosswolf_"
    ROOM = (-19.5, 19.5)
    LOGS = ()

    def __init__(self):
        self.last_pose, self.crouch_seen = "", -1.0
        super().__init__()

    def wolf_facing(self):
        """The wolf's facing: +1 right (its art looks right at a positive x scale), -1 left."""
        return 1 if self.val(f"name:{self.BOSS}", "Transform.localScale")[0] > 0 else -1

    def look(self):
        super().look()
        if self.pose == "crouch" and self.last_pose != "crouch":
            self.crouch_seen = self.t
        self.last_pose = self.pose

    def running(self):
        """Is the charge's running collider up?"""
        return self.obs("find /Objects/Wolf/HitRun")["active"]

    def coin(self, since):
        """The coin toss of a charge, from the wolf's log after line `since`: 0 on to the other
        end, 1 at him."""
        for line in self.g.logs[since:]:
            if line.startswith("random targetIndex Run: "):
                return int(line.rsplit(" ", 1)[1])
        return None

    def chest(self, f):
        """Under the wolf's chest: the spikes rise beyond it."""
        return self.bx + f * 3.0


def into(r, x):
    """Runs to x, or until its body stops him."""
    last = None
    while abs(x - r.nx) > 0.3 and (last is None or abs(r.nx - last) > 0.02):
        last = r.nx
        r.go(1 if x > r.nx else -1)
        r.step()
        yield
    r.go(0)


def double_jump(r):
    r.jump(True)
    r.step(8)
    yield
    r.jump(False)
    r.step(10)
    yield
    r.jump(True)
    r.step(8)
    yield
    r.jump(False)
    while not r.grounded():
        r.step()
        yield


def throw_at(r):
    r.face(1 if r.bx > r.nx else -1)
    r.cmd("tap throw")


def slam(r):
    """The slam: in against its chest (or out beyond the spikes when that is nearer in time)."""
    t0 = r.t
    f = r.wolf_facing()
    ahead = (r.nx - r.bx) * f
    far = r.bx + f * (SPIKES[1] + HALF + 0.4)
    if SPIKES[0] - HALF - 0.1 < ahead < SPIKES[1] + HALF + 0.1:
        to_chest = (ahead - CHEST - HALF) / bossfly_run.RUN
        to_far = (SPIKES[1] + HALF + 0.4 - ahead) / bossfly_run.RUN
        x = far if to_far < to_chest and r.ROOM[0] < far < r.ROOM[1] else r.chest(f)
        r.say(f"the slam (spikes {r.bx + f * SPIKES[0]:.1f} .. {r.bx + f * SPIKES[1]:.1f}): to x {x:.1f}")
        yield from into(r, x)
    else:
        r.say("the slam: where he stands the spikes do not reach")
    while r.t < t0 + 2.0:  # the slam's length
        if r.t > t0 + STRIKE + 0.1:
            r.shot("bosswolf_02_slam")
        throw_at(r)
        r.step()
        yield


def passes(r, v, end):
    """Does the wolf's run toward `end` (moving v) reach him?"""
    return (end + v * RUN_FRONT - (r.nx - v * HALF)) * v > 0 and (r.nx - r.bx) * v > 0


def charge(r):
    """The charge: a double jump over each run that passes him; then the lunge, which ends 4.1
    past where he stood as it began: a double jump over it, or, still in the air from the last
    one, the dash away from it."""
    t0 = r.t
    f = r.wolf_facing()
    legs = [ENDS[1] if f > 0 else ENDS[0]]  # where it runs: first to the end it faces
    jumped = set()
    since = len(r.g.logs)
    r.say(f"the growl: a charge to x {legs[0]:.1f}")
    while r.t < t0 + GROWL or r.running():
        coin = r.coin(since)
        if coin is not None and len(legs) == 1:
            legs.append(None if coin == 1 else (ENDS[0] if legs[0] > 0 else ENDS[1]))
            r.say("the coin: " + ("at him" if coin == 1 else "on to the other end"))
        leg = len(legs) - 1
        end = legs[leg]
        if end is not None and leg not in jumped and r.grounded():
            v = 1 if end > r.bx else -1
            if passes(r, v, end):
                front = r.bx + v * RUN_FRONT
                start = max(0.0, t0 + GROWL - r.t) if leg == 0 else 0.0
                contact = start + max(0.0, ((r.nx - v * HALF) - front) * v) / SPEED
                if contact <= DJUMP_LEAD + 1 / 60:
                    r.say(f"the run to x {end:.1f}: the double jump over it")
                    jumped.add(leg)
                    for _ in double_jump(r):
                        if abs(r.bx - r.nx) < 2.0:
                            r.shot("bosswolf_03_charge")  # the wolf running under him
                        yield
                    continue
        r.step()
        yield
    # The crouch (0.5 s), then the lunge.
    crouch = r.crouch_seen if r.crouch_seen > t0 + GROWL else None
    while crouch is None and r.pose not in ("pounce", "idle", "slam"):
        if r.pose == "crouch":
            crouch = r.crouch_seen
            break
        r.step()
        yield
    if crouch is None:
        return
    lunge = crouch + 0.5
    while r.t < crouch + 0.05 and not (not r.grounded() and r.t > lunge - 0.1):
        r.step()
        yield
    away = 1 if r.nx > r.bx else -1
    if r.grounded() and r.t < crouch + 0.15:
        r.say("the crouch: a double jump over the lunge")
        yield from double_jump(r)
    elif r.dash_ready() and r.clear_dash(away, False):
        while r.t < lunge - 0.05:
            r.step()
            yield
        r.say("the crouch, still in the air: the dash away from the lunge")
        r.face(away)
        r.cmd("tap dash")
    else:
        r.say("the crouch, still in the air: a double jump as he lands")
        while not r.grounded():
            r.step()
            yield
        yield from double_jump(r)
    while r.pose in ("crouch", "pounce"):
        r.step()
        yield


def leap(r):
    """The leap: once the dust marks his spot, off it, away from the side the wolf comes down from."""
    t0 = r.t
    while r.pose != "dive":  # the take-off (0.6 s), then the delay shows the diving pose
        if r.t > t0 + 1.5:
            return
        r.step()
        yield
    mark = r.nx
    side = 1 if mark > r.bx else -1  # it lands short of the mark, on its own side
    x = mark + side * 1.8
    if not r.ROOM[0] < x < r.ROOM[1]:
        x = mark - side * (DIVE_SHORT + 2.1 + HALF + 0.6)
    r.say(f"the leap: the mark at x {mark:.1f}: to x {x:.1f}")
    yield from bossfly_run.walk_to(r, x, 0.15)
    r.shot("bosswolf_04_dive_mark")
    while r.pose == "dive":
        r.step()
        yield


def idle(r):
    """Between its attacks: against its chest (the slam's safe spot), shurikens at it."""
    if r.pose in ("idle", "slam") and r.grounded() and abs(r.by - 2.5) < 0.3:
        f = r.wolf_facing()
        x = r.chest(f)
        d = 1 if r.bx > r.nx else -1
        if abs(r.bx - r.nx) < 7.0 and abs(r.bx - r.nx) > 1.0 and r.clear_dash(d, False) and r.dash_ready():
            r.say("the dash through it")
            r.face(d)
            r.cmd("tap dash")
            for _ in range(13):
                r.step()
                yield
            return
        if (r.nx - r.bx) * f > CHEST + HALF + 0.2:
            yield from into(r, x)
            return
        throw_at(r)
    r.step()
    yield


def fight(r):
    """Each action of the wolf begins at its hub, which logs it: "BossState: Idle" (the slam),
    "Run" (the charge) or "Jump" (the leap)."""
    seen = [0]

    def attack(r):
        picks = [line for line in r.g.logs if line.startswith("BossState: ")]
        if len(picks) == seen[0]:
            return None
        seen[0] = len(picks)
        answer = {"Idle": slam, "Run": charge, "Jump": leap}.get(picks[-1].split(": ", 1)[1])
        return answer(r) if answer else None

    bossfly_run.drive(r, attack, idle)


def play(r):
    r.note("BossWolf from the intro to the finish board, with every life kept. Recorded by\n"
           "# tools/levels/bosswolf_run.py, which watches the wolf and its log and answers each attack as\n"
           "# its warning shows (the find and get lines are what it watched): against its chest for the\n"
           "# slam, a double jump over each run of a charge that passes him, away from the lunge, off the\n"
           "# leap's mark; shurikens whenever it stands, the dash through it when the gauge is full. Fixed\n"
           "# by its seed and a fresh profile (one dash every 16 s).\n"
           "# Screenshots go to the working folder: run it from a scratch folder,\n"
           "#   cd \"$(mktemp -d)\" && lantern-ninja --headless --seed 1 --profile-dir . --exec .../tests/levels/BossWolf.txt")
    r.cmd("scene BossWolf")
    r.cmd("events on")
    r.note("The fade-in; the controls come with it. The wolf sleeps at x 10.")
    r.cmd("wait 4.2")
    r.cmd("screenshot bosswolf_01_asleep.png")
    r.look()
    r.note("Into the clearing: the palisade shuts behind him, the intro zone (x -8) wakes the wolf and\n"
           "# the ninja hops back; the fight starts when the wolf has howled.")
    r.go(1)
    while "intro boss" not in r.g.logs:
        r.step(4)
    r.go(0)
    while not any(l.startswith("BossState: ") for l in r.g.logs):
        r.step(6)
    r.note("The fight.")
    fight(r)
    bossfly_run.finish(r, "The wolf falls", "bosswolf_05_death", "Rung1")


if __name__ == "__main__":
    bossfly_run.record(WolfFight, play, OUT, "bosswolf_")
