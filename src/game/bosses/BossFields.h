// The boss protocol's entries in a boss class's field and message table (include in the .cpp that
// describes a boss). A class adds its own fields beyond these; one whose protocol fields carry
// other names (the serpent's maxHP, hpcu, hpOrochiFill) writes those entries itself.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Image.h"
#include "game/bosses/BossBase.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

// Hit points and the bar.
template <class C>
void DescribeBossHP(ln::TypeBuilder<C>& t) {
    t.Field("hp", &C::hp)
        .Field("maxHp", &C::maxHp)
        .Field("hpOld", &C::hpOld)
        .Field("EnemyDead", &C::EnemyDead)
        .Field("timeToBeDash", &C::timeToBeDash)
        .Field("flyHpImage", &C::flyHpImage)
        .Field("bossHPUI", &C::bossHPUI);
}

// The level's objects, facing, the state machine and the arena's corners.
template <class C>
void DescribeBossRecord(ln::TypeBuilder<C>& t) {
    t.Field("player", &C::player)
        .Field("PlayerScript", &C::PlayerScript)
        .Field("mainEvent", &C::mainEvent)
        .Field("effectController", &C::effectController)
        .Field("MyOriginalScale", &C::MyOriginalScale)
        .Field("dir", &C::dir)
        .Field("layer", &C::layer)
        .Field("animatorController", &C::animatorController)
        .Field("boder_TL", &C::boder_TL)
        .Field("boder_TR", &C::boder_TR)
        .Field("boder_BR", &C::boder_BR)
        .Field("boder_BL", &C::boder_BL);
}

// The attack cool-down of the wolf and the flying boss.
template <class C>
void DescribeBossAttacks(ln::TypeBuilder<C>& t) {
    t.Field("attacking", &C::attacking)
        .Field("AttackStyle", &C::AttackStyle)
        .Field("attackingTime", &C::attackingTime)
        .Field("attackDistance", &C::attackDistance)
        .Field("timeSkill3", &C::timeSkill3);
    t.Message("EnterAttack", &C::EnterAttack).Message("SetAttacking", &C::SetAttacking).Routine("AttackCoolDown", &C::AttackCoolDown);
}

// The messages every boss answers.
template <class C>
void DescribeBossMessages(ln::TypeBuilder<C>& t) {
    t.Message("Hit", &C::Hit)
        .Message("DashOver", &C::DashOver)
        .Message("HPUpdate", &C::HPUpdate)
        .Message("HPValueUpdateImage", &C::HPValueUpdateImage)
        .Message("HPIntro", &C::HPIntro)
        .Message("iDied", &C::iDied)
        .Message("loadEnd", &C::loadEnd);
}

}  // namespace game
