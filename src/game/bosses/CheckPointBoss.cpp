/*
 * Switches two scene objects on when a collider tagged "Player" enters, with the action flag as
 * the latch.
 */
#include "game/bosses/CheckPointBoss.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"

namespace game {

LN_DEFINE_TYPE(CheckPointBoss)

void CheckPointBoss::Describe(ln::TypeBuilder<CheckPointBoss>& t) {
    t.Field("bossPlatform", &CheckPointBoss::bossPlatform)
        .Field("mauBoss", &CheckPointBoss::mauBoss)
        .Field("action", &CheckPointBoss::action);
}

void CheckPointBoss::OnTriggerEnter2D(ln::Collider2D& other) {
    if (action || !other.CompareTag("Player")) return;
    // Set before the objects are switched on, so a second player collider entering later finds the
    // latch closed.
    action = true;
    if (ln::Transform* floor = bossPlatform.get()) floor->gameObject().SetActive(true);
    if (ln::Transform* bar = mauBoss.get()) bar->gameObject().SetActive(true);
}

}  // namespace game
