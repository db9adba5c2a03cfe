/*
 * Holds the state and steps the bosses share, while derived classes supply the death sequence and
 * the art's facing. StartProtocol has to run before the rest: it seeds the generator, records the
 * scale and the full hit points, and looks up the level's objects. Damage goes from Hit or
 * DashOver through hp to the bar's tween, and with the last points on to iDied. Attacks form a
 * cycle: SetAttacking starts a cool-down for the current AttackStyle, and its end clears attacking
 * and picks the next style.
 */
#include "game/bosses/BossBase.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/CameraShake.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

namespace {
// Style 3 is barred for this long after it was used, seconds.
constexpr float kSkill3Rest = 10.0f;
// The opening shake of the flying boss and the vampire: after 1 s of real time, 0.5 s at 0.15.
constexpr float kIntroShakeDelay = 1.0f;
constexpr float kIntroShakeSeconds = 0.5f;
constexpr float kIntroShakeMagnitude = 0.15f;
}  // namespace

LN_DEFINE_TYPE(BossBase)

// The shared record is registered by each class (DescribeBossProtocol).
void BossBase::Describe(ln::TypeBuilder<BossBase>&) {}

// Pure in the header, yet it needs a body because the destructor of every derived class calls it.
BossBase::~BossBase() = default;

// ---- damage ----

void BossBase::Hit(ln::Vec2) {
    if (EnemyDead) return;
    // With 2 points left a hit leaves 1; with 1 left it kills. EnemyDead is set before iDied runs,
    // so damage arriving during the death sequence is ignored.
    if (hp < 2) {
        EnemyDead = true;
        hp = 0;
        HPUpdate();
        iDied();
        return;
    }
    --hp;
    HPUpdate();
}

void BossBase::DashOver() {
    const float now = ln::Time::time();
    // The comparison is strict: after a dash that counts at 12.0 s, the next can count only later
    // than 13.0 s. With 6 points left a dash leaves 1; with 5 it kills.
    if (EnemyDead || !(now > timeToBeDash)) return;
    // Five more points on a boss with five or fewer left end the fight: it does not go on with an
    // empty bar until the next hit.
    if (hp < 2 || hp - kDashDamage <= 0) {
        EnemyDead = true;
        BloodAtBoss();
        hp = 0;
        HPUpdate();
        iDied();
    } else {
        hp -= kDashDamage;
        HPUpdate();
        BloodAtBoss();
    }
    timeToBeDash = now + kDashWindow;
}

// ---- the HP bar ----

void BossBase::HPUpdate() {
    // Two tweens at once would each set the fill on their steps and the older one, ending later,
    // could leave the bar on a stale value.
    hpTween_.Kill();
    // The start value is the previous tween's goal, not what the bar shows. Two quick hits at 20
    // points tween 20 to 19, then 19 to 18, even if the first was cut short. The last argument is
    // the message name that leads to HPValueUpdateImage, so the two must match.
    hpTween_ = ln::Tweens::ValueTo(gameObject(), static_cast<float>(hpOld), static_cast<float>(hp), kHPTweenSeconds,
                                   "HPValueUpdateImage");
    hpOld = hp;
}

void BossBase::HPValueUpdateImage(float t) {
    ln::Image* fill = flyHpImage.get();
    if (!fill) return;
    // The check on maxHp avoids a division by zero; 15 of 20 points gives a fill of 0.75.
    fill->fillAmount = maxHp > 0 ? std::clamp(t / static_cast<float>(maxHp), 0.0f, 1.0f) : 0.0f;
}

void BossBase::HPIntro() {
    if (ln::GameObject* ui = bossHPUI.get()) ui->SetActive(true);
    hpOld = 0;
    hpTween_.Kill();
    hpTween_ = ln::Tweens::ValueTo(gameObject(), 0.0f, static_cast<float>(hp), kHPIntroSeconds, "HPValueUpdateImage");
    // Set to the full value at once, so a hit during the intro tweens from there and not from the
    // part filled so far.
    hpOld = hp;
}

void BossBase::loadEnd() { ln::SceneManager::LoadScene("cotend"); }

// ---- the attack cool-down ----

void BossBase::EnterAttack() {
    // A style with no entry in attackingTime waits 0 s; the sign is tested first because a
    // negative index would turn into a huge unsigned one.
    const float wait = AttackStyle >= 0 && static_cast<std::size_t>(AttackStyle) < attackingTime.size()
                           ? attackingTime[static_cast<std::size_t>(AttackStyle)]
                           : 0.0f;
    StartRoutine(AttackCoolDown(wait));
}

ln::Routine BossBase::AttackCoolDown(float t) {
    // Kept from before the wait, so a change to AttackStyle during the cool-down does not alter
    // which case runs below.
    const int style = AttackStyle;
    co_await ln::WaitForSeconds(t);
    attacking = false;
    if (ln::Rigidbody2D* rb = body()) rb->SetVelocity({0, 0});
    switch (style) {
        case 1:
        case 2: AttackStyle = 0; break;
        case 3:
            AttackStyle = 0;
            timeSkill3 = ln::Time::time() + kSkill3Rest;
            break;
        case 0:
            if (ln::Time::time() >= timeSkill3) {
                AttackStyle = 0;
            } else {
                // Four entries give last = 2, so styles 0, 1 and 2 can come up and the barred
                // style 3 cannot. Casting before subtracting makes an empty list give -2, which
                // falls back to style 0.
                const int last = static_cast<int>(attackDistance.size()) - 2;
                AttackStyle = last > 0 ? RandomRange(0, last) : 0;
            }
            break;
        default: break;
    }
}

