// A display of three hearts (called from animation events or buttons): LifeDown removes one.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Life : public ln::Behaviour {
    LN_TYPE(Life, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::GameObject>> hearts;  // the first, second and third heart

    // i = 1 hides the second heart, i = 2 the third, any other value the first.
    void LifeDown(int i);
};

}  // namespace game
