// The line shooters' shared entries in a class's field table (include in the .cpp that describes
// a shooter). Each class adds the fields only it has (GunHead, readyA, maufun, bulletEff, RockEff,
// boxCollider).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/LineShooter.h"

namespace game {

template <class C>
void DescribeLineShooter(ln::TypeBuilder<C>& t) {
    t.Field("startPoint", &C::startPoint)
        .Field("endPoint", &C::endPoint)
        .Field("maxDistance", &C::maxDistance)
        .Field("cooldown", &C::cooldown)
        .Field("audioS", &C::audioS)
        .Field("fireA", &C::fireA)
        .Field("dieA", &C::dieA)
        .Field("dir", &C::dir)
        .Field("waiting", &C::waiting)
        .Field("alive", &C::alive)
        .Field("anim", &C::anim)
        .Field("layer", &C::layer);
    t.Routine("WaitCoolDown", &C::WaitCoolDown);
}

}  // namespace game
