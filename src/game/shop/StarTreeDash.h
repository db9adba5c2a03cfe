// The upgrade tree of the dash: each node takes a second off its cool-down, and the last one lets
// it smash bear traps and cages; from level 6 the tree shows its shield badge. Its level is
// "DashLevel".
#pragma once

#include "game/shop/StarTree.h"

namespace game {

class StarTreeDash : public StarTree {
    LN_TYPE(StarTreeDash, StarTree)

public:
    const char* LevelKey() const override { return "DashLevel"; }
    const char* NodeText(int node) const override;
    ln::Ref<ln::GameObject> shield;  // the badge shown from level 6 on

protected:
    void OnLevelShown() override;
};

}  // namespace game
