/*
 * Plays one flame jet and its sound on each burst event while the ninja found at set-up is near.
 * The same particle system is moved and replayed each time, not copied.
 */
#include "game/traps/hazards/Trap7.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

LN_DEFINE_TYPE(Trap7)

void Trap7::Describe(ln::TypeBuilder<Trap7>& t) {
    t.Field("trap7AudioSource", &Trap7::trap7AudioSource)
        .Field("TiaLua", &Trap7::TiaLua)
        .Field("Up", &Trap7::Up)
        .Field("player", &Trap7::player);
    t.Message("Trap7PlaySound", &Trap7::Trap7PlaySound);
}

void Trap7::Start() { player = FindNinja(); }

void Trap7::Trap7PlaySound() {
    // Passing true replays the sound on each burst, even if the last one is still sounding.
    if (!SoundWhenNear(trap7AudioSource.get(), player.get(), true)) return;
    ln::ParticleSystem* jet = TiaLua.get();
    if (!jet) return;
    if (const ln::Transform* at = Up.get()) jet->transform().SetPosition(at->position());
    jet->Play(true);
}

}  // namespace game
