/*
 * Connects a state to its boss and supplies the movement and distance helpers that the concrete
 * states build on. OnStateEnter must run first, since the helpers read the references it binds;
 * without them, movement does nothing and positions fall back to a default.
 */
#include "game/bosses/BossStateBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossBase.h"

namespace game {

void BossStateBehaviour::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    // With no parent or no controller on it, all three references are emptied, so no binding from
    // an earlier entry survives.
    const ln::Transform* parent = animator.transform().parent();
    BossBase* controller = parent ? parent->gameObject().GetComponent<BossBase>() : nullptr;
    boss_ = controller;
    player = controller ? controller->player : ln::Ref<ln::Transform>();
    rb = controller ? controller->body() : nullptr;
}

bool BossStateBehaviour::IsValidDistance(ln::Vec2 pos, ln::Vec2 target, float distance) {
    return ln::Vec2::Distance(pos, target) <= distance;
}

BossBase* BossStateBehaviour::boss() const { return boss_.get(); }

ln::Vec2 BossStateBehaviour::BodyPosition() const {
    if (const ln::Rigidbody2D* body = rb.get()) return body->position();
    if (const BossBase* b = boss_.get()) {
        const ln::Vec3 p = b->transform().position();
        return {p.x, p.y};
    }
    return {};
}

void BossStateBehaviour::MoveToward(ln::Vec2 target, float speed) {
    ln::Rigidbody2D* body = rb.get();
    if (!body) return;
    // At speed 20 and a step of 0.02 s this covers 0.4 units; with 0.3 left it lands exactly on
    // the target, which lets states test arrival with tiny tolerances.
    body->MovePosition(ln::Vec2::MoveTowards(body->position(), target, speed * ln::Time::fixedDeltaTime()));
}

ln::Vec2 BossStateBehaviour::PlayerPosition() const {
    if (const ln::Transform* t = player.get()) {
        const ln::Vec3 p = t->position();
        return {p.x, p.y};
    }
    return {};
}

}  // namespace game
