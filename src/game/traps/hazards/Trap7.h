// A fire vent that shoots one flame jet upward on each burst of its animation. The burst raises
// Trap7PlaySound: within 20 units of the ninja the sound plays and the flame effect TiaLua is
// moved to Up and played; farther away the sound only stops. The burning zone (a trigger tagged
// "TrapLua" on a child) is raised into the jet and lowered again by the same animation, so it
// burns exactly while the jet shows.
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class ParticleSystem;
class Transform;
}  // namespace ln

namespace game {

class Trap7 : public TrapBase {
    LN_TYPE(Trap7, TrapBase)

public:
    ln::Ref<ln::AudioSource> trap7AudioSource;
    ln::Ref<ln::ParticleSystem> TiaLua;  // the flame jet
    ln::Ref<ln::Transform> Up;           // where the jet is played
    ln::Ref<ln::GameObject> player;      // found at set-up

    void Start() override;

    // Animation event of the burst.
    void Trap7PlaySound();
};

}  // namespace game
