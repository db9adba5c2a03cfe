/*
 * Polls the pointers each frame and turns them into messages for world objects. Update picks the
 * pointers that count and gives each an array index, Touch drops those over the HUD, and Trace
 * finds the object and records the hit point. The points are static, so they are shared and
 * outlast any one control.
 */
#include "game/core/MessageNames.h"
#include "game/player/CameraTouchControl.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace game {

std::array<ln::Vec3, CameraTouchControl::kTouches> CameraTouchControl::inputHitPos{};
std::array<ln::Vec3, CameraTouchControl::kTouches> CameraTouchControl::DragPos{};

LN_DEFINE_TYPE(CameraTouchControl)

void CameraTouchControl::Describe(ln::TypeBuilder<CameraTouchControl>& t) {
    t.Field("IncludeThisLayer", &CameraTouchControl::IncludeThisLayer);
}

void CameraTouchControl::Update() {
    const int count = ln::Input::touchCount();
    bool fingers = false;
    // A separate first pass, because the mouse may come before a finger in the list, and both
    // would use index 0.
    for (int i = 0; i < count; ++i)
        if (ln::Input::GetTouch(i).id >= 0) fingers = true;
    for (int i = 0; i < count; ++i) {
        const ln::Pointer& p = ln::Input::GetTouch(i);
        // The mouse is touch 0 when no finger is down.
        if (p.id < 0 && fingers) continue;
        const int index = p.id < 0 ? 0 : p.id;
        // Both arrays have 20 entries, so ids 0 to 19 are handled and a touch with id 20 is
        // ignored.
        if (index >= kTouches) continue;
        switch (p.phase) {
            case ln::PointerPhase::Began: Touch(index, p.id, p.position, Phase::Began); break;
            case ln::PointerPhase::Moved: Touch(index, p.id, p.position, Phase::Moved); break;
            case ln::PointerPhase::Ended: Touch(index, p.id, p.position, Phase::Ended); break;
            case ln::PointerPhase::Stationary: break;
        }
    }
}

// The HUD test needs the original pointer id, which is negative for the mouse; index is only for
// the arrays and the message argument.
void CameraTouchControl::Touch(int index, int pointerId, ln::Vec2 screen, Phase phase) {
    // A finger that went down on the HUD belongs to the HUD.
    if (auto* events = ln::Engine::Get().FindSystem<ln::EventSystem>(); events && events->IsPointerOverUI(pointerId)) return;
    // Traced for moves too: they send no message, but the trace updates the recorded points.
    ln::GameObject* hit = Trace(index, screen);
    if (!hit) return;
    // A receiver of "OnClick_IE" may destroy the object, so it is held by reference and checked
    // again before "OnRelease_IE".
    const ln::Ref<ln::GameObject> target(hit);
    switch (phase) {
        case Phase::Began:
            ln::SendMessage(hit, msg::OnPress_IE, index, ln::SendMessageOptions::DontRequireReceiver);
            break;
        case Phase::Moved: break;
        case Phase::Ended:
            ln::SendMessage(hit, msg::OnClick_IE, index, ln::SendMessageOptions::DontRequireReceiver);
            if (ln::GameObject* still = target.get())
                ln::SendMessage(still, msg::OnRelease_IE, index, ln::SendMessageOptions::DontRequireReceiver);
            break;
    }
}

// A miss returns before the arrays are written, so they keep the last point that hit.
ln::GameObject* CameraTouchControl::Trace(int index, ln::Vec2 screen) {
    const ln::Camera* cam = GetComponent<ln::Camera>();
    if (!cam) cam = ln::Camera::main();
    if (!cam) return nullptr;
    const ln::Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    ln::Collider2D* c = ln::Physics2D::OverlapPoint({world.x, world.y}, IncludeThisLayer);
    if (!c) return nullptr;
    // The overlap test is flat; depth is taken from the collider, which puts the point on the
    // object's own plane.
    const ln::Vec3 point{world.x, world.y, c->transform().position().z};
    inputHitPos[static_cast<std::size_t>(index)] = point;
    DragPos[static_cast<std::size_t>(index)] = point;
    return &c->gameObject();
}

}  // namespace game
