// The abstract base of the wolf's state behaviours: on every entry into a state it binds
// bossScript to the wolf's controller (the BossWolfScript on the parent of the animator's object),
// player to its ninja and rb to its body. Concrete states call OnStateEnter of this base first.
#pragma once

#include "engine/core/Object.h"
#include "game/bosses/BossStateBehaviour.h"

namespace game {

class BossWolfScript;

class BossWolfState : public BossStateBehaviour {
public:
    ln::Ref<BossWolfScript> bossScript;

    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& state) override;

protected:
    BossWolfState() = default;
    // The wolf's facing (its dir), (1, 0) without a wolf.
    ln::Vec2 Dir() const;
    // Moves toward target at speed and faces it.
    void MoveAndFace(ln::Vec2 target, float speed);
    bool NinjaDying() const;
};

}  // namespace game
