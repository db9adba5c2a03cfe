/*
 * Flies the boss to the point that SetFields read, then ends the intro. The distance is tested
 * before the move, so the tick that brings the boss within kArrival only moves it, and a later one
 * runs the arrival steps without moving.
 */
#include "game/bosses/Boss_Fly_Start.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BehaviourFields.h"
#include "game/bosses/BossScript.h"

namespace game {

bool Boss_Fly_Start::SetFields(const nlohmann::json& fields, std::string& err) {
    return ln::BehaviourFields(fields, err).Read("startPos", startPos).Done();
}

void Boss_Fly_Start::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossState::OnStateEnter(animator, info);
    if (BossScript* b = bossScript.get()) b->CheckDirection();
}

void Boss_Fly_Start::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    BossScript* b = bossScript.get();
    if (!b) return;
    if (IsValidDistance(BodyPosition(), startPos, kArrival)) {
        animator.SetBool("IntroFinish", true);
        b->TurnOffBossSleepObj();
        b->HPIntro();
        b->GoarSound();
        return;
    }
    MoveFacingNinja(startPos, kSpeed);
}

}  // namespace game
