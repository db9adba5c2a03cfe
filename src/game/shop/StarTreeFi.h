// The upgrade tree of the shuriken: each node raises the critical chance of a throw (6% to 35%).
// Its level is "FiLevel".
#pragma once

#include "game/shop/StarTree.h"

namespace game {

class StarTreeFi : public StarTree {
    LN_TYPE(StarTreeFi, StarTree)

public:
    const char* LevelKey() const override { return "FiLevel"; }
    const char* NodeText(int node) const override;
};

}  // namespace game
