// The portal that ends a level: the first time the ninja enters it, lightning strikes at once
// (samset), the ninja is sent "CongPortal" with the portal's object, the portal sound plays, and
// 2 s later (routine P) the portal opens with the thunder clip.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ln {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace ln

namespace game {

class ConPortal : public ln::Behaviour {
    LN_TYPE(ConPortal, ln::Behaviour)

public:
    static constexpr float kOpenDelay = 2.0f;  // seconds from the lightning to the portal

    ln::Ref<ln::AudioSource> AudioFinish;       // the portal sound
    const ln::AudioClip* samsetClip = nullptr;  // the second sound
    ln::Ref<ln::Transform> samset;              // the lightning, shown at once
    ln::Ref<ln::Transform> portal;              // the portal, shown 2 s later
    bool sended = false;                        // fired

    void OnTriggerEnter2D(ln::Collider2D& other) override;
    // Waits 2 s, shows the portal and plays samsetClip.
    ln::Routine P();
};

}  // namespace game
