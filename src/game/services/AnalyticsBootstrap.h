// Starts the analytics service in the boot scene: it has the service check its dependencies and,
// when that finishes (whatever the result), turns collection on and says so in the log.
#pragma once

#include "engine/core/Component.h"

namespace game {

class AnalyticsBootstrap : public ln::Behaviour {
    LN_TYPE(AnalyticsBootstrap, ln::Behaviour)

public:
    void Start() override;
};

}  // namespace game
