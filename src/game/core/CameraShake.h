// Camera shakes for bosses, traps and explosions. A shake waits its delay in game time, then
// shakes for its duration in real time (so it runs while the game is paused); shakes overlap.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class CameraShake : public ln::Behaviour {
    LN_TYPE(CameraShake, ln::Behaviour)

public:
    // The shake of the current level (set when it is created; reads null when there is none).
    static ln::Ref<CameraShake> instance;

    void Awake() override;
    void OnDestroy() override;
    void ShakeCamera(float duration, float magitude, float timeDelay);

private:
    ln::Routine Shake(float duration, float magnitude, float delay);
};

}  // namespace game
