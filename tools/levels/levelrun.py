"""What the grove's completion-script recorders share (the later Truc levels' *_run.py): waits on
what the level shows (a saw's blade, a raft, a fire trap's jet), the shuriken volley, the checks
between sections, and the recorder's command line. The player that sends inputs and writes the
script is truc4_run's.

A recorder calls `main(play, "TrucN")`:

  python3 tools/levels/truc7_run.py [build/test/src/lantern-ninja]

SHOTS=DIR also writes screenshots of the run's moments into DIR (they are not part of the script);
STOP=N makes the recorder's `play` stop after section N (while a level is being laid out) and
writes no script.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import truc4_run as player  # noqa: E402

ROOT = player.ROOT
if not os.path.exists(player.BIN):
    player.BIN = os.path.join(ROOT, "build", "test", "src", "lantern-ninja")
STOP = int(os.environ.get("STOP", "99"))


def until_x(self, x, step=2):
    """Runs the frames until the ninja is at x; stops the recording when he stands still for two
    seconds on the way (something blocks him)."""
    still, last = 0, None
    while (now := self.x()) < x:
        still = still + step if last is not None and abs(now - last) < 1e-3 else 0
        if still > 120:
            raise AssertionError(f"the ninja is stuck at x {now:.2f} short of {x}")
        last = now
        self.cmd(f"frames {step}")


player.Run.until_x = until_x
_cmd = player.Run.cmd


def cmd(self, line):
    """Sends an input or a wait; a recording that runs past five minutes of play has lost its way
    (a wait for a state that never comes) and stops with where the ninja is."""
    reply = _cmd(self, line)
    if reply.get("time", 0) > 300:
        raise AssertionError(f"the run is lost at x {self.x():.2f}, after: {line}")
    return reply


player.Run.cmd = cmd


def scrolls(r):
    return r.val("tag:MainEventLog", "MainEventsLog.newScroll")


def alive(r):
    assert not r.val("tag:Player", "NinjaMovementScript.isDieing"), f"the ninja died near x {r.x():.1f}"


def blade_y(r, saw):
    return r.obs(f"find /Objects/{saw}/Blade")["position"][1]


def wait_blade_low(r, saw, below):
    """Waits until the saw's blade is on its way down and below `below` (its centre)."""
    prev = blade_y(r, saw)
    while True:
        r.cmd("frames 2")
        y = blade_y(r, saw)
        if y < prev and y < below:
            return
        prev = y


def raft_x(r, raft):
    return r.obs(f"find name:{raft}")["position"][0]


def wait_raft(r, raft, test):
    """Waits until the raft's x and its direction (+1 right, -1 left) pass `test`."""
    prev = raft_x(r, raft)
    while True:
        r.cmd("frames 2")
        x = raft_x(r, raft)
        if x != prev and test(x, 1 if x > prev else -1):
            return x
        prev = x


def shoot_until_dead(r, name, kind, tries=12):
    """Shurikens every half second until the enemy is down: a soldier walks into their reach; a
    shooter (a sniper, an archer: "alive" is their field) is shot from beyond his line."""
    for _ in range(tries):
        r.cmd("tap throw")
        r.cmd("wait 0.5")
        if kind in ("Sniper", "BanTen"):
            if not r.val(f"name:{name}", f"{kind}.alive"):
                return
        elif r.val(f"name:{name}", f"{kind}.EnemyDead"):
            return
    raise AssertionError(f"{name} still stands")


def vent_quiet(r, vent):
    """Waits until the fire vent's jet has gone out (its flame back under the grate)."""
    def burning():
        return r.obs(f"find /Objects/{vent}/Flame")["position"][1] > -1.0
    while not burning():
        r.cmd("frames 2")
    while burning():
        r.cmd("frames 2")


def after_burst(r, name, lit, least=2):
    """Waits for the end of a timed trap's burst, read off its sprite: `lit` is the sprite ending
    it wears through the burst, which must have lasted `least` frames (so a flicker that warns
    before a burst is not taken for one)."""
    def lit_now():
        return r.obs(f"get /Objects/{name} SpriteRenderer.sprite")["value"].endswith(lit)
    seen = 0
    while True:
        r.cmd("frames 2")
        if lit_now():
            seen += 2
        elif seen >= least:
            return
        else:
            seen = 0


