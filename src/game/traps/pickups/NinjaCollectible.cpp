/*
 * Reacts once to contact with an object tagged "Player": the art is hidden, the particles are
 * emitted and the removal is queued by name. The object stays alive for kRemoveDelay after the
 * contact so that the burst can be seen before DestroyObject takes it away.
 */
#include "game/traps/pickups/NinjaCollectible.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"

namespace game {

namespace {

const ln::MessageName kDestroyObject{"DestroyObject"};

}  // namespace

LN_DEFINE_TYPE(NinjaCollectible)

void NinjaCollectible::Describe(ln::TypeBuilder<NinjaCollectible>& t) {
    t.Field("collected", &NinjaCollectible::collected)
        .Field("SoulSprites", &NinjaCollectible::SoulSprites)
        .Field("SoulParticles", &NinjaCollectible::SoulParticles)
        .Message("DestroyObject", &NinjaCollectible::DestroyObject);
}

void NinjaCollectible::OnTriggerEnter2D(ln::Collider2D& other) {
    if (collected || !other.CompareTag("Player")) return;
    // Set at once, so a second contact during the wait neither bursts again nor queues another
    // removal.
    collected = true;
    if (ln::GameObject* sprites = SoulSprites.get()) sprites->SetActive(false);
    if (ln::ParticleSystem* burst = SoulParticles.get()) burst->Emit(kBurstCount);
    Invoke(kDestroyObject, kRemoveDelay);
}

void NinjaCollectible::DestroyObject() { ln::Destroy(&gameObject()); }

}  // namespace game
