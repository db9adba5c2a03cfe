// A hint bubble of the tutorial levels: a solid marker in the level that, the first time the ninja
// touches it, stops him (move buttons off, joystick hidden), holds the camera, and after a moment
// rings the thing it is about (targetObj, a scene point) with UITarget and shows its hint text;
// the ring is a button, and tapping it puts everything away and gives the ninja his controls back.
// The profile key is the marker's own object name: written at the first touch, and a marker whose
// key is stored is switched off when the level starts.
//
// Hooks: OnClickGuide() (added to parentUITarget's clicks by the bubble itself), OnExitGuide(),
// SetSize().
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ln {
class Button;
class Camera;
class Canvas;
class RectTransform;
class Transform;
}  // namespace ln

namespace game {

class CameraFollowTarget;
class NinjaMovementScript;

class GuideUI : public ln::Behaviour {
    LN_TYPE(GuideUI, ln::Behaviour)

public:
    ln::Ref<ln::RectTransform> UITarget;        // the ring placed over the target
    ln::Ref<ln::Transform> targetObj;           // the scene point it rings
    ln::Ref<ln::Button> parentUITarget;         // the ring's button
    ln::Ref<ln::GameObject> TextGuide;          // the hint text
    ln::Ref<CameraFollowTarget> cameraFollowTarget;
    ln::Ref<ln::Camera> cam;
    ln::Ref<ln::Canvas> canvas;
    ln::Ref<NinjaMovementScript> ninjaMovementScript;  // found on contact

    void Start() override;
    void OnCollisionEnter2D(const ln::Collision2D& collision) override;

    void OnClickGuide();
    void OnExitGuide();
    // Divides UITarget's size by the canvas's scale factor (a size given in screen pixels).
    void SetSize();

    // Each step of the bubble's opening waits this long, seconds.
    static constexpr float kStepDelay = 0.5f;

private:
    ln::Routine Open();
};

}  // namespace game
