#include "game/enemies/EnemyOnGround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(EnemyOnGround)

void EnemyOnGround::Describe(ln::TypeBuilder<EnemyOnGround>& t) {
    t.Field("speed", &EnemyOnGround::speed)
        .Field("MovePosition", &EnemyOnGround::MovePosition)
        .Field("StartPosition", &EnemyOnGround::StartPosition)
        .Field("EndPosition", &EnemyOnGround::EndPosition)
        .Field("OnTheMove", &EnemyOnGround::OnTheMove);
}

void EnemyOnGround::Start() {
    StartPosition = transform().position();
    EndPosition = MovePosition ? MovePosition->position() : StartPosition;
}

void EnemyOnGround::FixedUpdate() {
    const ln::Vec3 goal = OnTheMove ? StartPosition : EndPosition;
    // The move lands exactly on the end it reaches; the ends are tested on that value, not on the
    // position read back through a parent.
    const ln::Vec3 p = ln::Vec3::MoveTowards(transform().position(), goal, speed * ln::Time::fixedDeltaTime());
    transform().SetPosition(p);
    if (!OnTheMove && p.x == EndPosition.x && p.y == EndPosition.y) {
        OnTheMove = true;
        TurnRound();
    } else if (OnTheMove && p.x == StartPosition.x && p.y == StartPosition.y) {
        OnTheMove = false;
        TurnRound();
    }
}

void EnemyOnGround::TurnRound() {
    const ln::Vec3 s = transform().localScale();
    transform().SetLocalScale({-s.x, s.y, s.z});
}

}  // namespace game
