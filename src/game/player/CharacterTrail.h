// Afterimages behind a moving character (the vampire's dash): copies of a visual left behind at a
// steady rate, each shrinking and removed after a delay.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterTrail : public ln::Behaviour {
    LN_TYPE(CharacterTrail, ln::Behaviour)

public:
    float activeTime = 1.0f;          // seconds a trail lasts
    bool isTrailActive = false;
    ln::Ref<ln::GameObject> characterObj;  // the visual copied for each afterimage
    float spriteRefreshRate = 0.07f;  // seconds between afterimages
    float delayDeastroy = 0.5f;       // seconds an afterimage lasts
    ln::Ref<ln::GameObject> skeleton; // not used
    ln::Vec3 objScale{1, 1, 1};

    // Starts a trail (ignored while one runs).
    void PlayTrailEffect();
    // Deactivation stops a running trail; the next one may start.
    void OnDisable() override { isTrailActive = false; }
    void OnDestroy() override;

private:
    ln::Routine ActivateTrail(float timeActive);
};

}  // namespace game
