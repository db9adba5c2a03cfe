// The fused bomb: made (by a bomb soldier, or switched on in a level) it lights its fuse (the
// fizzle BoomXi) and blows timeExplor seconds later (see Explosive), with the bomb blast BoomNo.
#pragma once

#include "game/traps/breakables/Explosive.h"

namespace game {

class Boom : public Explosive {
    LN_TYPE(Boom, Explosive)

public:
    float timeExplor = 2.0f;  // fuse, seconds

    void Start() override;

protected:
    void PlayBlast(ln::Vec2 p) override;
};

}  // namespace game
