/*
 * Drives one fire spike: Start books its removal and starts Rise, which waits, hides the warning
 * and runs the up and down moves. A touch by a ninja who is not dashing puts the flame out early
 * and brings the removal forward.
 */
#include "game/bosses/BossDraculaSkill1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(BossDraculaSkill1)

void BossDraculaSkill1::Describe(ln::TypeBuilder<BossDraculaSkill1>& t) {
    t.Field("sprite", &BossDraculaSkill1::sprite).Field("warn", &BossDraculaSkill1::warn).Field("PlayerScript", &BossDraculaSkill1::PlayerScript);
    t.Routine("Rise", &BossDraculaSkill1::Rise);
}

void BossDraculaSkill1::Start() {
    if (ln::GameObject* tagged = ln::GameObject::FindWithTag("Player"))
        PlayerScript = tagged->GetComponentInParent<NinjaMovementScript>();
    // Longer than the slowest run, 1.6 + 0.5 + 0.7 = 2.8 s, so the sink is over before the
    // removal.
    ln::Destroy(&gameObject(), kLifetime);
    StartRoutine(Rise());
}

ln::Routine BossDraculaSkill1::Rise() {
    co_await ln::WaitForSeconds(ln::Random::Range(kWaitFrom, kWaitTo));
    if (ln::GameObject* w = warn.get()) w->SetActive(false);
    // Up, then down once the rise is over: the sink follows the rise in one sequence.
    ln::Sequence s = ln::Tweens::CreateSequence();
    s.Append(ln::Tweens::MoveY(transform(), kTop, kRiseSeconds).SetEase(ln::Ease::OutExpo));
    s.Append(ln::Tweens::MoveY(transform(), kBottom, kSinkSeconds).SetEase(ln::Ease::InSine));
    s.SetTarget(&transform());
}

void BossDraculaSkill1::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    NinjaMovementScript* ninja = PlayerScript.get();
    // A dash returns before anything is switched off, so the spike can still burn him on a later
    // touch.
    if (ninja && ninja->dashing) return;
    if (ln::Transform* s = sprite.get()) s->gameObject().SetActive(false);
    // With its collider off the spike cannot burn him a second time while the object lasts out
    // kBurntLifetime.
    if (auto* c = GetComponent<ln::Collider2D>()) c->SetEnabled(false);
    ln::Destroy(&gameObject(), kBurntLifetime);
    if (ninja) ninja->NinjaBiChay();
}

}  // namespace game
