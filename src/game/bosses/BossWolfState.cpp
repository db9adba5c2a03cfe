/*
 * Binds the wolf states to their controller at each entry and gives them helpers that read it,
 * each with its own fallback when it is missing.
 */
#include "game/bosses/BossWolfState.h"

#include "engine/core/Transform.h"
#include "game/bosses/BossWolfScript.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

void BossWolfState::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& state) {
    BossStateBehaviour::OnStateEnter(animator, state);
    // The cast yields null for a boss of another type, which puts Dir and NinjaDying on their
    // fallbacks.
    bossScript = dynamic_cast<BossWolfScript*>(boss());
}

ln::Vec2 BossWolfState::Dir() const {
    const BossWolfScript* wolf = bossScript.get();
    return wolf ? wolf->dir : ln::Vec2{1, 0};
}

void BossWolfState::MoveAndFace(ln::Vec2 target, float speed) {
    MoveToward(target, speed);
    if (BossWolfScript* wolf = bossScript.get()) wolf->CheckDirection({target.x, target.y, 0.0f});
}

bool BossWolfState::NinjaDying() const {
    const BossWolfScript* wolf = bossScript.get();
    const NinjaMovementScript* ninja = wolf ? wolf->PlayerScript.get() : nullptr;
    return ninja && ninja->isDieing;
}

}  // namespace game
