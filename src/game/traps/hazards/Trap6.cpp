/*
 * Answers each burst event of the animation with a sound and fresh copies of a flame jet, provided
 * the ninja found at set-up is near.
 */
#include "game/traps/hazards/Trap6.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(Trap6)

void Trap6::Describe(ln::TypeBuilder<Trap6>& t) {
    t.Field("trap6AudioSource", &Trap6::trap6AudioSource)
        .Field("TiaLua", &Trap6::TiaLua)
        .Field("vec3", &Trap6::vec3)
        .Field("player", &Trap6::player);
    t.Message("Trap6PlaySound", &Trap6::Trap6PlaySound);
}

void Trap6::Start() { player = FindNinja(); }

void Trap6::Trap6PlaySound() {
    // The result tells whether the ninja is near, even with no audio source, so the jets do not
    // depend on the sound.
    if (!SoundWhenNear(trap6AudioSource.get(), player.get(), true)) return;
    const ln::GameObject* jet = TiaLua.get();
    if (!jet) return;
    // A shorter vec3 gives fewer jets, and an empty element skips only its own.
    for (std::size_t i = 0; i < 2 && i < vec3.size(); ++i) {
        const ln::Transform* at = vec3[i].get();
        if (!at) continue;
        // The template waits switched off; its copies burn at once.
        ln::GameObject* copy = ln::Instantiate(*jet, at->position(), at->rotation());
        copy->SetActive(true);
    }
}

}  // namespace game
