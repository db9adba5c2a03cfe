/*
 * Fixes the crash point once, on entry, so the dive does not follow a ninja who moves away; each
 * tick then flies toward that point or lands. Landing undoes the tilt and slimming that entry put
 * on the boss's root.
 */
#include "game/bosses/Boss_FlyFast.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BehaviourFields.h"
#include "engine/core/Transform.h"
#include "game/bosses/BossScript.h"

namespace game {

namespace {
// The crash's shake: duration, magnitude.
constexpr float kCrashShake[2] = {0.3f, 0.15f};
}  // namespace

bool Boss_FlyFast::SetFields(const nlohmann::json& fields, std::string& err) {
    return ln::BehaviourFields(fields, err).Read("speed", speed).Read("dieFall", dieFall).Done();
}

void Boss_FlyFast::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossState::OnStateEnter(animator, info);
    BossScript* b = bossScript.get();
    posOldPlayer = {PlayerPosition().x, kCrashHeight};
    if (b) b->FallFlyVFX();
    if (!dieFall) {
        if (b) {
            ln::Transform& root = b->transform();
            const ln::Vec3 s = root.localScale();
            // Scales the current x rather than setting it, so a mirrored (negative) x keeps its
            // sign.
            root.SetLocalScale({s.x * 0.5f, s.y, s.z});
            root.Rotate(b->IsOnLeftSide() ? -kTilt : kTilt);
        }
    } else {
        posOldPlayer = {animator.transform().position().x, kFallHeight};
    }
}

void Boss_FlyFast::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    BossScript* b = bossScript.get();
    if (!b) return;
    // Being at the point is not enough: while IsAttacking holds, the boss stays in this branch and
    // the landing waits. SetAttacking(true) below sends later ticks here too, so the effects do
    // not repeat.
    if (!IsValidDistance(BodyPosition(), posOldPlayer, kArrival) || b->IsAttacking()) {
        MoveToward(posOldPlayer, speed);
        return;
    }
    if (!dieFall) {
        animator.SetTrigger("Main");
        animator.SetBool("FlyFast", false);
    }
    b->SetAttacking(true);
    if (!dieFall) {
        b->FallVFX();
        b->FlyFastDamage();
        b->transform().SetLocalRotation(0.0f);
        b->transform().SetLocalScale({kRightedScale, kRightedScale, 1.0f});
    }
    BossScript::ShakeCamera(kCrashShake[0], kCrashShake[1]);
    if (!dieFall) b->CheckDirection();
}

}  // namespace game
