#include "game/bosses/BossDraculaHeart.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/bosses/BossDracula.h"

namespace game {

namespace {
// Where the heart may go: x ranges on the left and right of the arena, and three heights.
constexpr int kLeftFrom = -14, kLeftTo = -1, kRightFrom = 0, kRightTo = 8;
constexpr float kLow = 1.4f, kMiddle = 5.0f, kHigh = 8.0f;
}  // namespace

LN_DEFINE_TYPE(BossDraculaHeart)

void BossDraculaHeart::Describe(ln::TypeBuilder<BossDraculaHeart>& t) {
    t.Field("timeTeleport", &BossDraculaHeart::timeTeleport)
        .Field("timeCount", &BossDraculaHeart::timeCount)
        .Field("heartAnim", &BossDraculaHeart::heartAnim)
        .Field("draculaScript", &BossDraculaHeart::draculaScript);
    t.Message("IsHit", &BossDraculaHeart::IsHit).Message("DashOver", &BossDraculaHeart::DashOver);
}

void BossDraculaHeart::Start() {
    // The pulse is on the heart's art (its animator's object when that is a child), so the turn
    // to face left below keeps showing under it.
    ln::Animator* art = heartAnim.get();
    ln::Transform& pulse = art ? art->transform() : transform();
    ln::Tweens::Scale(pulse, {kPulseScale, kPulseScale, 0.0f}, kPulseSeconds)
        .SetEase(ln::Ease::InOutSine)
        .SetLoops(-1, ln::LoopType::Yoyo);
    timeCount = timeTeleport;
}

void BossDraculaHeart::Update() {
    timeCount -= ln::Time::deltaTime();
    if (timeCount > 0.0f) return;
    timeCount = timeTeleport;
    Glide();
}

ln::Vec2 BossDraculaHeart::NextPoint() {
    const bool left = ln::Random::value() < 0.5f;
    const int x = left ? ln::Random::Range(kLeftFrom, kLeftTo + 1) : ln::Random::Range(kRightFrom, kRightTo + 1);
    const float r = ln::Random::value();
    const float y = r < 0.33f ? kLow : r < 0.66f ? kMiddle : kHigh;
    return {static_cast<float>(x), y};
}

void BossDraculaHeart::Glide() {
    const ln::Vec2 p = NextPoint();
    ln::Tweens::Move(transform(), {p.x, p.y, transform().position().z}, kGlideSeconds).SetEase(ln::Ease::InOutSine);
    // Once it has gone right it keeps looking the other way .
    if (p.x > 0.0f) transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
}

void BossDraculaHeart::IsHit() {
    if (ln::Animator* a = heartAnim.get()) a->SetTrigger("Hit");
    if (BossDracula* d = draculaScript.get()) d->HeartTakeDamage();
}

void BossDraculaHeart::DashOver() {
    if (BossDracula* d = draculaScript.get()) d->HeartTakeDamageDash();
}

}  // namespace game
