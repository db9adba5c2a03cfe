// Destroys its object one second after it starts (short-lived copies: corpses, afterimages).
#pragma once

#include "engine/core/Component.h"

namespace game {

class AutoDestruc : public ln::Behaviour {
    LN_TYPE(AutoDestruc, ln::Behaviour)

public:
    void Start() override;
};

}  // namespace game
