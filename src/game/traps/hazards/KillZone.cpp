/*
 * Hides its marker sprite at set-up and kills the ninja on solid contact, keeping his controller
 * in NinjaScript once found.
 */
#include "game/traps/hazards/KillZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(KillZone)

void KillZone::Describe(ln::TypeBuilder<KillZone>& t) {
    t.Field("MyMeshrenderer", &KillZone::MyMeshrenderer).Field("NinjaScript", &KillZone::NinjaScript);
}

void KillZone::Start() {
    if (ln::SpriteRenderer* r = MyMeshrenderer.get()) r->SetEnabled(false);
}

void KillZone::OnCollisionEnter2D(const ln::Collision2D& collision) {
    if (!collision.collider || !collision.collider->CompareTag("Player")) return;
    // The search goes up through the parents, so a tagged part of the ninja also leads to the
    // controller. If nothing is found, NinjaScript stays empty and the next contact searches
    // again.
    if (!NinjaScript)
        if (ln::GameObject* ninja = ln::GameObject::FindWithTag("Player")) NinjaScript = ninja->GetComponentInParent<NinjaMovementScript>();
    if (NinjaMovementScript* ninja = NinjaScript.get()) ninja->NinjaDiesKillZone();
}

}  // namespace game
