// The window of a shop screen onto its preview stage. The stage (WeaponShopGuide's yard, the hero
// hall) is made of world objects behind the screen's canvas; this behaviour sits on the UI element
// the stage shows through and, every frame, puts the stage's centre under the element's centre and
// scales it so that `stageHeight` world units fill the element's height, whatever the screen's
// shape. The stage is shown while the window is and hidden with it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class Camera;
class Transform;
}  // namespace ln

namespace game {

class ShopStageWindow : public ln::Behaviour {
    LN_TYPE(ShopStageWindow, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> stage;      // the world objects of the stage
    float stageHeight = 5.0f;           // world units of the stage the window's height shows
    ln::Ref<ln::Camera> cam;            // the camera (the main camera when not set)

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Places the stage now.
    void Place();
};

}  // namespace game
