// The object the ninja rides under while he stands on ground or grips a wall: each frame it takes
// the position of the object it is rooted to, so a moving platform or wall carries the ninja.
// The ninja makes one from its template at start and re-roots it at every new ground or wall
// contact.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class NinjaPlatformRoot : public ln::Behaviour {
    LN_TYPE(NinjaPlatformRoot, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> RootedTo;  // the ground or wall the ninja touches last

    void Update() override;
};

}  // namespace game
