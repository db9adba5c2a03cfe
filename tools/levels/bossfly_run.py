#!/usr/bin/env python3
"""Plays BossFly through the automation console and writes what it did as the arena's completion
script, tests/levels/BossFly.txt.

It plays the way truc4_run.py does (the same console player and recorder): it watches the beast
(its place and the pose it shows), the ninja, the rocks, fireballs and hands, and answers each
attack as its warning shows:
  - the claw (the beast hovers beside him and raises its claws): under it to its back, where the
    strike does not reach; then jumps and shurikens while it waits for its next strike;
  - the crash (it climbs to a high corner and dives at where he stood): away from that spot;
  - a rock wall (from the low corner, the rows rise one by one): a double jump over the lowest
    row, down again before the second;
  - fireballs (from high over the arena, aimed at him): a step aside after each, and never back
    through where they burn;
  - hands (from the low corner, a crack under him first): a step off each crack;
  - whenever the beast is low (landed, or in its low corner), shurikens, and the dash through it
    when the gauge is full (five points).
Run it again after a change to the arena, the beast or the ninja:

  python3 tools/levels/bossfly_run.py [build/dev/src/lantern-ninja]

The script takes its own screenshots (the claw, the crash, a rock wall, the fireballs, the hands,
the beast's fall and the finish board) into the folder it runs from. VERBOSE=1 prints what it
answers, as it goes; TRACE=FROM,TO every look between those game times.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import truc4_run  # noqa: E402  (its console player and recorder)

OUT = os.path.join(truc4_run.ROOT, "tests", "levels", "BossFly.txt")
VERBOSE = os.environ.get("VERBOSE")
TRACE = [float(v) for v in os.environ["TRACE"].split(",")] if os.environ.get("TRACE") else None  # from,to: every look

# The arena (tools/levels/bossfly.py).
GROUND = 0.635                      # his middle, standing on the floor
ROOM = (-17.4, 12.4)                # his middle keeps between these (the walls' faces are at -18 and 13)
LOGS = ((-12.0, -8.0), (2.0, 6.0))  # the logs (tops at 4): he bumps his head under them
HOME = -3.5                         # open floor, far enough from both high corners to outrun a dive
HALF = 0.32                         # half his width
RUN = 7.0                           # his running speed, units per second
MARGIN = 0.35                       # kept from a burning spot (a step of 2 frames is 0.23)
# The beast (its prefab, src/game/bosses/).
BODY_R, BODY_DROP = 1.8, 0.15       # its body's circle at its full size
CRASH = 3.0                         # the crash's blast radius
STRIKE = 0.52                       # the claw strikes this long after it rises
ROW_LEAD = 8.0                      # a rock this far off when he double-jumps passes under him
FIRE_LIFE = 6.0


def claw_box(bx, faces_left):
    """The claw's reach across the floor."""
    return (bx - 4.7, bx + 0.3) if faces_left else (bx + 0.2, bx + 5.2)


