#include "game/tutorial/HintText.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Text.h"

namespace game {

LN_DEFINE_TYPE(HintText)

void HintText::Describe(ln::TypeBuilder<HintText>& t) {
    t.Field("text", &HintText::text).Field("touchText", &HintText::touchText).Field("keysText", &HintText::keysText);
}

void HintText::Start() {
    if (!text) text = GetComponent<ln::Text>();
}

void HintText::Update() {
    const ln::InputDevice d = ln::Input::lastDevice();
    if (shown_ && d == device_) return;
    Show(d);
}

void HintText::Show(ln::InputDevice device) {
    shown_ = true;
    device_ = device;
    ln::Text* out = text.get();
    if (!out) return;
    // Before any input the keys are assumed (a desktop's first hint); the first touch or click on
    // the screen turns the hint to the touch buttons.
    if (device == ln::InputDevice::Touch || device == ln::InputDevice::Mouse) out->text = touchText;
    else out->text = ForKeys(device == ln::InputDevice::Gamepad);
}

std::string HintText::PadLabel(const std::string& control) {
    static const std::pair<const char*, const char*> kLabels[] = {
        {"a", "A"}, {"b", "B"}, {"x", "X"}, {"y", "Y"}, {"start", "Start"}, {"back", "Back"},
        {"leftshoulder", "LB"}, {"rightshoulder", "RB"}, {"lefttrigger+", "LT"}, {"righttrigger+", "RT"},
        {"dpleft", "D-pad left"}, {"dpright", "D-pad right"}, {"dpup", "D-pad up"}, {"dpdown", "D-pad down"},
        {"leftx-", "stick left"}, {"leftx+", "stick right"}, {"lefty-", "stick up"}, {"lefty+", "stick down"}};
    for (const auto& [name, label] : kLabels)
        if (control == name) return label;
    return control;
}

std::string HintText::ForKeys(bool gamepad) const {
    // Without an input system yet (nothing has been pressed), the bindings it will start with.
    const ln::InputSystem* input = ln::Engine::Exists() ? ln::Engine::Get().FindSystem<ln::InputSystem>() : nullptr;
    const ln::InputBindings fallback = input ? ln::InputBindings{} : ln::InputBindings::Load();
    const ln::InputBindings* bindings = input ? &input->bindings() : &fallback;
    std::string out;
    std::size_t i = 0;
    while (i < keysText.size()) {
        const std::size_t open = keysText.find('{', i);
        const std::size_t close = open == std::string::npos ? std::string::npos : keysText.find('}', open);
        if (close == std::string::npos) {
            out += keysText.substr(i);
            break;
        }
        out += keysText.substr(i, open - i);
        const std::string name = keysText.substr(open + 1, close - open - 1);
        ln::InputAction a;
        std::string label;
        if (ln::ParseAction(name, a)) {
            const ln::ActionBinding& b = bindings->Get(a);
            if (gamepad && !b.gamepad.empty()) label = PadLabel(b.gamepad.front());
            else if (!gamepad && !b.keys.empty()) label = b.keys.front();
        }
        // An unknown name, or an action with nothing bound, stays as written: a visible slip.
        out += label.empty() ? keysText.substr(open, close - open + 1) : label;
        i = close + 1;
    }
    return out;
}

}  // namespace game
