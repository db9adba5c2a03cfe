// World touches for the sprite touch buttons (an alternative to the HUD's buttons), on the
// camera. Each touch that begins, moves or ends is traced into the world at its screen point
// against IncludeThisLayer; a touch that begins tells the object under it "OnPress_IE" with the
// touch index, one that ends tells the object under it at release "OnClick_IE" and then
// "OnRelease_IE". Every trace that hits records the point in inputHitPos and DragPos at the touch's
// index, so the buttons can follow a finger. Without touches the mouse acts as touch 0. Touches
// on the HUD never reach the world.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace ln {
class GameObject;
}

namespace game {

class CameraTouchControl : public ln::Behaviour {
    LN_TYPE(CameraTouchControl, ln::Behaviour)

public:
    static constexpr int kTouches = 20;
    // Where each touch's last trace met an object (shared by every control).
    static std::array<ln::Vec3, kTouches> inputHitPos;
    static std::array<ln::Vec3, kTouches> DragPos;

    ln::LayerMask IncludeThisLayer{ln::LayerMask::kDefaultRaycastLayers};

    void Update() override;

private:
    enum class Phase { Began, Moved, Ended };
    void Touch(int index, int pointerId, ln::Vec2 screen, Phase phase);
    // The object under a screen point (null when none), recording the hit at the index.
    ln::GameObject* Trace(int index, ln::Vec2 screen);
};

}  // namespace game
