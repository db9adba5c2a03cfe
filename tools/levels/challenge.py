#!/usr/bin/env python3
"""Writes the challenge mode's data: the warrior, the three wave enemies, the guard, the pooled
effects and damage numbers, the arena frame (camera, HUD with its result and pause panels, the
object pool, the wave director), their animation controllers (assets/anim/challenge/) and the two
arenas (assets/scenes/challenge/Challenge.tmj and Challenge2.tmj).

The enemies share one shape and the two arenas one frame, so their data is generated here rather
than written out by hand several times. Edit the tuning below and run tools/levels/generate.py
(which calls write_all with the asset folder); the arenas carry the map property "generatedBy".

The arenas, and what they ask of a player:
  Challenge   three waves: three skeletons; four skeletons and a spider; then skeletons, two
              spiders and the king. It teaches the chain (press attack in rhythm), the launcher and
              the air chain, and the skills as the waves thicken.
  Challenge2  five waves up to twelve enemies at once, with two kings: the skills and the guard
              are needed.
Units: the floor's top is y = -0.3 (where every character's feet rest); the arena runs from
x = -20.5 to 10.5 between its walls; the camera shows y -1.8 .. 8.2 and follows the warrior
sideways; enemies drop in from y = 9 over x = -3 .. 2.
"""
import json
import math
import os

GENERATOR = "tools/levels/challenge.py"
ARENAS = ("Challenge", "Challenge2")


class Out:
    """Where this run writes: the asset folder given to write_all."""
    assets = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets")

    @classmethod
    def path(cls, *parts):
        return os.path.join(cls.assets, *parts)

FLOOR_Y = -0.3
WALL_LEFT, WALL_RIGHT = -20.5, 10.5
CAMERA_Y, CAMERA_SIZE = 3.2, 5.0

# Sorting orders in the Default layer: floor 0, dark screen 5, enemies 10, warrior 20, effects 30,
# numbers 40.
DARK_ORDER, ENEMY_ORDER, WARRIOR_ORDER, FX_ORDER, NUMBER_ORDER = 5, 10, 20, 30, 40

# ---- tuning (editor values) -------------------------------------------------------------------

# The warrior: 6 units/s running (runSpeed x 0.02 x 10), 100 hit points, 10 damage a hit.
WARRIOR = {"runSpeed": 30.0, "maxHp": 100, "damage": 10, "critRate": 0.2}
WARRIOR_BODY = {"mass": 1.0, "gravityScale": 0.25, "constraints": 4, "collisionDetectionMode": 1}
WARRIOR_BOX = {"size": [0.7, 1.4], "offset": [0, 0.7], "friction": 0.0}
# Attack points on the art (it faces right; they turn with it), radii and boxes.
ATTACK_POINTS = {"AttackPoint1": (0.9, 0.7), "AttackPoint2": (1.7, 0.7), "AttackPoint3": (2.5, 0.7),
                 "AttackPointSkill2": (1.3, 0.7), "DashAttackPoint": (-3.3, 0.7)}
RADIUS_ATTACK, RADIUS_SKILL = 1.05, 1.8
BOX_FINAL_AIR, BOX_FINAL_DASH = [3.0, 2.2], [8.0, 2.2]

# The enemies: hit points, walking speed, reach, attack length, damage, box, art size and where
# their HP bar floats.
ENEMIES = {
    "skeleton": {"prefab": "Skeleton", "sprites": "skeleton", "maxHp": 30, "speed": 1.5, "attackDistance": 1.2,
                 "attackTime": 1.5, "damage": 4, "cantFall": False, "box": [0.7, 1.4], "bar_y": 1.75, "crit": 0.1,
                 "reach": 0.85, "radius": 0.75},
    "kingSkeleton": {"prefab": "KingSkeleton", "sprites": "kingskeleton", "maxHp": 100, "speed": 1.0, "attackDistance": 1.7,
                     "attackTime": 1.8, "damage": 8, "cantFall": True, "box": [1.0, 2.0], "bar_y": 2.5, "crit": 0.15,
                     "reach": 1.3, "radius": 1.0},
    "spider": {"prefab": "Spider", "sprites": "spider", "maxHp": 24, "speed": 2.4, "attackDistance": 1.0,
               "attackTime": 1.2, "damage": 3, "cantFall": False, "box": [1.2, 0.8], "bar_y": 1.15, "crit": 0.1,
               "reach": 0.8, "radius": 0.7},
}

# The guard: range, shot interval; its bolts: speed, damage, burst radius.
GUARD = {"radiusAttack": 7.0, "fireRate": 0.6}
BOLT = {"speed": 7.0, "damage": 10, "explositionRange": 1.5}

# Pools: copies made when the arena loads. Effects and numbers never grow (a flurry that outruns
# them shows fewer); enemy pools grow when a wave asks for more than they hold.
POOLS = [("skeleton", "Skeleton", 8, True), ("kingSkeleton", "KingSkeleton", 2, True), ("spider", "Spider", 4, True),
         ("BloodFx", "BloodFx", 24, False), ("SwordHit", "SwordHit", 16, False), ("DamageTxt", "DamageTxt", 32, False),
         ("GuardBullet", "GuardBullet", 16, False), ("GuardBulletVFX", "GuardBulletVFX", 12, False)]

WAVES = {
    "Challenge": [
        [("skeleton", 3)],
        [("skeleton", 4), ("spider", 1)],
        [("skeleton", 3), ("spider", 2), ("kingSkeleton", 1)],
    ],
    "Challenge2": [
        [("skeleton", 4), ("spider", 2)],
        [("spider", 4), ("skeleton", 3)],
        [("kingSkeleton", 1), ("skeleton", 5)],
        [("skeleton", 6), ("spider", 3)],
        [("kingSkeleton", 2), ("skeleton", 6), ("spider", 4)],
    ],
}


# ---- helpers -------------------------------------------------------------------------------------

def ps(fields, order=FX_ORDER):
    base = {"playOnAwake": False, "looping": False, "rateOverTime": 0, "simulationSpace": 1, "sortingOrder": order}
    base.update(fields)
    return {"type": "ParticleSystem", "fields": base}


def fade(c0, c1=None, hold=None):
    c1 = c1 or c0[:3] + [0]
    keys = [{"time": 0, "color": c0}]
    if hold is not None:
        keys.append({"time": hold, "color": c0})
    keys.append({"time": 1, "color": c1})
    return keys


def audio_fields(clip, play_on_awake=False, volume=1.0):
    return {"type": "AudioSource", "fields": {"clip": clip, "loop": False, "volume": volume, "playOnAwake": play_on_awake}}


def node(name, pos=None, components=None, children=None, **extra):
    o = {"name": name}
    o.update(extra)
    if pos is not None:
        o["transform"] = {"position": list(pos)}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        json.dump(data, fh, indent=1)
        fh.write("\n")


# ---- animation controllers ------------------------------------------------------------------------

def seq(prefix, frames):
    return [f"{prefix}_{i}" for i in range(frames)]


def keyed(frames_at, length, loop=False, events=None, name=None):
    c = {"name": name, "loop": loop, "length": length,
         "sprite": {"path": "", "keys": [{"time": t, "sprite": s} for t, s in frames_at]}}
    if events:
        c["events"] = events
    return c


def ev(t, function, **arg):
    e = {"time": t, "function": function}
    e.update(arg)
    return e


