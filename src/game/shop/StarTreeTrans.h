// The upgrade tree of the disguise: the odd nodes shorten its cool-down (12 s to 7 s), the even
// ones make it last longer (4 s to 7 s). Its level is "TransLevel".
#pragma once

#include "game/shop/StarTree.h"

namespace game {

class StarTreeTrans : public StarTree {
    LN_TYPE(StarTreeTrans, StarTree)

public:
    const char* LevelKey() const override { return "TransLevel"; }
    const char* NodeText(int node) const override;
};

}  // namespace game
