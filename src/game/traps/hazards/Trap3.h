// The running sound of a moving blade (a saw on its rail): it plays while the trap lies within
// 20 units of the ninja and stops beyond. The blade itself is a solid collider tagged "Trap"
// moved by a scenery mover; this behaviour only runs its sound.
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace game {

class Trap3 : public TrapBase {
    LN_TYPE(Trap3, TrapBase)

public:
    ln::Ref<ln::AudioSource> trap3AudioSource;  // a looping clip
    ln::Ref<ln::GameObject> player;             // found at set-up

    void Start() override;
    void Update() override;
};

}  // namespace game
