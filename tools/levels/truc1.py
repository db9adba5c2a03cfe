#!/usr/bin/env python3
"""Truc1, the first level of the game and the first half of the tutorial (assets/scenes/truc/Truc1.tmj,
written by tools/levels/generate.py: change this script and write it again; the map is not edited
in Tiled). The opening story ends by loading it ("truc1").

It teaches the ninja's movement one thing at a time, each with a hint zone that holds the game
still just before the thing is needed (the hint reads for touch or for the keys and gamepad in use):
  1. the run: a first hint at the start, open ground with coins;
  2. the jump: a low step to jump onto, then a narrow pit;
  3. the double jump: a ledge too high for one jump, a scroll on a bamboo platform above it;
  4. the checkpoint: a lantern to touch before the first danger;
  5. the sinking platforms: two bamboo platforms over a wide pit that sink under the ninja, with
     the second scroll over the gap;
  6. the wall jump: a cliff too high for a double jump, climbed up the shaft under a hanging wall;
     the third scroll waits on a ledge at the shaft's top;
  7. the dash: a sword soldier on the plateau, dashed through (the dash hint comes as he is seen);
  8. the finish gate.
Ten lives and free skills (the tutorial's own rules); the camera shows y 0..12 and follows along x.
"""
from levelkit import FLOWERS, GRASS, LANTERN, NINJA_MIDDLE, SHOOT, SIGN, STAKES, STONE, TILE, GroveLevel, frame, s, settings
from truc3 import kill_zone, soldier  # noqa: F401  (Truc2 takes them from here too)

GENERATOR = "tools/levels/truc1.py"


def hint(lv, key, x, y, glyph, touch, keys):
    """A hint zone standing at (x, y): its profile key, the HUD button's icon it shows, and its
    words for touch and for the keys or gamepad ({action} reads as the bound control)."""
    lv.add("Hint" + key, "GuideZone", (x, y), [
        s("GuideTrigger.G", key),
        s("Canvas/Hint/Panel/Icon/Glyph/Image.sprite", glyph),
        s("Canvas/Hint/Panel/Text/HintText.touchText", touch),
        s("Canvas/Hint/Panel/Text/HintText.keysText", keys),
    ])


def decorate(lv, ground, x, tile, y=None):
    """A decoration tile at column x: at height y, or standing on the terrain's top there."""
    if y is None:
        y = ground
        while lv.at(x, y):
            y += 1
    lv.deco[(x, y)] = tile


def tutorial_frame(lv, next_level, ground):
    """The level frame where the camera looks (it shows y 0..12, the bamboo layers grown to fill
    it), the finish's next level, the ninja at the start, the ads service and the shuriken pools
    (inside the map, so the level's bounds are the map's)."""
    frame(lv, (10, 6), 6.0)
    for o in lv.objects:
        if o["name"] == "LevelFrame":
            for p in o["properties"]:
                if p["name"] == "MainEventLog/MainEventsLog.nextLevel":
                    p["value"] = next_level
            o["properties"].append(s("CameraRig/Backgrounds/Transform.localScale", "1.2, 1.2"))
    lv.add("Ninja", "Ninja", (3, ground + NINJA_MIDDLE))
    lv.add("Ads", "AdsService", (4, lv.h - 1))
    for o in lv.objects:
        if o["name"] in ("FiTieuPool", "SkillFiTieuPool"):
            o["y"] = TILE


def grove_settings(w, h):
    """The map's settings: the game's physics, the camera's bounds (the whole map) and the grove's
    layers."""
    return settings(6.0) + [
        s("cameraBounds", "0, 0, %d, %d" % (w, h)),
        s("backgroundLayers", "bg_truc_far, bg_truc_mid, bg_truc_near"),
        s("backgroundParallax", "0.1, 0.3, 0.6"),
    ]


