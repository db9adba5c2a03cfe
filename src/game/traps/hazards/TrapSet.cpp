/*
 * Ties the beam's animation to the ninja's distance and traces the beam only while a strike is on.
 * Each Update passes its tests in order: a ninja exists, he is in range, danger is set, both posts
 * are set. The first one that fails ends the frame.
 */
#include "game/traps/hazards/TrapSet.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics2D.h"

namespace game {

LN_DEFINE_TYPE(TrapSet)

void TrapSet::Describe(ln::TypeBuilder<TrapSet>& t) {
    t.Field("tiaSet", &TrapSet::tiaSet)
        .Field("target", &TrapSet::target)
        .Field("layer", &TrapSet::layer)
        .Field("danger", &TrapSet::danger)
        .Field("player", &TrapSet::player)
        .Field("active", &TrapSet::active)
        .Field("anim", &TrapSet::anim);
    t.Message("Giat", &TrapSet::Giat).Message("StopGiat", &TrapSet::StopGiat);
}

void TrapSet::Start() {
    danger = false;
    player = FindNinja();
    anim = GetComponent<ln::Animator>();
}

void TrapSet::Update() {
    if (!player) {
        ln::Destroy(&gameObject());
        return;
    }
    if (!NearNinja(player.get(), kActiveRange)) {
        // active remembers the last switch, so the animator is touched only on a crossing: a trap
        // at x 100 runs for a ninja from 77 to 123 and goes off once at 124.
        if (active) {
            EnableAnim(false);
            active = false;
        }
        // danger keeps its value here, but no line is traced while he is out of range.
        return;
    }
    if (!active) {
        EnableAnim(true);
        active = true;
    }
    if (!danger) return;
    const ln::Transform* a = tiaSet.get();
    const ln::Transform* b = target.get();
    if (!a || !b) return;
    const ln::Vec3 pa = a->position(), pb = b->position();
    Electrocute(ln::Physics2D::Linecast({pa.x, pa.y}, {pb.x, pb.y}, layer), ln::SendMessageOptions::DontRequireReceiver);
}

void TrapSet::Giat() { StartDanger(); }

}  // namespace game
