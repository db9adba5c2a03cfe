// A trigger zone that sends one by-name message to the ninja (a collider tagged "Player") when he
// enters it: with no argument, with the zone's own object, or with the zone's position. The test
// levels use it for their finish gate ("CongFinish" with the gate), kill zone
// ("NinjaDiesKillZone") and checkpoint ("EnterCheckPoint" with its position).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

enum class ZoneArgument { None = 0, Zone = 1, Position = 2 };

class PlayerZoneMessage : public ln::Behaviour {
    LN_TYPE(PlayerZoneMessage, ln::Behaviour)

public:
    std::string message;                          // the ninja's operation
    ZoneArgument argument = ZoneArgument::None;   // 0 none, 1 the zone's object, 2 its position
    bool once = false;                            // fire only the first time

    void OnTriggerEnter2D(ln::Collider2D& other) override;

private:
    bool fired_ = false;
};

}  // namespace game
