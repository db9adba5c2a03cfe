/*
 * Relays a player's entry as a by-name message to a list of objects, then disables its own
 * collider so that it does not fire again.
 */
#include "game/bosses/TriggerActive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/core/MessageNames.h"

namespace game {

LN_DEFINE_TYPE(TriggerActive)

void TriggerActive::Describe(ln::TypeBuilder<TriggerActive>& t) { t.Field("activeOBJ", &TriggerActive::activeOBJ); }

void TriggerActive::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    // Held by reference: an "Active" handler may remove objects of the list.
    const std::vector<ln::Ref<ln::Transform>> targets = activeOBJ;
    // Empty references are skipped, and an object listed twice gets the message twice.
    for (const auto& t : targets)
        if (ln::Transform* o = t.get()) ln::SendMessage(&o->gameObject(), msg::Active, {}, ln::SendMessageOptions::DontRequireReceiver);
    if (auto* zone = GetComponent<ln::Collider2D>()) zone->SetEnabled(false);
}

}  // namespace game
