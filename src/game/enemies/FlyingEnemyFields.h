// The flyers' entries in a class's field table and the messages they all answer (include in the
// .cpp that describes a flyer).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/MainEventsLog.h"
#include "game/enemies/FlyingEnemy.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

template <class C>
void DescribeFlyer(ln::TypeBuilder<C>& t, bool keepsPlayer) {
    t.Field("speed", &C::speed)
        .Field("PlayerScript", &C::PlayerScript)
        .Field("mainEvent", &C::mainEvent)
        .Field("EnemyAwake", &C::EnemyAwake)
        .Field("EnemyDead", &C::EnemyDead)
        .Field("AwakeDistance", &C::AwakeDistance)
        .Field("AnimatorController", &C::AnimatorController)
        .Field("MySpriteOBJ", &C::MySpriteOBJ)
        .Field("MySpriteOriginalScale", &C::MySpriteOriginalScale)
        .Field("ParticleTrail", &C::ParticleTrail)
        .Field("EnemyDiesAudio", &C::EnemyDiesAudio);
    if (keepsPlayer) t.Field("player", &C::player);
    t.Message("CheckPlayerDistance", &C::CheckPlayerDistance).Message("iDied", &C::iDied);
}

}  // namespace game
