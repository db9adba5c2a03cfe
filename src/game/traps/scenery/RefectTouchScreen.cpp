/*
 * Turns an object at the limits of the main camera's view and restricts how often it may turn. It
 * changes rotation only, not position; canRotate says whether a turn is allowed and delayTime
 * counts down to the next permission.
 */
#include "game/traps/scenery/RefectTouchScreen.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace game {

LN_DEFINE_TYPE(RefectTouchScreen)

namespace {
constexpr float kMargin = 1.2f;         // units inside the screen edge where it turns
constexpr float kTurnCoolDown = 0.1f;   // seconds before it may turn again
}  // namespace

void RefectTouchScreen::Describe(ln::TypeBuilder<RefectTouchScreen>& t) {
    t.Field("delayTime", &RefectTouchScreen::delayTime).Field("canRotate", &RefectTouchScreen::canRotate);
}

void RefectTouchScreen::Update() {
    const ln::Camera* cam = ln::Camera::main();
    if (!cam) return;
    const ln::Vec3 min = cam->ViewportToWorldPoint({0, 0, 0});
    const ln::Vec3 max = cam->ViewportToWorldPoint({1, 1, 0});
    const ln::Vec3 p = transform().position();
    ln::Transform& t = transform();
    if (p.x + kMargin < min.x || p.x > max.x - kMargin) {
        if (canRotate) {
            // Negating the angle and adding a half turn reverses the horizontal heading and keeps
            // the vertical one: 30 becomes -30, then 150.
            t.SetLocalRotation(-t.localRotation());
            t.Rotate(180.0f);
            canRotate = false;
        }
    } else if (p.y + kMargin < min.y || p.y > max.y - kMargin) {
        if (canRotate) {
            // Negation alone reverses the vertical heading: 30 becomes -30.
            t.SetLocalRotation(-t.localRotation());
            canRotate = false;
        }
    } else if (canRotate) {
        return;
    }
    // Each path to here has canRotate false. The delay is refilled as the permission is given, so
    // it is already full when the next turn uses it. An object still at the edge by then turns
    // again.
    if (delayTime <= 0.0f) {
        delayTime = kTurnCoolDown;
        canRotate = true;
    } else {
        delayTime -= ln::Time::deltaTime();
    }
}

}  // namespace game