def truc1():
    W, H = 150, 12
    lv = GroveLevel("Truc1", W, H)
    G = 2  # the ground's top

    # ---- terrain ----
    lv.block(0, W - 1, 0, G - 1)
    lv.block(0, 0, G, H - 1, "WallStart")
    lv.block(W - 1, W - 1, G, H - 1, "WallEnd")
    # 2. the jump: a step 1 high, then a pit 3 wide
    lv.block(18, 21, G, G, "Step")
    lv.clear(27, 29, 0, G - 1)
    # 3. the double jump: a ledge 3 high (one jump lifts the feet 2.5), a bamboo platform over it with the first scroll
    lv.block(38, 45, G, G + 2, "HighLedge")
    lv.block(41, 43, G + 6, G + 6, "ScrollFloater")
    lv.thin.add("ScrollFloater")
    # 5. the sinking platforms' pit: 12 wide between the ledge's foot and the far bank
    lv.clear(58, 69, 0, G - 1)
    # 6. the cliff and its shaft (a double jump lifts the feet 5.1 above the ground: the cliff's 6
    # need the wall jump)
    lv.block(81, 81, G + 2, G + 6, "ShaftWall")
    lv.block(85, 100, G, G + 5, "Cliff")
    lv.block(76, 80, G + 6, G + 6, "ScrollLedge")
    lv.thin.add("ScrollLedge")
    lv.block(101, 103, G, G + 2, "CliffFoot")

    # ---- decoration ----
    def deco(x, t, y=None):
        decorate(lv, G, x, t, y)
    for x, t in ((2, SIGN), (5, GRASS), (8, FLOWERS), (11, LANTERN), (14, GRASS), (16, STONE), (19, FLOWERS),
                 (23, SHOOT), (25, STAKES), (31, STAKES), (34, GRASS), (36, LANTERN), (40, FLOWERS), (44, GRASS),
                 (47, SHOOT), (50, STONE), (53, FLOWERS), (56, STAKES), (71, STAKES), (73, GRASS), (75, LANTERN),
                 (78, SHOOT), (83, STONE), (87, GRASS), (90, LANTERN), (94, FLOWERS), (98, SHOOT), (102, SIGN),
                 (106, GRASS), (110, FLOWERS), (114, LANTERN), (118, SHOOT), (122, GRASS), (126, STONE),
                 (130, FLOWERS), (134, LANTERN), (138, GRASS), (141, SIGN), (144, LANTERN), (147, FLOWERS)):
        deco(x, t)
    deco(77, GRASS, G + 7)

    # ---- the frame, the ninja, the services ----
    tutorial_frame(lv, "Truc2", G)

    # ---- 1. the run ----
    hint(lv, "G1", 12, G, "hud_icon_right",
         "Hold the arrow buttons at the bottom left to run.",
         "Hold {right} to run right and {left} to run left.")
    lv.add("CoinsRun1", "CoinBagSmall", (7, G + 1))
    lv.add("CoinsRun2", "CoinBagSmall", (15, G + 1))

    # ---- 2. the jump ----
    hint(lv, "G2", 15, G, "hud_icon_jump",
         "Tap the jump button to jump onto the step and over the pit.",
         "Press {jump} to jump onto the step and over the pit.")
    lv.add("CoinsStep", "CoinBagSmall", (20, G + 2))
    kill_zone(lv, "KillZonePit1", 27, 29)
    lv.add("DiamondPit", "Diamond", (28.5, G + 2.5))

    # ---- 3. the double jump ----
    hint(lv, "G3", 33, G, "hud_icon_jump",
         "Too high for one jump: tap jump again in the air to jump twice.",
         "Too high for one jump: press {jump} again in the air to jump twice.")
    lv.add("Scroll1", "Scroll", (42.5, G + 7.7))
    lv.add("CoinsLedge", "CoinBagBig", (44.5, G + 4))

    # ---- 4. the checkpoint ----
    hint(lv, "G4", 49, G, "hud_icon_checkpoint",
         "Lanterns are checkpoints: touch one and a fall brings you back to it.",
         "Lanterns are checkpoints: touch one and a fall brings you back to it.")
    lv.add("Checkpoint1", "Checkpoint", (52, G))

    # ---- 5. the sinking platforms ----
    hint(lv, "G5", 55, G, "hud_icon_right",
         "These bamboo platforms sink under your weight: keep moving!",
         "These bamboo platforms sink under your weight: keep moving!")
    kill_zone(lv, "KillZonePit2", 58, 69)
    lv.add("Sink1", "DatTut", (61.5, G - 1))
    lv.add("Sink2", "DatTut", (66.5, G - 1))
    lv.add("Scroll2", "Scroll", (64, G + 2.5))
    lv.add("Checkpoint2", "Checkpoint", (72, G))

    # ---- 6. the wall jump ----
    hint(lv, "G6", 79, G, "hud_icon_jump",
         "Jump at a wall to hold on to it, then tap jump to leap off it. Climb the shaft!",
         "Jump at a wall to hold on to it, then press {jump} to leap off it. Climb the shaft!")
    lv.add("DiamondShaft", "Diamond", (83, G + 4))
    lv.add("Scroll3", "Scroll", (77.5, G + 7.7))
    lv.add("Checkpoint3", "Checkpoint", (89, G + 6))
    lv.add("CoinsCliff", "CoinBagSmall", (94, G + 7))

    # ---- 7. the dash ----
    hint(lv, "G7", 106, G, "hud_icon_dash",
         "A guard! Tap the dash button to dash through him.",
         "A guard! Press {dash} to dash through him.")
    soldier(lv, "LinhCamKiem", "SwordGuard", 118, G, (113, 123), (108, 128))
    lv.add("CoinsGuard", "CoinBagBig", (126, G + 1))

    # ---- 8. the finish ----
    lv.add("DiamondEnd", "Diamond", (138, G + 2))
    lv.add("FinishGate", "FinishGate", (145.5, G))

    lv.add("ReachedCheckpoint1", "LevelPointTracker", (52, G))
    lv.add("ReachedCheckpoint2", "LevelPointTracker", (72, G))
    lv.add("ReachedCheckpoint3", "LevelPointTracker", (89, G + 6))
    lv.add("ReachedFinishGate", "LevelPointTracker", (143.5, G))

    return lv.map(grove_settings(W, H), GENERATOR)


LEVELS = {"scenes/truc/Truc1.tmj": truc1}
