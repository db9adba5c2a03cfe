// What the state behaviours of every boss's state machine share: on each entry into a state they
// bind to the boss controller on the parent of the animator's object (BossBase), to its ninja and to
// its physics body; they move that body toward a point by at most speed x the physics step per
// tick, and test arrival with IsValidDistance.
//
// Each boss has its own abstract base on this one (BossWolfState for the wolf, BossState for the
// flying boss and the vampire) holding the typed controller reference `bossScript`; its concrete
// behaviours call that base's OnStateEnter first. The bosses' animators run in AnimatePhysics
// mode, so OnStateUpdate comes once per physics tick.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class Rigidbody2D;
class Transform;
}  // namespace ln

namespace game {

class BossBase;

class BossStateBehaviour : public ln::StateMachineBehaviour {
public:
    ln::Ref<ln::Transform> player;  // the controller's ninja
    ln::Ref<ln::Rigidbody2D> rb;    // the body on the controller's object

    // Binds to the controller on the parent of the animator's object (again on every entry).
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& state) override;

    // True when pos lies within distance of target.
    static bool IsValidDistance(ln::Vec2 pos, ln::Vec2 target, float distance);

protected:
    // The controller bound on entry (null when the animator's parent carries none).
    BossBase* boss() const;
    // Where the body is now.
    ln::Vec2 BodyPosition() const;
    // The move-towards step: toward target by at most speed x the physics step, never past it.
    void MoveToward(ln::Vec2 target, float speed);
    // The ninja's position (the origin of the world without one).
    ln::Vec2 PlayerPosition() const;

private:
    ln::Ref<BossBase> boss_;
};

}  // namespace game
