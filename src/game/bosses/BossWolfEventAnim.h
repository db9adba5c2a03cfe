// Sits on the wolf's animation object and relays the events of its clips to the wolf's controller:
// the slam's strike frame, the leap's take-off, the lunge's impact and the two beats of its death.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class BossWolfScript;

class BossWolfEventAnim : public ln::Behaviour {
    LN_TYPE(BossWolfEventAnim, ln::Behaviour)

public:
    ln::Ref<BossWolfScript> bossWolfScript;

    void Attack();         // the slam strikes: AttackEffect
    void Jump();           // the take-off: the leap may move (canJump)
    void AttackRun();      // the lunge lands
    void DieAnimEvent();   // the death's first shake
    void DieAnimEvent1();  // the collapse: the big shake and the death burst
};

}  // namespace game
