// A weather layer (snow, rain, falling leaves) that keeps up with the ninja: it is 90 units wide
// and jumps a whole width forward when it falls more than 46 units behind him, or back when it
// runs more than 44 ahead, one jump a frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class WeatherLoop : public ln::Behaviour {
    LN_TYPE(WeatherLoop, ln::Behaviour)

public:
    static constexpr float kWidth = 90.0f;    // the layer's repeat, units
    static constexpr float kBehind = 46.0f;   // farthest behind the ninja before it jumps
    static constexpr float kAhead = 44.0f;    // farthest ahead of the ninja before it jumps

    ln::Ref<ln::GameObject> player;  // the ninja, found by tag at set-up

    void Start() override;
    void Update() override;
};

}  // namespace game