def warrior_controller():
    w = "warrior"

    def strike(t, vfx, hit, freeze=None):
        out = [ev(t, vfx), ev(t, hit)]
        if freeze:
            out.append(ev(t, "Stop", float=freeze))
        return out

    clips = [
        {"name": "idle", "frameRate": 6, "loop": True, "sprite": seq(f"{w}_idle", 4)},
        {"name": "run", "frameRate": 14, "loop": True, "sprite": seq(f"{w}_run", 8)},
        {"name": "jump", "frameRate": 6, "sprite": seq(f"{w}_jump", 2)},
        {"name": "fall", "frameRate": 5, "loop": False, "sprite": seq(f"{w}_fall", 2) + [f"{w}_fall_1"]},
        keyed([(0, f"{w}_dash_0"), (0.12, f"{w}_dash_1"), (0.3, f"{w}_dash_2")], 0.5, name="dash",
              events=[ev(0.1, "SetColliderDashDamage"), ev(0.28, "SetColliderDashDamage")]),
        {"name": "die", "frameRate": 8, "sprite": seq(f"{w}_die", 4)},
        {"name": "attack1", "frameRate": 12, "sprite": seq(f"{w}_attack1", 4),
         "events": strike(1 / 12, "PlayVFXComboChem1", "SetColliderDamage")},
        {"name": "attack2", "frameRate": 12, "sprite": seq(f"{w}_attack2", 4),
         "events": strike(1 / 12, "PlayVFXComboChem2", "SetColliderDamage")},
        {"name": "attack3_1", "frameRate": 10, "sprite": seq(f"{w}_attack3a", 5),
         "events": strike(0.2, "PlayVFXComboChem3", "SetColliderDashDamage", freeze=0.08)},
        {"name": "attack3_2", "frameRate": 10, "sprite": seq(f"{w}_attack3b", 5),
         "events": strike(0.1, "PlayVFXComboChem3_2", "PushUpEnemy")},
        {"name": "attack1air", "frameRate": 10, "sprite": seq(f"{w}_air1", 4),
         "events": strike(0.1, "PlayVFXComboChemAir1", "SetColliderDamage")},
        {"name": "attack3air", "frameRate": 12.5, "sprite": seq(f"{w}_air3", 5),
         "events": strike(0.08, "PlayVFXComboChemAir2", "SetColliderDamage") +
                   strike(0.24, "PlayVFXComboChemAir3", "SetColliderDamage")},
        keyed([(0, f"{w}_air5_0"), (0.2, f"{w}_air5_1"), (0.5, f"{w}_air5_2"), (0.65, f"{w}_air5_3"), (0.85, f"{w}_air5_4")],
              1.0, name="attack5air", events=strike(0.65, "PlayVFXComboChemAir4", "SetColliderFinalAir", freeze=0.12)),
        keyed([(0, f"{w}_skill1_0"), (0.25, f"{w}_skill1_1"), (0.55, f"{w}_skill1_2"), (0.7, f"{w}_skill1_3"),
               (0.85, f"{w}_skill1_4"), (1.0, f"{w}_skill1_5")], 1.1, name="skill1",
              events=[ev(0.0, "PlayVFXChargeSkill1Player"), ev(0.55, "PlayVFXSkill1Player"), ev(0.55, "SetColliderSkill1AtPos1"),
                      ev(0.7, "SetColliderSkill1AtPos2"), ev(0.85, "SetColliderSkill1AtPos3"), ev(0.85, "Stop", float=0.1)]),
        keyed([(0, f"{w}_skill2_0"), (0.15, f"{w}_skill2_1"), (0.4, f"{w}_skill2_2"), (0.65, f"{w}_skill2_3"),
               (0.9, f"{w}_skill2_4"), (1.15, f"{w}_skill2_1"), (1.4, f"{w}_skill2_2"), (1.65, f"{w}_skill2_3"),
               (1.9, f"{w}_skill2_4"), (2.1, f"{w}_skill2_5"), (2.7, f"{w}_skill2_6"), (2.9, f"{w}_skill2_7")], 3.3,
              name="skill2",
              events=[ev(0.05, "PlayVFXSkill2Player")] +
                     [ev(0.2 + 0.25 * k, "SetColliderSkill2") for k in range(8)] +
                     [ev(0.2 + 0.25 * k, "PlayVFXComboChem1" if k % 2 == 0 else "PlayVFXComboChem2") for k in range(8)] +
                     [ev(2.15, "PlayVFXSlashUpSkill2"), ev(2.15, "SetColliderSkill2"),
                      ev(2.75, "PlayVFXSkill2FinalSlash"), ev(2.8, "SetColliderFinalDashSkill2"), ev(2.8, "Stop", float=0.15)]),
        keyed([(0, f"{w}_attackup_0"), (0.1, f"{w}_attackup_1"), (0.2, f"{w}_attackup_2"), (0.32, f"{w}_attackup_3")], 0.45,
              name="attackup", events=[ev(0.1, "PlayVFXSlashUpSkill2"), ev(0.1, "PushUpEnemy")]),
    ]
    states = [("Idle", "idle"), ("Run", "run"), ("Jump", "jump"), ("Fall", "fall"), ("Dash", "dash"), ("Die", "die"),
              ("Attack1", "attack1"), ("Attack2", "attack2"), ("Attack3_1", "attack3_1"), ("Attack3_2", "attack3_2"),
              ("Attack1Air", "attack1air"), ("Attack3Air", "attack3air"), ("Attack5Air", "attack5air"),
              ("Skill1", "skill1"), ("Skill2", "skill2"), ("AttackUp", "attackup")]
    transitions = [
        {"from": "AnyState", "to": "Die", "conditions": [{"parameter": "Die", "mode": "If"}]},
        {"from": "AnyState", "to": "Dash", "conditions": [{"parameter": "Dash"}]},
        {"from": "AnyState", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "If"}]},
        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "mode": "IfNot"}]},
        {"from": "Jump", "to": "Fall", "hasExitTime": True, "exitTime": 1.0},
        {"from": "Fall", "to": "Idle", "hasExitTime": True, "exitTime": 1.0},
        {"from": "Dash", "to": "Idle", "hasExitTime": True, "exitTime": 1.0},
    ]
    for s in ("Attack1", "Attack2", "Attack3_1", "Attack3_2", "Skill1", "Skill2"):
        transitions.append({"from": s, "to": "Idle", "hasExitTime": True, "exitTime": 1.0})
    for s in ("Attack1Air", "Attack3Air", "AttackUp"):
        transitions.append({"from": s, "to": "Fall", "hasExitTime": True, "exitTime": 1.0})
    transitions.append({"from": "Attack5Air", "to": "Idle", "hasExitTime": True, "exitTime": 1.0})
    return {
        "parameters": [{"name": "Jump", "type": "trigger"}, {"name": "Dash", "type": "trigger"},
                       {"name": "Run", "type": "bool", "default": False}, {"name": "Die", "type": "bool", "default": False}],
        "defaultState": "Idle",
        "states": [{"name": n, "clip": c} for n, c in states],
        "transitions": transitions,
        "clips": clips,
    }


