#include "game/core/TouchControlsFade.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Selectable.h"

namespace game {

LN_DEFINE_TYPE(TouchControlsFade)

void TouchControlsFade::Describe(ln::TypeBuilder<TouchControlsFade>& t) {
    t.Field("groups", &TouchControlsFade::groups)
        .Field("buttons", &TouchControlsFade::buttons)
        .Field("boards", &TouchControlsFade::boards)
        .Field("fadedAlpha", &TouchControlsFade::fadedAlpha)
        .Field("fadeSeconds", &TouchControlsFade::fadeSeconds);
}

void TouchControlsFade::Awake() { Remember(); }

void TouchControlsFade::Remember() {
    if (rest_.size() == buttons.size()) return;
    // The alpha each button has in the HUD is its own opacity at rest.
    rest_.clear();
    for (const auto& ref : buttons) {
        const ln::CanvasGroup* g = ref.get();
        rest_.push_back({g ? g->gameObject().name : std::string(), g ? std::clamp(g->alpha, 0.0f, 1.0f) : 1.0f, -1.0f});
    }
}

bool TouchControlsFade::SetButtonOpacity(const std::string& button, float alpha) {
    Remember();
    for (Rest& r : rest_)
        if (r.name == button) {
            r.player = alpha < 0.0f ? -1.0f : std::clamp(alpha, kMinOpacity, 1.0f);
            return true;
        }
    return false;
}

float TouchControlsFade::ButtonOpacity(const std::string& button) const {
    for (const Rest& r : rest_)
        if (r.name == button) return r.player >= 0.0f ? r.player : r.hud;
    return 1.0f;
}

void TouchControlsFade::ResetOpacities() {
    Remember();
    for (Rest& r : rest_) r.player = -1.0f;
}

namespace {
bool Pressed(const ln::GameObject& button) {
    if (const auto* t = button.GetComponent<ln::EventTrigger>(); t && t->isPressed()) return true;
    const auto* s = button.GetComponent<ln::Selectable>();
    return s && s->isPressed();
}
}  // namespace

void TouchControlsFade::Update() {
    Remember();
    const ln::InputDevice device = ln::Input::lastDevice();
    const bool pointer = device == ln::InputDevice::Mouse || device == ln::InputDevice::Touch;
    if (pointer) faded_ = false;
    else if (device == ln::InputDevice::Keyboard || device == ln::InputDevice::Gamepad) faded_ = true;

    // Under a board the controls are put away; they come back as they were when it closes.
    const bool covered = std::any_of(boards.begin(), boards.end(), [](const auto& b) { return b && b->activeSelf(); });
    for (const auto& ref : groups)
        if (ln::CanvasGroup* g = ref.get()) {
            g->alpha = covered ? 0.0f : 1.0f;
            g->blocksRaycasts = !covered;
        }

    // Real time: the pause panel stops game time, and a click there must still bring them back.
    const float step = fadeSeconds > 0.0f ? ln::Time::unscaledDeltaTime() / fadeSeconds : 1.0f;
    for (std::size_t i = 0; i < buttons.size() && i < rest_.size(); ++i) {
        ln::CanvasGroup* g = buttons[i].get();
        if (!g) continue;
        const Rest& r = rest_[i];
        float target = r.player >= 0.0f ? r.player : r.hud;
        if (faded_) target = std::min(target, fadedAlpha);
        if (Pressed(g->gameObject()) || (pointer && g->alpha < target)) {
            // A finger on it shows it whole; a finger looking for a button finds it at once.
            g->alpha = Pressed(g->gameObject()) ? 1.0f : target;
        } else if (g->alpha > target) {
            g->alpha = std::max(target, g->alpha - step);
        } else {
            g->alpha = std::min(target, g->alpha + step);
        }
    }
}

}  // namespace game
