/*
 * Strikes on the beat of its own animation, whose events open and close the danger period. Start
 * keeps that animation off, so no strike can come before StartDelay enables it. While danger is
 * set, Update traces the lightning anew each frame, so a ninja who walks under the cloud in
 * mid-strike is still hit.
 */
#include "game/traps/hazards/TrapMay.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics2D.h"

namespace game {

namespace {

const ln::MessageName kStartDelay{"StartDelay"};

}  // namespace

LN_DEFINE_TYPE(TrapMay)

void TrapMay::Describe(ln::TypeBuilder<TrapMay>& t) {
    t.Field("StartPoint", &TrapMay::StartPoint)
        .Field("delay", &TrapMay::delay)
        .Field("danger", &TrapMay::danger)
        .Field("anim", &TrapMay::anim)
        .Field("player", &TrapMay::player);
    t.Message("StartDelay", &TrapMay::StartDelay).Message("Giat", &TrapMay::Giat).Message("StopGiat", &TrapMay::StopGiat);
}

void TrapMay::Start() {
    danger = false;
    anim = GetComponent<ln::Animator>();
    EnableAnim(false);
    player = FindNinja();
    Invoke(kStartDelay, delay);
    if (!player) ln::Destroy(&gameObject());
}

void TrapMay::StartDelay() { EnableAnim(true); }

void TrapMay::Giat() {
    // Distance is judged once per strike: with the cloud at x 50 and the ninja at 29, 21 units
    // away, this strike stays harmless even if he then comes closer.
    if (!NearNinja(player.get())) return;
    StartDanger();
}

void TrapMay::Update() {
    if (!danger) return;
    const ln::Transform* from = StartPoint.get();
    const ln::Vec3 o = from ? from->position() : transform().position();
    Electrocute(ln::Physics2D::Raycast({o.x, o.y}, {0, -1}), ln::SendMessageOptions::RequireReceiver);
}

}  // namespace game