class Fight(truc4_run.Run):
    """The fight as the recorder sees it; a boss's player sets whom it watches."""

    BOSS = "Beast"                       # the boss's object
    ANIM = "/Objects/Beast/Anim"         # its art, whose sprite tells its pose
    HP = "BossScript.hp"
    PREFIX = "bossfly_"                  # its sprites' names
    ROOM = ROOM
    LOGS = LOGS

    def __init__(self):
        super().__init__()
        self.t = 0.0
        self.bx = self.by = self.nx = self.ny = 0.0
        self.pose, self.hp = "", 30
        self.dir = 0          # the direction held: -1, 0, 1
        self.jumping = False  # jump held
        self.facing = 1
        self.fires = []       # (lo, hi, until): where his middle must not go while a fireball burns or a hand stands
        self.taken = set()    # the screenshots taken
        self.rows = (0, 0.0)  # a rock wall in flight: the way its rows fly, and until when

    def say(self, text):
        """What he answers, as a comment in the script (and on the terminal with VERBOSE)."""
        self.note(f"{self.t:.2f} s, the beast at ({self.bx:.1f}, {self.by:.1f}): {text}")
        if VERBOSE:
            print(f"{self.t:6.2f} beast ({self.bx:5.1f}, {self.by:4.1f}) {self.pose:6s} ninja ({self.nx:5.1f}, {self.ny:4.1f}) "
                  f"hp {self.hp:2d}: {text}", file=sys.stderr)

    # ---- looking ----

    def look(self):
        self.t = self.g.c("frames 0")["time"]
        b = self.obs(f"find name:{self.BOSS}")["position"]
        self.bx, self.by = b[0], b[1]
        pose = self.obs(f"get {self.ANIM} SpriteRenderer.sprite")["value"]
        self.pose = pose.replace(self.PREFIX, "").rsplit("_", 1)[0]
        n = self.obs("find tag:Player")["position"]
        self.nx, self.ny = n[0], n[1]
        self.hp = self.val(f"name:{self.BOSS}", self.HP)
        self.facing = 1 if self.val("tag:Player", "NinjaMovementScript.PlayerLooksRight") else -1
        self.fires = [f for f in self.fires if f[2] > self.t]
        if TRACE and TRACE[0] <= self.t <= TRACE[1]:
            print(f"     {self.t:6.2f} {self.BOSS} ({self.bx:6.2f}, {self.by:5.2f}) {self.pose:8s} ninja ({self.nx:6.2f}, {self.ny:5.2f})",
                  file=sys.stderr)
        if self.val("tag:Player", "NinjaMovementScript.isDieing"):
            raise RuntimeError(f"the ninja died at {self.t:.2f}: beast ({self.bx:.1f}, {self.by:.1f}) {self.pose}, "
                               f"ninja ({self.nx:.1f}, {self.ny:.1f})")

    def step(self, n=2):
        self.cmd(f"frames {n}")
        self.look()

    def grounded(self):
        return abs(self.ny - GROUND) < 0.05

    def faces_left(self):
        """The beast's facing (its art looks left at a positive x scale)."""
        return self.val(f"name:{self.BOSS}", "Transform.localScale")[0] > 0

    def dash_ready(self):
        return not self.val("tag:MainEventLog", "MainEventsLog.isDashFill")

    def shot(self, name):
        if name not in self.taken:
            self.taken.add(name)
            self.cmd(f"screenshot {name}.png")

    # ---- places ----

    def under_log(self, x):
        return any(a - 0.7 < x < b + 0.7 for a, b in self.LOGS)

    def over_log(self, a, b):
        """Does the way from a to b pass over a log?"""
        lo, hi = min(a, b), max(a, b)
        return any(l < hi and r > lo for l, r in self.LOGS)

    def blocked(self, a, b):
        """Does the way of his middle from a to b cross a burning fireball?"""
        lo, hi = min(a, b), max(a, b)
        return any(f[0] < hi and f[1] > lo for f in self.fires)

    def free(self, x):
        return self.ROOM[0] < x < self.ROOM[1] and not self.blocked(self.nx, x)

    def clear_dash(self, d, high):
        """Is there room for a dash (8 units) that way: inside the walls, and, at a jump's height,
        clear of the logs?"""
        end = self.nx + 8.3 * d
        if not self.ROOM[0] + 0.5 < end < self.ROOM[1] - 0.5:
            return False
        lo, hi = min(self.nx, end), max(self.nx, end)
        return not (high and any(a - 0.8 < hi and b + 0.8 > lo for a, b in self.LOGS))

    # ---- controls ----

    def go(self, d):
        if d == self.dir:
            return
        if self.dir:
            self.cmd("release " + ("right" if self.dir > 0 else "left"))
        if d:
            self.cmd("press " + ("right" if d > 0 else "left"))
        self.dir = d

    def jump(self, on):
        if on != self.jumping:
            self.cmd("press jump" if on else "release jump")
            self.jumping = on

    def let_go(self):
        self.go(0)
        self.jump(False)

    def face(self, d):
        if self.facing != d and not self.dir:
            self.cmd("tap " + ("right" if d > 0 else "left"))
            self.facing = d


