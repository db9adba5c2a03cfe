/*
 * Switches an animated visual on or off by the ninja's horizontal distance and flips this object
 * to face him. Start records the player and the original scale that Update needs; unless isDuoc2
 * is set, Update does nothing.
 */
#include "game/traps/scenery/DuocAnimation.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/AnimatorParams.h"

namespace game {

LN_DEFINE_TYPE(DuocAnimation)

namespace {
constexpr float kWakeDistance = 35.0f;  // along x, from the ninja
}

void DuocAnimation::Describe(ln::TypeBuilder<DuocAnimation>& t) {
    t.Field("player", &DuocAnimation::player)
        .Field("active", &DuocAnimation::active)
        .Field("MyOriginalScale", &DuocAnimation::MyOriginalScale)
        .Field("animator", &DuocAnimation::animator)
        .Field("isDuoc2", &DuocAnimation::isDuoc2);
}

void DuocAnimation::Start() {
    player = ln::GameObject::FindWithTag("Player");
    MyOriginalScale = transform().localScale();
}

void DuocAnimation::Update() {
    if (!isDuoc2) return;
    ln::GameObject* ninja = player.get();
    ln::Animator* a = animator.get();
    if (!ninja || !a) return;
    const float x = transform().position().x;
    const float px = ninja->transform().position().x;
    // The animator has to sit on another object, such as a child: switching off this one would
    // stop Update, and nothing here could wake it.
    if (std::fabs(x - px) > kWakeDistance) {
        a->gameObject().SetActive(false);
        return;
    }
    a->gameObject().SetActive(true);
    a->SetBool(anim::IsDuoc2, true);
    // The sign of the current x scale tells the facing, so the scale is written only when a flip
    // is due. At x 10 with scale 1, a ninja at 7 makes it -1; at equal x it keeps its facing.
    const ln::Vec3 s = transform().localScale();
    if (s.x > 0.0f && px < x) transform().SetLocalScale({-MyOriginalScale.x, s.y, 1.0f});
    else if (s.x < 0.0f && px > x) transform().SetLocalScale({MyOriginalScale.x, s.y, 1.0f});
}

}  // namespace game
