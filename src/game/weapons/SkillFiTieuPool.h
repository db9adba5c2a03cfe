// The pool of the heroes' kill-all skill, on the object tagged "PoolSkill". At level start it
// makes maxPool inactive copies of the equipped hero's skill shuriken ("SkinHeroUsed") as its
// children and hands them out in a fixed rotation. With maxPool 0 it has none: GetFiL returns
// null and the hero's routine skips the launch.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class SkillFiTieuPool : public ln::Behaviour {
    LN_TYPE(SkillFiTieuPool, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::Transform>> listFi;  // the copies, made at start
    int l = 0;                                   // next index
    std::vector<ln::Ref<ln::GameObject>> typeFiTieuArr;  // one skill shuriken per hero
    int maxPool = 0;
    ln::Ref<ln::GameObject> fiTieuTemplate;      // the equipped hero's template
    int typeFiTieuDemo = 1;                      // not read

    void Start() override;
    // The next skill shuriken (null when the pool has none).
    ln::Transform* GetFiL();
};

}  // namespace game
