/*
 * Sends out one bat per visit: entry arms the countdown, the update that ends it makes the bat,
 * and the exit triggers the return to the hub.
 */
#include "game/bosses/Boss_Dracula_Attack2.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BehaviourFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefabs.h"
#include "game/bosses/BossDracula.h"

namespace game {

bool Boss_Dracula_Attack2::SetFields(const nlohmann::json& fields, std::string& err) {
    return ln::BehaviourFields(fields, err).Read("batFlyObj", batFlyObj).Read("timeSpawn", timeSpawn).Done();
}

void Boss_Dracula_Attack2::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossState::OnStateEnter(animator, info);
    timeCount = timeSpawn;
    spawned_ = false;
}

void Boss_Dracula_Attack2::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    if (spawned_) return;
    timeCount -= ln::Time::deltaTime();
    if (timeCount > 0.0f) return;
    spawned_ = true;
    // Only the chime needs the controller; the bat comes out without it.
    if (BossDracula* d = bossDraculaScript.get()) d->ChimSound();
    const ln::Vec3 at = animator.transform().position();
    // The side is judged against x 0: from x -4 the bat starts at -2.8, from 5 at 3.8, and from
    // exactly 0 it goes right, to 1.2.
    ln::Prefabs::Instantiate(batFlyObj, {at.x + (at.x <= 0.0f ? kAside : -kAside), at.y + kAbove, 0.0f}, 0.0f);
}

void Boss_Dracula_Attack2::OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo&) { animator.SetTrigger("Main"); }

}  // namespace game
