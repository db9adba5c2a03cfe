/*
 * Shakes the camera on entry and leaves the change itself to the exit, so the vampire's form stays
 * for as long as the state lasts.
 */
#include "game/bosses/Boss_Dracula_Transform.h"

#include "game/bosses/BossDracula.h"

namespace game {

namespace {
constexpr float kShake[2] = {0.5f, 0.1f};  // duration, magnitude
}  // namespace

void Boss_Dracula_Transform::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossState::OnStateEnter(animator, info);
    BossBase::ShakeCamera(kShake[0], kShake[1]);
}

void Boss_Dracula_Transform::OnStateExit(ln::Animator&, const ln::AnimatorStateInfo&) {
    if (BossDracula* d = bossDraculaScript.get()) {
        d->TransformDraculaToBat(true);
        d->DaLanSound();
    }
}

}  // namespace game
