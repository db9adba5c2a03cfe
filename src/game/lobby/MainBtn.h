// A tab switch: HireAndShow shows every object of ShowItem and hides every object of HireItems.
// The level map's region tabs and the lobby's panel close buttons call it from their buttons.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class MainBtn : public ln::Behaviour {
    LN_TYPE(MainBtn, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::GameObject>> ShowItem;
    std::vector<ln::Ref<ln::GameObject>> HireItems;

    void HireAndShow();
};

}  // namespace game
