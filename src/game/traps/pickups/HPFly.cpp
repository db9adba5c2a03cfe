/*
 * Closes its own collider before waking the dragon, so the zone is spent on the ninja's first
 * entry even when Dragon is empty.
 */
#include "game/traps/pickups/HPFly.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"

namespace game {

LN_DEFINE_TYPE(HPFly)

void HPFly::Describe(ln::TypeBuilder<HPFly>& t) { t.Field("Dragon", &HPFly::Dragon); }

void HPFly::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (auto* zone = GetComponent<ln::Collider2D>()) zone->SetEnabled(false);
    if (ln::GameObject* dragon = Dragon.get()) dragon->SetActive(true);
}

}  // namespace game
