#include "game/player/NinjaPlatformRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(NinjaPlatformRoot)

void NinjaPlatformRoot::Describe(ln::TypeBuilder<NinjaPlatformRoot>& t) { t.Field("RootedTo", &NinjaPlatformRoot::RootedTo); }

void NinjaPlatformRoot::Update() { Follow(); }

// Made at the ninja's start, after the level's platforms: its tick runs after theirs.
void NinjaPlatformRoot::FixedUpdate() { Follow(); }

void NinjaPlatformRoot::Follow() {
    ln::GameObject* target = RootedTo.get();
    if (!target) return;
    // Only a real move touches the transform, so a resting ninja's body is not placed anew.
    const ln::Vec3 p = target->transform().position();
    if (transform().position() != p) transform().SetPosition(p);
}

}  // namespace game
