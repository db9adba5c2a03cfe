// The golden shuriken: a piercing variant that sends "Hit2" instead of "Hit". Each physics tick
// it probes one tick of travel ahead of itself: enemies, metal, traps, wood, porcelain and hives
// are hit and it flies on; a wall, and anything else, stops it. It moves every tick and vanishes
// 15 units either side of the camera object or when its lifetime ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "game/core/GameEnums.h"

namespace game {

class EffectController;

class FiTieuGolden : public ln::Behaviour {
    LN_TYPE(FiTieuGolden, ln::Behaviour)

public:
    DirFly dirF = DirFly::Left;
    float maxSpeed = 10.0f;
    ln::Ref<ln::Transform> mainCam;  // the object tagged "Cam"
    ln::Vec2 dir{};
    ln::LayerMask layer;
    float timeToLife = 0.0f;
    float maxLifeTime = 3.0f;
    ln::Ref<EffectController> effectScript;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    virtual void Move();
    bool CheckRayCast();
};

}  // namespace game
