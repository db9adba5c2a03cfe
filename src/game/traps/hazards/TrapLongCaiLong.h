// The cage a TrapLong drops over the held ninja: on its first collision with anything (the
// ground, as a rule) the landing effect LongRoi plays, once.
#pragma once

#include "game/traps/hazards/TrapBase.h"

namespace game {

class TrapLongCaiLong : public TrapBase {
    LN_TYPE(TrapLongCaiLong, TrapBase)

public:
    bool sended = false;  // the landing effect was played

    void OnCollisionEnter2D(const ln::Collision2D& collision) override;
};

}  // namespace game
