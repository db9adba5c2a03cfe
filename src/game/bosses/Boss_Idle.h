// A resting state of the flying boss: it binds and does nothing else.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_Idle : public BossState {};

}  // namespace game
