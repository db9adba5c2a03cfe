// The zone in the wolf's arena that starts the fight: the first time the ninja walks into it, it
// calls PlayIntro on the BossIntro of bossScript (the wolf), switches its own collider off (it fires
// once per scene) and starts the ninja's boss-intro jump (NinjaMovementScript.PlayIntro) as a
// routine of its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class TriggerBossIntro : public ln::Behaviour {
    LN_TYPE(TriggerBossIntro, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> bossScript;  // the boss's object

    void OnTriggerEnter2D(ln::Collider2D& other) override;
};

}  // namespace game
