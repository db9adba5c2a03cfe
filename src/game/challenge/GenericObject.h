// A pooled object that sends itself back to its pool (poolTag) defTimerToDestroy seconds after it
// was handed out, or when the pooler resets it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/challenge/IPooledObject.h"

namespace game {

class GenericObject : public ln::Behaviour, public MyPooler::IPooledObject {
    LN_TYPE(GenericObject, ln::Behaviour)

public:
    float defTimerToDestroy = 3.0f;
    float timeToDestroy = 3.0f;
    std::string poolTag;
    bool isActive = false;

    void OnRequestedFromPool() override;
    void DiscardToPool() override;
    // Counts down while handed out, by game time.
    void Update() override;
};

}  // namespace game
