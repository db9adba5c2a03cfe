// The vampire's heart: the one place it can be hurt while it keeps its own shape. It floats over
// the arena, pulsing, and every timeTeleport seconds glides for a second to another height on one
// side or the other. Its collider is tagged "DraculaHeart": a shuriken calls IsHit (the heart
// flinches, trigger "Hit" on heartAnim, and the vampire loses a point), a dash sends "DashOver"
// (five points, at most once a second). The vampire hides it when it turns into the bat.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class Animator;
}

namespace game {

class BossDracula;

class BossDraculaHeart : public ln::Behaviour {
    LN_TYPE(BossDraculaHeart, ln::Behaviour)

public:
    static constexpr float kPulseScale = 1.2f;   // the pulse's size
    static constexpr float kPulseSeconds = 1.0f; // one way
    static constexpr float kGlideSeconds = 1.0f;

    float timeTeleport = 2.0f;  // seconds between glides
    float timeCount = 0.0f;     // seconds to the next glide
    ln::Ref<ln::Animator> heartAnim;
    ln::Ref<BossDracula> draculaScript;

    void Start() override;
    void Update() override;

    // A shuriken struck it.
    void IsHit();
    // A dash went through it.
    void DashOver();

    // The next place it glides to: left (x -14 .. -1) or right (0 .. 8) at even odds, at height
    // 1.4, 5 or 8; whole x.
    ln::Vec2 NextPoint();

private:
    void Glide();
};

}  // namespace game
