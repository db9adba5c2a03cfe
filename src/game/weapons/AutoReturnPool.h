// Returns its object to the tagged pool poolName timeReturn seconds after each activation
// (effects taken from MyPooler::ObjectPooler that do not return themselves).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class AutoReturnPool : public ln::Behaviour {
    LN_TYPE(AutoReturnPool, ln::Behaviour)

public:
    std::string poolName;
    float timeReturn = 0.5f;

    void OnEnable() override;

private:
    ln::Routine ReturnLater();
};

}  // namespace game
