// On each hero visual: the hero's motion trail (hidden while disguised and while dead).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class SkeletonPlayerScript : public ln::Behaviour {
    LN_TYPE(SkeletonPlayerScript, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> trailLine;
};

}  // namespace game
