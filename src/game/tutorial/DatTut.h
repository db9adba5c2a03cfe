// The sinking platform of the tutorial levels: the ninja's first landing on it starts it sinking
// TimeToFall seconds later, at speed units a second down to EndPos; 3 s after the landing it rises
// back to where it started and can be sunk again. A TimeToFall above 3 s has it rise (already at
// its start) before it sinks, and it then stays down until the ninja lands on it again.
//
// Hooks: FallDown() and Up(), scheduled by name by the platform itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class DatTut : public ln::Behaviour {
    LN_TYPE(DatTut, ln::Behaviour)

public:
    static constexpr float kUpAfter = 3.0f;  // seconds from the landing to the rise

    float speed = 1.0f;               // units per second, down and back up
    float TimeToFall = 0.5f;          // seconds from the landing to the sinking
    bool tg = false;                  // landed on (until it rises)
    bool falling = false;
    bool uping = false;
    ln::Ref<ln::Transform> EndPos;    // the lowest place
    ln::Vec3 startPos{};
    float step = 0.0f;                // not used

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const ln::Collision2D& collision) override;

    void FallDown();
    void Up();
};

}  // namespace game
