// A set of hero pictures, one per hero in SkinHero order, of which only the equipped hero's is
// shown (the first one for a stored hero outside the set). It redraws each time it is shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class SkinHeroUISelect : public ln::Behaviour {
    LN_TYPE(SkinHeroUISelect, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::GameObject>> skinHero;  // LEO, ALENA, CORY, MIAH

    void OnEnable() override;
    void HideSkinHero();
};

}  // namespace game
