// The samurai's stationary skill blade: it does not fly; every physics tick it probes once along
// its own up axis with the shuriken's hit table, and it never vanishes. A "Boss" is struck only
// one tick in twenty on average, so a blade left in a boss does not melt it; "PL" objects are
// always pushed to the left.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace game {

class EffectController;

class SamuraiSkillSword : public ln::Behaviour {
    LN_TYPE(SamuraiSkillSword, ln::Behaviour)

public:
    bool isSkill = false;    // kept from the shuriken's data; the blade always passes through
    ln::Vec3 offSet{};
    float offSetDir = 0.0f;  // not read
    ln::LayerMask layer;
    ln::Ref<EffectController> effectScript;
    float distance = 2.0f;
    ln::Ref<ln::Transform> startPosRayCast;

    void Start() override;
    void FixedUpdate() override;
    bool CheckRayCast();
};

}  // namespace game
