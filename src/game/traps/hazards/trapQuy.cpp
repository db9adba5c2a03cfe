/*
 * Answers a hit with two independent steps, so a totem lacking its collider or its animator still
 * does the other; the point of the hit is ignored.
 */
#include "game/traps/hazards/trapQuy.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/AnimatorParams.h"

namespace game {

LN_DEFINE_TYPE(trapQuy)

void trapQuy::Describe(ln::TypeBuilder<trapQuy>& t) {
    t.Field("hitBox", &trapQuy::hitBox).Field("anim", &trapQuy::anim);
    t.Message("Hit", &trapQuy::Hit);
}

void trapQuy::Hit(ln::Vec2) {
    if (ln::BoxCollider2D* box = hitBox.get()) box->SetEnabled(false);
    if (ln::Animator* a = anim.get()) a->SetTrigger(anim::die);
}

}  // namespace game
