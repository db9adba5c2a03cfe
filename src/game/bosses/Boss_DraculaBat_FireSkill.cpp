/*
 * Runs the fireball volley on a countdown. Entry makes the holder, resets the countdown and the
 * launch count and places one still fireball. Each update then counts down, sends a ball along the
 * path for the bat's current side and rearms, until the last launch fires "Main".
 */
#include "game/bosses/Boss_DraculaBat_FireSkill.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BehaviourFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefabs.h"
#include "engine/tween/Tweens.h"
#include "game/bosses/BossDracula.h"

namespace game {

namespace {
constexpr float kShake[2] = {4.5f, 0.05f};  // duration, magnitude
// The round's corners: the top middle, the walls' x, the top and the floor's y.
constexpr float kTopMiddle = -2.0f, kRightX = 8.5f, kLeftX = -14.0f, kTopY = 10.0f, kLowY = 1.5f;
}  // namespace

bool Boss_DraculaBat_FireSkill::SetFields(const nlohmann::json& fields, std::string& err) {
    return ln::BehaviourFields(fields, err).Read("bulletFireBall", bulletFireBall).Read("fireRate", fireRate).Done();
}

// A bat on the left gives (-2, 10), (8.5, 10), (8.5, 1.5), (-14, 1.5), (-14, 10), (-2, 10); on the
// right the walls swap. Both rounds are 62 units long, about 12.4 units a second over five
// seconds.
std::vector<ln::Vec3> Boss_DraculaBat_FireSkill::Path(bool bossOnLeft) {
    const float farX = bossOnLeft ? kRightX : kLeftX, nearX = bossOnLeft ? kLeftX : kRightX;
    return {{kTopMiddle, kTopY, 0}, {farX, kTopY, 0}, {farX, kLowY, 0}, {nearX, kLowY, 0}, {nearX, kTopY, 0}, {kTopMiddle, kTopY, 0}};
}

ln::GameObject* Boss_DraculaBat_FireSkill::Make(ln::Vec3 at) {
    ln::GameObject* holder = bulletParent.get();
    return ln::Prefabs::Instantiate(bulletFireBall, at, 0.0f, holder ? &holder->transform() : nullptr);
}

void Boss_DraculaBat_FireSkill::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossState::OnStateEnter(animator, info);
    bulletParent = ln::GameObject::Create("BatFireballs");
    timelastShot = fireRate;
    timeShoot = kLaunches;
    // Both rounds start at the top middle, so the side passed here makes no difference.
    Make(Path(true).front());
    BossBase::ShakeCamera(kShake[0], kShake[1]);
}

void Boss_DraculaBat_FireSkill::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    timelastShot -= ln::Time::deltaTime();
    if (timelastShot > 0.0f) return;
    BossDracula* d = bossDraculaScript.get();
    const std::vector<ln::Vec3> path = Path(d ? d->IsOnLeftSide() : true);
    if (ln::GameObject* ball = Make(path.front())) {
        // The callback holds a Ref and checks it, because the ball may be gone with its holder
        // before the round ends.
        ln::Tweens::Path(ball->transform(), path, kRoundSeconds).SetEase(ln::Ease::Linear).OnComplete([keep = ln::Ref<ln::GameObject>(ball)] {
            if (ln::GameObject* b = keep.get()) ln::Destroy(b, kEndLifetime);
        });
    }
    if (ln::GameObject* holder = bulletParent.get()) ln::Destroy(holder, kHolderLifetime);
    timelastShot = fireRate;
    timeShoot -= 1;
    if (timeShoot <= 0) {
        animator.SetTrigger("Main");
        // Without this long wait the countdown would launch again if the state outlasts the
        // trigger by more than fireRate.
        timelastShot = kDone;
    }
}

}  // namespace game
