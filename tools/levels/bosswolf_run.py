#!/usr/bin/env python3
"""Writes BossWolf's completion script, tests/levels/BossWolf.txt.

The wolf's choices come from its own generator, fixed by the run's seed, so the fight goes the same
way each time: this is the timeline of inputs that answers it (worked out by watching the fight
through the console), with the find and get lines a reader follows it by. Times are game seconds
from the scene's start; `at(t)` waits until the frame before t, so an input there acts at t. After a
change to the wolf, the arena or the ninja, play the script (tests/levels/LevelCompletionTest.cpp
runs it), look at where the replies drift and move the times here.

  python3 tools/levels/bosswolf_run.py
"""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "tests", "levels", "BossWolf.txt")
FPS = 60


class Script:
    """Console lines and the game time they reach (the scene starts on frame 1)."""

    def __init__(self):
        self.lines = []
        self.t = 1 / FPS

    def cmd(self, line):
        self.lines.append(line)
        w = line.split()
        if w[0] == "wait":
            self.t += math.floor(float(w[1]) * FPS + 0.5) / FPS
        elif w[0] == "frames":
            self.t += int(w[1]) / FPS
        elif w[0] == "tap":
            self.t += 2 / FPS

    def note(self, text):
        self.lines.append(text)

    def at(self, t):
        """Waits until the frame before game time t (the next input takes effect at t)."""
        f = int(round((t - self.t) * FPS)) - 1
        if f > 0:
            self.cmd(f"frames {f}")

    def hold(self, key, secs):
        self.cmd(f"press {key}")
        self.cmd(f"wait {secs}")
        self.cmd(f"release {key}")

    def djump(self, t0):
        self.at(t0)
        self.hold("jump", 0.1)
        self.cmd("wait 0.25")
        self.hold("jump", 0.1)

    def throws(self, n, gap=0.5):
        for i in range(n):
            self.cmd("tap throw")
            if i < n - 1:
                self.cmd(f"wait {gap - 2 / FPS:.4f}")


def script():
    s = Script()
    c = s.note
    c('# BossWolf from the intro to the finish board, with every life kept. Inputs only; the find and get')
    c('# lines show where the wolf and the ninja are at each step. The run is fixed by its seed and a fresh')
    c('# profile (no upgrades: one dash every 16 s). The wolf\'s own choices come from its own generator, so')
    c('# with this seed it slams four times, charges there and back, slams, leaps, slams twice and growls')
    c('# for a charge as it dies.')
    c('# Screenshots go to the working folder: run it from a scratch folder,')
    c('#   cd "$(mktemp -d)" && lantern-ninja --headless --seed 1 --profile-dir . --exec .../tests/levels/BossWolf.txt')
    s.cmd('scene BossWolf')
    c('# The fade-in and the wolf intro: the controls come 2.8 s after it. The wolf sleeps at x 10.')
    s.cmd('wait 4.2')
    s.cmd('find tag:Player')
    s.cmd('find name:Wolf')
    s.cmd('screenshot bosswolf_01_asleep.png')
    c('# Into the clearing: the palisade shuts behind, the intro zone wakes the wolf; the ninja hops back.')
    s.hold('right', 4.6)
    s.cmd('wait 0.85')
    c('# 13 units in front of the wolf, beyond the reach of its spike rows, the ninja throws through its')
    c('# four slams (each spike row runs 4.8 to 12.3 units out from the wolf\'s middle).')
    s.hold('right', 1.55)
    s.cmd('find tag:Player')
    s.throws(4)
    s.cmd('screenshot bosswolf_02_slam.png')
    s.cmd('wait 0.4667')
    s.throws(10)
    s.cmd('get name:Wolf BossWolfScript.hp')
    c('# The charge (a growl, then the run to the end it faces): a double jump over it going left, another')
    c('# as it runs back to the right end, a third over the lunge that follows its crouch.')
    s.djump(18.80)
    s.cmd('find name:Wolf')
    s.djump(20.30)
    s.at(22.50); s.cmd('screenshot bosswolf_03_charge.png'); s.hold('jump', 0.1); s.cmd('wait 0.25'); s.hold('jump', 0.1)
    s.cmd('find name:Wolf')
    s.cmd('get tag:Player NinjaMovementScript.isDieing')
    c('# The slam after the charge, from under its chin (its spikes rise ahead of him).')
    s.at(24.0); s.throws(3)
    s.cmd('get name:Wolf BossWolfScript.hp')
    c('# The leap: once the dust marks his spot, away from it on the far side from the wolf; back under its')
    c('# chin as it lands, for the slam that always follows, and the one after.')
    s.at(26.65); s.hold('left', 0.5)
    s.cmd('screenshot bosswolf_04_dive_mark.png')
    s.at(28.02); s.hold('right', 0.71)
    s.throws(8)
    s.cmd('get name:Wolf BossWolfScript.hp')
    c('# It growls for another charge: the dash through it takes its last five points.')
    s.at(32.35); s.cmd('tap dash')
    s.cmd('get name:Wolf BossWolfScript.EnemyDead')
    s.cmd('wait 1.2')
    s.cmd('screenshot bosswolf_05_death.png')
    c('# The level\'s finish: the fade after 3 s and the board a second later.')
    s.cmd('wait 4.5')
    return s


if __name__ == "__main__":
    with open(OUT, "w") as f:
        f.write("\n".join(script().lines) + "\n")
