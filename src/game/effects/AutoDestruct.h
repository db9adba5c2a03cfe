// Removes a one-shot effect once its particles are done: after each activation it checks the
// particle system on its object every 0.5 s and, once neither it nor its children are alive,
// deactivates the object (Deactive, for pooled effects) or destroys it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class AutoDestruct : public ln::Behaviour {
    LN_TYPE(AutoDestruct, ln::Behaviour)

public:
    bool Deactive = false;

    void OnEnable() override;

private:
    ln::Routine CheckIfAlive();
};

}  // namespace game
