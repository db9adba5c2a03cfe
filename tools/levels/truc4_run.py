#!/usr/bin/env python3
"""Plays Truc4 through the automation console and writes what it did as the level's completion
script, tests/levels/Truc4.txt.

The console has no conditions, so the script is a fixed list of inputs; this player decides them
while the game runs: it polls the ninja, the soldiers, the platform and the dash gauge with
find/get between a few frames and presses the next input when the state it waits for is there.
The script it writes keeps those observations (one at least every 30 frames, and the ones each
input waited on) between the merged frame counts, so a run of the script shows the same states
in its replies. Run it again after a change to the level or to the ninja:

  python3 tools/levels/truc4_run.py [build/dev/src/lantern-ninja]

SHOTS=DIR also writes screenshots of the start, the disguise, the platform jump, the dash pit, the
corridor fight, the ledge and the finish board into DIR (they are not part of the script).
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BIN = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "dev", "src", "lantern-ninja")
OUT = os.path.join(ROOT, "tests", "levels", "Truc4.txt")
SHOTS = os.environ.get("SHOTS")


class Game:
    """The game headless with the console on standard input: one command, one JSON reply. With
    `events on`, the game's log lines that come between replies are kept in `logs`."""

    def __init__(self, seed=1):
        self.profile = tempfile.mkdtemp()
        self.p = subprocess.Popen([BIN, "--headless", "--seed", str(seed), "--profile-dir", self.profile, "--exec", "-"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                  cwd=ROOT)
        self.logs = []

    def c(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        while True:
            out = self.p.stdout.readline()
            if not out:
                raise RuntimeError("the game stopped after: " + line)
            try:
                reply = json.loads(out)
            except ValueError:
                continue
            if reply.get("event") == "log":
                self.logs.append(reply.get("text", ""))
            if "cmd" in reply:
                if not reply.get("ok"):
                    raise RuntimeError(f"{line}: {reply}")
                return reply

    def close(self):
        self.c("quit")
        self.p.wait()


class Run:
    """Plays and records: inputs and waits as they are sent, observations as they are read."""

    def __init__(self):
        self.g = Game()
        self.rec = []  # ("frames", n) | ("wait", line) | ("cmd", line) | ("obs", line) | ("note", text)

    def cmd(self, line):
        reply = self.g.c(line)
        if line.startswith("frames "):
            self.rec.append(("frames", int(line.split()[1])))
        elif line.startswith("wait "):
            self.rec.append(("wait", line))
        else:
            self.rec.append(("cmd", line))
        return reply

    def obs(self, line):
        self.rec.append(("obs", line))
        return self.g.c(line)

    def note(self, text):
        self.rec.append(("note", text))

    def shot(self, name):
        if SHOTS:
            self.g.c(f"screenshot {os.path.join(SHOTS, name)}.png")

    def x(self):
        return self.obs("find tag:Player")["position"][0]

    def val(self, path, field):
        return self.obs(f"get {path} {field}")["value"]

    def until_x(self, x, step=2):
        while self.x() < x:
            self.cmd(f"frames {step}")

    def wait_for_dash(self):
        while self.val("tag:MainEventLog", "MainEventsLog.isDashFill"):
            self.cmd("frames 10")

    def script(self):
        """The recording as console lines: frames merged, an observation kept at least every 30
        frames and right before each input."""
        lines, frames, seen = [], 0, []

        def flush():
            nonlocal frames, seen
            if frames:
                lines.append(f"frames {frames}")
            for o in dict.fromkeys(seen):
                lines.append(o)
            frames, seen = 0, []

        for kind, value in self.rec:
            if kind == "frames":
                if seen and frames >= 30:
                    flush()
                frames += value
                seen = []
            elif kind == "obs":
                seen.append(value)
            else:
                flush()
                lines.append("# " + value if kind == "note" else value)
        flush()
        return "\n".join(lines) + "\n"


def finish(r, level, next_level, screenshot=None):
    """Waits for the finish board and checks the run: a life left, the next level open, all three
    scrolls stored. `screenshot` is a script line's file name (taken where the script is run)."""
    while not r.obs("find name:FinishCavas")["active"]:
        r.cmd("wait 0.5")
    r.cmd("wait 1.0")
    if screenshot:
        r.rec.append(("cmd", f"screenshot {screenshot}"))
    r.shot("finish")
    r.obs("get tag:MainEventLog MainEventsLog.Life")
    r.obs(f"pref get {next_level}")
    r.obs(f"pref get {level}Scroll")
    life = r.val("tag:MainEventLog", "MainEventsLog.Life")
    assert life >= 1 and r.g.c(f"pref get {next_level}")["value"] == 1 and r.g.c(f"pref get {level}Scroll")["value"] == 3
    print("finished with", life, "lives at", round(r.g.c("frames 0")["time"], 1), "s")


def record(play, out):
    """Plays with `play` and writes the completion script to `out`."""
    run = Run()
    play(run)
    run.g.close()
    with open(out, "w") as f:
        f.write(run.script())


def play(r):
    r.note("Truc4 from the fade-in to the finish board: dash through the spear guard, slip past the shield\n"
           "# guard disguised, ride the platform and jump for scroll 1, dash over the pit for scroll 2, shurikens\n"
           "# in the sword guard's corridor, double jump to the ledge for scroll 3, dash through the dash soldier.")
    r.cmd("scene Truc4")
    r.note("The fade-in: the ninja runs in by himself and stops; then he is ours.")
    r.cmd("wait 1.0")
    r.obs("find tag:Player")
    r.shot("start")

    r.note("The spear guard on open ground: dash through him.")
    r.cmd("press right")
    r.until_x(24.5)
    r.cmd("tap dash")
    r.cmd("frames 30")
    assert r.val("name:SpearGuard", "LinhGacKG.EnemyDead")

    r.note("Checkpoint 1, then the shield guard under the low roof: disguise at the roof's edge and walk\n"
           "# through him; the disguise ends past his zone.")
    r.until_x(44.6)  # at the roof's edge: the disguise's lift meets the roof, not its wall
    r.cmd("tap disguise")
    r.obs("get tag:Player NinjaMovementScript.isTransing")
    r.until_x(50, 6)
    r.shot("disguise")
    r.until_x(54, 6)
    r.obs("get name:ShieldGuard LinhGacKK.canSeePlayer")

    r.note("The platform pit: wait on the edge for the platform to come back, step on, and jump twice from\n"
           "# it for scroll 1, landing on the far side.")
    r.until_x(64.5)
    r.cmd("release right")
    r.cmd("frames 2")

    def platform():
        return r.obs("find name:MovingPlatform")["position"][0]

    prev = platform()
    while True:
        r.cmd("frames 4")
        x = platform()
        if x < prev and x < 68.6:  # on its way back, nearly at the near edge
            break
        prev = x
    r.cmd("press right")
    r.until_x(67.2)
    r.cmd("release right")
    r.until_x(69.5)
    r.cmd("press right")
    r.cmd("tap jump")
    r.cmd("frames 12")
    r.cmd("tap jump")
    r.shot("platform")
    r.until_x(80, 4)
    r.cmd("release right")
    r.cmd("frames 30")
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 1

    r.note("The dash pit: wait for the dash gauge, then dash off the edge through scroll 2 to the low landing.")
    r.wait_for_dash()
    r.cmd("press right")
    r.until_x(84.3)
    r.cmd("tap dash")
    r.shot("dashpit")
    r.cmd("frames 30")
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 2

    r.note("Up the step, checkpoint 2, the health and the shield; the sword guard's corridor: shurikens.")
    r.cmd("press right")
    r.cmd("tap jump")
    r.until_x(109, 4)
    r.cmd("release right")
    r.obs("get tag:Player NinjaMovementScript.BVed")
    for k in range(3):
        r.cmd("tap throw")
        if k == 0:
            r.cmd("frames 10")
            r.shot("fight")
            r.cmd("frames 26")
        else:
            r.cmd("wait 0.6")
    assert r.val("name:SwordGuard", "LinhCamKiem.EnemyDead")

    r.note("The step and the ledge: a jump onto the step, a double jump onto the ledge for scroll 3.")
    r.cmd("press right")
    r.until_x(130.5)
    r.cmd("tap jump")
    r.until_x(133.8)
    r.cmd("tap jump")
    r.cmd("frames 14")
    r.cmd("tap jump")
    r.until_x(140.2, 4)
    r.shot("ledge")
    assert r.val("tag:MainEventLog", "MainEventsLog.newScroll") == 3

    r.note("Off the ledge; wait for the dash gauge out of the dash soldier's zone, then dash through him.")
    r.until_x(142)
    r.cmd("release right")
    r.wait_for_dash()
    r.cmd("press right")
    while True:
        r.cmd("frames 2")
        if r.obs("find name:DashGuard")["position"][0] - r.x() < 4.5:
            break
    r.cmd("tap dash")
    r.cmd("frames 30")
    assert r.val("name:DashGuard", "LinhDash.EnemyDead")

    r.note("The torii, then the finish board (3 s + 1 s after the gate).")
    r.until_x(167, 4)
    finish(r, "Truc4", "Truc5")


if __name__ == "__main__":
    record(play, OUT)
