/*
 * Starts the boss's intro and the ninja's from one trigger entry, then leaves the zone's collider
 * disabled.
 */
#include "game/bosses/TriggerBossIntro.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/BossIntro.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(TriggerBossIntro)

void TriggerBossIntro::Describe(ln::TypeBuilder<TriggerBossIntro>& t) { t.Field("bossScript", &TriggerBossIntro::bossScript); }

void TriggerBossIntro::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // Only the first BossIntro found on the object is played. With no boss set, the zone still
    // closes and the ninja's intro still runs.
    if (ln::GameObject* boss = bossScript.get())
        for (const auto& c : boss->components())
            if (auto* intro = dynamic_cast<BossIntro*>(c.get())) {
                intro->PlayIntro();
                break;
            }
    if (auto* zone = GetComponent<ln::Collider2D>()) zone->SetEnabled(false);
    // The routine is started on this component, so only the collider is disabled above and the
    // object stays on.
    if (NinjaMovementScript* ninja = other.gameObject().GetComponentInParent<NinjaMovementScript>()) StartRoutine(ninja->PlayIntro());
}

}  // namespace game
