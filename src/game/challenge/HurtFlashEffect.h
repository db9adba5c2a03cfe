// A hurt flash for a character's art: Flash() fills the sprite with flashColor and clears it again,
// flashCount times, interval seconds each way, through the sprite material's "_FillColor" and
// "_FillPhase" properties. Nothing in the arena calls it yet; it is there for an art that wants it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ln {
class SpriteRenderer;
}

namespace game {

class HurtFlashEffect : public ln::Behaviour {
    LN_TYPE(HurtFlashEffect, ln::Behaviour)

public:
    static constexpr int kDefaultFlashCount = 3;

    int flashCount = kDefaultFlashCount;  // a negative count means 3
    ln::Color flashColor = ln::Color::white();
    float interval = 1.0f / 60.0f;  // seconds the fill stays on, and off
    std::string fillPhaseProperty = "_FillPhase";
    std::string fillColorProperty = "_FillColor";
    ln::Ref<ln::SpriteRenderer> meshRenderer;  // the art (this object's renderer when unset)

    void Awake() override;
    void Flash();

private:
    ln::Routine FlashRoutine();
    ln::RoutineId running_ = 0;
};

}  // namespace game
