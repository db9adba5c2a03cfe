// The sprite arrow pad driven by CameraTouchControl: one control with a left and a right half,
// split at its own x. A press on a half runs the ninja that way and lights that half; the finger
// may slide across the middle to turn; a release lets go of the half it is on.
//
// The two sprite fields are wired crosswise to their names (ButtonLeft_EnableSprite lights for
// the right half, ButtonRight_EnableSprite for the left one), and the scene is set up to match.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class SpriteRenderer;
}

namespace game {

class NinjaMovementScript;

class Touch_BTN_Arrows : public ln::Behaviour {
    LN_TYPE(Touch_BTN_Arrows, ln::Behaviour)

public:
    ln::Ref<ln::SpriteRenderer> ButtonLeft_EnableSprite, ButtonRight_EnableSprite;
    ln::Color ColorON{1, 1, 1, 1};
    ln::Color ColorOFF{1, 1, 1, 0.5f};
    int touchIndex = 0;  // the touch that pressed the pad
    bool pressed = false;

    void Start() override;
    void Update() override;
    void OnPress_IE(int index);
    void OnRelease_IE(int index);

private:
    static void Tint(ln::SpriteRenderer* sprite, ln::Color c);
    ln::Ref<NinjaMovementScript> ninja_;  // the object tagged "Player"
    bool onRight_ = false;                // the half the pressing touch is on
};

}  // namespace game
