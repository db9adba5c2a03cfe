/*
 * Fires volleys on a countdown: timelastShot runs down by the frame time, and timeShoot counts the
 * volleys left. Entry refills both, so the same instance can serve again, and the first volley
 * comes one fireRate after entry.
 */
#include "game/bosses/Boss_Shoot.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BehaviourFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefabs.h"
#include "game/bosses/Boss2Bullet.h"
#include "game/bosses/BossScript.h"

namespace game {

bool Boss_Shoot::SetFields(const nlohmann::json& fields, std::string& err) {
    return ln::BehaviourFields(fields, err)
        .Read("isShootFireball", isShootFireball)
        .Read("bulletRock", bulletRock)
        .Read("bulletFireBall", bulletFireBall)
        .Read("fireRate", fireRate)
        .Done();
}

void Boss_Shoot::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossState::OnStateEnter(animator, info);
    timelastShot = fireRate;
    timeShoot = kVolleys;
    if (BossScript* b = bossScript.get()) b->GoarSound();
}

void Boss_Shoot::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    timelastShot -= ln::Time::deltaTime();
    if (timelastShot > 0.0f) return;
    Volley(animator);
    // Starts the wait afresh instead of adding to what is left, so one long frame gives one
    // volley, not several.
    timelastShot = fireRate;
    timeShoot -= 1;
    if (timeShoot <= 0) {
        animator.SetTrigger("Main");
        animator.SetBool("Shoot", false);
        timelastShot = kDone;
    }
}

void Boss_Shoot::Volley(ln::Animator& animator) {
    const ln::Transform& from = animator.transform();
    const ln::Vec3 at = from.position();
    const float rotation = from.rotation();
    if (!isShootFireball) {
        const float x = at.x < 0.0f ? kWallLeftX : kWallRightX;
        // Volley runs before timeShoot is lowered, so it sees 3, 2, 1 and the base is 0, 4, 8. The
        // rocks stand at 0.5 to 3.5, then 4.5 to 7.5, then 8.5 to 11.5, one unit apart throughout.
        const float base = kWallTop - kWallRowStep * static_cast<float>(timeShoot);
        for (const float up : {0.5f, 1.5f, 2.5f, 3.5f}) ln::Prefabs::Instantiate(bulletRock, {x, base + up, 0.0f}, rotation);
        return;
    }
    ln::GameObject* ball = ln::Prefabs::Instantiate(bulletFireBall, {at.x, at.y + kFireballAbove, 0.0f}, rotation);
    if (!ball) return;
    // The aim is taken once, at launch, and shifted up to 1 unit right and up.
    const ln::Vec2 p = PlayerPosition();
    if (Boss2Bullet* bullet = ball->GetComponent<Boss2Bullet>())
        if (BossScript* b = bossScript.get()) bullet->target = {p.x + b->RandomRange(0.0f, 1.0f), p.y + b->RandomRange(0.0f, 1.0f), 0.0f};
}

}  // namespace game
