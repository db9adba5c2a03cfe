/*
 * Starts a countdown routine in OnEnable, so a reused copy is timed afresh on each activation,
 * then hands the object to the shared ObjectPooler, whose instance must exist by then.
 */
#include "game/weapons/AutoReturnPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/challenge/ObjectPooler.h"

namespace game {

LN_DEFINE_TYPE(AutoReturnPool)
void AutoReturnPool::Describe(ln::TypeBuilder<AutoReturnPool>& t) {
    t.Field("poolName", &AutoReturnPool::poolName).Field("timeReturn", &AutoReturnPool::timeReturn);
}

void AutoReturnPool::OnEnable() { StartRoutine(ReturnLater()); }

ln::Routine AutoReturnPool::ReturnLater() {
    co_await ln::WaitForSeconds(timeReturn);
    MyPooler::ObjectPooler::Instance()->ReturnToPool(poolName, &gameObject());
}

}  // namespace game
