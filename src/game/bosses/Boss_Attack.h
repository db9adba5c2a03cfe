// The flying boss's claw state carries this behaviour, which does nothing: the claw's strike and
// effect come from its animation's events (BossEventAnimation), and it goes back to the hub by its
// own transition.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_Attack : public BossState {};

}  // namespace game
