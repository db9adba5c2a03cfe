/*
 * Raises hands on a countdown: timelastSpawn runs down by the frame time, and currentNumHand
 * counts what is left. Entry refills both from the designer's values, so with the defaults the
 * hands come about 1, 2 and 3 seconds after entry.
 */
#include "game/bosses/Boss_Summon.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BehaviourFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefabs.h"
#include "game/bosses/BossScript.h"

namespace game {

namespace {
// Each hand's shake: duration, magnitude.
constexpr float kHandShake[2] = {1.0f, 0.07f};
}  // namespace

bool Boss_Summon::SetFields(const nlohmann::json& fields, std::string& err) {
    return ln::BehaviourFields(fields, err).Read("hand", hand).Read("numberHand", numberHand).Read("spawRate", spawRate).Done();
}

void Boss_Summon::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossState::OnStateEnter(animator, info);
    currentNumHand = numberHand;
    timelastSpawn = spawRate;
    if (BossScript* b = bossScript.get()) b->GoarSound();
}

void Boss_Summon::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    timelastSpawn -= ln::Time::deltaTime();
    if (timelastSpawn > 0.0f) return;
    BossScript::ShakeCamera(kHandShake[0], kHandShake[1]);
    BossScript* b = bossScript.get();
    // The ninja's x is read anew for each hand, so the hands follow him across the arena. Without
    // a controller the offset is 0.
    const float x = PlayerPosition().x + (b ? b->RandomRange(-kHandSpread, kHandSpread) : 0.0f);
    if (ln::GameObject* h = ln::Prefabs::Instantiate(hand, {x, 0.0f, 0.0f}, animator.transform().rotation()))
        ln::Destroy(h, kHandLifetime);
    timelastSpawn = spawRate;
    // Counts down even if Instantiate gave no hand, so a failed spawn cannot keep the boss in this
    // state.
    currentNumHand -= 1;
    if (currentNumHand <= 0) {
        animator.SetTrigger("Main");
        animator.SetBool("Summon", false);
        timelastSpawn = kDone;
    }
}

}  // namespace game
