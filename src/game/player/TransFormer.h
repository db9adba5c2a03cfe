// Marks the disguise sprite object under the ninja (the ninja finds it by this behaviour).
#pragma once

#include "engine/core/Component.h"

namespace game {

class TransFormer : public ln::Behaviour {
    LN_TYPE(TransFormer, ln::Behaviour)
};

}  // namespace game
