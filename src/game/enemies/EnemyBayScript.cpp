/*
 * Plays a single timed strike: Start finds the animator and the box, then launches Attack, which
 * alternates waits with the animation triggers and the switching of the box. The routine has no
 * loop, so it strikes once per start.
 */
#include "game/enemies/EnemyBayScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

LN_DEFINE_TYPE(EnemyBayScript)

void EnemyBayScript::Describe(ln::TypeBuilder<EnemyBayScript>& t) {
    t.Field("boxCollider", &EnemyBayScript::boxCollider).Field("animator", &EnemyBayScript::animator);
    t.Routine("Attack", &EnemyBayScript::Attack);
}

void EnemyBayScript::Start() {
    animator = GetComponent<ln::Animator>();
    boxCollider = GetComponent<ln::BoxCollider2D>();
    StartRoutine(Attack());
}

ln::Routine EnemyBayScript::Attack() {
    co_await ln::WaitForSeconds(kWarning);
    if (ln::Animator* a = animator.get()) a->SetTrigger("Active");
    co_await ln::WaitForSeconds(kReach);
    // Nothing here turns the box off earlier, so it must begin disabled to stay out of the first
    // two waits.
    if (ln::BoxCollider2D* box = boxCollider.get()) box->SetEnabled(true);
    co_await ln::WaitForSeconds(kStrike);
    if (ln::Animator* a = animator.get()) a->SetTrigger("Done");
    if (ln::BoxCollider2D* box = boxCollider.get()) box->SetEnabled(false);
}

}  // namespace game
