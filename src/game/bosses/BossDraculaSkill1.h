// A fire spike of the vampire's first attack: a pillar of flame that waits under the floor for a
// moment (1.4 .. 1.6 s), shoots up to y -1.5 in half a second, sinks to y -11 in 0.7 s and is gone
// 5 s after it was raised. While it waits, its warning (warn) glows on the floor above it. Touching it burns the ninja (NinjaBiChay) unless he is dashing; the
// flame then goes out and the spike is removed half a second later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class NinjaMovementScript;

class BossDraculaSkill1 : public ln::Behaviour {
    LN_TYPE(BossDraculaSkill1, ln::Behaviour)

public:
    static constexpr float kLifetime = 5.0f;
    static constexpr float kWaitFrom = 1.4f, kWaitTo = 1.6f;
    static constexpr float kTop = -1.5f, kRiseSeconds = 0.5f;
    static constexpr float kBottom = -11.0f, kSinkSeconds = 0.7f;
    static constexpr float kBurntLifetime = 0.5f;

    ln::Ref<ln::Transform> sprite;              // the flame, hidden when it burns the ninja
    ln::Ref<ln::GameObject> warn;               // the glow on the floor, hidden as it bursts up
    ln::Ref<NinjaMovementScript> PlayerScript;  // found when it is raised

    void Start() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

private:
    ln::Routine Rise();
};

}  // namespace game
