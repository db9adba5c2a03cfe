// On a shop screen (the shop, the heroes, the upgrades): while the screen is shown it takes the
// whole view. The lobby's own buttons and counters (`lobbyItems`) are put away, and a world
// backdrop covers the courtyard behind the screen's panels, scaled to fill the camera's view
// whatever the screen's shape (the preview stages show through the screens' windows in front of
// it). Everything comes back as it was when the screen is hidden.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class Camera;
}

namespace game {

class ShopBackdrop : public ln::Behaviour {
    LN_TYPE(ShopBackdrop, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> backdrop;                  // a world sprite
    ln::Vec2 backdropSize{19.2f, 10.8f};               // its size at scale 1, world units
    std::vector<ln::Ref<ln::GameObject>> lobbyItems;   // put away while the screen is shown
    ln::Ref<ln::Camera> cam;                           // the main camera when not set

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Scales the backdrop to cover the camera's view, centred on it.
    void Place();

private:
    std::vector<ln::Ref<ln::GameObject>> putAway_;  // the lobby items this screen hid
};

}  // namespace game
