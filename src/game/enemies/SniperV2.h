// The rising dart shooter: it waits under cover on one line. When the ninja steps on the line it
// rises (ActiveTrigger: rubble, and 0.8 s later "ban" with its hit box on), shoots on its
// animation's "Shoot" event (relayed by SniperAnimation: blood and NinjaBiDinhDoc on the ninja the
// line meets), trails its dart 0.15 s after rising and sinks back 1 s later, hit box off. It can
// be hit only while up; any damage kills it, and it stays where it was, inert.
#pragma once

#include "game/enemies/LineShooter.h"

namespace game {

class SniperV2 : public LineShooter {
    LN_TYPE(SniperV2, LineShooter)

public:
    static constexpr float kRiseTime = 0.8f;    // from the rubble to "ban"
    static constexpr float kTrailDelay = 0.15f; // from "ban" to the dart's trail
    static constexpr float kUpTime = 1.0f;      // from the trail to sinking back

    // Rising from cover, shooting, sinking back.
    ln::Routine ActiveTrigger();
    // The shot event of the shooting animation.
    void Shoot();

    // Every damage entry point kills (the family's Hit, Hit2, DashOver, Exp).

protected:
    void SetUp() override;
    void Spotted() override;
};

}  // namespace game
