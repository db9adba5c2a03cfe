// A fire trap that bursts two flame jets at once (a totem spitting fire to both sides). Its
// animation raises Trap6PlaySound on each burst: within 20 units of the ninja the sound plays and
// two copies of the flame jet TiaLua are made, one at each burst point (vec3 elements 0 and 1,
// with their positions and turns); farther away the sound only stops. Each copy carries its own
// burning zone (a trigger tagged "TrapLua") and removes itself.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Transform;
}

namespace game {

class Trap6 : public TrapBase {
    LN_TYPE(Trap6, TrapBase)

public:
    ln::Ref<ln::AudioSource> trap6AudioSource;
    ln::Ref<ln::GameObject> TiaLua;             // the flame-jet template (switched off in the prefab)
    std::vector<ln::Ref<ln::Transform>> vec3;   // the two burst points
    ln::Ref<ln::GameObject> player;             // found at set-up

    void Start() override;

    // Animation event of the burst.
    void Trap6PlaySound();
};

}  // namespace game
