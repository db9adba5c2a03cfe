// A hand the flying boss calls up from the ground under the ninja (Boss_Summon makes it and
// removes it 1.5 s later). It shows only its crack in the ground at first; after
// delayTimeTurnOnHand the hand and its falling stones show, and after delaytimeCollider its damage
// collider col (tagged "BossTrap") is live.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ln {
class BoxCollider2D;
}

namespace game {

class BossFlyHandSummon : public ln::Behaviour {
    LN_TYPE(BossFlyHandSummon, ln::Behaviour)

public:
    ln::Ref<ln::BoxCollider2D> col;
    float delaytimeCollider = 0.0f;    // seconds
    ln::Ref<ln::GameObject> hand;
    float delayTimeTurnOnHand = 0.0f;  // seconds
    ln::Ref<ln::GameObject> rockFall;

    void Start() override;

private:
    ln::Routine TurnOnHand();
    ln::Routine TurnOnCollider();
};

}  // namespace game
