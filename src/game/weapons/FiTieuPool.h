// The pool of the ninja's normal throw, on the object tagged "Pool". At level start it makes every
// shuriken the level will use, as inactive children of itself, from the template of the equipped
// weapon ("TypeFiTieuUsed"): maxPool left-flying copies and maxPool right-flying ones. It hands
// them out in a fixed rotation; a copy still flying when its turn comes again is simply taken
// over (the caller moves it and activates it).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class FiTieuPool : public ln::Behaviour {
    LN_TYPE(FiTieuPool, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::Transform>> FiL, FiR;  // the copies, made at start
    ln::Ref<ln::Transform> GoldFiL, GoldFiR;       // not read: no part of the game throws golden ones
    int l = 0, r = 0;                               // next index on each side
    std::vector<ln::Ref<ln::GameObject>> typeFiTieuArr;  // one template per weapon type
    int maxPool = 3;                                // copies per side
    int typeFiTieuDemo = 1;                         // not read

    void Start() override;

    // The template of the equipped weapon ("TypeFiTieuUsed", written as 0 when missing); an index
    // outside typeFiTieuArr falls back to the first template. Null when there is no template.
    ln::GameObject* GetFiTieuTemplate();
    void LoadFiTieu();
    // The next left- / right-flying shuriken (null when the pool has none).
    ln::Transform* GetFiL();
    ln::Transform* GetFiR();
};

}  // namespace game
