// The upgrade tree of health and shield: the odd nodes give a starting life more, the even ones a
// longer shield (8 s to 15 s). Its level is "HPLevel".
#pragma once

#include "game/shop/StarTree.h"

namespace game {

class StarTreeHP : public StarTree {
    LN_TYPE(StarTreeHP, StarTree)

public:
    const char* LevelKey() const override { return "HPLevel"; }
    const char* NodeText(int node) const override;
};

}  // namespace game