def enemy_controller(sprites):
    s = sprites
    clips = [
        keyed([(0, f"{s}_intro_0"), (1.1, f"{s}_intro_1")], 1.85, name="intro"),
        {"name": "walk", "frameRate": 8, "loop": True, "sprite": seq(f"{s}_walk", 6)},
        keyed([(0, f"{s}_attack_0"), (0.3, f"{s}_attack_1"), (0.5, f"{s}_attack_2"), (0.7, f"{s}_attack_3")], 0.9,
              name="attack", events=[ev(0.5, "SetColliderDamage")]),
        keyed([(0, f"{s}_hit_0"), (0.15, f"{s}_hit_1")], 0.35, name="hit"),
        keyed([(0, f"{s}_hitfly_0"), (0.3, f"{s}_hitfly_1"), (0.6, f"{s}_hitfly_2"), (1.45, f"{s}_hit_1")], 1.6, name="hitfly"),
    ]
    for k in (1, 2, 3):
        clips.append(keyed([(0, f"{s}_die{k}_0"), (0.15, f"{s}_die{k}_1"), (0.4, f"{s}_die{k}_2")], 2.0, name=f"die{k}",
                           events=[ev(0.0, "PlayAudio")]))
    transitions = [{"from": "AnyState", "to": f"Die{k}",
                    "conditions": [{"parameter": "Die"}, {"parameter": "DieType", "mode": "Equals", "threshold": k}]}
                   for k in (1, 2, 3)]
    transitions += [
        {"from": "AnyState", "to": "HitFly", "conditions": [{"parameter": "IsHitFly"}], "canTransitionToSelf": True},
        {"from": "Intro", "to": "Move", "hasExitTime": True, "exitTime": 1.0},
        {"from": "Move", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
        {"from": "Move", "to": "Hit", "conditions": [{"parameter": "IsHit"}]},
        {"from": "Attack", "to": "Move", "hasExitTime": True, "exitTime": 1.0},
        {"from": "Hit", "to": "Move", "hasExitTime": True, "exitTime": 1.0},
        {"from": "HitFly", "to": "Move", "hasExitTime": True, "exitTime": 1.0},
    ]
    return {
        "parameters": [{"name": "WalkSpeed", "type": "float", "default": 1.0}, {"name": "Attack", "type": "trigger"},
                       {"name": "IsHit", "type": "trigger"}, {"name": "IsHitFly", "type": "trigger"},
                       {"name": "Die", "type": "trigger"}, {"name": "OnGround", "type": "bool", "default": True},
                       {"name": "DieType", "type": "int", "default": 0}],
        "defaultState": "Intro",
        "states": [{"name": "Intro", "clip": "intro"}, {"name": "Move", "clip": "walk", "speedParameter": "WalkSpeed"},
                   {"name": "Attack", "clip": "attack"}, {"name": "Hit", "clip": "hit"}, {"name": "HitFly", "clip": "hitfly"},
                   {"name": "Die1", "clip": "die1"}, {"name": "Die2", "clip": "die2"}, {"name": "Die3", "clip": "die3"}],
        "transitions": transitions,
        "clips": clips,
    }


def guard_controller():
    return {
        "parameters": [{"name": "GroundTarget", "type": "bool", "default": False}, {"name": "Shoot", "type": "trigger"}],
        "defaultState": "Hover",
        "states": [{"name": "Hover", "clip": "hover"}, {"name": "Shoot", "clip": "shoot"}, {"name": "ShootDown", "clip": "shootdown"}],
        "transitions": [
            {"from": "AnyState", "to": "ShootDown", "conditions": [{"parameter": "Shoot"}, {"parameter": "GroundTarget", "mode": "If"}],
             "canTransitionToSelf": True},
            {"from": "AnyState", "to": "Shoot", "conditions": [{"parameter": "Shoot"}, {"parameter": "GroundTarget", "mode": "IfNot"}],
             "canTransitionToSelf": True},
            {"from": "Shoot", "to": "Hover", "hasExitTime": True, "exitTime": 1.0},
            {"from": "ShootDown", "to": "Hover", "hasExitTime": True, "exitTime": 1.0},
        ],
        "clips": [
            {"name": "hover", "frameRate": 8, "loop": True, "sprite": seq("guard_hover", 4)},
            {"name": "shoot", "frameRate": 10, "sprite": seq("guard_shoot", 3), "events": [ev(0.1, "Fire")]},
            {"name": "shootdown", "frameRate": 10, "sprite": seq("guard_shootdown", 3), "events": [ev(0.1, "Fire")]},
        ],
    }


# ---- the warrior -----------------------------------------------------------------------------------

SWEEP = [0.75, 0.96, 1.0, 1]


def slash_fx(name, sprite, pos, rotation, size, clip, life=0.2, extra=None):
    """One crescent of light where a cut lands, with the swing's sound."""
    fields = {"bursts": [{"time": 0, "count": 1}], "duration": 0.2, "shapeType": 1, "radius": 0.0,
              "startLifetime": life, "startSpeed": 0, "startSize": size, "startRotation": rotation, "sprite": sprite,
              "colorOverLifetime": fade(SWEEP, hold=0.5), "sizeOverLifetime": [{"time": 0, "value": 0.8}, {"time": 1, "value": 1.15}],
              "maxParticles": 4}
    comps = [ps(fields)]
    if clip:
        comps.append(audio_fields(clip, volume=0.8))
    children = []
    if extra:
        children.append(node(name + "Sparks", components=[ps(extra)]))
    return node(name, pos, comps, children or None)


def sparks(count, color_min, color_max, speed=(2, 6), life=(0.2, 0.45), sprite="fx_spark_0", size=(0.08, 0.18)):
    return {"bursts": [{"time": 0, "count": count}], "duration": 0.3, "shapeType": 1, "radius": 0.2,
            "startLifetime": list(life), "startSpeed": list(speed), "startSize": list(size), "sprite": sprite,
            "startColor": {"min": color_min, "max": color_max}, "colorOverLifetime": fade([1, 1, 1, 1]), "maxParticles": 48}


def warrior_prefab():
    ap = {k: node(k, v) for k, v in ATTACK_POINTS.items()}
    p1 = ATTACK_POINTS["AttackPoint1"]
    vfx = [
        slash_fx("Chem1", "fx_slash_0", p1, -20, 1.6, "challenge_swing_1"),
        slash_fx("Chem2", "fx_slash_1", p1, 20, 1.6, "challenge_swing_2"),
        slash_fx("Chem3", "fx_slash_2", (1.0, 0.6), -60, 2.2, "challenge_swing_3",
                 extra=sparks(14, "#bff4ff", "#ffffff")),
        slash_fx("Chem3_2", "fx_slash_0", (0.8, 1.0), 70, 2.0, "challenge_swing_3"),
        slash_fx("ChemAir1", "fx_slash_1", p1, 0, 1.6, "challenge_swing_air_1"),
        slash_fx("ChemAir2", "fx_slash_0", p1, 30, 1.7, "challenge_swing_1"),
        slash_fx("ChemAir3", "fx_slash_3", p1, -30, 1.8, "challenge_swing_2"),
        slash_fx("ChemAir4", "fx_slash_2", (0.8, 0.2), -80, 2.6, "challenge_swing_3",
                 extra=sparks(20, "#bff4ff", "#ffffff", speed=(3, 8))),
        slash_fx("Skill1Player", "fx_slash_2", (1.6, 0.7), 0, 3.4, "challenge_skill_slash_1",
                 extra=sparks(30, "#bff4ff", "#ffffff", speed=(4, 10), life=(0.3, 0.6))),
        node("ChargeSkillPlayer", (0, 0.8), [ps({"bursts": [{"time": 0, "count": 12}, {"time": 0.2, "count": 12}], "duration": 0.5,
                                                 "shapeType": 1, "radius": 1.2, "startLifetime": [0.35, 0.55], "startSpeed": [-3, -1.5],
                                                 "startSize": [0.12, 0.25], "sprite": "fx_light_0", "simulationSpace": 0,
                                                 "startColor": {"min": "#bff4ff", "max": "#ffffff"},
                                                 "colorOverLifetime": fade([1, 1, 1, 1]), "maxParticles": 48}),
                                             audio_fields("challenge_skill_charge_1")]),
        slash_fx("Skill2Player", "fx_burst_1", (0.4, 0.7), 0, 2.4, "challenge_skill_charge_1",
                 extra=sparks(16, "#bff4ff", "#ffffff", speed=(1, 4))),
        slash_fx("Skill2PlayerSlashUp", "fx_slash_0", (0.9, 1.1), 80, 2.6, "challenge_swing_3"),
        slash_fx("Skill2PlayerFinalSlash", "fx_slash_3", (-3.3, 0.7), 0, 7.5, "challenge_skill_slash_1", life=0.3,
                 extra=sparks(40, "#bff4ff", "#ffffff", speed=(2, 9), life=(0.3, 0.7))),
    ]
    refs = {"chem1": "Chem1", "chem2": "Chem2", "chem3": "Chem3", "chem3_2": "Chem3_2", "chemAir1": "ChemAir1",
            "chemAir2": "ChemAir2", "chemAir3": "ChemAir3", "chemAir4": "ChemAir4", "skill1Player": "Skill1Player",
            "chargeSkillPlayer": "ChargeSkillPlayer", "skill2Player": "Skill2Player", "skill2PlayerSlashUp": "Skill2PlayerSlashUp",
            "skill2PlayerFinalSlash": "Skill2PlayerFinalSlash"}
    skin = node("Skin", (0, 0), [
        {"type": "SpriteRenderer", "fields": {"sprite": "warrior_idle_0", "sortingOrder": WARRIOR_ORDER}},
        {"type": "Animator", "fields": {"runtimeAnimatorController": "warrior"}},
        {"type": "AnimAttack", "fields": {"damage": WARRIOR["damage"], "attackPoint1": "Skin/AttackPoint1",
                                          "attackPoint2": "Skin/AttackPoint2", "attackPoint3": "Skin/AttackPoint3",
                                          "attackPointSkill2": "Skin/AttackPointSkill2", "dashAttackPoint": "Skin/DashAttackPoint",
                                          "radiusAttack": RADIUS_ATTACK, "radiusSkillAttack": RADIUS_SKILL,
                                          "boxFinalAirAttack": BOX_FINAL_AIR, "boxAttackSkill2FinalDash": BOX_FINAL_DASH,
                                          "attackLayer": ["Enemy"], "critRate": WARRIOR["critRate"], "doFreeze": "Skin"}},
        {"type": "EffectAnimCombo", "fields": dict({k: "Skin/VFX/" + v for k, v in refs.items()},
                                                   player="Skin", listNotRotateVFX=["Skin/VFX/ChargeSkillPlayer"])},
        {"type": "DoFreeze", "fields": {}},
    ], list(ap.values()) + [node("VFX", (0, 0), children=vfx)], tag="Player", layer="Player")
    dust = {"bursts": [{"time": 0, "count": 10}], "duration": 0.3, "shapeType": 0, "angle": 70, "radius": 0.3,
            "startLifetime": [0.3, 0.5], "startSpeed": [0.8, 2.0], "startSize": [0.2, 0.4], "sprite": "fx_smoke_0",
            "startColor": {"min": "#7a7894", "max": "#a9a7c4"}, "colorOverLifetime": fade([1, 1, 1, 0.8]),
            "gravityModifier": -0.05, "maxParticles": 32}
    guard = node("Guard", (0, 2.5), [
        {"type": "SpriteRenderer", "fields": {"sprite": "guard_hover_0", "sortingOrder": WARRIOR_ORDER + 2}},
        {"type": "Animator", "fields": {"runtimeAnimatorController": "guard"}},
        {"type": "GuardSummon", "fields": {"radiusAttack": GUARD["radiusAttack"], "attackLayer": ["Enemy"],
                                           "fireRate": GUARD["fireRate"], "firePoint": "Guard/FirePoint", "anim": "Guard"}},
    ], [node("FirePoint", (0.45, -0.05)),
        node("FlyTrail", (0, -0.2), [ps({"bursts": [{"time": 0, "count": 20}], "duration": 1.0, "rateOverTime": 40,
                                         "shapeType": 1, "radius": 0.25, "startLifetime": [0.3, 0.6], "startSpeed": [0.2, 0.8],
                                         "startSize": [0.1, 0.22], "sprite": "fx_light_0",
                                         "startColor": {"min": "#5fe0f0", "max": "#ffffff"},
                                         "colorOverLifetime": fade([1, 1, 1, 1]), "maxParticles": 64}, order=WARRIOR_ORDER + 1)])],
        active=False)
    return {
        "name": "Warrior",
        "comment": "The challenge warrior (tagged Player, on the Player layer): his body, the art with its animator and the "
                   "relays its animation events call, the slash effects, the dust of his jumps and dashes, and the guard "
                   "of skill 4 (hidden until summoned). Generated by tools/levels/challenge.py.",
        "tag": "Player", "layer": "Player",
        "components": [
            {"type": "Rigidbody2D", "fields": WARRIOR_BODY},
            {"type": "BoxCollider2D", "fields": WARRIOR_BOX},
            {"type": "CharacterController2D", "fields": {"m_AirControl": True, "m_WhatIsGround": ["Ground"],
                                                         "m_GroundCheck": "GroundCheck", "Skin": "Skin", "dashDistance": 5.0}},
            {"type": "Player", "fields": {"runSpeed": WARRIOR["runSpeed"], "maxHp": WARRIOR["maxHp"], "animator": "Skin",
                                          "controller": "", "jumpVfx": "JumpDust", "dashVfx": "DashDust", "runVfx": "RunDust",
                                          "flyVfx": "Guard/FlyTrail", "guardObj": "Guard"}},
        ],
        "children": [
            node("GroundCheck", (0, 0)),
            skin,
            node("JumpDust", (0, 0.05), [ps(dust, order=WARRIOR_ORDER - 1), audio_fields("jump_1", volume=0.7)]),
            node("DashDust", (0, 0.05), [ps(dict(dust, bursts=[{"time": 0, "count": 16}], startSpeed=[1.5, 3.5]),
                                          order=WARRIOR_ORDER - 1), audio_fields("dash_1", volume=0.8)]),
            node("RunDust", (0, 0.05), [ps(dict(dust, bursts=[], rateOverTime=6, looping=True), order=WARRIOR_ORDER - 1)]),
            guard,
        ],
    }


# ---- the wave enemies ------------------------------------------------------------------------------

def enemy_prefab(pool, e):
    bw, bh = e["box"]
    bar_w = 0.9 if pool != "kingSkeleton" else 1.3
    bar_scale = bar_w / 2.56
    appear = {"bursts": [{"time": 0, "count": 6}], "duration": 1.0, "rateOverTime": 24, "shapeType": 1, "radius": 0.3,
              "startLifetime": [0.4, 0.7], "startSpeed": [0.2, 0.8], "startSize": [0.25, 0.5], "sprite": "fx_smoke_0",
              "startColor": {"min": "#3a2f5a", "max": "#6a5a8a"}, "colorOverLifetime": fade([1, 1, 1, 0.7]),
              "simulationSpace": 1, "maxParticles": 48}
    return {
        "name": e["prefab"],
        "comment": f"A wave enemy from the pool \"{pool}\" (tagged Enemy, on the Enemy layer): its body, the art with the "
                   "animator, the hurt tint and the strike its attack calls, its floating HP bar, the smoke of its fall "
                   "into the arena and its sounds. Generated by tools/levels/challenge.py.",
        "tag": "Enemy", "layer": "Enemy",
        "components": [
            {"type": "Rigidbody2D", "fields": {"mass": 1.0, "gravityScale": 1.0, "constraints": 4}},
            {"type": "BoxCollider2D", "fields": {"size": [bw, bh], "offset": [0, bh / 2], "friction": 0.0}},
            {"type": "Enemy", "fields": {"maxHp": e["maxHp"], "speed": e["speed"], "attackDistance": e["attackDistance"],
                                         "attackTime": e["attackTime"], "distanceMoveBack": 2.0, "timeIntro": 1.85,
                                         "cantFall": e["cantFall"], "groundLayer": ["Ground"], "checkGround": "CheckGround",
                                         "anim": "Anim", "skeletonAnim": "Anim", "jumpEffect": "AppearFx",
                                         "hpBar": "HPBar/Fill", "HPObjTurnOffWhenDie": "HPBar", "poolTag": pool}},
        ],
        "children": [
            node("CheckGround", (0, 0)),
            node("Anim", (0, 0), [
                {"type": "SpriteRenderer", "fields": {"sprite": f"{e['sprites']}_walk_0", "flipX": True, "sortingOrder": ENEMY_ORDER}},
                {"type": "Animator", "fields": {"runtimeAnimatorController": e["sprites"]}},
                {"type": "AnimAttack", "fields": {"damage": e["damage"], "attackPoint1": "Anim/AttackPoint",
                                                  "radiusAttack": e["radius"], "attackLayer": ["Player"], "critRate": e["crit"]}},
                {"type": "PlayAudioSource", "fields": {"SoundSource": "Anim"}},
                audio_fields("challenge_bone_collapse_1", volume=0.8),
            ], [node("AttackPoint", (-e["reach"], bh * 0.55))]),
            {"name": "HPBar", "active": False, "transform": {"position": [-bar_w / 2, e["bar_y"]], "scale": [bar_scale, bar_scale]},
             "children": [
                 node("Frame", (0, 0), [{"type": "SpriteRenderer", "fields": {"sprite": "hud_bar_frame", "sortingOrder": ENEMY_ORDER + 3}}]),
                 node("Fill", (0, 0), [{"type": "SpriteRenderer", "fields": {"sprite": "hud_bar_hp", "sortingOrder": ENEMY_ORDER + 4}}]),
             ]},
            node("AppearFx", (0, 0.8), [ps(appear, order=ENEMY_ORDER - 1)]),
            node("AppearSound", (0, 0), [audio_fields("challenge_bone_rattle_1", play_on_awake=True, volume=0.7)]),
        ],
    }


# ---- the pooled effects -----------------------------------------------------------------------------

def pooled(name, tag, seconds, components, children=None, comment=None):
    o = {"name": name, "components": components + [{"type": "GenericObject", "fields": {"poolTag": tag, "defTimerToDestroy": seconds,
                                                                                         "timeToDestroy": seconds}}]}
    if comment:
        o["comment"] = comment + " Generated by tools/levels/challenge.py."
    if children:
        o["children"] = children
    return o


def blood_fx():
    drops = sparks(10, "#9a0f1e", "#e02a38", speed=(2, 5), life=(0.3, 0.6), sprite="fx_blood_0", size=(0.1, 0.22))
    drops.update({"gravityModifier": 2.0, "startRotation": [0, 360], "shapeType": 0, "angle": 40, "shapeRotation": -60})
    chips = sparks(8, "#e6d8c0", "#ffffff", speed=(2, 6), life=(0.35, 0.7), sprite="fx_bone_0", size=(0.14, 0.26))
    chips.update({"gravityModifier": 2.5, "startRotation": [0, 360], "angularVelocity": [-400, 400], "shapeType": 0,
                  "angle": 45, "shapeRotation": -60})
    return pooled("BloodFx", "BloodFx", 1.0, [ps(dict(drops, playOnAwake=True)),
                                               audio_fields("challenge_hit_bone_1", play_on_awake=True, volume=0.8)],
                  [node("Chips", components=[ps(dict(chips, playOnAwake=True))])],
                  comment="The burst of a landed blow (blood and bone chips), sprayed away from the attacker.")


def sword_hit():
    s = sparks(12, "#bff4ff", "#ffffff", speed=(3, 8), life=(0.15, 0.35))
    s.update({"shapeType": 0, "angle": 50, "shapeRotation": -90})
    ring = {"bursts": [{"time": 0, "count": 1}], "duration": 0.2, "shapeType": 1, "radius": 0, "startLifetime": 0.15,
            "startSpeed": 0, "startSize": 1.0, "sprite": "fx_burst_1", "colorOverLifetime": fade([1, 1, 1, 1]),
            "sizeOverLifetime": [{"time": 0, "value": 0.6}, {"time": 1, "value": 1.3}], "maxParticles": 2}
    return pooled("SwordHit", "SwordHit", 0.6, [ps(dict(s, playOnAwake=True)),
                                                 audio_fields("challenge_sword_hit_1", play_on_awake=True, volume=0.7)],
                  [node("Ring", components=[ps(dict(ring, playOnAwake=True))])],
                  comment="The spark of the warrior's blade where it bites.")


def damage_txt():
    return pooled("DamageTxt", "DamageTxt", 1.0, [
        {"type": "TextMesh", "fields": {"text": "0", "fontSize": 32, "fontStyle": 1, "anchor": 4, "color": "#fff6ea",
                                        "sortingOrder": NUMBER_ORDER}},
        {"type": "DamagePopup", "fields": {"textMest": ""}},
    ], comment="A floating damage number.")


def guard_bullet():
    trail = {"bursts": [], "rateOverTime": 30, "looping": True, "playOnAwake": True, "duration": 1.0, "shapeType": 1,
             "radius": 0.05, "startLifetime": [0.15, 0.3], "startSpeed": 0, "startSize": [0.1, 0.18], "sprite": "fx_light_0",
             "startColor": {"min": "#5fe0f0", "max": "#ffffff"}, "colorOverLifetime": fade([1, 1, 1, 1]), "maxParticles": 24}
    return pooled("GuardBullet", "GuardBullet", 3.0, [
        {"type": "SpriteRenderer", "fields": {"sprite": "guard_bolt_0", "sortingOrder": FX_ORDER}},
        {"type": "BulletMove", "fields": {"speed": BOLT["speed"], "attackLayer": ["Enemy"], "damage": BOLT["damage"],
                                          "explositionRange": BOLT["explositionRange"]}},
        audio_fields("challenge_bolt_1", play_on_awake=True, volume=0.6),
    ], [node("Trail", components=[ps(trail)])], comment="A bolt of the guard; one that meets nothing goes back after 3 s.")


def guard_bullet_vfx():
    ring = {"bursts": [{"time": 0, "count": 1}], "duration": 0.3, "shapeType": 1, "radius": 0, "startLifetime": 0.25,
            "startSpeed": 0, "startSize": 1.6, "sprite": "fx_burst_2", "colorOverLifetime": fade([1, 1, 1, 1]),
            "sizeOverLifetime": [{"time": 0, "value": 0.4}, {"time": 1, "value": 1.6}], "maxParticles": 2, "playOnAwake": True}
    s = sparks(14, "#5fe0f0", "#ffffff", speed=(2, 6))
    return pooled("GuardBulletVFX", "GuardBulletVFX", 0.6, [ps(ring), audio_fields("challenge_bolt_burst_1", play_on_awake=True, volume=0.7)],
                  [node("Sparks", components=[ps(dict(s, playOnAwake=True))])], comment="The burst of a guard's bolt.")


# ---- the HUD ---------------------------------------------------------------------------------------

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
                                                "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def stretch():
    return rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1))


