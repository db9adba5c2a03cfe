#include "game/core/TouchControlsFade.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"

namespace game {

LN_DEFINE_TYPE(TouchControlsFade)

void TouchControlsFade::Describe(ln::TypeBuilder<TouchControlsFade>& t) {
    t.Field("groups", &TouchControlsFade::groups)
        .Field("fadedAlpha", &TouchControlsFade::fadedAlpha)
        .Field("fadeSeconds", &TouchControlsFade::fadeSeconds);
}

void TouchControlsFade::Update() {
    const ln::InputDevice device = ln::Input::lastDevice();
    const bool pointer = device == ln::InputDevice::Mouse || device == ln::InputDevice::Touch;
    const bool faded = device == ln::InputDevice::Keyboard || device == ln::InputDevice::Gamepad;
    // Real time: the pause panel stops game time, and a click there must still bring them back.
    const float step = fadeSeconds > 0.0f ? ln::Time::unscaledDeltaTime() / fadeSeconds : 1.0f;
    for (const auto& ref : groups) {
        ln::CanvasGroup* group = ref.get();
        if (!group) continue;
        if (pointer) group->alpha = 1.0f;  // a finger looking for a button finds it at once
        else if (faded) group->alpha = std::max(fadedAlpha, group->alpha - step);
    }
}

}  // namespace game
