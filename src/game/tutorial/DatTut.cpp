/*
 * Moves a platform between its start and EndPos by means of flags. A player's collision sets tg
 * and schedules FallDown and Up by name; those calls flip falling and uping, and FixedUpdate reads
 * them to pick the target of its next step. It tests falling first, so Up has to clear that flag
 * before the rise can begin.
 */
#include "game/tutorial/DatTut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collision2D.h"

namespace game {

namespace {
const ln::MessageName kFallDown{"FallDown"};
const ln::MessageName kUp{"Up"};
}  // namespace

LN_DEFINE_TYPE(DatTut)

void DatTut::Describe(ln::TypeBuilder<DatTut>& t) {
    t.Field("speed", &DatTut::speed)
        .Field("TimeToFall", &DatTut::TimeToFall)
        .Field("tg", &DatTut::tg)
        .Field("falling", &DatTut::falling)
        .Field("uping", &DatTut::uping)
        .Field("EndPos", &DatTut::EndPos)
        .Field("startPos", &DatTut::startPos)
        .Field("step", &DatTut::step);
    t.Message("FallDown", &DatTut::FallDown).Message("Up", &DatTut::Up);
}

void DatTut::Start() {
    tg = falling = uping = false;
    startPos = transform().position();
}

void DatTut::OnCollisionEnter2D(const ln::Collision2D& collision) {
    const ln::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("Player") || tg) return;
    uping = false;
    tg = true;
    Invoke(kFallDown, TimeToFall);
    // Both delays count from the landing: with TimeToFall at 0.5 the sinking lasts 3 - 0.5 = 2.5
    // s, which at speed 1 covers at most 2.5 units, whether or not EndPos is reached.
    Invoke(kUp, kUpAfter);
}

void DatTut::FallDown() { falling = true; }

void DatTut::Up() {
    uping = true;
    tg = false;
    falling = false;
}

void DatTut::FixedUpdate() {
    const float maxStep = speed * ln::Time::deltaTime();
    if (falling) {
        if (ln::Transform* end = EndPos.get())
            transform().SetPosition(ln::Vec3::MoveTowards(transform().position(), end->position(), maxStep));
    } else if (uping) {
        transform().SetPosition(ln::Vec3::MoveTowards(transform().position(), startPos, maxStep));
    }
}

}  // namespace game