def image(sprite=None, color=None, raycast=True, **extra):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if not raycast:
        f["raycastTarget"] = False
    f.update(extra)
    return {"type": "Image", "fields": f}


def text(value, size, color="#fffaf0", align=4, bold=True):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "color": color,
                                       "raycastTarget": False, "fontStyle": 1 if bold else 0, "horizontalOverflow": 1}}


def ui(name, components, children=None, active=True):
    o = {"name": name, "components": components}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def action_button(name, icon, pos, size, cd=None, cd_text=True):
    """A round action button: the disc, its glyph, the press burst and (for cool-downs) the dark
    radial overlay with the seconds left."""
    children = [ui("Icon", [rect(size=(size * 0.62, size * 0.62)), image(icon, raycast=False)]),
                ui(name + "Fx", [rect(size=(size * 1.1, size * 1.1)), image("challenge_press_ring", "#bff4ff00", raycast=False)],
                   active=False)]
    if cd:
        overlay_children = [ui(cd + "Txt", [rect(size=(size, size)), text("0", int(size * 0.32))])] if cd_text else None
        children.append(ui(cd, [rect(size=(size * 0.9, size * 0.9)),
                                image("hud_gauge_cover", "#000000c0", raycast=False, type=3, fillMethod=4, fillOrigin=2,
                                      fillClockwise=False, fillAmount=1.0)], overlay_children, active=False))
    return ui(name, [rect((1, 0), pos, (size, size)), image("hud_btn_bg"), {"type": "Button", "fields": {"pressedColor": "#a0a0a0ff"}}],
              children)


