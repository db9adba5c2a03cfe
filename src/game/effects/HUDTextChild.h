// One floating number of the HUD's ring: a world text with an animation that pops it up (trigger
// "Show"), and a body that throws it for the pick-up numbers.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class Animator;
class Rigidbody2D;
class TextMesh;
}  // namespace ln

namespace game {

class HUDTextChild : public ln::Behaviour {
    LN_TYPE(HUDTextChild, ln::Behaviour)

public:
    ln::Ref<ln::TextMesh> t;          // the text
    ln::Ref<ln::Animator> anim;       // its pop-up animation
    ln::Ref<ln::Rigidbody2D> body;    // what throws it (found on its own object when not set)
    float throwForce = 1500.0f;       // force of the throw along the normalised (r, 1), r in [-0.5, 0.5]

    void Awake() override;
    void Start() override;
    // A number thrown up from p (moved into the camera's view when p is near its edge).
    void ShowOut(int value, ln::Color color, ln::Vec3 p);
    // Where a number thrown up from p starts so that the whole of its rise shows: inside the
    // camera's view, above the band of the touch controls and below the HUD's top row, with room
    // for the rise (p itself when there is no camera).
    static ln::Vec3 InView(ln::Vec3 p);
    // A label shown at p.
    void ShowPos(const std::string& text, ln::Color color, ln::Vec3 p);
    // A number where the text already is.
    void Show(int value, ln::Color color);

    // The number as the HUD shows it: "+" in front when above 0.
    static std::string Signed(int value);

private:
    void Pop(const std::string& text, ln::Color color);
};

}  // namespace game
