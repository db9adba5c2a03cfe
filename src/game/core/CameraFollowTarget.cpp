#include "game/core/CameraFollowTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(CameraFollowTarget)

void CameraFollowTarget::Describe(ln::TypeBuilder<CameraFollowTarget>& t) {
    t.Field("FollowTargetOBJ", &CameraFollowTarget::FollowTargetOBJ)
        .Field("FollowSpeed", &CameraFollowTarget::FollowSpeed)
        .Field("BackgroundROOTS", &CameraFollowTarget::BackgroundROOTS)
        .Field("num", &CameraFollowTarget::num)
        .Field("isGuide", &CameraFollowTarget::isGuide)
        .Message("SetNoneFollowTargetOBJ", &CameraFollowTarget::SetNoneFollowTargetOBJ);
}

namespace {
// Parallax factors of the moving background layers: entry 6 follows by `num`, 7 and 8 by these.
constexpr float kLayer7Factor = 0.6f;
constexpr float kLayer8Factor = 0.8f;
}  // namespace

void CameraFollowTarget::Start() {
    if (FollowTargetOBJ) return;
    ln::GameObject* player = ln::GameObject::FindWithTag("Player");
    if (!player) return;
    ln::Transform* lookAhead = player->transform().Find("camTarget");
    FollowTargetOBJ = lookAhead ? &lookAhead->gameObject() : player;
}

void CameraFollowTarget::FixedUpdate() {
    ln::GameObject* target = FollowTargetOBJ.get();
    if (!target || isGuide) return;
    const ln::Vec3 old = transform().position();
    const float k = ln::Mathf::Clamp(FollowSpeed * ln::Time::deltaTime(), 0.0f, 1.0f);
    const ln::Vec3 now{old.x + (target->transform().position().x - old.x) * k, old.y, old.z};
    transform().SetPosition(now);

    const ln::Vec3 d = now - old;
    const float factors[3] = {num, kLayer7Factor, kLayer8Factor};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t layer = 6 + i;
        if (layer >= BackgroundROOTS.size()) break;
        if (ln::GameObject* bg = BackgroundROOTS[layer].get()) bg->transform().Translate(d * factors[i]);
    }
}

void CameraFollowTarget::SetNoneFollowTargetOBJ() { FollowTargetOBJ.reset(); }

}  // namespace game