def panel_button(name, label, pos, width=300):
    return ui(name, [rect(pos=pos, size=(width, 90)), image("hud_button"), {"type": "Button", "fields": {"pressedColor": "#c0c0c0ff"}}],
              [ui("Label", [rect(size=(width, 90)), text(label, 40, "#3a1f10")])])


def hud():
    # The action arc around the attack button (bottom right, canvas units from that corner).
    cx, cy, r = -250, 250, 275
    arc = {}
    for k, name in enumerate(("JumBtn", "DashBtn", "Skill1Btn", "Skill2Btn", "Skill3Btn", "Skill4Btn")):
        a = math.radians(196 - k * 27.5)
        arc[name] = (round(cx + r * math.cos(a)), round(cy + r * math.sin(a)))
    buttons = [
        action_button("AttackBtn", "challenge_icon_sword", (cx, cy), 240),
        action_button("JumBtn", "hud_icon_jump", arc["JumBtn"], 150, "JumCD", cd_text=False),
        action_button("DashBtn", "hud_icon_dash", arc["DashBtn"], 150, "DashCD"),
        action_button("Skill1Btn", "challenge_icon_skill1", arc["Skill1Btn"], 140, "Skill1CD"),
        action_button("Skill2Btn", "challenge_icon_skill2", arc["Skill2Btn"], 140, "Skill2CD"),
        action_button("Skill3Btn", "challenge_icon_skill3", arc["Skill3Btn"], 140, "Skill3CD"),
        action_button("Skill4Btn", "challenge_icon_skill4", arc["Skill4Btn"], 140, "Skill4CD"),
    ]
    items = [ui(name, [rect((0, 0), pos, (120, 120)), image("hud_btn_bg"), {"type": "Button", "fields": {"pressedColor": "#a0a0a0ff"}}],
                [ui("Icon", [rect(size=(74, 74)), image(icon, raycast=False)]),
                 ui(name + "Fx", [rect(size=(132, 132)), image("challenge_press_ring", "#bff4ff00", raycast=False)], active=False)])
             for name, icon, pos in (("Item1Btn", "challenge_icon_potion", (110, 560)), ("Item2Btn", "challenge_icon_bomb", (250, 560)))]
    joystick = ui("Joystick", [rect((0, 0), (270, 270), (320, 320)), image("hud_joystick_base"),
                               {"type": "Joystick", "fields": {"axisOptions": 1, "deadZone": 0.1, "handle": "HUD/Joystick/Knob"}}],
                  [ui("Knob", [rect(size=(150, 150)), image("hud_joystick_knob", raycast=False)])])
    hp = ui("HpPanel", [rect((0, 1), (40, -40), (620, 120), pivot=(0, 1)), image("hud_counter_bg", raycast=False)], [
        ui("Heart", [rect((0, 0.5), (70, 0), (86, 86)), image("hud_icon_heart", raycast=False)]),
        ui("HpBarFrame", [rect((0, 0.5), (130, 0), (400, 62), pivot=(0, 0.5)), image("hud_bar_frame", raycast=False)]),
        ui("HpBar", [rect((0, 0.5), (130, 0), (400, 62), pivot=(0, 0.5)), image("hud_bar_hp", raycast=False)]),
        ui("HpText", [rect((0, 0.5), (330, 0), (200, 70)), text("100", 44)]),
    ])
    countdown = ui("CountdownText", [rect(pos=(0, 80), size=(400, 260)), text("", 170, "#ffd23f00"),
                                     audio_fields("challenge_countdown_1", volume=0.8)])
    wave = ui("WaveRoot", [rect((0.5, 1), (0, -120), (10, 10))], [
        ui("WaveText", [rect(size=(600, 120)), text("", 60, "#fff2d000"), audio_fields("challenge_wave_1", volume=0.9)])])
    settings_btn = ui("OpenSettingBtn", [rect((1, 1), (-90, -85), (130, 130)), image("hud_btn_bg"),
                                         {"type": "Button", "fields": {"pressedColor": "#a0a0a0ff"}}],
                      [ui("Icon", [rect(size=(80, 80)), image("hud_icon_pause", raycast=False)])])
    stars = [ui(f"Star{k + 1}", [rect(pos=(-150 + 150 * k, 150 + (20 if k == 1 else 0)), size=(130, 130)),
                                 image("challenge_star_lit", raycast=False)]) for k in range(3)]
    level_buttons = [ui(f"Level{n}Btn", [rect(pos=(-95 + 190 * (n - 1), 0), size=(150, 150)), image(f"challenge_level_{n}"),
                                          {"type": "Button", "fields": {"pressedColor": "#a0a0a0ff"}},
                                          {"type": "LoadLevelBtn", "fields": {"sceneName": scene,
                                                                              "selectedBtn": f"HUD/FinishUI/Panel/LevelPicker/LevelList/Level{n}Btn/Selected"}}],
                         [ui("Selected", [rect(size=(176, 176)), image("challenge_press_ring", "#ffd23f", raycast=False)], active=False)])
                     for n, scene in ((1, "Challenge"), (2, "Challenge2"))]
    finish = ui("FinishUI", [stretch(), image(color="#0b0910c8")], [
        ui("Panel", [rect(size=(980, 900)), image("hud_panel_bg", raycast=False)], [
            ui("Header", [rect(pos=(0, 400), size=(620, 130)), image("hud_header", raycast=False)],
               [ui("Title", [rect(size=(600, 120)), text("COMPLETE!", 64)])]),
            ui("WinFinishUI", [rect(pos=(-360, 260), size=(170, 170)), image("challenge_emblem_win", raycast=False),
                               audio_fields("ui_win_1", play_on_awake=True)], active=False),
            ui("LoseFinishUI", [rect(pos=(-360, 260), size=(170, 170)), image("challenge_emblem_lose", raycast=False),
                                audio_fields("game_over_1", play_on_awake=True)], active=False),
            ui("Stars", [rect(pos=(40, 60), size=(10, 10))], stars),
            ui("Line1", [rect(pos=(0, 70), size=(800, 56)), text("", 38, "#3a1f10", align=3, bold=False)]),
            ui("Line2", [rect(pos=(0, 10), size=(800, 56)), text("", 38, "#3a1f10", align=3, bold=False)]),
            ui("Line3", [rect(pos=(0, -50), size=(800, 56)), text("", 38, "#3a1f10", align=3, bold=False)]),
            ui("Gold", [rect(pos=(-40, -125), size=(80, 80)), image("hud_icon_coin", raycast=False)],
               [ui("GoldText", [rect(pos=(140, 0), size=(240, 80)), text(" x 0", 46, "#3a1f10", align=3)])]),
            ui("LevelPicker", [rect(pos=(-190, -250), size=(10, 10)),
                               {"type": "LoadLevelUI", "fields": {"listLevelParent": "HUD/FinishUI/Panel/LevelPicker/LevelList",
                                                                  "playBtn": "HUD/FinishUI/Panel/LevelPicker/PlayBtn",
                                                                  "sceneName": "Challenge"}}], [
                ui("LevelList", [rect(size=(10, 10))], level_buttons),
                panel_button("PlayBtn", "Play", (0, -120), 240),
            ]),
            panel_button("RestartBtn", "Restart", (250, -235), 280),
            panel_button("BackToLobbyBtn", "Lobby", (250, -345), 280),
        ]),
    ], active=False)
    setting = ui("SettingUI", [stretch(), image(color="#0b0910b0")], [
        ui("Panel", [rect(size=(720, 560)), image("hud_panel_bg", raycast=False)], [
            ui("Header", [rect(pos=(0, 240), size=(520, 120)), image("hud_header", raycast=False)],
               [ui("Title", [rect(size=(500, 110)), text("PAUSED", 60)])]),
            ui("CloseSettingBtn", [rect(pos=(300, 220), size=(110, 110)), image("hud_btn_bg"),
                                   {"type": "Button", "fields": {"pressedColor": "#a0a0a0ff"}}],
               [ui("Icon", [rect(size=(64, 64)), image("hud_icon_close", raycast=False)])]),
            panel_button("ResumeBtn", "Resume", (0, 40), 340),
            panel_button("BackTolobbyBtn", "Lobby", (0, -90), 340),
        ]),
    ], active=False)
    refs = {
        "AttackBtn": "HUD/AttackBtn", "JumBtn": "HUD/JumBtn", "DashBtn": "HUD/DashBtn", "Skill1Btn": "HUD/Skill1Btn",
        "Skill2Btn": "HUD/Skill2Btn", "Skill3Btn": "HUD/Skill3Btn", "Skill4Btn": "HUD/Skill4Btn",
        "Item1Btn": "HUD/Item1Btn", "Item2Btn": "HUD/Item2Btn",
        "JumCD": "HUD/JumBtn/JumCD", "DashCD": "HUD/DashBtn/DashCD", "Skill1CD": "HUD/Skill1Btn/Skill1CD",
        "Skill2CD": "HUD/Skill2Btn/Skill2CD", "Skill3CD": "HUD/Skill3Btn/Skill3CD", "Skill4CD": "HUD/Skill4Btn/Skill4CD",
        "SkillDashCDTxt": "HUD/DashBtn/DashCD/DashCDTxt", "Skill1CDTxt": "HUD/Skill1Btn/Skill1CD/Skill1CDTxt",
        "Skill2CDTxt": "HUD/Skill2Btn/Skill2CD/Skill2CDTxt", "Skill3CDTxt": "HUD/Skill3Btn/Skill3CD/Skill3CDTxt",
        "Skill4CDTxt": "HUD/Skill4Btn/Skill4CD/Skill4CDTxt",
        "playerHpBar": "HUD/HpPanel/HpBar", "playerHpText": "HUD/HpPanel/HpText", "playerHpUI": "HUD/HpPanel",
        "FinishUI": "HUD/FinishUI", "LoseFinishUI": "HUD/FinishUI/Panel/LoseFinishUI", "WinFinishUI": "HUD/FinishUI/Panel/WinFinishUI",
        "star1": "HUD/FinishUI/Panel/Stars/Star1", "star2": "HUD/FinishUI/Panel/Stars/Star2", "star3": "HUD/FinishUI/Panel/Stars/Star3",
        "tileTxt": "HUD/FinishUI/Panel/Header/Title", "line1Txt": "HUD/FinishUI/Panel/Line1", "line2Txt": "HUD/FinishUI/Panel/Line2",
        "line3Txt": "HUD/FinishUI/Panel/Line3", "goldTxt": "HUD/FinishUI/Panel/Gold/GoldText",
        "RestartBtn": "HUD/FinishUI/Panel/RestartBtn", "BackToLobbyBtn": "HUD/FinishUI/Panel/BackToLobbyBtn",
        "SettingUI": "HUD/SettingUI", "OpenSettingBtn": "HUD/OpenSettingBtn", "CloseSettingBtn": "HUD/SettingUI/Panel/CloseSettingBtn",
        "ResumeBtn": "HUD/SettingUI/Panel/ResumeBtn", "BackTolobbyBtn": "HUD/SettingUI/Panel/BackTolobbyBtn",
        "stateManager": "Director",
    }
    for b in ("AttackBtn", "JumBtn", "DashBtn", "Skill1Btn", "Skill2Btn", "Skill3Btn", "Skill4Btn", "Item1Btn", "Item2Btn"):
        refs[b + "Fx"] = f"HUD/{b}/{b}Fx"
    return {"name": "HUD",
            "comment": "The arena HUD: HP, the joystick and the action buttons with their cool-downs, the countdown and wave "
                       "banner, the pause panel and the result board with the level picker.",
            "components": [stretch(), {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                                                                    "sortingOrder": 10}},
                           {"type": "UIInGame", "fields": refs}],
            "children": [hp, joystick] + buttons + items + [countdown, wave, settings_btn, setting, finish]}


