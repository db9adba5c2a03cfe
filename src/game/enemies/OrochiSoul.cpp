/*
 * Cycles one object between life and death instead of destroying it. iDied hides the soul and
 * schedules Respaw, Respaw messages the boss, and Summon puts the soul back in play. Start has to
 * run before the first hit, because the hp it copies into maxHp is what each later Summon
 * restores.
 */
#include "game/enemies/OrochiSoul.h"

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/EffectController.h"
#include "game/enemies/EnemyLinks.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(OrochiSoul)

void OrochiSoul::Describe(ln::TypeBuilder<OrochiSoul>& t) {
    t.Field("speed", &OrochiSoul::speed)
        .Field("timeToRespaw", &OrochiSoul::timeToRespaw)
        .Field("PlayerScript", &OrochiSoul::PlayerScript)
        .Field("mainEvent", &OrochiSoul::mainEvent)
        .Field("EnemyAwake", &OrochiSoul::EnemyAwake)
        .Field("EnemyDead", &OrochiSoul::EnemyDead)
        .Field("AwakeDistance", &OrochiSoul::AwakeDistance)
        .Field("player", &OrochiSoul::player)
        .Field("hp", &OrochiSoul::hp)
        .Field("maxHp", &OrochiSoul::maxHp)
        .Field("eff", &OrochiSoul::eff)
        .Field("diePos", &OrochiSoul::diePos)
        .Field("boss", &OrochiSoul::boss);
    t.Message("CheckPlayerDistance", &OrochiSoul::CheckPlayerDistance)
        .Message("Hit", &OrochiSoul::Hit)
        .Message("DashOver", &OrochiSoul::DashOver)
        .Message("iDied", &OrochiSoul::iDied)
        .Message("Respaw", &OrochiSoul::Respaw)
        .Message("Summon", &OrochiSoul::Summon);
}

void OrochiSoul::Start() {
    FindLevelObjects();
    player = enemy::FindNinjaObject();
    maxHp = hp;
    // A soul that starts dead waits hidden for its summons.
    if (EnemyDead)
        if (ln::Transform* look = eff.get()) look->gameObject().SetActive(false);
}

void OrochiSoul::FixedUpdate() {
    // The soul moves by setting its position, so any velocity left by a collision would add a
    // drift of its own.
    ZeroVelocity();
    if (NinjaDying()) {
        MoveToward(diePos);
        return;
    }
    if (Chasing()) MoveToward(NinjaPosition());
}

void OrochiSoul::OnTriggerEnter2D(ln::Collider2D& other) { StingOnTouch(other); }

void OrochiSoul::Hit(ln::Vec2) {
    // With hp 10, nine hits bring it down to 1 and the tenth kills. The killing hit leaves hp at
    // 1; Summon refills it.
    if (hp >= 2) {
        --hp;
        return;
    }
    EnemyDead = true;
    iDied();
}

void OrochiSoul::DashOver() {
    if (EnemyDead) return;
    EnemyDead = true;
    const ln::Vec3 p = position();
    if (EffectController* fx = enemy::FindEffects()) fx->ToeMauXanh({p.x, p.y});
    iDied();
}

void OrochiSoul::iDied() {
    // Respaw is named by a string here, which has to match the name registered in Describe.
    Invoke("Respaw", timeToRespaw);
    // Hit and DashOver have set this already, but iDied is also a message of its own and can
    // arrive without them.
    EnemyDead = true;
    if (ln::Transform* look = eff.get()) look->gameObject().SetActive(false);
    transform().SetPosition(kHiddenAt);
}

void OrochiSoul::Respaw() {
    static const ln::NameId kSummon = ln::InternName("Summon");
    // The message carries no position: whoever calls Summon(p) chooses the place.
    // DontRequireReceiver lets a boss without a "Summon" handler ignore it.
    if (ln::GameObject* summoner = boss.get()) ln::SendMessage(summoner, kSummon, {}, ln::SendMessageOptions::DontRequireReceiver);
}

void OrochiSoul::Summon(ln::Vec3 p) {
    // Moved first, so the soul is already at p when it becomes alive and visible.
    transform().SetPosition(p);
    EnemyDead = false;
    hp = maxHp;
    if (ln::Transform* look = eff.get()) look->gameObject().SetActive(true);
}

}  // namespace game
