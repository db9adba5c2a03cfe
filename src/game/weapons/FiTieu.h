// A shuriken: flies straight in its own frame and, every physics tick, probes ahead with a short
// ray. What the ray touches is told apart by its tag (see ShurikenHit.h): the touched object gets
// "Hit" with the touch point, the effect service shows a burst, and a normal shuriken vanishes
// while a skill shuriken flies on through (only a "Boss" stops it). Copies are made inactive by
// the pools and activated by the ninja once placed; the shuriken deactivates itself when it hits,
// leaves the camera's view or outlives its lifetime. It is never destroyed during a level.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "game/core/GameEnums.h"

namespace game {

class EffectController;

class FiTieu : public ln::Behaviour {
    LN_TYPE(FiTieu, ln::Behaviour)

public:
    bool isSkill = false;       // a skill shuriken flies through what it hits
    ln::Vec3 offSet{};          // shift in its own axes each time it is enabled
    float offSetDir = 0.0f;     // extra shift along its own +x, applied with offSet
    DirFly dirF = DirFly::Left; // the pool turns left-flying copies to Left
    float maxSpeed = 10.0f;     // units per second
    ln::Ref<ln::Transform> mainCam;  // the object tagged "Cam" (found at start)
    ln::Vec2 dir{};             // (-1, 0) for Left, (1, 0) for Right, from dirF at start
    ln::LayerMask layer;        // what the probe ray sees
    float timeToLife = 0.0f;    // game time it expires at
    float maxLifeTime = 3.0f;   // seconds
    ln::Ref<EffectController> effectScript;  // the object tagged "Effect" (found at start)
    float distance = 2.0f;      // probe ray length
    ln::Ref<ln::Transform> startPosRayCast;  // where the probe starts (the shuriken itself if unset)
    std::vector<ln::Ref<ln::GameObject>> fiTieuPhu;  // companion blades, re-activated on each enable
    ln::Ref<ln::Transform> rotateObj;  // the spinning sprite, set upright on each enable

    // Each activation: a fresh lifetime, the sprite upright, the blades out, the offset applied.
    void OnEnable() override;
    void Start() override;
    // Off-screen and lifetime rules, then the probe, then the move (see Move).
    void FixedUpdate() override;

    // One tick of flight along its own x axis; the only step a variant overrides.
    virtual void Move();
    // Probes ahead and applies the hit table; true when the ray touched anything.
    bool CheckRayCast();
    // Turns a copy into a left-flyer: mirrored sprite, dirF = Left (the pool calls it once).
    void SetLeftDir();
    ln::Vec2 GetFiTieuDir() const { return dir; }
};

}  // namespace game
