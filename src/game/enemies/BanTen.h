// The archer: guards one line like the sniper. When the ninja steps on it, it fires "ban"; its
// shooting animation raises ReadyToFire (the bow drawn) and FireOneShot (the arrow: NinjaDies sent
// by name to what the line meets first, which kills the ninja through his shield), and every shot
// starts the cool-down. Only a plain shuriken (Hit) kills it: the golden shuriken, the dash and
// explosions do not hurt it. Dead, its blood spurt shows and it stays where it was, inert.
#pragma once

#include "game/enemies/LineShooter.h"

namespace game {

class BanTen : public LineShooter {
    LN_TYPE(BanTen, LineShooter)

public:
    // The loosing event of the shooting animation (ReadyToFire is the family's).
    void FireOneShot();

    // Only the family's Hit is answered.
};

}  // namespace game
