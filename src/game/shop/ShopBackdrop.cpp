/*
 * Swaps the lobby's objects for a backdrop while the screen is shown, and keeps that backdrop
 * centred on the camera and large enough to fill its view. OnEnable remembers in putAway_ what it
 * hid, and OnDisable uses that list to bring it back.
 */
#include "game/shop/ShopBackdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace game {

LN_DEFINE_TYPE(ShopBackdrop)

void ShopBackdrop::Describe(ln::TypeBuilder<ShopBackdrop>& t) {
    t.Field("backdrop", &ShopBackdrop::backdrop)
        .Field("backdropSize", &ShopBackdrop::backdropSize)
        .Field("lobbyItems", &ShopBackdrop::lobbyItems)
        .Field("cam", &ShopBackdrop::cam);
    t.Message("Place", &ShopBackdrop::Place);
}

void ShopBackdrop::OnEnable() {
    putAway_.clear();
    // Only objects active at this moment are hidden and remembered, which is what lets OnDisable
    // tell them apart.
    for (const auto& item : lobbyItems)
        if (ln::GameObject* go = item.get(); go && go->activeSelf()) {
            go->SetActive(false);
            putAway_.push_back(item);
        }
    if (ln::GameObject* b = backdrop.get()) b->SetActive(true);
    Place();
}

void ShopBackdrop::OnDisable() {
    if (ln::GameObject* b = backdrop.get()) b->SetActive(false);
    // Only what this screen put away comes back (a panel the lobby had hidden stays hidden).
    for (const auto& item : putAway_)
        if (ln::GameObject* go = item.get()) go->SetActive(true);
    putAway_.clear();
}

void ShopBackdrop::LateUpdate() { Place(); }

void ShopBackdrop::Place() {
    ln::GameObject* b = backdrop.get();
    ln::Camera* camera = cam ? cam.get() : ln::Camera::main();
    if (!b || !camera) return;
    ln::Transform& t = b->transform();
    const ln::Vec3 eye = camera->transform().position();
    // The backdrop keeps its own z, so its depth in the scene does not change.
    t.SetPosition({eye.x, eye.y, t.position().z});
    const float viewH = camera->orthographicSize * 2.0f;
    const float viewW = camera->halfWidth() * 2.0f;
    // The larger ratio covers the view without gaps: a 20 x 10 view over a 16 x 10 backdrop gives
    // 1.25. The lower bounds prevent division by zero.
    const float s = std::max(viewW / std::max(1e-3f, backdropSize.x), viewH / std::max(1e-3f, backdropSize.y));
    if (std::fabs(t.localScale().x - s) > 1e-4f) t.SetLocalScale({s, s, 1.0f});
}

}  // namespace game
