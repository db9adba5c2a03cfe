// The soldier record's entries in a class's field table (include in the .cpp that describes a
// soldier class). Each class adds the members the family gives it beyond these (attackingTime,
// crit, speak, active, and its own).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/LayerMask.h"
#include "game/core/MainEventsLog.h"
#include "game/enemies/MarkerSoldier.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

// Fields every soldier has.
template <class C>
void DescribeSoldierRecord(ln::TypeBuilder<C>& t) {
    t.Field("speed", &C::speed)
        .Field("speedFollow", &C::speedFollow)
        .Field("hp", &C::hp)
        .Field("attackDistance", &C::attackDistance)
        .Field("PlayerScript", &C::PlayerScript)
        .Field("mainEvent", &C::mainEvent)
        .Field("EnemyDead", &C::EnemyDead)
        .Field("canSeePlayer", &C::canSeePlayer)
        .Field("attacking", &C::attacking)
        .Field("startPoint", &C::startPoint)
        .Field("anim", &C::anim)
        .Field("MySpriteOBJ", &C::MySpriteOBJ)
        .Field("MySpriteOriginalScale", &C::MySpriteOriginalScale)
        .Field("player", &C::player)
        .Field("target", &C::target)
        .Field("dir", &C::dir)
        .Field("layer", &C::layer);
}

// The four markers and the sighting ray of the marker soldiers.
template <class C>
void DescribeMarkers(ln::TypeBuilder<C>& t) {
    t.Field("boderInL", &C::boderInL)
        .Field("boderInR", &C::boderInR)
        .Field("boderOutL", &C::boderOutL)
        .Field("boderOutR", &C::boderOutR)
        .Field("watchDistance", &C::watchDistance);
}

}  // namespace game
