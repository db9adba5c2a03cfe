// The grenade: it blows on its first collision with anything, or 5 s after it was made if it
// touches nothing (see Explosive), with the fire blast DemonFireBom.
#pragma once

#include "game/traps/breakables/Explosive.h"

namespace game {

class LuuDan : public Explosive {
    LN_TYPE(LuuDan, Explosive)

public:
    static constexpr float kFuse = 5.0f;  // seconds, when it touches nothing

    void Start() override;
    void OnCollisionEnter2D(const ln::Collision2D& collision) override;

protected:
    void PlayBlast(ln::Vec2 p) override;
};

}  // namespace game
