// The demon totem: a solid block tagged "Trap" (touching it is a trap blade) that a shuriken
// disarms for good. A shuriken's "Hit" switches its hazard collider off and fires "die" on its
// animation (the totem cracks and crumbles).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Animator;
class BoxCollider2D;
}  // namespace ln

namespace game {

class trapQuy : public TrapBase {
    LN_TYPE(trapQuy, TrapBase)

public:
    ln::Ref<ln::BoxCollider2D> hitBox;  // the hazard collider, on the object shurikens hit
    ln::Ref<ln::Animator> anim;

    // Received by name from shurikens.
    void Hit(ln::Vec2 p);
};

}  // namespace game