# ---- the arena frame --------------------------------------------------------------------------------

def frame_prefab():
    templates = [{"prefab": prefab, "name": prefab} for _, prefab, _, _ in POOLS]
    pools = [{"tag": tag, "template": f"Pooler/Templates/{prefab}", "amount": amount, "shouldExpandPool": grow, "extensionLimit": 0}
             for tag, prefab, amount, grow in POOLS]
    camera = node("CameraRig", (0, 0), [{"type": "CameraFollowTarget2", "fields": {"FollowSpeed": 3.0}}], [
        {"name": "MainCamera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "fields": {"orthographicSize": CAMERA_SIZE, "backgroundColor": "#141430"}},
                        {"type": "CameraShake", "fields": {}}],
         "children": [{"name": "DarkScreen", "transform": {"position": [0, 0, 10], "scale": [160, 90]},
                       "components": [{"type": "SpriteRenderer", "fields": {"sprite": "fx_white_0", "color": [0.02, 0.02, 0.06, 0],
                                                                            "sortingOrder": DARK_ORDER}}]}]},
    ], tag="Cam")
    return {
        "name": "ChallengeFrame",
        "comment": "Every challenge arena's frame: the camera rig that follows the warrior (with the shake and the skills' dark "
                   "screen), the HUD, the object pool with the enemy and effect templates, and the wave director at the spawn "
                   "centre. Place it where the camera looks; an arena sets Director/StateManager.wavesList. "
                   "Generated by tools/levels/challenge.py.",
        "children": [
            camera,
            {"name": "Pooler", "components": [{"type": "MyPooler.ObjectPooler", "fields": {"shouldDestroyOnLoad": True, "pools": pools}}],
             "children": [{"name": "Templates", "active": False, "children": templates}]},
            hud(),
            {"name": "Director", "transform": {"position": [0, -CAMERA_Y]},
             "comment": "The spawn centre: enemies become its children while they are in the arena.",
             "components": [{"type": "StateManager", "fields": {"uiInGame": "HUD", "spawnRadius": 3,
                                                                "countdownText": "HUD/CountdownText", "waveText": "HUD/WaveRoot/WaveText",
                                                                "centerCameraPoint": "CameraRig"}}]},
        ],
    }


