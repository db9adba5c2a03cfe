// The porcelain jar (its collider tagged "Su"): it bursts into what it holds (see
// BreakableContainer); a dash or an explosion shows the porcelain shards (ToeSu) first.
#pragma once

#include "game/traps/breakables/BreakableContainer.h"

namespace game {

class CaiLo : public BreakableContainer {
    LN_TYPE(CaiLo, BreakableContainer)

public:
    enum class LoaiChum { Tien = 0, Enemy = 1, Bonus = 2, PhiTieu = 3, Special = 4 };

    LoaiChum loai = LoaiChum::Tien;  // what the jar holds

protected:
    Content Kind() const override { return static_cast<Content>(loai); }
    void PlayBurst(ln::Vec2 p) override;
};

}  // namespace game
