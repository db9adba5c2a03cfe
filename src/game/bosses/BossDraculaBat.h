// A bat the vampire sends (its second attack): it flies straight at the ninja at speed and is gone
// after timeDestroy seconds, bursting (finishFX) where it is. Touching the ninja, unless he is
// dashing, it stops and poisons him (NinjaBiMuoiDot).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class NinjaMovementScript;

class BossDraculaBat : public ln::Behaviour {
    LN_TYPE(BossDraculaBat, ln::Behaviour)

public:
    static constexpr float kArrival = 0.01f;  // units

    float speed = 10.0f;        // units per second
    float timeDestroy = 3.0f;   // seconds
    std::string finishFX;       // the burst's template (prefab name; none when empty)
    ln::Ref<NinjaMovementScript> PlayerScript;  // found when it is made

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

private:
    float age_ = 0.0f;
};

}  // namespace game
