// Camera shakes for bosses, traps and explosions, on the level's camera (a child of the follower
// tagged "Cam", so its local position is the shake offset). A shake waits its delay in game time,
// then shakes for its duration in real time (so it runs while the game is paused); shakes overlap,
// and the camera returns to where it rested before the first of them once the last one ends. The
// player's camera-shake setting scales every magnitude (0 turns shaking off).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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

    // Shakes running now (after their delays).
    int shaking() const { return activeShakes_; }

private:
    ln::Routine Shake(float duration, float magnitude, float delay);

    ln::Vec3 restPosition_{};
    int activeShakes_ = 0;
};

}  // namespace game
