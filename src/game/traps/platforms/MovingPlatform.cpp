/*
 * Steps a transform toward one of two fixed ends on each physics tick and swaps ends on arrival.
 * Start has to run first, since it fixes the ends that FixedUpdate chooses between by OnTheMove.
 */
#include "game/traps/platforms/MovingPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
constexpr float kRiseHeight = 3.0f;  // rise mode: units above the start
constexpr float kRiseSpeed = 1.0f;   // rise mode: units per second
}  // namespace

LN_DEFINE_TYPE(MovingPlatform)

void MovingPlatform::Describe(ln::TypeBuilder<MovingPlatform>& t) {
    t.Field("speed", &MovingPlatform::speed)
        .Field("MovePosition", &MovingPlatform::MovePosition)
        .Field("StartPosition", &MovingPlatform::StartPosition)
        .Field("EndPosition", &MovingPlatform::EndPosition)
        .Field("OnTheMove", &MovingPlatform::OnTheMove)
        .Field("landMoving", &MovingPlatform::landMoving)
        .Field("delayLandMoving", &MovingPlatform::delayLandMoving);
}

// The ends are stored as world positions, so a MovePosition marker that moves later, for example
// as a child of the platform, does not shift the path.
void MovingPlatform::Start() {
    StartPosition = transform().position();
    // Without a far end the platform stays where it is.
    EndPosition = MovePosition ? MovePosition->position() : StartPosition;
    // Rise mode replaces both the far end and the speed set on the object.
    if (landMoving) {
        EndPosition = StartPosition + ln::Vec3{0, kRiseHeight, 0};
        speed = kRiseSpeed;
    }
}

void MovingPlatform::FixedUpdate() {
    const float dt = ln::Time::deltaTime();
    // The tick that uses up the delay still returns, so movement begins on the next one.
    if (landMoving && delayLandMoving > 0.0f) {
        delayLandMoving -= dt;
        return;
    }
    const ln::Vec3 target = OnTheMove ? StartPosition : EndPosition;
    const ln::Vec3 p = ln::Vec3::MoveTowards(transform().position(), target, speed * dt);
    transform().SetPosition(p);
    // The exact comparison relies on MoveTowards landing on the target itself; z is not compared.
    // When both ends coincide, the flag flips each tick and the platform stays put.
    if (p.x == EndPosition.x && p.y == EndPosition.y && !OnTheMove) OnTheMove = true;
    else if (p.x == StartPosition.x && p.y == StartPosition.y && OnTheMove) OnTheMove = false;
}

}  // namespace game
