/*
 * Raises a group of spikes once per visit. Entry arms a countdown and shakes the camera, the
 * update that ends the countdown makes the spikes, and the exit sends the animator back to the
 * hub.
 */
#include "game/bosses/Boss_Dracula_Attack.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BehaviourFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefabs.h"
#include "game/bosses/BossDracula.h"

namespace game {

namespace {
constexpr float kShake[2] = {3.5f, 0.05f};  // duration, magnitude
}  // namespace

bool Boss_Dracula_Attack::SetFields(const nlohmann::json& fields, std::string& err) {
    return ln::BehaviourFields(fields, err).Read("spike", spike).Read("timeSpawn", timeSpawn).Read("spikes", spikes).Done();
}

void Boss_Dracula_Attack::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossState::OnStateEnter(animator, info);
    timeCount = timeSpawn;
    spawned_ = false;
    BossBase::ShakeCamera(kShake[0], kShake[1]);
}

void Boss_Dracula_Attack::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    if (spawned_) return;
    timeCount -= ln::Time::deltaTime();
    if (timeCount > 0.0f) return;
    // Set before the controller check, so a visit gets one attempt even if the controller is
    // missing.
    spawned_ = true;
    BossDracula* d = bossDraculaScript.get();
    if (!d) return;
    const float rotation = animator.transform().rotation();
    for (int i = 0; i < spikes; ++i) {
        // Each x is drawn on its own, so two spikes can land on the same spot.
        const float x = static_cast<float>(d->RandomRange(kLeftmost, kRightmost));
        ln::Prefabs::Instantiate(spike, {x, kDepth, 0.0f}, rotation);
    }
}

// The hub clears this trigger as it is entered, so it can't fire there a second time.
void Boss_Dracula_Attack::OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo&) { animator.SetTrigger("Main"); }

}  // namespace game
