// An animation relay on guide and pause pop-ups: its event raises the level-run controller's
// `pausing` flag (the guides lower it when they close).
#pragma once

#include "engine/core/Component.h"

namespace game {

class PauseAnim : public ln::Behaviour {
    LN_TYPE(PauseAnim, ln::Behaviour)

public:
    void ps();
};

}  // namespace game