# ---- answers: generators, one step of play per turn ----

def walk_to(r, x, tolerance=0.2):
    """Runs until his middle is at x, stopping short of a burning fireball."""
    while abs(x - r.nx) > tolerance:
        d = 1 if x > r.nx else -1
        if r.blocked(r.nx, r.nx + d * 0.3) or not r.ROOM[0] < r.nx + d * 0.3 < r.ROOM[1]:
            break
        r.go(d)
        r.step()
        yield
    r.go(0)


def hop_attack(r):
    """A jump, and at its top a shuriken (or the dash) at the beast hanging beside him."""
    d = 1 if r.bx > r.nx else -1
    r.face(d)
    dash = 0.8 < abs(r.bx - r.nx) < 5.0 and r.clear_dash(d, True) and r.dash_ready()
    r.jump(True)
    r.step(8)
    yield
    r.jump(False)
    r.step(6)
    yield
    d = 1 if r.bx > r.nx else -1
    r.face(d)
    if dash:
        r.say("the dash through it at the top of a jump")
        r.cmd("tap dash")
        for _ in range(12):
            r.step()
            yield
    else:
        r.cmd("tap throw")
    while not r.grounded():
        r.step()
        yield


def ground_attack(r):
    """Shurikens at the beast when it is low (landed, or in its low corner); the dash through it."""
    d = 1 if r.bx > r.nx else -1
    r.face(d)
    if 1.2 < abs(r.bx - r.nx) < 6.5 and not r.blocked(r.nx, r.nx + 8 * d) and r.clear_dash(d, False) and r.dash_ready():
        r.say("the dash through it")
        r.cmd("tap dash")
        for _ in range(13):
            r.step()
            yield
        return
    r.cmd("tap throw")
    r.step()
    yield


def idle(r):
    """Between its attacks."""
    dx = r.bx - r.nx
    low = r.by < 2.7 and r.pose in ("fly", "shoot", "summon")
    if low and abs(dx) < 14 and r.grounded():
        yield from ground_attack(r)
    elif abs(dx) < 4.0 and 1.0 < r.by - r.ny < 3.6 and r.grounded() and r.pose in ("fly", "claw"):
        yield from hop_attack(r)
    elif r.grounded() and (r.under_log(r.nx) or r.by > 7.5) and abs(r.nx - HOME) > 1.0 and r.free(HOME):
        yield from walk_to(r, HOME)
    else:
        r.step()
        yield


def claw(r):
    """The claw rises: out of its reach before it strikes, to its back when that is nearer."""
    t0 = r.t
    lo, hi = claw_box(r.bx, r.faces_left())
    if r.nx + HALF + 0.2 < lo or r.nx - HALF - 0.2 > hi:
        return
    exits = [x for x in (lo - HALF - 0.45, hi + HALF + 0.45) if r.free(x)]
    if not exits:
        r.say("the claw: nowhere to go")
        return
    x = min(exits, key=lambda e: abs(e - r.nx))
    r.say(f"the claw (reach {lo:.1f} .. {hi:.1f}): to x {x:.1f}")
    yield from walk_to(r, x, 0.1)
    r.shot("bossfly_02_claw")
    while r.t < t0 + STRIKE + 0.05:
        r.step()
        yield


