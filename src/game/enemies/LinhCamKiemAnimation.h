// Sits on the animation child of a soldier and relays the strike event of the sword soldier's slash
// ("Chem", raised at the strike frame) to the soldier behaviour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LinhCamKiem;

class LinhCamKiemAnimation : public ln::Behaviour {
    LN_TYPE(LinhCamKiemAnimation, ln::Behaviour)

public:
    ln::Ref<LinhCamKiem> mainScript;

    void Chem();
};

}  // namespace game
