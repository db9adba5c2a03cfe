// The hit-stop of the warrior's heavy blows: an animation event Stop(duration) slows the whole
// game to a tenth for `duration` seconds of real time, then eases the speed back to normal over
// 0.1 s. A stop asked for while one runs is ignored. If something else sets the game's speed in
// the meantime (the pause panel, the result screen, the slow motion of a won fight), the stop
// leaves that speed alone rather than restoring its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class DoFreeze : public ln::Behaviour {
    LN_TYPE(DoFreeze, ln::Behaviour)

public:
    static constexpr float kFrozenScale = 0.1f;   // game speed during the stop
    static constexpr float kRecoverTime = 0.1f;   // real seconds back to full speed

    bool waiting = false;  // a stop is running
    float time = 1.0f;     // the time scale the stop last set

    // Animation event: a hit-stop of `duration` real seconds.
    void Stop(float duration);

private:
    ln::Routine Freeze(float duration);
    // The time scale is still the one this stop set (nobody else changed it).
    bool StillOurs() const;
};

}  // namespace game
