// A sprung trap that goes off each time the ninja steps into its zone: the trap's animation fires
// "Action" every time, and the first time only a second figure (figureAnim, optional) fires
// "attack" and the hazard collider (hitBox, optional: a child collider tagged "Trap") comes on
// for good. The strike frame of the animation raises PlaySoundTrap1: the strike sound, and the
// dust cloud played at vec3.
//
// Object: the trigger zone and the Animator on the root; hitBox on a child tagged "Trap",
// disabled in the prefab; Dust a particle effect (its children play with it).
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Animator;
class BoxCollider2D;
class ParticleSystem;
class Transform;
}  // namespace ln

namespace game {

class Trap1 : public TrapBase {
    LN_TYPE(Trap1, TrapBase)

public:
    ln::Ref<ln::Animator> anim;        // found on its own object at set-up
    ln::Ref<ln::AudioSource> Trap1Sound;
    ln::Ref<ln::ParticleSystem> Dust;
    ln::Ref<ln::Transform> vec3;       // where the dust is played
    bool isStart = false;              // sprung once
    ln::Ref<ln::Animator> figureAnim;  // optional
    ln::Ref<ln::BoxCollider2D> hitBox; // optional

    void Awake() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

    // Animation events of the trap's own clips.
    void PlaySoundTrap1();
    void PlayDust();  // kept for the clips that raise it; the dust goes with the sound
};

}  // namespace game
