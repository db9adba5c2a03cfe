/*
 * Carries the bat across the arena in one straight run. Entry fixes the far end, starts the
 * effects and the damage routine and arms a delay; updates wait it out and then move.
 */
#include "game/bosses/Boss_Dracula_FlyFast.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BehaviourFields.h"
#include "engine/core/Time.h"
#include "game/bosses/BossDracula.h"

namespace game {

namespace {
constexpr float kShake[2] = {0.5f, 0.07f};  // duration, magnitude
}  // namespace

bool Boss_Dracula_FlyFast::SetFields(const nlohmann::json& fields, std::string& err) {
    return ln::BehaviourFields(fields, err).Read("speed", speed).Read("skillDelay", skillDelay).Done();
}

void Boss_Dracula_FlyFast::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossState::OnStateEnter(animator, info);
    timeDelay = skillDelay;
    BossBase::ShakeCamera(kShake[0], kShake[1]);
    BossDracula* d = bossDraculaScript.get();
    if (!d) return;
    // Chosen once, so crossing the middle doesn't turn the bat round.
    targetPos = d->IsOnLeftSide() ? kRightEnd : kLeftEnd;
    d->BatFlyFastFX();
    d->StartRoutine(d->DamageBatFlyFast());
    d->FlyFastDraculaSound();
}

void Boss_Dracula_FlyFast::OnStateUpdate(ln::Animator&, const ln::AnimatorStateInfo&) {
    if (timeDelay > 0.0f) {
        timeDelay -= ln::Time::deltaTime();
        return;
    }
    // At the default speed the 23 units between the two ends take one second.
    MoveToward(targetPos, speed);
}

void Boss_Dracula_FlyFast::OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    animator.SetTrigger("Main");
    if (BossDracula* d = bossDraculaScript.get()) d->FaceDirToPlayer();
}

}  // namespace game
