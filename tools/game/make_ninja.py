#!/usr/bin/env python3
"""Writes the ninja's data: the hero animation controllers, the corpse's death controllers, the
afterimage controller (assets/anim/player/) and the ninja prefab (assets/prefabs/player/Ninja.json).

The four heroes share one shape and differ by their sprite names and accent colour, so their data is
generated here rather than copied by hand four times. Edit the tuning below (or the generated JSON
for a quick try) and run:  python3 tools/game/make_ninja.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ANIM = os.path.join(ROOT, "assets", "anim", "player")
PREFABS = os.path.join(ROOT, "assets", "prefabs", "player")

# SkinHero order: LEO 0, ALENA 1, CORY 2, MIAH 3. Accents from docs/art.md.
HEROES = [("leo", "Leo", "#ff8c1a"), ("alena", "Alena", "#ec3552"), ("cory", "Cory", "#1cc9b0"), ("miah", "Miah", "#a45cf2")]

# ---- tuning of the ninja (editor values) ----
# The feel: 7 units/s at once when starting or turning, held there by the running force against
# the body's drag (PlayerSpeed * 0.02 / (mass * drag) = 7); a jump holds 10 units/s up for 0.2 s and
# then flies under 1.2 x the levels' gravity of 30 (about 3.4 units high, 6.8 with the air jump);
# the dash covers 8 units in its 0.4 s. The collider has no friction: the ninja is held on surfaces
# by his own press forces and stops dead when no move button is held.
NINJA = {
    "PlayerSpeed": 350.0,
    "PlayerSpeedTrans": 150.0,
    "maxVelocity": 7.0,
    "dashSpeed": 20.0,
    "JumpForce": 10.0,
    "gravityScalef": 1.2,
    "forceUp": 600.0,  # the ground press (300 N a tick) takes half of it: a small hop
    "timeToMoveTarget": 2.0,
    "dashLayer": 1 << 10,  # layer 10, "Ground" in the levels' layer names
    "FiCoolDown": 0.5,
    "FiGCoolDown": 3.0,
    "timeForChecking": 1.0,
}
BODY = {"mass": 1.0, "drag": 1.0, "angularDrag": 0.05, "gravityScale": 1.2, "constraints": 4, "collisionDetectionMode": 1}
COLLIDER = {"size": [0.6, 1.2], "edgeRadius": 0.02, "friction": 0.0}
FEET = -0.62  # the visuals stand at the bottom of the collider
SORT = 10     # the ninja's sorting order; trail, afterimages and effects sit around it


def keys(value):
    return [{"time": 0, "value": value}]


def clip(name, frames, rate, loop=False, events=None, scale=1, extra=None):
    """A sprite clip on the animator's own object, with its facing scale (wall slides are drawn
    with the wall on the facing side; the ninja faces away from the wall, so they play mirrored)."""
    c = {"name": name, "frameRate": rate, "loop": loop, "sprite": {"path": "", "frames": frames},
         "tracks": [{"type": "scale", "path": "", "interpolation": "constant", "keys": keys([scale, 1])}]}
    if extra:
        c["tracks"] += extra
    if events:
        c["events"] = events
    return c


def frames(hero, action, n):
    return [f"{hero}_{action}_{i}" for i in range(n)]


def cond(p, mode=None, threshold=None):
    c = {"parameter": p}
    if mode:
        c["mode"] = mode
    if threshold is not None:
        c["threshold"] = threshold
    return c


def hero_controller(hero):
    airborne = cond("Grounded", "IfNot")
    grounded = cond("Grounded", "If")
    rising = cond("VerticalSpeed", "Greater", 0.1)
    falling = cond("VerticalSpeed", "Less", -0.1)
    walled = cond("Walled", "If")
    moving = cond("HorizontalSpeed", "Greater", 1.0)
    still = cond("HorizontalSpeed", "Less", 1.0)
    t = []

    def tr(a, b, *cs, **kw):
        e = {"from": a, "to": b}
        if cs:
            e["conditions"] = list(cs)
        e.update(kw)
        t.append(e)

    tr("AnyState", "Dash", cond("Dash"))
    tr("AnyState", "Checkpoint", cond("Checking", "If"))
    tr("AnyState", "ThrowAir", cond("Fi"), cond("Fing", "If"))
    tr("AnyState", "Throw", cond("Fi"))
    tr("Dash", "Idle", cond("Dashing", "IfNot"))
    tr("Checkpoint", "Idle", cond("Checking", "IfNot"))
    tr("Throw", "Idle", hasExitTime=True, exitTime=1.0)
    tr("ThrowAir", "Fall", hasExitTime=True, exitTime=1.0)
    for s in ("Idle", "Run"):
        tr(s, "WallSlide", walled, airborne)
        tr(s, "Jump", airborne, rising)
        tr(s, "Fall", airborne, falling)
    tr("Idle", "Run", moving, grounded)
    tr("Run", "Idle", still)
    tr("Jump", "WallSlide", walled, airborne)
    tr("Jump", "Idle", grounded)
    tr("Jump", "Fall", falling)
    tr("Fall", "WallSlide", walled, airborne)
    tr("Fall", "Idle", grounded)
    tr("Fall", "Jump", rising)
    tr("WallSlide", "Idle", grounded)
    tr("WallSlide", "Jump", cond("Walled", "IfNot"), rising)
    tr("WallSlide", "Fall", cond("Walled", "IfNot"))
    return {
        "parameters": [
            {"name": "Grounded", "type": "bool", "default": False},
            {"name": "VerticalSpeed", "type": "float", "default": 0},
            {"name": "Walled", "type": "bool", "default": False},
            {"name": "HorizontalSpeed", "type": "float", "default": 0},
            {"name": "Dashing", "type": "bool", "default": False},
            {"name": "Dash", "type": "trigger"},
            {"name": "Fi", "type": "trigger"},
            {"name": "Fing", "type": "bool", "default": False},
            {"name": "Checking", "type": "bool", "default": False},
        ],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "clip": "idle"}, {"name": "Run", "clip": "run"}, {"name": "Jump", "clip": "jump"},
            {"name": "Fall", "clip": "fall"}, {"name": "WallSlide", "clip": "wallslide"}, {"name": "Dash", "clip": "dash"},
            {"name": "Throw", "clip": "throw"}, {"name": "ThrowAir", "clip": "throw_air"},
            {"name": "Checkpoint", "clip": "checkpoint"},
        ],
        "transitions": t,
        "clips": [
            clip("idle", frames(hero, "idle", 4), 6, loop=True),
            # Footsteps as each foot lands.
            clip("run", frames(hero, "run", 8), 14, loop=True,
                 events=[{"frame": 1, "function": "Step"}, {"frame": 5, "function": "Step"}]),
            clip("jump", frames(hero, "jump", 2), 8),
            clip("fall", frames(hero, "fall", 2), 8, loop=True),
            clip("wallslide", frames(hero, "wallslide", 2), 6, loop=True, scale=-1),
            # A row of afterimages along the dash.
            clip("dash", frames(hero, "dash", 3), 8,
                 events=[{"frame": i, "function": "ShowGhost", "int": i} for i in range(3)]),
            clip("throw", frames(hero, "throw", 4), 13),
            clip("throw_air", frames(hero, "throw", 4), 13),
            clip("checkpoint", frames(hero, "checkpoint", 4), 6, loop=True),
        ],
    }


def tint(*pairs):
    return {"type": "color", "path": "", "interpolation": "linear",
            "keys": [{"time": t, "value": c} for t, c in pairs]}


def die_controller(hero):
    """The corpse's deaths, one state per cause, from the hero's death frames."""
    death = frames(hero, "death", 4)
    white = [1, 1, 1, 1]
    flicker = []
    for i in range(8):  # electrocuted: the body flashes pale blue while it jerks
        flicker.append((i * 0.075, [0.55, 0.85, 1, 1] if i % 2 == 0 else white))
    flicker.append((0.6, [0.75, 0.8, 0.9, 1]))
    electric = {"type": "color", "path": "", "interpolation": "constant",
                "keys": [{"time": t, "value": c} for t, c in flicker]}
    jerk = {"type": "position", "path": "", "interpolation": "constant",
            "keys": [{"time": i * 0.075, "value": [0.04 if i % 2 else -0.04, 0]} for i in range(8)] +
                    [{"time": 0.6, "value": [0, 0]}]}
    return {
        "parameters": [{"name": n, "type": "trigger"} for n in ("Doc", "Xien", "Die", "Chay", "Giat")],
        "defaultState": "Rest",
        "states": [{"name": n, "clip": n.lower()} for n in ("Rest", "Doc", "Xien", "Die", "Chay", "Giat")],
        "transitions": [{"from": "AnyState", "to": n, "conditions": [{"parameter": n}]}
                        for n in ("Doc", "Xien", "Die", "Chay", "Giat")],
        "clips": [
            {"name": "rest", "frameRate": 1, "sprite": {"path": "", "frames": [death[3]]}, "tracks": [tint((0, white))]},
            # Poisoned: a slow collapse turning sickly green.
            {"name": "doc", "frameRate": 5, "sprite": {"path": "", "frames": death},
             "tracks": [tint((0, white), (0.8, [0.55, 0.95, 0.45, 1]))]},
            # Impaled: a red flash and a hard drop.
            {"name": "xien", "frameRate": 10, "sprite": {"path": "", "frames": death},
             "tracks": [tint((0, [1, 0.45, 0.45, 1]), (0.35, white)),
                        {"type": "position", "path": "", "keys": [{"time": 0, "value": [0, 0.15]}, {"time": 0.2, "value": [0, 0]}]}]},
            # Plain death (shot, or the other half of the impaled ones).
            {"name": "die", "frameRate": 8, "sprite": {"path": "", "frames": death}, "tracks": [tint((0, white))]},
            # Burnt: charred while the fire plays.
            {"name": "chay", "frameRate": 7, "sprite": {"path": "", "frames": death},
             "tracks": [tint((0, [1, 0.7, 0.4, 1]), (0.6, [0.42, 0.3, 0.26, 1]))]},
            {"name": "giat", "sprite": {"path": "", "keys": [{"time": 0, "sprite": death[0]}, {"time": 0.6, "sprite": death[1]},
                                                              {"time": 0.7, "sprite": death[2]}, {"time": 0.8, "sprite": death[3]}]},
             "length": 0.8, "tracks": [electric, jerk]},
        ],
    }


def ghost_controller():
    return {
        "parameters": [{"name": "Show", "type": "trigger"}],
        "defaultState": "Hidden",
        "states": [{"name": "Hidden", "clip": "hidden"}, {"name": "Show", "clip": "show"}],
        "transitions": [
            {"from": "AnyState", "to": "Show", "conditions": [{"parameter": "Show"}], "canTransitionToSelf": True},
            {"from": "Show", "to": "Hidden", "hasExitTime": True, "exitTime": 1.0},
        ],
        "clips": [
            {"name": "hidden", "tracks": [{"type": "alpha", "path": "", "keys": [{"time": 0, "value": 0}]}]},
            {"name": "show", "length": 0.35, "tracks": [{"type": "alpha", "path": "", "keys": [{"time": 0, "value": 0.55}, {"time": 0.35, "value": 0}]}]},
        ],
    }


# ---- the prefab ----

def ps(fields):
    base = {"playOnAwake": False, "looping": False, "rateOverTime": 0, "simulationSpace": 1, "sortingOrder": SORT + 1}
    base.update(fields)
    return {"type": "ParticleSystem", "fields": base}


def fade(c0, c1=None):
    c1 = c1 or c0[:3] + [0]
    return [{"time": 0, "color": c0}, {"time": 1, "color": c1}]


def hex_rgb(h):
    return [int(h[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def audio(name, clip_name, loop=False, volume=1.0):
    # Each source plays when its action calls for it, never on its own when the level starts.
    return {"name": name, "components": [{"type": "AudioSource", "fields": {"clip": clip_name, "loop": loop, "volume": volume,
                                                                            "playOnAwake": False}}]}


def hero_visual(i, hero, title, accent):
    rgb = hex_rgb(accent)
    return {
        "name": title, "active": i == 0,
        "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": f"{hero}_idle_0", "sortingOrder": SORT}},
            {"type": "Animator", "fields": {"runtimeAnimatorController": hero}},
            {"type": "PlayerDash", "fields": {"DGhost": [f"{title}Ghost{k}" for k in range(3)], "playerScript": "NinjaPlayer"}},
            {"type": "SkeletonPlayerScript", "fields": {"trailLine": f"NinjaPlayer/NinjaVisualRoot/MySpriteOBJ/{title}/Trail"}},
        ],
        "children": [{
            "name": "Trail", "transform": {"position": [-0.1, 0.7]},
            "components": [ps({"looping": True, "playOnAwake": True, "duration": 1, "rateOverTime": 40,
                               "startLifetime": [0.18, 0.28], "startSpeed": 0, "startSize": [0.35, 0.5],
                               "startColor": rgb + [0.55], "colorOverLifetime": fade(rgb + [0.5]),
                               "sizeOverLifetime": [{"time": 0, "value": 1}, {"time": 1, "value": 0.2}],
                               "sprite": "fx_light_0", "sortingOrder": SORT - 2, "maxParticles": 32})],
        }],
    }


def killall_vfx(title, accent):
    rgb = hex_rgb(accent)
    return {"name": f"KillAllVfx{title}", "active": False, "transform": {"position": [0, 0]},
            "components": [ps({"looping": True, "playOnAwake": True, "duration": 1, "rateOverTime": 30, "shapeType": 1, "radius": 0.8,
                               "startLifetime": [0.4, 0.7], "startSpeed": [0.5, 1.5], "startSize": [0.2, 0.45],
                               "startColor": rgb + [0.9], "colorOverLifetime": fade(rgb + [0.9]), "simulationSpace": 0,
                               "sprite": "fx_spark_0", "sortingOrder": SORT + 2})]}


def ghost(title, hero, k):
    return {"name": f"{title}Ghost{k}",
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"{hero}_dash_{k}", "color": [0.75, 0.85, 1, 0], "sortingOrder": SORT - 1}},
                           {"type": "Animator", "fields": {"runtimeAnimatorController": "ninja_ghost"}}]}


def corpse():
    def effect(name, f):
        return {"name": name, "transform": {"position": [0, 0.3]}, "components": [ps(f)]}
    dur = {"looping": True, "duration": 1}
    return {
        "name": "ragdollTotal",
        "comment": "The corpse: shows the death at the death point while the ninja's body waits out of view.",
        "components": [
            {"type": "Rigidbody2D", "fields": {"mass": 1, "drag": 1, "gravityScale": 1.2, "constraints": 4}},
            {"type": "BoxCollider2D", "fields": {"size": [0.9, 0.3], "offset": [0, 0.15], "friction": 0.6}},
            {"type": "XacChetChay", "fields": {"MySpriteOBJ": "ragdollTotal/MySpriteOBJ", "MauXanh": "ragdollTotal/MauXanh",
                                               "MauDo": "ragdollTotal/MauDo", "SetGiat": "ragdollTotal/SetGiat", "Lua": "ragdollTotal/Lua",
                                               "timeToMove": 3.0, "ForceMove": 150.0, "startRun": False,
                                               "playerScript": "NinjaPlayer"}},
        ],
        "children": [
            {"name": "WallSensor", "transform": {"position": [0, 0.15]},
             "components": [{"type": "BoxCollider2D", "fields": {"size": [1.0, 0.25], "isTrigger": True}}]},
            {"name": "MySpriteOBJ", "transform": {"scale": [1.1, 1.1]},
             "components": [{"type": "NinjaSkin", "fields": {"skinList": [f"ragdollTotal/MySpriteOBJ/{t}" for _, t, _ in HEROES]}}],
             "children": [{"name": t, "active": i == 0,
                           "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"{h}_death_3", "sortingOrder": SORT}},
                                          {"type": "Animator", "fields": {"runtimeAnimatorController": f"{h}_die"}}]}
                          for i, (h, t, _) in enumerate(HEROES)]},
            effect("MauXanh", dict(dur, rateOverTime=18, startLifetime=[0.5, 0.9], startSpeed=[0.4, 1.2], startSize=[0.12, 0.25],
                                   angle=35, gravityModifier=-0.05, sprite="fx_greenblood_0",
                                   colorOverLifetime=fade([0.6, 1, 0.4, 1]))),
            effect("MauDo", {"bursts": [{"time": 0, "count": 24}], "duration": 0.5, "startLifetime": [0.4, 0.8],
                             "startSpeed": [2, 5], "startSize": [0.1, 0.22], "angle": 50, "gravityModifier": 1,
                             "sprite": "fx_blood_0", "colorOverLifetime": fade([0.9, 0.1, 0.15, 1])}),
            effect("SetGiat", dict(dur, rateOverTime=40, shapeType=1, radius=0.5, startLifetime=[0.08, 0.2], startSpeed=[1, 3],
                                   startSize=[0.15, 0.35], sprite="fx_spark_0", startColor={"min": "#9fe8ff", "max": "#ffffff"},
                                   colorOverLifetime=fade([0.7, 0.95, 1, 1]))),
            effect("Lua", dict(dur, rateOverTime=35, shapeType=2, boxSize=[0.9, 0.1], startLifetime=[0.35, 0.7],
                               startSpeed=[0.8, 2], startSize=[0.25, 0.5], gravityModifier=-0.1, sprite="fx_light_0",
                               startColor={"min": "#ff5a1f", "max": "#ffd36a"}, colorOverLifetime=fade([1, 0.7, 0.3, 1], [0.4, 0.1, 0.05, 0]),
                               sizeOverLifetime=[{"time": 0, "value": 1}, {"time": 1, "value": 0.3}])),
        ],
    }


def ninja_prefab():
    dust = {"startLifetime": [0.25, 0.45], "startSpeed": [1, 2.5], "startSize": [0.12, 0.28], "gravityModifier": 0.2,
            "sprite": "fx_smoke_0", "colorOverLifetime": fade([0.95, 0.9, 0.8, 0.9]), "maxParticles": 40}
    player = {
        "name": "NinjaPlayer", "tag": "Player", "layer": 8,
        "components": [
            {"type": "Rigidbody2D", "fields": BODY},
            {"type": "BoxCollider2D", "fields": COLLIDER},
            {"type": "NinjaMovementScript", "fields": dict(NINJA, **{
                "dashPos": "NinjaPlayer/NinjaVisualRoot/MySpriteOBJ/dashPos",
                "FiPos": "NinjaPlayer/NinjaVisualRoot/MySpriteOBJ/FiPos",
                "ragdollTotal": "ragdollTotal",
                "Transformer": "NinjaPlayer/Transformer",
                "ninjaroot": "NinjaPlayer/NinjaVisualRoot",
                "camTarget": "NinjaPlayer/camTarget",
                "NinjaPlatformRootTemplate": "NinjaPlatformRootTemplate",
                "NinjaVisualRoot": "NinjaPlayer/NinjaVisualRoot",
                "MySpriteOBJ": "NinjaPlayer/NinjaVisualRoot/MySpriteOBJ",
                "JumpParticles_floor": "NinjaPlayer/JumpParticles_floor",
                "JumpParticles_wall": "NinjaPlayer/JumpParticles_wall",
                "JumpParticles_doublejump": "NinjaPlayer/JumpParticles_doublejump",
                "AudioSource_Jump": "NinjaPlayer/AudioSource_Jump",
                "AudioSource_Fi": "NinjaPlayer/AudioSource_Fi",
                "AudioSource_Dash": "NinjaPlayer/AudioSource_Dash",
                "AudioSource_Wall": "NinjaPlayer/AudioSource_Wall",
                "CheckParticle": "CheckParticle",
                "checkAudio": "checkAudio",
                "checkParticleInstance": "checkParticleInstance",
            })},
            {"type": "NinjaInputBridge", "fields": {}},
            # The body moves on the 50 Hz physics ticks: drawn between them on every frame.
            {"type": "TransformInterpolator", "fields": {}},
        ],
        "children": [
            {"name": "NinjaVisualRoot", "transform": {"position": [0, FEET]}, "children": [{
                "name": "MySpriteOBJ",
                "components": [{"type": "NinjaSkin", "fields": {
                    "skinList": [f"NinjaPlayer/NinjaVisualRoot/MySpriteOBJ/{t}" for _, t, _ in HEROES],
                    "skillKillAllHeroNormalVfx": [f"NinjaPlayer/KillAllVfx{t}" for _, t, _ in HEROES]}}],
                "children": [hero_visual(i, h, t, a) for i, (h, t, a) in enumerate(HEROES)] + [
                    # Ahead of the ninja whichever way he faces (the sprite root flips).
                    {"name": "dashPos", "transform": {"position": [3, 0.62]}},
                    {"name": "FiPos", "transform": {"position": [-0.6, 0.72]}},
                ]}]},
            # The camera's look-ahead point, ahead of the ninja's face.
            {"name": "camTarget", "transform": {"position": [2.5, 1.0]}},
            # The pickup sensor, kept inside his body's box: the zones it meets are told to the
            # body's behaviours too, and a hazard must not reach him before it touches him.
            {"prefab": "PickupSensor", "overrides": [
                {"path": "", "type": "CircleCollider2D", "fields": {"radius": 0.3}},
                {"path": "", "type": "Bonus", "fields": {"mainScript": "NinjaPlayer"}}]},
            {"name": "Transformer", "active": False, "transform": {"position": [0, FEET]},
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": "item1", "sortingOrder": SORT}},
                            {"type": "TransFormer", "fields": {}}]},
            {"name": "JumpParticles_floor", "transform": {"position": [0, FEET + 0.05]},
             "components": [ps(dict(dust, angle=70))]},
            {"name": "JumpParticles_wall", "transform": {"position": [0, 0], "rotation": 90},
             "components": [ps(dict(dust, angle=45))]},
            {"name": "JumpParticles_doublejump", "transform": {"position": [0, FEET + 0.1]},
             "components": [ps({"shapeType": 1, "radius": 0.15, "startLifetime": [0.25, 0.4], "startSpeed": [1.5, 2.5],
                                "startSize": [0.15, 0.3], "sprite": "fx_light_1", "colorOverLifetime": fade([0.85, 0.95, 1, 0.9]),
                                "maxParticles": 20})]},
            audio("AudioSource_Jump", "jump_1"),
            audio("AudioSource_Fi", "throw_1"),
            audio("AudioSource_Dash", "dash_1"),
            audio("AudioSource_Wall", "wallslide_loop", loop=True, volume=0.6),
        ] + [killall_vfx(t, a) for _, t, a in HEROES],
    }
    return {
        "name": "Ninja",
        "comment": "The ninja (NinjaPlayer, tagged Player) with the objects that must not move with him: the corpse, "
                   "the dash afterimages, the checkpoint feedback and the platform-root template. "
                   "Generated by tools/game/make_ninja.py.",
        "children": [player, corpse()] +
                    [ghost(t, h, k) for h, t, _ in HEROES for k in range(3)] + [
            # Follows the platform on its ticks: drawn between them, as the platform is.
            {"name": "NinjaPlatformRootTemplate", "active": False, "components": [{"type": "NinjaPlatformRoot", "fields": {}},
                                                                                  {"type": "TransformInterpolator", "fields": {}}]},
            {"name": "CheckParticle", "components": [ps({"bursts": [{"time": 0, "count": 30}], "duration": 0.6, "shapeType": 1,
                                                           "radius": 0.3, "startLifetime": [0.5, 0.9], "startSpeed": [1, 3],
                                                           "startSize": [0.15, 0.35], "gravityModifier": -0.1, "sprite": "fx_light_0",
                                                           "startColor": {"min": "#ffb347", "max": "#fff2a8"},
                                                           "colorOverLifetime": fade([1, 0.85, 0.4, 1])})]},
            audio("checkAudio", "checkpoint_1"),
            {"name": "checkParticleInstance", "active": False,
             "comment": "The lantern left where the checkpoint skill sets a checkpoint.",
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": "checkpoint_active_0", "sortingOrder": 3}}],
             "children": [{"name": "Glow", "transform": {"position": [0, 1.3]},
                           "components": [ps({"looping": True, "playOnAwake": True, "duration": 1, "rateOverTime": 6, "shapeType": 1,
                                              "radius": 0.15, "startLifetime": [0.6, 1.0], "startSpeed": [0.2, 0.5],
                                              "startSize": [0.2, 0.4], "sprite": "fx_light_0", "simulationSpace": 0,
                                              "colorOverLifetime": fade([1, 0.8, 0.4, 0.8]), "sortingOrder": 4})]}]},
        ],
    }


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for hero, _, _ in HEROES:
        write(os.path.join(ANIM, f"{hero}.json"), hero_controller(hero))
        write(os.path.join(ANIM, f"{hero}_die.json"), die_controller(hero))
    write(os.path.join(ANIM, "ninja_ghost.json"), ghost_controller())
    write(os.path.join(PREFABS, "Ninja.json"), ninja_prefab())


if __name__ == "__main__":
    main()
