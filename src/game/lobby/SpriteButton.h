// The family of the lobby's sprite buttons: world sprites with a collider, pressed and released
// by the camera's touch dispatcher (CameraTouchControl), which sends "OnPress_IE" and
// "OnRelease_IE" with the touch index to the object under the finger. The family keeps the pressed
// state, the tint and the click sound; each member says what a press and a release do.
//
// Hooks for the members (called from the two messages):
//   Press()    the finger went down on the button
//   Release()  the finger came up on it (also when it went down elsewhere: check pressed())
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class AudioSource;
class SpriteRenderer;
}  // namespace ln

namespace game {

class SpriteButton : public ln::Behaviour {
    LN_TYPE(SpriteButton, ln::Behaviour)

public:
    ln::Color ColorON{0.72f, 0.72f, 0.72f, 1.0f};  // the tint while pressed
    ln::Color ColorOFF{1.0f, 1.0f, 1.0f, 1.0f};    // the tint at rest
    ln::Ref<ln::AudioSource> clickSound;            // its own click; none: the lobby board's

    void OnPress_IE(int touch);
    void OnRelease_IE(int touch);

protected:
    virtual void Press() {}
    virtual void Release() {}

    // The sprite on this object (or its first child that has one) takes the tint.
    void Tint(ln::Color c);
    void PlayClick();
    bool pressed() const { return pressed_; }
    void SetPressed(bool p) { pressed_ = p; }

private:
    bool pressed_ = false;
};

}  // namespace game