// Passing false only clears the flag: a cool-down already running goes on and still picks the next
// style.
void BossBase::SetAttacking(bool b) {
    attacking = b;
    if (b) EnterAttack();
}

ln::Rigidbody2D* BossBase::body() const { return GetComponent<ln::Rigidbody2D>(); }

int BossBase::RandomRange(int a, int b) {
    if (b <= a) return a;
    // The added 1 makes b reachable: for 2 to 5, Below(4) gives 0 to 3. An empty or reversed range
    // returned a above without using up a draw.
    return a + static_cast<int>(random_.Below(static_cast<std::uint32_t>(b - a) + 1u));
}

// Dividing by the largest 32-bit value lets the top draw give exactly 1; the division is done in
// double because float cannot hold that divisor exactly.
float BossBase::RandomValue() { return static_cast<float>(static_cast<double>(random_.Next()) / 4294967295.0); }

float BossBase::RandomRange(float a, float b) { return a + (b - a) * RandomValue(); }

// ---- scene start ----

void BossBase::StartProtocol() {
    // Drawn in its own statement so the first draw is sure to be the upper half of the seed;
    // within one expression the order of the two calls would not be fixed.
    const std::uint64_t high = ln::Random::NextUInt();
    random_ = ln::Pcg32((high << 32) | ln::Random::NextUInt());
    MyOriginalScale = transform().localScale();
    if (ln::GameObject* tagged = ln::GameObject::FindWithTag("Player")) {
        // The tagged object is the ninja's body; a part of him tagged too leads to the same body.
        NinjaMovementScript* ninja = tagged->GetComponentInParent<NinjaMovementScript>();
        PlayerScript = ninja;
        // A tagged object without the ninja's script still serves as the position to aim at, while
        // PlayerScript stays null.
        player = ninja ? &ninja->transform() : &tagged->transform();
    }
    if (ln::GameObject* run = ln::GameObject::FindWithTag("MainEventLog")) mainEvent = run->GetComponent<MainEventsLog>();
    if (ln::GameObject* fx = ln::GameObject::FindWithTag("Effect")) effectController = fx->GetComponent<EffectController>();
    maxHp = hp;
    hpOld = hp;
    timeToBeDash = 0.0f;
}

// ---- the common steps of the death ----

void BossBase::FireDie() { SetTrigger("Die"); }

void BossBase::FinishLevel() {
    if (MainEventsLog* run = mainEvent.get()) run->Finish(0);
}

void BossBase::HideHPUI() {
    if (ln::GameObject* ui = bossHPUI.get()) ui->SetActive(false);
}

// ---- facing ----

void BossBase::FaceToward(float x) {
    // A point exactly level with the boss changes neither scale nor dir.
    const float own = transform().position().x;
    if (x == own) return;
    const bool wantRight = x > own;
    if (wantRight != FacingRight()) {
        // The art's own facing decides which sign of the x scale looks right.
        const float sx = std::abs(MyOriginalScale.x);
        // For art that faces left with an original x scale of 2, right is -2 and left is 2.
        const float right = ArtFacesRight() ? sx : -sx;
        const ln::Vec3 s = transform().localScale();
        transform().SetLocalScale({wantRight ? right : -right, s.y, 1.0f});
    }
    // Set even when no flip was needed, so dir agrees with the art from the first call.
    dir = {wantRight ? 1.0f : -1.0f, 0.0f};
}

// Both sides false also means right: a negative scale on art that faces left.
bool BossBase::FacingRight() const { return (transform().localScale().x > 0.0f) == ArtFacesRight(); }

// ---- hurting the ninja ----

void BossBase::KillSweepBox(ln::Vec2 centre, ln::Vec2 size) {
    ln::Physics2D::OverlapBoxNonAlloc(centre, size, 0.0f, sweep_, layer);
    for (ln::Collider2D* c : sweep_)
        if (c->CompareTag("Player")) StrikeNinja(*c);
}

void BossBase::KillSweepCircle(ln::Vec2 centre, float radius) {
    ln::Physics2D::OverlapCircleNonAlloc(centre, radius, sweep_, layer);
    for (ln::Collider2D* c : sweep_)
        if (c->CompareTag("Player")) StrikeNinja(*c);
}

void BossBase::StrikeNinja(ln::Collider2D& c) {
    // Read before the ninja is told, so the blood appears where he was struck even if that call
    // moves him.
    const ln::Vec3 at = c.transform().position();
    if (NinjaMovementScript* ninja = PlayerScript.get()) ninja->NinjaBiXien();
    if (EffectController* fx = effectController.get()) fx->ToeMau({at.x, at.y});
}

// ---- services ----

void BossBase::BloodAtBoss() {
    ln::GameObject* service = ln::GameObject::FindWithTag("Effect");
    EffectController* fx = service ? service->GetComponent<EffectController>() : nullptr;
    const ln::Vec3 p = position();
    if (fx) fx->ToeMau({p.x, p.y});
}

void BossBase::ShakeCamera(float duration, float magnitude, float delay) {
    if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeCamera(duration, magnitude, delay);
}

ln::Routine BossBase::IntroShake() {
    co_await ln::WaitForSecondsRealtime(kIntroShakeDelay);
    ShakeCamera(kIntroShakeSeconds, kIntroShakeMagnitude);
}

void BossBase::SetTrigger(const char* name) {
    if (ln::Animator* a = animatorController.get()) a->SetTrigger(name);
}

void BossBase::SetBool(const char* name, bool value) {
    if (ln::Animator* a = animatorController.get()) a->SetBool(name, value);
}

void BossBase::SetInteger(const char* name, int value) {
    if (ln::Animator* a = animatorController.get()) a->SetInteger(name, value);
}

ln::Vec3 BossBase::position() const { return transform().position(); }

}  // namespace game
