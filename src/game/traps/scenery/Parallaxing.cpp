/*
 * Places a layer from the camera's x on each physics tick, working from the recorded start each
 * time so that no error adds up.
 */
#include "game/traps/scenery/Parallaxing.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(Parallaxing)

void Parallaxing::Describe(ln::TypeBuilder<Parallaxing>& t) {
    t.Field("cam", &Parallaxing::cam).Field("startPos", &Parallaxing::startPos).Field("parallaxEffect", &Parallaxing::parallaxEffect);
}

void Parallaxing::Start() { startPos = transform().position().x; }

void Parallaxing::FixedUpdate() {
    const ln::Transform* c = cam.get();
    if (!c) return;
    const ln::Vec3 p = transform().position();
    // With startPos 5 and parallaxEffect 0.5, a camera at x 20 puts the layer at 15.
    transform().SetPosition({startPos + c->position().x * parallaxEffect, p.y, p.z});
}

}  // namespace game
