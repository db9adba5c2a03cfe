// Keeps its object turned as the main camera is turned (texts and sprites that face the viewer).
#pragma once

#include "engine/core/Component.h"

namespace game {

class BillBoard : public ln::Behaviour {
    LN_TYPE(BillBoard, ln::Behaviour)

public:
    void Update() override;
};

}  // namespace game
