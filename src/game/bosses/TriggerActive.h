// A zone that wakes the objects of activeOBJ (bosses, boss gates): the first time the ninja
// enters it, each gets the by-name message "Active" (objects without it ignore it), and the zone
// switches itself off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Transform;
}

namespace game {

class TriggerActive : public ln::Behaviour {
    LN_TYPE(TriggerActive, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::Transform>> activeOBJ;  // the objects told to activate

    void OnTriggerEnter2D(ln::Collider2D& other) override;
};

}  // namespace game
