#include "game/traps/hazards/Trap3.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(Trap3)

void Trap3::Describe(ln::TypeBuilder<Trap3>& t) {
    t.Field("trap3AudioSource", &Trap3::trap3AudioSource).Field("player", &Trap3::player);
}

void Trap3::Start() { player = FindNinja(); }

// Asked every frame near the ninja, the loop is started once and then left running: starting it
// again each frame would restart it from its first samples sixty times a second.
void Trap3::Update() { SoundWhenNear(trap3AudioSource.get(), player.get(), false); }

}  // namespace game
