/*
 * Enables the animator on the first contact and ignores later ones; Start only looks it up, so it
 * has to be disabled beforehand to stay still during the fall.
 */
#include "game/traps/pickups/CucMau.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(CucMau)

void CucMau::Describe(ln::TypeBuilder<CucMau>& t) { t.Field("anim", &CucMau::anim).Field("action", &CucMau::action); }

void CucMau::Start() {
    anim = GetComponent<ln::Animator>();
    action = false;
}

void CucMau::OnCollisionEnter2D(const ln::Collision2D&) {
    if (action) return;
    action = true;
    if (ln::Animator* a = anim.get()) a->SetEnabled(true);
}

}  // namespace game
