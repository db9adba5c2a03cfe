/*
 * Turns a contact into a call on the ninja chosen by the pickup's tag, then removes the pickup.
 */
#include "game/traps/pickups/Bonus.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(Bonus)

void Bonus::Describe(ln::TypeBuilder<Bonus>& t) { t.Field("mainScript", &Bonus::mainScript); }

void Bonus::Start() {
    // A reference from the scene data wins; the search up the hierarchy only fills an empty one.
    if (!mainScript) mainScript = gameObject().GetComponentInParent<NinjaMovementScript>();
}

void Bonus::OnTriggerEnter2D(ln::Collider2D& other) {
    ln::GameObject& pickup = other.gameObject();
    // A pickup with two colliders enters twice in one step: it is credited once.
    if (pickup.destroyed()) return;
    NinjaMovementScript* ninja = mainScript.get();
    // Without a ninja to credit, the pickup stays in the level.
    if (!ninja) return;
    const ln::Vec3 p = pickup.transform().position();
    if (pickup.CompareTag("Money")) ninja->AnTien(p);
    else if (pickup.CompareTag("TienTo")) ninja->AnTienTo(p);
    else if (pickup.CompareTag("BV")) ninja->AnBV();
    else if (pickup.CompareTag("Soul")) ninja->AnMau(p);
    else if (pickup.CompareTag("DM")) ninja->AnDM(p);
    else if (pickup.CompareTag("Scroll")) ninja->AnScroll(p);
    else return;
    // Reached only after a tag matched; it marks the pickup as destroyed, which the test at the
    // top sees when a second collider enters.
    ln::Destroy(&pickup);
}

}  // namespace game
