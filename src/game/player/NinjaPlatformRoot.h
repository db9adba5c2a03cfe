// The object the ninja rides under while he stands on ground or grips a wall: each frame it takes
// the position of the object it is rooted to, so a moving platform or wall carries the ninja.
// It also follows on each physics tick, after the platform's own tick has moved it: the ninja is
// carried in that same tick, and root and platform change pose on the ticks only, so both are
// drawn between the ticks alike (the template carries a TransformInterpolator).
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
    void FixedUpdate() override;

private:
    void Follow();
};

}  // namespace game
