#!/usr/bin/env python3
"""Plays BossDracula through the automation console and writes what it did as the arena's
completion script, tests/levels/BossDracula.txt.

It plays the way bossfly_run.py does (the same recorder and the same moves). The arena's plank
ledges (tops at 4) are out of reach of the fire spikes (their flames end at 2.7), of the bat's
swoop (2 above the floor), of its dive's strike (on the floor) and inside its ring of fireballs,
so the ninja fights from the left ledge and answers what comes there:
  - the heart: a jump (or a double jump) and a shuriken at it when it floats level with him;
  - a bat (it flies straight at him, faster than he runs, for 3 s): down and away to the far end,
    and the dash back through it as it reaches him, when the gauge is full;
  - the giant bat: shurikens at it while it hovers beside him before its dive, at his height, the
    dash through it when the gauge is full;
  - back up onto the ledge whenever he is on the floor (after a dash or a fall).
Run it again after a change to the arena, the vampire or the ninja:

  python3 tools/levels/bossdracula_run.py [build/dev/src/lantern-ninja]

The script takes its own screenshots (the fire spikes, a bat, the change, the swoop, the dive, the
fireballs, the bat's fall) into the folder it runs from. VERBOSE=1 prints what it answers.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bossfly_run  # noqa: E402  (the fight recorder and its moves)
import truc4_run  # noqa: E402

OUT = os.path.join(truc4_run.ROOT, "tests", "levels", "BossDracula.txt")
VERBOSE = os.environ.get("VERBOSE")

GROUND = 0.635
LEDGE_Y = 4.635          # his middle, standing on a ledge
LEDGE = (-11.0, -7.0)    # the left ledge (tools/levels/bossdracula.py)
SPOT = -9.0              # where he stands on it
ROOM = (-16.6, 9.6)
HALF = 0.32


class VampireFight(bossfly_run.Fight):
    BOSS = "Vampire"
    HP = "BossDracula.hp"
    ROOM = ROOM
    LOGS = ((-11.0, -7.0), (0.0, 4.0))

    def __init__(self):
        super().__init__()
        self.bat = False
        self.hx = self.hy = 0.0
        self.heart = False
        self.deaths = 0

    def say(self, text):
        self.note(f"{self.t:.2f} s, the vampire at ({self.bx:.1f}, {self.by:.1f}): {text}")
        if VERBOSE:
            print(f"{self.t:6.2f} {'bat' if self.bat else 'vampire'} ({self.bx:5.1f}, {self.by:4.1f}) {self.pose:8s} "
                  f"ninja ({self.nx:5.1f}, {self.ny:4.1f}) heart ({self.hx:5.1f}, {self.hy:4.1f}) hp {self.hp:2d}: {text}",
                  file=sys.stderr)

    def look(self):
        self.t = self.g.c("frames 0")["time"]
        b = self.obs(f"find name:{self.BOSS}")["position"]
        self.bx, self.by = b[0], b[1]
        self.bat = bool(self.val(f"name:{self.BOSS}", "BossDracula.isBatForm"))
        art = "/Objects/Vampire/Bat" if self.bat else "/Objects/Vampire/Dracula"
        pose = self.obs(f"get {art} SpriteRenderer.sprite")["value"] or ""
        self.pose = pose.replace("bossdraculabat_", "").replace("bossdracula_", "").rsplit("_", 1)[0]
        h = self.obs("find name:Heart")
        self.heart = bool(h.get("active"))
        if self.heart:
            self.hx, self.hy = h["position"][0], h["position"][1]
        n = self.obs("find tag:Player")["position"]
        self.nx, self.ny = n[0], n[1]
        self.hp = self.val(f"name:{self.BOSS}", self.HP)
        self.facing = 1 if self.val("tag:Player", "NinjaMovementScript.PlayerLooksRight") else -1
        if self.val("tag:Player", "NinjaMovementScript.isDieing"):
            self.deaths += 1
            self.say("he dies; reborn at his checkpoint")
            self.let_go()
            while self.val("tag:Player", "NinjaMovementScript.isDieing"):
                self.cmd("frames 10")
            if self.deaths >= 3:
                raise RuntimeError(f"out of lives at {self.t:.2f}")
            self.cmd("frames 30")  # up on his feet
            self.look()

    def on_ledge(self):
        return abs(self.ny - LEDGE_Y) < 0.05 and LEDGE[0] - 0.3 < self.nx < LEDGE[1] + 0.3

    def smallbat(self):
        f = self.obs("find name:BossDraculaBat")
        return f["position"] if f.get("found") else None


def climb(r):
    """From the floor onto the left ledge: a little way from its right end, a double jump, and over
    onto it once above its top."""
    yield from bossfly_run.walk_to(r, LEDGE[1] + 0.9, 0.12)
    r.say("up onto the ledge")
    r.jump(True)
    r.step(8)
    yield
    r.jump(False)
    r.step(4)
    yield
    r.jump(True)
    for _ in range(30):
        r.step(1)
        yield
        if r.ny > LEDGE_Y - 0.2:
            break
    r.go(-1)
    for _ in range(40):
        r.step(1)
        yield
        if r.on_ledge() or r.grounded():
            break
    r.go(0)
    r.jump(False)


def dash_at(r, d, why):
    r.face(d)
    r.say(why)
    r.cmd("tap dash")
    for _ in range(14):
        r.step()
        yield


def escape_bat(r, bat):
    """A bat comes (it flies straight at him, faster than he runs, and is gone 3 s after it came):
    to the end of the arena away from it, and when it is at him the dash back through it (he is
    spared while he dashes); it turns after him with too little of its time left."""
    came = r.t
    d = -1 if bat[0] > r.nx else 1
    r.say("a bat: away to the far end")
    while True:
        bat = r.smallbat()
        if not bat:
            break
        near = abs(bat[0] - r.nx) + abs(bat[1] - r.ny)
        if near < 2.0 and r.dash_ready():
            r.go(0)
            yield from dash_at(r, 1 if bat[0] > r.nx else -1, f"the dash back through the bat ({r.t - came:.1f} s after it came)")
            continue
        r.go(d if r.ROOM[0] + 0.4 < r.nx + d * 0.2 < r.ROOM[1] - 0.4 else 0)
        r.step()
        yield
    r.go(0)


def shoot_at(r, tx, ty):
    """A jump (a double jump for a high target) and a shuriken when his middle is level with ty."""
    d = 1 if tx > r.nx else -1
    r.face(d)
    r.jump(True)
    double = ty > r.ny + 2.0
    for i in range(40):
        r.step(1)
        yield
        if double and i == 8:
            r.jump(False)
            r.step(3)
            r.jump(True)
        if r.ny >= ty - 0.15:
            break
    r.face(1 if tx > r.nx else -1)
    r.cmd("tap throw")
    r.jump(False)
    while not (r.on_ledge() or r.grounded()):
        r.step()
        yield


def turn(r):
    bat = r.smallbat()
    if bat:
        yield from escape_bat(r, bat)
        return
    if not r.on_ledge():
        if r.grounded():
            yield from climb(r)
        else:
            r.step()
            yield
        return
    if abs(r.nx - SPOT) > 0.6:
        yield from bossfly_run.walk_to(r, SPOT, 0.3)
        return
    dash = r.dash_ready()
    if not r.bat:
        if r.heart and (abs(r.hy - 5.0) < 0.05 or abs(r.hy - 8.0) < 0.05 or abs(r.hy - 1.4) < 0.05) and r.hy > r.ny - 0.2:
            r.say(f"a shuriken at the heart at ({r.hx:.1f}, {r.hy:.1f})")
            yield from shoot_at(r, r.hx, r.hy)
            return
    else:
        if dash and r.pose == "fly" and abs(r.by - r.ny) < 0.8 and 1.2 < abs(r.bx - r.nx) < 6.0:
            yield from dash_at(r, 1 if r.bx > r.nx else -1, "the dash through the bat's body")
            return
        if r.pose in ("fly", "dive", "shoot") and 0.0 < abs(r.by - r.ny) < 2.0 and abs(r.bx - r.nx) < 14:
            r.say("a shuriken at the bat")
            yield from shoot_at(r, r.bx, max(r.by, r.ny))
            return
    r.step()
    yield


def fight(r):
    act = None
    while r.hp > 0 and r.pose != "die":
        if r.pose == "cast":
            r.shot("bossdracula_02_spikes")
        if r.smallbat():
            r.shot("bossdracula_03_bat")
        if r.pose == "change":
            r.shot("bossdracula_04_change")
        if r.bat and r.pose == "swoop":
            r.shot("bossdracula_05_swoop")
        if r.bat and r.pose == "dive":
            r.shot("bossdracula_06_dive")
        if r.bat and r.pose == "shoot" and r.by > 9:
            r.shot("bossdracula_07_fireballs")
        if act is None:
            act = turn(r)
        try:
            next(act)
        except StopIteration:
            act = None
    r.let_go()


def play(r):
    r.note("BossDracula from the vampire's entrance to the finish board, with a life left. Recorded by\n"
           "# tools/levels/bossdracula_run.py, which watches the vampire, its heart and its bats and answers\n"
           "# from the left ledge, out of reach of the spikes, the swoop, the dive and the fireballs (the find\n"
           "# and get lines are what it watched): shurikens at the heart and then at the bat when level with\n"
           "# him, away from each bat and the dash back through it, the dash through the giant bat. Fixed by its seed and a fresh\n"
           "# profile. Screenshots go to the working folder: run it from a scratch folder,\n"
           "#   cd \"$(mktemp -d)\" && lantern-ninja --headless --seed 1 --profile-dir . --exec .../tests/levels/BossDracula.txt")
    r.cmd("scene BossDracula")
    r.note("The fade-in; the vampire glides in from the right to the middle of the arena.")
    r.cmd("wait 2.5")
    r.cmd("screenshot bossdracula_01_entrance.png")
    r.look()
    r.note("The fight.")
    fight(r)
    bossfly_run.finish(r, "The bat falls", "bossdracula_08_death", "Hell1")


if __name__ == "__main__":
    bossfly_run.record(VampireFight, play, OUT, "bossdracula_")