def crash(r):
    """It dives at where he stood: away from that spot, beyond the blast."""
    spot = r.nx
    need = CRASH + HALF + 0.6
    # In the air, not over a log: he would land on it, where a rock wall's second row flies.
    ways = [x for x in (spot - need, spot + need) if r.free(x) and (r.grounded() or not r.over_log(r.nx, x))]
    if not ways:
        r.say("the dive: nowhere to go")
        return
    x = max(ways, key=lambda e: min(e - ROOM[0], ROOM[1] - e) - (3 if r.under_log(e) else 0))
    r.say(f"the dive at x {spot:.1f}: to x {x:.1f}")
    way, until = r.rows
    if r.t < until and (x - r.nx) * way > 0:
        # A rock wall flies the same way: not alongside its lowest row (he would sink into it
        # as he comes down); after it, once it is a step ahead.
        while True:
            rock = r.obs("find name:BossFlyRock")
            if not rock.get("found") or rock["position"][1] > 1.0 or (rock["position"][0] - r.nx) * way > 1.5:
                break
            r.step()
            yield
    yield from walk_to(r, x, 0.1)
    while r.pose == "dive":
        r.step()
        yield
    r.shot("bossfly_03_crash")


def rocks(r):
    """A rock wall from the beast's side: a double jump over its lowest row, down before the next."""
    way = 1 if r.bx < 0 else -1  # the rows fly away from their wall
    if r.under_log(r.nx) or r.under_log(r.nx + way * 0.7):
        # Out from under the logs (a jump there hits his head) and not toward the rocks.
        spots = [x for x in (LOGS[0][0] - 0.8, LOGS[0][1] + 0.8, LOGS[1][0] - 0.8, LOGS[1][1] + 0.8) if r.free(x)]
        if spots:
            yield from walk_to(r, min(spots, key=lambda e: abs(e - r.nx)), 0.15)
    r.say("the rock wall: waiting for its lowest row")
    while True:
        rock = r.obs("find name:BossFlyRock")
        if rock.get("found"):
            x, y = rock["position"][0], rock["position"][1]
            if y < 1.0 and 0 < (r.nx - x) * way < ROW_LEAD:
                break
            if (r.nx - x) * way < -1.0:
                return  # past him already
        if r.grounded() and r.by < 2.7:
            r.face(1 if r.bx > r.nx else -1)
            r.cmd("tap throw")
        r.step()
        yield
    r.say("the double jump over it")
    r.rows = (way, r.t + 2.6)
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
    r.step(12)
    r.shot("bossfly_04_rocks")
    while not r.grounded():
        r.step()
        yield


def fireballs(r):
    """Fireballs from high over the arena, one each 0.7 s at where he stands: a step aside after each,
    to the left (each lands up to a unit to the right of where he stood) unless the room is on the right."""
    t0 = r.t
    way = -1 if r.free(r.nx - 4.5) else 1
    frames = 12 if way < 0 else 16
    for k in (1, 2, 3):
        while r.t < t0 + 0.7 * k - 0.04:
            r.step()
            yield
        x0 = r.nx
        r.fires.append((x0 - 0.36 - HALF - MARGIN, x0 + 1.0 + 0.36 + HALF + MARGIN, r.t + FIRE_LIFE))
        r.say(f"fireball {k} at x {x0:.1f}: a step {'left' if way < 0 else 'right'}")
        r.go(way)
        r.step(frames)
        yield
        r.go(0)
        if k == 2:
            r.shot("bossfly_05_fireballs")


def hands(r):
    """A crack opens under him each second, the hand bursts from it half a second later: a step
    off each crack, always the same way (the last hand is still up when the next crack opens)."""
    t0 = r.t
    way = 1 if r.free(r.nx + 6.0) and not r.under_log(r.nx + 5.5) else -1
    for k in (1, 2, 3):
        while r.t < t0 + 1.0 * k - 0.02:
            if r.grounded() and r.by < 2.7:
                r.face(1 if r.bx > r.nx else -1)
                r.cmd("tap throw")
            r.step()
            yield
        r.say(f"hand {k}: a step {'right' if way > 0 else 'left'}")
        # The hand stands within half a unit of where he was, until 1.5 s after its crack opened.
        r.fires.append((r.nx - 0.5 - 0.55 - HALF - MARGIN, r.nx + 0.5 + 0.55 + HALF + MARGIN, r.t + 1.6))
        r.go(way)
        r.step(15)
        yield
        r.go(0)
        if k == 2:
            r.step(22)  # the hand is up
            r.shot("bossfly_06_hands")


