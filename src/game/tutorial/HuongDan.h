// A one-time hint panel of the tutorial levels: the first time the ninja walks into its zone the
// panel guid comes up and the level run is marked pausing (the ninja's controls stop) until the
// panel's close control (Guid) is pressed. The profile key nameGuild holds 1 until the hint has
// been shown and 2 after; a zone whose hint was shown removes itself when the level starts.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class MainEventsLog;

class HuongDan : public ln::Behaviour {
    LN_TYPE(HuongDan, ln::Behaviour)

public:
    static constexpr int kNotShown = 1;
    static constexpr int kShown = 2;

    ln::Ref<MainEventsLog> mainEvenLogScript;  // the level run (found by tag when not set)
    ln::Ref<ln::GameObject> guid;              // the hint panel
    std::string nameGuild;                     // its profile key
    int isActive = kNotShown;                  // the stored state

    void Start() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;
};

}  // namespace game
