// The grenade: a bomb (a bomb thrower's, for one) that blows on its first collision with anything,
// or 5 s after it was made. The blast (Explor) sends "Exp" by name to the object of every collider
// within ExplorRadius (soldiers die, barrels break, the ninja burns), plays DemonFireBom at the
// grenade and removes it at once.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Collider2D;
class Collision2D;
class GameObject;
}  // namespace ln

namespace game {

class LuuDan : public ln::Behaviour {
    LN_TYPE(LuuDan, ln::Behaviour)

public:
    static constexpr float kFuse = 5.0f;  // seconds to the blast when it touches nothing

    float ExplorRadius = 1.5f;  // blast radius

    // Made (or switched on as a copy): the fuse starts.
    void Start() override;
    void OnCollisionEnter2D(const ln::Collision2D& collision) override;
    // The blast.
    void Explor();

private:
    std::vector<ln::Collider2D*> inBlast_;
    std::vector<ln::Ref<ln::GameObject>> targets_;
};

}  // namespace game
