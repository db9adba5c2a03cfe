// The finish trigger: the first time the ninja touches its solid collider the level is finished
// (the level run's Finish(0)).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class MainEventsLog;

class Finish : public ln::Behaviour {
    LN_TYPE(Finish, ln::Behaviour)

public:
    ln::Ref<MainEventsLog> mainEventLogScript;  // found by tag "MainEventLog" at set-up
    bool tg = false;                            // the level has been finished here

    void Start() override;
    void OnCollisionEnter2D(const ln::Collision2D& collision) override;
};

}  // namespace game
