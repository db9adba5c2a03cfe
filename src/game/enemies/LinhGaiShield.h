// The thorn soldier's shield: a child collider tagged "Trap2" (the ninja dies touching it). The
// ninja sends it KilledPlayer when it kills him, and it tells its soldier to raise the shield
// again (NangKhien; a soldier without it ignores the message).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Transform;
}

namespace game {

class LinhGaiShield : public ln::Behaviour {
    LN_TYPE(LinhGaiShield, ln::Behaviour)

public:
    ln::Ref<ln::Transform> mainEnemyScript;  // the owning LinhGai's object

    void KilledPlayer();
};

}  // namespace game
