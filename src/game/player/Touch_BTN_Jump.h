// The sprite jump button driven by CameraTouchControl: pressed, the ninja jumps and the sprite
// lights up; released, it dims again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class NinjaMovementScript;

class Touch_BTN_Jump : public ln::Behaviour {
    LN_TYPE(Touch_BTN_Jump, ln::Behaviour)

public:
    ln::Color ColorON{1, 1, 1, 1};
    ln::Color ColorOFF{1, 1, 1, 0.5f};

    void Start() override;
    void OnPress_IE(int touchIndex);
    void OnRelease_IE(int touchIndex);

private:
    void Tint(ln::Color c);
    ln::Ref<NinjaMovementScript> ninja_;  // the object tagged "Player"
};

}  // namespace game
