#!/usr/bin/env python3
"""Truc2, the second half of the tutorial (assets/scenes/truc/Truc2.tmj, written by
tools/levels/generate.py: change this script and write it again; the map is not edited in Tiled).

After Truc1's movement it teaches the ninja's tools, each brought in by a hint zone just before it
is needed, and ends the tutorial:
  1. the throw: a sword soldier on open ground, felled by shurikens from afar;
  2. the disguise: a spear guard walks his beat toward the ninja; hidden, the ninja lets him walk
     past and strikes him from behind;
  3. the checkpoint button: the ninja lights his own lantern before a climb over a pit, the first
     scroll above it;
  4. the small boss: a big spear guard only shurikens hurt, in a yard closed by a bamboo barrier;
     the second scroll over the yard's step, the third where the ninja drops off the
     platform's far end;
  5. his death removes the barrier, the ninja runs on by himself into the ending: the mistress of
     the bosses and her parade, the ninja's answer, and back to the lobby (the tutorial is done).
Ten lives and free skills (the tutorial's rules); the camera shows y 0..12 and follows along x.
"""
from levelkit import FLOWERS, GRASS, LANTERN, SHOOT, SIGN, STAKES, STONE, GroveLevel, obj
from truc1 import decorate, grove_settings, hint, kill_zone, soldier, tutorial_frame

GENERATOR = "tools/levels/truc2.py"


def truc2():
    W, H = 122, 12
    lv = GroveLevel("Truc2", W, H)
    G = 2

    # ---- terrain ----
    lv.block(0, W - 1, 0, G - 1)
    lv.block(0, 0, G, H - 1, "WallStart")
    lv.block(W - 1, W - 1, G, H - 1, "WallEnd")
    # 3. the pit after the checkpoint button, a bamboo platform over it with the first scroll
    lv.clear(58, 61, 0, G - 1)
    lv.block(58, 61, G + 3, G + 3, "ScrollFloater")
    lv.thin.add("ScrollFloater")
    # 4. the small boss's yard: a step at its gate (the way out on the far side stays flat: the
    # ninja runs it by himself)
    lv.block(70, 71, G, G + 1, "YardStep")

    # ---- decoration ----
    def deco(x, t, y=None):
        decorate(lv, G, x, t, y)
    for x, t in ((2, SIGN), (5, GRASS), (8, FLOWERS), (11, LANTERN), (15, GRASS), (19, STONE), (24, FLOWERS),
                 (28, SHOOT), (31, GRASS), (36, LANTERN), (40, FLOWERS), (45, STONE), (49, GRASS), (53, SHOOT),
                 (56, STAKES), (63, STAKES), (66, GRASS), (68, LANTERN), (74, FLOWERS), (79, STONE), (84, GRASS),
                 (92, SIGN), (95, GRASS), (98, LANTERN), (103, FLOWERS), (107, STONE), (111, SHOOT), (115, LANTERN),
                 (118, GRASS)):
        deco(x, t)

    # ---- the frame, the ninja, the services ----
    tutorial_frame(lv, "Truc3", G)

    # ---- 1. the throw ----
    hint(lv, "G8", 12, G, "hud_icon_throw",
         "Tap the shuriken button to throw. Strike the guard from afar!",
         "Press {throw} to throw a shuriken. Strike the guard from afar!")
    soldier(lv, "LinhCamKiem", "SwordGuard", 24, G, (21, 27), (17, 30))
    lv.add("CoinsThrow", "CoinBagBig", (28, G + 1))

    # ---- 2. the disguise ----
    hint(lv, "G9", 34, G, "hud_icon_disguise",
         "Tap the disguise button to hide: a guard walks right past what he cannot see. Then strike!",
         "Press {disguise} to hide: a guard walks right past what he cannot see. Then strike!")
    soldier(lv, "LinhGacKG", "SpearGuard", 46, G, (38, 48), (36, 51))
    lv.add("CoinsDisguise", "CoinBagSmall", (50, G + 1))

    # ---- 3. the checkpoint button ----
    hint(lv, "G10", 54, G, "hud_icon_checkpoint",
         "Hold the lantern button a moment to light your own checkpoint where you stand.",
         "Hold {checkpoint} a moment to light your own checkpoint where you stand.")
    kill_zone(lv, "KillZonePit", 58, 61)
    lv.add("Scroll1", "Scroll", (60, G + 5.3))
    lv.add("DiamondPit", "Diamond", (59.5, G + 2.5))

    # ---- 4. the small boss ----
    hint(lv, "G13", 67, G, "hud_icon_throw",
         "A tougher guard: a dash cannot hurt him. Only shurikens will do!",
         "A tougher guard: a dash cannot hurt him. Only shurikens will do: {throw}!")
    lv.add("Checkpoint1", "Checkpoint", (64, G))
    lv.add("Scroll2", "Scroll", (70.5, G + 4.2))
    lv.add("Scroll3", "Scroll", (63.6, G + 4.2))
    wall = lv.add("Wall", "TutorialWall", (91.5, G))
    ending = lv.add("Ending", "TutorialEnding", (100, G), [obj("TutorialBoss.Wall", wall)])
    y = G + 0.5
    ids = {"boderInL": lv.add("BossInL", pos=(75, y)), "boderInR": lv.add("BossInR", pos=(85, y)),
           "boderOutL": lv.add("BossOutL", pos=(69, y)), "boderOutR": lv.add("BossOutR", pos=(91, y))}
    lv.add("BossMini", "BossMini", (82, G), [obj("BossMini." + k, v) for k, v in ids.items()] +
           [obj("BossMini.tutorialBoss", ending)])

    lv.add("ReachedCheckpoint1", "LevelPointTracker", (64, G))
    lv.add("ReachedEnding", "LevelPointTracker", (99, G))

    return lv.map(grove_settings(W, H), GENERATOR)


LEVELS = {"scenes/truc/Truc2.tmj": truc2}
