// A companion blade of a shuriken (listed in its FiTieu::fiTieuPhu): placed beside its parent
// shuriken each time it is enabled, it waits `delay` seconds, then moves along its own x axis at
// maxSpeed while probing with the shuriken's hit table. A blade treats a "Boss" like an "Enemy",
// pushes "PL" objects along its direction, and vanishes after any hit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace game {

class EffectController;
class FiTieu;

class FiTieuPhu : public ln::Behaviour {
    LN_TYPE(FiTieuPhu, ln::Behaviour)

public:
    float maxSpeed = 10.0f;
    float currentSpeed = 0.0f;
    float delay = 0.0f;     // seconds before it starts to move
    float timeCD = 0.0f;    // what is left of the delay
    ln::Vec2 dir{};         // the parent shuriken's direction (copied at start)
    ln::LayerMask layer;
    float timeToLife = 0.0f;
    float maxLifeTime = 3.0f;
    ln::Ref<EffectController> effectScript;
    float distance = 2.0f;
    ln::Ref<ln::Transform> startPosRayCast;
    ln::Vec3 offSetPos{};   // offset from the parent (x mirrored for a left-flying parent)
    ln::Ref<FiTieu> parentFiTieu;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    virtual void Move();
    bool CheckRayCast();
    void CheckDelay();
};

}  // namespace game
