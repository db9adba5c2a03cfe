// A designer's tool placed in a scene: when it starts, every numbered level "1" … "35" of the
// numbered level selector is opened (value 2, shown with the star sprite star_1).
#pragma once

#include "engine/core/Component.h"

namespace game {

class UnlockAll : public ln::Behaviour {
    LN_TYPE(UnlockAll, ln::Behaviour)

public:
    static constexpr int kNumberedLevels = 35;

    void Start() override;
};

}  // namespace game