# ---- the arenas (Tiled maps) -------------------------------------------------------------------------

PPU = 64
# The map's tile area is x 0..16, y 0..16 (the loader puts its bottom-left corner at the world's
# origin); the arena lies around it, at negative x and below y 0 as well, which Tiled allows.
MAP_W, MAP_H = 16, 16


def px(x, y):
    return x * PPU, (MAP_H - y) * PPU


def wave_table(waves):
    return json.dumps([{"enemies": [{"name": n, "amount": a} for n, a in w]} for w in waves], separators=(",", ":"))


def arena(name, waves):
    objects, colliders = [], []
    next_id = [1]

    def add(target, obj_name, cls, pos, props=None, size=None):
        oid = next_id[0]
        next_id[0] += 1
        x, y = px(*pos)
        o = {"id": oid, "name": obj_name, "type": cls or "", "x": x, "y": y, "width": 0, "height": 0, "rotation": 0,
             "visible": True}
        if size:
            w, h = size
            o.update({"x": x - w * PPU / 2, "y": y - h * PPU / 2, "width": w * PPU, "height": h * PPU})
        else:
            o["point"] = True
        if props:
            o["properties"] = props
        target.append(o)
        return oid

    def sprite_obj(obj_name, sprite, pos, layer="Background", order=0, scale=None):
        props = [{"name": "SpriteRenderer.sprite", "type": "string", "value": sprite},
                 {"name": "SpriteRenderer.sortingLayerName", "type": "string", "value": layer},
                 {"name": "SpriteRenderer.sortingOrder", "type": "int", "value": order}]
        return add(objects, obj_name, "ArenaSprite", pos, props)

    for k, x in enumerate(range(-40, 40, 20)):
        sprite_obj(f"Backdrop{k}", "arena_backdrop", (x, FLOOR_Y), "Background", 0)
        sprite_obj(f"Floor{k}", "arena_floor", (x, FLOOR_Y), "Default", 0)
    for k, x in enumerate((-15, -7, 1, 7)):
        sprite_obj(f"Pillar{k}", "arena_pillar", (x, FLOOR_Y), "Background", 5)
    sprite_obj("WallLeft", "arena_wall", (WALL_LEFT - 1.0, FLOOR_Y - 1.0), "Default", 1)
    sprite_obj("WallRight", "arena_wall", (WALL_RIGHT + 1.0, FLOOR_Y - 1.0), "Default", 1)
    add(objects, "ChallengeFrame", "ChallengeFrame", (-4.5, CAMERA_Y),
        [{"name": "Director/StateManager.wavesList", "type": "string", "value": wave_table(waves)}])
    add(objects, "Warrior", "Warrior", (-4.5, FLOOR_Y))
    # The floor and the walls: solid, on the Ground layer.
    add(colliders, "Floor", None, ((WALL_LEFT + WALL_RIGHT) / 2, FLOOR_Y - 2.0), size=(WALL_RIGHT - WALL_LEFT + 4, 4.0))
    add(colliders, "WallLeftBlock", None, (WALL_LEFT - 1.0, 8.0), size=(2.0, 24.0))
    add(colliders, "WallRightBlock", None, (WALL_RIGHT + 1.0, 8.0), size=(2.0, 24.0))
    layers = [
        {"id": 1, "name": "Arena", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1, "visible": True, "draworder": "topdown",
         "objects": objects},
        {"id": 2, "name": "Ground", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1, "visible": True, "draworder": "topdown",
         "properties": [{"name": "collision", "type": "bool", "value": True}, {"name": "tag", "type": "string", "value": "Ground"},
                        {"name": "layer", "type": "string", "value": "Ground"}, {"name": "friction", "type": "float", "value": 0.4}],
         "objects": colliders},
    ]
    props = [{"name": "generatedBy", "type": "string", "value": GENERATOR},
             {"name": "pixelsPerUnit", "type": "float", "value": PPU},
             {"name": "layerNames", "type": "string", "value": "8:Player, 9:Enemy, 10:Ground"},
             {"name": "ignoreCollisions", "type": "string", "value": "Enemy/Enemy, Player/Enemy"},
             {"name": "gravity", "type": "string", "value": "0, -40"},
             {"name": "cameraSize", "type": "float", "value": CAMERA_SIZE}]
    m = {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal", "renderorder": "right-down",
         "width": MAP_W, "height": MAP_H, "tilewidth": PPU, "tileheight": PPU, "infinite": False,
         "nextlayerid": len(layers) + 1, "nextobjectid": next_id[0], "backgroundcolor": "#141430", "properties": props,
         "layers": layers}
    write(Out.path("scenes", "challenge", name + ".tmj"), m)


