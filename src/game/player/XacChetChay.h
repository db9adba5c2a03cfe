// The ninja's corpse: shows how the ninja died at the point of death while his own body waits out
// of view. It lives beside the ninja (the ninja holds it as caiXac), hides itself at start, and
// each death action puts it at the death point, switches it on and plays that cause's death on
// the corpse's skin with its effect. HideNow puts it away again at the rebirth.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class Animator;
class Collider2D;
class ParticleSystem;
}  // namespace ln

namespace game {

class NinjaMovementScript;

class XacChetChay : public ln::Behaviour {
    LN_TYPE(XacChetChay, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> MySpriteOBJ;  // the corpse's skin object (carries NinjaSkin)
    ln::Ref<ln::ParticleSystem> MauXanh, MauDo, SetGiat, Lua;  // poison, blood, electric, fire
    float timeToMove = 0.0f;  // how fast the sliding push fades
    float ForceMove = 0.0f;   // current sliding push
    bool startRun = false;    // the corpse slides (set in the scene)
    ln::Ref<NinjaMovementScript> playerScript;
    ln::Ref<ln::Animator> anim;  // the equipped hero's death state machine, taken at start
    ln::Vec2 startPos{};         // where the corpse rests while hidden
    float forc = 0.0f;           // ForceMove as set in the scene
    ln::Vec3 V3LookRight{1.1f, 1.1f, 1.1f}, V3LookLeft{-1.1f, 1.1f, 1.1f};

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

    // Death actions at the death point p: poison, impaled (or plain death, half the time), shot,
    // burnt, electrocuted.
    void DocAction(ln::Vec2 p);
    void XienAction(ln::Vec2 p);
    void BanAction(ln::Vec2 p);
    void ChayAction(ln::Vec2 p);
    void GiatAction(ln::Vec2 p);
    // Back out of sight at the rebirth; from then on the corpse no longer moves along x.
    void HideNow();

private:
    void ShowAt(ln::Vec2 p, ln::NameId trigger, ln::ParticleSystem* effect);
};

}  // namespace game
