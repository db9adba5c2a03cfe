// A checkpoint tracker: a trigger zone placed in a level that reports to analytics the first time
// the ninja enters it ("PointLevel_" + version, with the level's name and the zone's name, such as
// "Truc4_Cave"). It reports once per install: the key "<level>_<zone>" it writes says it is done
// (saved with the profile's next save).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class MainEventsLog;

class LevelPointTracker : public ln::Behaviour {
    LN_TYPE(LevelPointTracker, ln::Behaviour)

public:
    void Start() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

private:
    ln::Ref<MainEventsLog> log_;
};

}  // namespace game
