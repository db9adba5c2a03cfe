// Switches a whole hierarchy back on: when created it records every object of its hierarchy
// (itself included), and each time it is enabled it activates all of them, so parts that switched
// themselves off during a previous use come back.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class ActiveSelf : public ln::Behaviour {
    LN_TYPE(ActiveSelf, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::Transform>> childs;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
