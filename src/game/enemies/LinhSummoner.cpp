/*
 * Each physics tick turns the summoner to the ninja and, when there is room for another minion,
 * starts a summoning through AttackStep. Attack only raises attacking, triggers the animation and
 * starts the rest; the copies are made later, when the animation's message reaches
 * AnimEventAttack. minionCount joins the two ends: AnimEventAttack raises it for each copy and
 * MinionDie lowers it, which reopens the gate in FixedUpdate.
 */
#include "game/enemies/LinhSummoner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/enemies/LinhCauGai.h"
#include "game/core/AnimatorParams.h"
#include "game/enemies/SoldierFields.h"

namespace game {

LN_DEFINE_TYPE(LinhSummoner)

void LinhSummoner::Describe(ln::TypeBuilder<LinhSummoner>& t) {
    DescribeMarkers(t);
    DescribeSoldierRecord(t);
    t.Field("attackingTime", &LinhSummoner::attackingTime)
        .Field("crit", &LinhSummoner::crit)
        .Field("speak", &LinhSummoner::speak)
        .Field("active", &LinhSummoner::active)
        .Field("summonCoolDown", &LinhSummoner::summonCoolDown)
        .Field("CauGaiTemplate", &LinhSummoner::CauGaiTemplate)
        .Field("minionCount", &LinhSummoner::minionCount)
        .Field("maxMinionCount", &LinhSummoner::maxMinionCount);
    t.Message("Hit", &LinhSummoner::Hit)
        .Message("Hit2", &LinhSummoner::Hit2)
        .Message("DashOver", &LinhSummoner::DashOver)
        .Message("Exp", &LinhSummoner::Exp)
        .Message("AnimEventAttack", &LinhSummoner::AnimEventAttack)
        .Message("MinionDie", &LinhSummoner::MinionDie)
        .Routine("AttackCoolDown", &LinhSummoner::AttackCoolDown);
}

void LinhSummoner::Start() {
    FindLevelObjects(true);
    target = player;
    RecordSpriteScale();
}

// It summons wherever the ninja is while it is awake: no zone, no ray.
void LinhSummoner::FixedUpdate() {
    if (!ActivationWindow()) return;
    ZeroVelocity();
    const NinjaMovementScript* ninja = PlayerScript.get();
    if (EnemyDead || (ninja && ninja->isTransing) || attacking) return;
    // player needs no null test here, because ActivationWindow has already returned false without
    // one.
    FaceToward(player->position().x);
    if (minionCount >= maxMinionCount) return;
    AttackStep();
}

void LinhSummoner::Attack() {
    speak = false;
    attacking = true;
    SetAnimTrigger(anim::Attack);
    StartRoutine(AttackCoolDown());
}

ln::Routine LinhSummoner::AttackCoolDown() {
    // The rest runs from the trigger, not from the summoning frame: with attackingTime 1 and
    // summonCoolDown 5 the next summoning can start 6 seconds after this one began.
    co_await ln::WaitForSeconds(attackingTime + summonCoolDown);
    attacking = false;
}

void LinhSummoner::AnimEventAttack() {
    const ln::Transform* tmpl = CauGaiTemplate.get();
    if (!tmpl) return;
    const ln::Vec3 at = startPoint ? startPoint->position() : position();
    const int n = ln::Random::RangeInclusive(kLeastPerSummon, kMostPerSummon);
    for (int i = 0; i < n; ++i) {
        const float dx = ln::Random::Range(-kSpreadX, kSpreadX);
        const float dy = ln::Random::Range(-kSpreadY, kSpreadY);
        ln::GameObject* copy = ln::Instantiate(tmpl->gameObject(), at + ln::Vec3{dx, dy, 0.0f}, 0.0f);
        copy->SetActive(true);
        if (auto* minion = copy->GetComponent<LinhCauGai>()) minion->summoner = &gameObject();
        ++minionCount;
        // With 4 alive, a limit of 5 and a draw of 3, the first copy makes 5 and the loop stops.
        // The test follows the copy, so it relies on FixedUpdate having started the summoning
        // below the limit.
        if (minionCount >= maxMinionCount) break;
    }
}

// The inner max keeps the upper bound at 0 or more, since std::clamp is undefined when its low
// bound exceeds its high one.
void LinhSummoner::MinionDie() { minionCount = std::clamp(minionCount - 1, 0, std::max(0, maxMinionCount)); }

void LinhSummoner::Hit(ln::Vec2) { HitSurvived(*this, true); }

void LinhSummoner::iDied() {
    SetAnimTrigger(anim::Die);
    SetGravityScale(0.0f);
    DisableOwnColliders();
    RemoveCorpseLater();
}

}  // namespace game
