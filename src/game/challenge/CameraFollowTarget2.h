// The arena camera's follower (on the camera rig tagged "Cam"): each physics tick it eases its x
// toward the warrior's; its height stays where the arena set it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class CameraFollowTarget2 : public ln::Behaviour {
    LN_TYPE(CameraFollowTarget2, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> player;  // found by the tag "Player" when the arena does not set it
    float FollowSpeed = 3.0f;        // fraction of the gap closed per second
    bool isGuide = false;            // while set the camera does not move

    void Start() override;
    void FixedUpdate() override;
    void SetNoneFollowTargetOBJ();
};

}  // namespace game
