// The head that follows the chosen disguise: an enemy wears its pumpkin head (dauBiNgo) while the
// player's disguise is one of the pumpkins ("TransInUse" is "bienhinh_bingo" or
// "bienhinh_bingo2"), and its normal head (dauThuong) otherwise. Decided once, at set-up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class DauBiNgo : public ln::Behaviour {
    LN_TYPE(DauBiNgo, ln::Behaviour)

public:
    ln::Ref<ln::Transform> dauThuong;  // the normal head
    ln::Ref<ln::Transform> dauBiNgo;   // the pumpkin head

    void Start() override;
};

}  // namespace game
