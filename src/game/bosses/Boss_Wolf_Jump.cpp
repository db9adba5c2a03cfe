/*
 * Chooses the top of the leap once, on entry, and flies there while canJump is set. The controller
 * holds that flag; clearing it on arrival stops both the movement and a second "AttackJump".
 */
#include "game/bosses/Boss_Wolf_Jump.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/bosses/BossWolfScript.h"

namespace game {

namespace {
// The leap's shake: duration, magnitude.
constexpr float kLeapShake[2] = {0.5f, 0.12f};
}  // namespace

void Boss_Wolf_Jump::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossWolfState::OnStateEnter(animator, info);
    BossWolfScript* wolf = bossScript.get();
    if (!wolf) return;
    const ln::Vec2 at = BodyPosition();
    auto distanceTo = [&](const ln::Ref<ln::Transform>& marker) {
        // A marker that is not there counts as distance 0, so the other side wins. On a tie the
        // strict comparison below sends the wolf left.
        const ln::Transform* m = marker.get();
        if (!m) return 0.0f;
        const ln::Vec3 p = m->position();
        return ln::Vec2::Distance(at, {p.x, p.y});
    };
    // Toward the side with more room.
    const bool moreRoomRight = distanceTo(wolf->boder_BR) > distanceTo(wolf->boder_BL);
    // With xJump at 6, a wolf at x 4 aims for (10, 18) or (-2, 18).
    posOldPlayer = {at.x + (moreRoomRight ? xJump : -xJump), kTopHeight};
    wolf->CheckDirection({posOldPlayer.x, posOldPlayer.y, 0.0f});
    ln::Log::Line("maxDistance: " + std::to_string(speed * ln::Time::fixedDeltaTime()));
    BossWolfScript::ShakeCamera(kLeapShake[0], kLeapShake[1]);
}

void Boss_Wolf_Jump::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    BossWolfScript* wolf = bossScript.get();
    if (!wolf || !wolf->canJump) return;
    if (IsValidDistance(BodyPosition(), posOldPlayer, kArrival)) {
        wolf->canJump = false;
        animator.SetTrigger("AttackJump");
    }
    MoveAndFace(posOldPlayer, speed);
}

void Boss_Wolf_Jump::OnStateExit(ln::Animator&, const ln::AnimatorStateInfo&) {
    // The ninja's x is read on leaving, not at take-off, so the mark takes in where he ran during
    // the leap.
    if (BossWolfScript* wolf = bossScript.get()) wolf->PlayJump_RockFx(PlayerPosition().x);
}

}  // namespace game
