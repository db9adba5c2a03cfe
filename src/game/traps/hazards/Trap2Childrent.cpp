/*
 * Ends a piece's fall when it hits a collider tagged KillZone; contacts with anything else are
 * ignored.
 */
#include "game/traps/hazards/Trap2Childrent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace game {

LN_DEFINE_TYPE(Trap2Childrent)

void Trap2Childrent::Describe(ln::TypeBuilder<Trap2Childrent>& t) { t.Field("trap2Sound", &Trap2Childrent::trap2Sound); }

void Trap2Childrent::OnCollisionEnter2D(const ln::Collision2D& collision) {
    if (!collision.collider || !collision.collider->CompareTag("KillZone")) return;
    // A trigger gets no solid response, so the piece sinks through the kill zone while the removal
    // delay runs.
    if (ln::Collider2D* own = GetComponent<ln::Collider2D>()) own->SetIsTrigger(true);
    if (ln::AudioSource* s = trap2Sound.get()) s->Stop();
    ln::Destroy(&gameObject(), kRemoveDelay);
}

}  // namespace game