def drive(r, attack, idle):
    """Plays until the boss falls: a new attack (`attack` gives its answer when one begins) takes
    over from whatever he was doing; between attacks, `idle`. Each answer plays a step a turn."""
    act = None
    while r.hp > 0 and r.pose != "die":
        answer = attack(r)
        if answer:
            r.let_go()
            act = answer
        if act is None:
            act = idle(r)
        try:
            next(act)
        except StopIteration:
            act = None
    r.let_go()


def fight(r):
    """Each attack begins with its pose."""
    episode = [None]

    def attack(r):
        if r.pose == episode[0]:
            return None
        episode[0] = r.pose
        if r.pose == "shoot":
            return rocks(r) if r.by < 5.0 else fireballs(r)
        answer = {"claw": claw, "dive": crash, "summon": hands}.get(r.pose)
        return answer(r) if answer else None

    drive(r, attack, idle)


def play(r):
    r.note("BossFly from the intro to the finish board, with every life kept. Recorded by\n"
           "# tools/levels/bossfly_run.py, which watches the beast and answers each attack as its warning\n"
           "# shows (the find and get lines are what it watched): out of the claw's reach, away from the\n"
           "# crash, a double jump over the rock wall's lowest row, a step aside after each fireball and\n"
           "# off each crack; shurikens at the beast when it hangs beside him or is low, the dash through\n"
           "# it when the gauge is full. Fixed by its seed and a fresh profile (one dash every 16 s).\n"
           "# Screenshots go to the working folder: run it from a scratch folder,\n"
           "#   cd \"$(mktemp -d)\" && lantern-ninja --headless --seed 1 --profile-dir . --exec .../tests/levels/BossFly.txt")
    r.cmd("scene BossFly")
    r.note("The fade-in; the beast sleeps in its nest at the right until the intro shakes it awake and the\n"
           "# ninja leaps back. The controls come once it is up.")
    r.cmd("wait 3.0")
    r.cmd("screenshot bossfly_01_wake.png")
    r.cmd("wait 4.0")
    r.look()
    r.note("The fight.")
    fight(r)
    finish(r, "The beast falls", "bossfly_07_death", "Nui1")


def finish(r, falls, shot, unlocked):
    """The boss's fall, its screenshot, the level's finish board; the key the finish unlocks."""
    r.say(falls.lower())
    r.note(f"{falls}; the level's finish: the fade after 3 s and the board a second later.")
    r.cmd("wait 1.2")
    r.cmd(f"screenshot {shot}.png")
    while not r.obs("find name:FinishCavas")["active"]:
        r.cmd("wait 0.5")
    r.cmd("wait 1.0")
    life = r.val("tag:MainEventLog", "MainEventsLog.Life")
    r.obs(f"pref get {unlocked}")
    assert life >= 1 and r.g.c(f"pref get {unlocked}")["value"] == 1, life
    print("finished with", life, "lives at", round(r.g.c("frames 0")["time"], 1), "s")


def record(fight, play, out, prefix):
    """Plays in a scratch folder (the script's screenshots land there, or in SHOTS) and writes the
    script to out."""
    truc4_run.BIN = os.path.abspath(truc4_run.BIN)  # the game starts in that folder
    truc4_run.ROOT = os.environ.get("SHOTS") or __import__("tempfile").mkdtemp(prefix=prefix)
    run = fight()
    try:
        play(run)
    finally:
        run.g.close()
    with open(out, "w") as f:
        f.write(run.script())


if __name__ == "__main__":
    record(Fight, play, OUT, "bossfly_")