def totem_quiet(r, totem):
    """Waits for the end of a fire totem's burst: its eyes glow through the burst (a flicker warns
    before it) and go dark as the jets die; the quiet lasts about 1.4 s."""
    after_burst(r, totem, "_1", 30)


def storm_quiet(r, cloud):
    """Waits for the end of a storm cloud's strike; it stays dark about 2 s (its flicker warns in
    the last 0.6 s)."""
    after_burst(r, cloud, "_2")


def walk_to(r, x, step=1):
    """Runs right to x and stops there (he stops at once, on the ground or in the air)."""
    r.cmd("press right")
    r.until_x(x, step)
    r.cmd("release right")


def board_raft(r, raft, pit, step=1.2):
    """From a stop at the pit's edge (the pit's first tile `pit`), waits for the raft to come back
    and steps on it."""
    wait_raft(r, raft, lambda x, d: d < 0 and x < pit + 2.3)
    walk_to(r, pit + step)


def ride_raft(r, raft, last):
    """Rides the raft until it nears the far edge (the pit's last tile `last`)."""
    wait_raft(r, raft, lambda x, d: d > 0 and x > last - 0.8)


def up_onto(r, stop_at, above=6.9):
    """A double jump straight up from a stand, then in to the right once above `above` (over a
    ledge's top), letting go at `stop_at` to land on it."""
    r.cmd("tap jump")
    r.cmd("frames 12")
    r.cmd("tap jump")
    while r.obs("find tag:Player")["position"][1] < above:
        r.cmd("frames 1")
    r.cmd("press right")
    r.until_x(stop_at, 1)
    r.cmd("release right")


def jet_rests(r, jet):
    """Waits until a poison jet's zone has just gone out: it rests for 1.5 s (as long as it sprays)."""
    def on():
        return r.obs(f"find /Objects/{jet}/Zone")["activeSelf"]
    while not on():
        r.cmd("frames 2")
    while on():
        r.cmd("frames 2")


def climb_shaft(r, under, stop_at=None):
    """Up a wall-jump shaft (the pieces' shaft: walls 3 apart, the shelf on the right wall's top)
    from `under` (standing 2.4 past the left wall's tile, under the shaft): a jump to the right wall, a wall jump to
    the left one, a wall jump back with an air jump over the right wall's top onto the shelf.
    With `stop_at`, right is let go there, so he drops onto the shelf and stands."""
    r.until_x(under, 1)
    r.cmd("release right")
    r.cmd("frames 20")
    r.cmd("press right")
    r.cmd("press jump")
    r.cmd("wait 0.05")
    r.cmd("release jump")
    r.cmd("wait 0.45")
    r.obs("get tag:Player NinjaMovementScript.WallTouch")
    r.cmd("release right")
    r.cmd("press left")
    r.cmd("press jump")
    r.cmd("wait 0.05")
    r.cmd("release jump")
    r.cmd("wait 0.75")
    r.obs("get tag:Player NinjaMovementScript.WallTouch")
    r.shot("shaft")
    r.cmd("release left")
    r.cmd("press right")
    r.cmd("press jump")
    r.cmd("wait 0.05")
    r.cmd("release jump")
    r.cmd("wait 0.3")
    r.cmd("press jump")
    r.cmd("wait 0.05")
    r.cmd("release jump")
    if stop_at is not None:
        r.until_x(stop_at, 1)
        r.cmd("release right")


def main(play, level):
    """Plays with `play` (printing where the run ended) and, on a whole run, writes the level's
    completion script."""
    if len(sys.argv) > 1:
        player.BIN = sys.argv[1]
    run = player.Run()
    try:
        play(run)
    finally:
        g = run.g
        print("x", round(g.c("find tag:Player")["position"][0], 2), "life", g.c("get tag:MainEventLog MainEventsLog.Life")["value"],
              "scrolls", g.c("get tag:MainEventLog MainEventsLog.newScroll")["value"], "t", round(g.c("frames 0")["time"], 1))
        g.close()
    if STOP == 99:
        with open(os.path.join(ROOT, "tests", "levels", level + ".txt"), "w") as out:
            out.write(run.script())