def arena_sprite_prefab():
    return {"name": "ArenaSprite",
            "comment": "A piece of the arena's scenery: one sprite (set by the arena). Generated by tools/levels/challenge.py.",
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "arena_pillar", "sortingLayerName": "Background"}}]}


def write_all(assets):
    """Writes the challenge mode's controllers, prefabs and arenas under the asset folder `assets`."""
    Out.assets = assets
    write(Out.path("anim", "challenge", "warrior.json"), warrior_controller())
    for e in ENEMIES.values():
        write(Out.path("anim", "challenge", e["sprites"] + ".json"), enemy_controller(e["sprites"]))
    write(Out.path("anim", "challenge", "guard.json"), guard_controller())
    write(Out.path("prefabs", "challenge", "Warrior.json"), warrior_prefab())
    for pool, e in ENEMIES.items():
        write(Out.path("prefabs", "challenge", e["prefab"] + ".json"), enemy_prefab(pool, e))
    write(Out.path("prefabs", "challenge", "BloodFx.json"), blood_fx())
    write(Out.path("prefabs", "challenge", "SwordHit.json"), sword_hit())
    write(Out.path("prefabs", "challenge", "DamageTxt.json"), damage_txt())
    write(Out.path("prefabs", "challenge", "GuardBullet.json"), guard_bullet())
    write(Out.path("prefabs", "challenge", "GuardBulletVFX.json"), guard_bullet_vfx())
    write(Out.path("prefabs", "challenge", "ArenaSprite.json"), arena_sprite_prefab())
    write(Out.path("prefabs", "challenge", "ChallengeFrame.json"), frame_prefab())
    for name, waves in WAVES.items():
        arena(name, waves)


LEVELS = {f"scenes/challenge/{n}.tmj": None for n in ARENAS}  # written by write_all, with the prefabs
