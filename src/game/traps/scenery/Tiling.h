// An endless background tile: when the camera's view comes within offsetX of one of its edges and
// no neighbour tile is there, it copies itself beside that edge (mirrored when reverseScale is
// set). The copy is told it has a neighbour on the side it was made from, so it never builds a
// tile back over this one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Camera;
class Transform;
}  // namespace ln

namespace game {

class Tiling : public ln::Behaviour {
    LN_TYPE(Tiling, ln::Behaviour)

public:
    int offsetX = 2;              // margin before a new tile is made, units
    bool hasARightBuddy = false;  // a neighbour tile exists on the right
    bool hasALeftBuddy = false;   // ... on the left
    bool reverseScale = false;    // mirror each new tile
    float spriteWidth = 0.0f;     // measured at set-up
    ln::Ref<ln::Camera> cam;      // the main camera
    ln::Ref<ln::Transform> myTransform;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Copies this tile one width to the right (+1) or the left (-1).
    void MakeNewBuddy(int side);
};

}  // namespace game
