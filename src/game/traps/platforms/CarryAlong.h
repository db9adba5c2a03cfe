// Makes level objects ride on this one: at wake-up the listed objects become its children
// (keeping where they are), so they move with it. A moving platform placed in a level carries its
// tiles this way (the tiles are level markers; the platform is a prefab).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class CarryAlong : public ln::Behaviour {
    LN_TYPE(CarryAlong, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::GameObject>> objects;

    void Awake() override;
};

}  // namespace game
