/*
 * Receives animation events on a hero visual and passes them on. A dash event reuses one of the
 * preplaced afterimages, turning, triggering and moving it to the hero's present spot; a run event
 * goes straight to the ninja's footstep handler.
 */
#include "game/player/PlayerDash.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/AnimatorParams.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(PlayerDash)

void PlayerDash::Describe(ln::TypeBuilder<PlayerDash>& t) {
    t.Field("DGhost", &PlayerDash::DGhost)
        .Field("playerScript", &PlayerDash::playerScript)
        .Field("anim", &PlayerDash::anim)
        .Message("ShowGhost", &PlayerDash::ShowGhost)
        .Message("Step", &PlayerDash::Step);
}

void PlayerDash::ShowGhost(int i) {
    // The index comes from the animation event, so a clip that names more afterimages than the
    // list holds does nothing for the extra ones.
    if (i < 0 || i >= static_cast<int>(DGhost.size())) return;
    ln::GameObject* ghost = DGhost[static_cast<std::size_t>(i)].get();
    if (!ghost) return;
    const NinjaMovementScript* ninja = playerScript.get();
    // Without a ninja the afterimage faces right. Facing left is done with an x scale of -1, which
    // mirrors the sprite and replaces any scale set on the object.
    const bool right = !ninja || ninja->PlayerLooksRight;
    ghost->transform().SetLocalScale(right ? ln::Vec3{1, 1, 1} : ln::Vec3{-1, 1, 1});
    if (auto* ghostAnim = ghost->GetComponent<ln::Animator>()) ghostAnim->SetTrigger(anim::Show);
    // The position is copied once, so the afterimage stays behind while the hero moves on.
    ghost->transform().SetPosition(transform().position());
}

void PlayerDash::Step() {
    if (NinjaMovementScript* ninja = playerScript.get()) ninja->FootStep();
}

}  // namespace game
