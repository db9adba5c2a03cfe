/*
 * Switches on a waiting object when the ninja enters the zone, then books the zone's own removal.
 */
#include "game/traps/hazards/Trap2.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"

namespace game {

LN_DEFINE_TYPE(Trap2)

void Trap2::Describe(ln::TypeBuilder<Trap2>& t) { t.Field("mainTrap", &Trap2::mainTrap); }

void Trap2::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!IsNinja(other)) return;
    if (ln::Transform* trap = mainTrap.get()) trap->gameObject().SetActive(true);
    // The removal is booked even when mainTrap is empty.
    ln::Destroy(&gameObject(), kRemoveDelay);
}

}  // namespace game
