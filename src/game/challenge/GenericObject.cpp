/*
 * The pooler's call to OnRequestedFromPool arms a countdown, Update spends it, and DiscardToPool
 * hands the object back and disarms it.
 */
#include "game/challenge/GenericObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/challenge/ObjectPooler.h"

namespace game {

LN_DEFINE_TYPE(GenericObject)
void GenericObject::Describe(ln::TypeBuilder<GenericObject>& t) {
    t.Field("defTimerToDestroy", &GenericObject::defTimerToDestroy)
        .Field("timeToDestroy", &GenericObject::timeToDestroy)
        .Field("poolTag", &GenericObject::poolTag)
        .Field("isActive", &GenericObject::isActive)
        .Message("OnRequestedFromPool", &GenericObject::OnRequestedFromPool)
        .Message("DiscardToPool", &GenericObject::DiscardToPool);
}

void GenericObject::OnRequestedFromPool() {
    isActive = true;
    timeToDestroy = defTimerToDestroy;
}

void GenericObject::DiscardToPool() {
    MyPooler::ObjectPooler::Instance()->ReturnToPool(poolTag, &gameObject());
    // Stops the countdown at once, so an object the pooler resets early is not sent back a second
    // time when its old time would have run out.
    isActive = false;
}

void GenericObject::Update() {
    if (!isActive) return;
    timeToDestroy -= ln::Time::deltaTime();
    if (timeToDestroy <= 0.0f) DiscardToPool();
}

}  // namespace game
