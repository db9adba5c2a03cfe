// The boarded mine door (its collider tagged "Wood"): intact (hp 3), cracked after the first
// shuriken (cuaHam1 shown on CuaHam), open after the second: the door picture's object is
// removed, its collider goes off and CuaThong (optional) is removed. A golden shuriken or an
// explosion opens it at once and fires "Hit" on its animation; a dash does nothing to it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace ln

namespace game {

class HamMo : public TrapBase {
    LN_TYPE(HamMo, TrapBase)

public:
    static constexpr int kHitPoints = 3;

    const ln::Sprite* cuaHam1 = nullptr;   // the cracked door picture
    ln::Ref<ln::SpriteRenderer> CuaHam;    // the door picture, on its own child
    ln::Ref<ln::GameObject> CuaThong;      // removed with the door (optional)
    int hp = kHitPoints;
    ln::Ref<ln::Animator> anim;            // own object, found at set-up

    void Start() override;

    void Hit(ln::Vec2 p);
    void Hit2(ln::Vec2 p);
    void Exp();

private:
    void Open();
};

}  // namespace game
