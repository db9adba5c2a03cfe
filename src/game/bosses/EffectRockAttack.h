// One row of the wolf's rock spikes (a child of the wolf's spike holder). When the slam switches it
// on, its spikes rise one after another, each a little later than the last (0.01 s, then 0.02,
// 0.03 ...), so the row runs out from the wolf along the ground; its damage collider rockColl
// (tagged "BossTrap") is live from 0.15 s to 1.05 s; after 2.5 s the spikes sink and the row
// switches itself off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class EffectRockAttack : public ln::Behaviour {
    LN_TYPE(EffectRockAttack, ln::Behaviour)

public:
    static constexpr float kFirstStep = 0.01f;   // seconds before the second spike; each wait grows by as much
    static constexpr float kHideAfter = 2.5f;    // seconds until the row sinks
    static constexpr float kArmAfter = 0.15f;    // seconds until the collider is live
    static constexpr float kArmedFor = 0.9f;     // seconds it stays live

    std::vector<ln::Ref<ln::GameObject>> objects;  // the spikes, nearest the wolf first
    ln::Ref<ln::GameObject> rockColl;              // the row's damage collider
    float timeStep = kFirstStep;

    void OnEnable() override;
    // Every spike and the row itself off.
    void HideEffect();

private:
    ln::Routine RaiseSpikes();
    ln::Routine ArmCollider();
};

}  // namespace game
