// The pacing ground creature: it walks from where it stands to MovePosition and back, forever, at
// speed, turning round (its x scale mirrored) at each end. It is a hazard by its colliders' tags
// (the ninja dies on touching a "Trap" collider); nothing kills it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class EnemyOnGround : public ln::Behaviour {
    LN_TYPE(EnemyOnGround, ln::Behaviour)

public:
    float speed = 2.0f;                      // units per second
    ln::Ref<ln::Transform> MovePosition;     // the far end of its path
    ln::Vec3 StartPosition{}, EndPosition{}; // fixed at set-up
    bool OnTheMove = false;                  // heading back to the start

    void Start() override;
    void FixedUpdate() override;

private:
    void TurnRound();
};

}  // namespace game
