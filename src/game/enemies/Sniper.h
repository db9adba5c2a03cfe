// The sniper: a gunman or dart shooter that guards one line. When the ninja steps on it, it fires
// "ban"; its shooting animation raises ReadyToFire (the ready sound), then FireOneShot (a gun:
// muzzle flash at GunHead, blood and NinjaBiBan on the ninja the line meets) or Shoot (a dart: its
// trail, and NinjaBiDinhDoc), and every shot starts the cool-down. Any damage kills it (Hit, Hit2,
// DashOver, Exp): its blood spurt shows and it stays where it was, inert.
#pragma once

#include "game/enemies/LineShooter.h"

namespace game {

class Sniper : public LineShooter {
    LN_TYPE(Sniper, LineShooter)

public:
    // Shot events of the shooting animation (ReadyToFire is the family's).
    void FireOneShot();
    void Shoot();

    // Every damage entry point kills (the family's Hit, Hit2, DashOver, Exp).
};

}  // namespace game
