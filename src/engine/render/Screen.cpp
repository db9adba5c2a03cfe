/*
 * Keeps one process-wide record of the view's size, density and margins behind static accessors.
 * Setters store margins as given, and safeAreaInsets picks a set and limits it when read, so a
 * later resize applies to the margins already stored.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace ln {
namespace {
struct State {
    int width = 1280;
    int height = 720;
    float dpi = 160.0f;
    ScreenInsets platform;
    ScreenInsets override;
    bool overridden = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
void Screen::SetSize(int width, int height) {
    // At least 1 pixel each way, so aspect() never divides by zero.
    state().width = std::max(1, width);
    state().height = std::max(1, height);
}
// A density of 1 or less, or NaN, falls back to 160, which makes dpScale() 1.
void Screen::SetDpi(float dpi) { state().dpi = dpi > 1.0f ? dpi : 160.0f; }

ScreenInsets Screen::safeAreaInsets() {
    const State& s = state();
    ScreenInsets i = s.overridden ? s.override : s.platform;
    // Margins past half the view would leave no safe area at all: keep at least the middle.
    const float hw = static_cast<float>(s.width) * 0.5f, hh = static_cast<float>(s.height) * 0.5f;
    // In a 1280-wide view a left margin of 900 becomes 640.
    i.left = std::clamp(i.left, 0.0f, hw);
    i.right = std::clamp(i.right, 0.0f, hw);
    i.top = std::clamp(i.top, 0.0f, hh);
    i.bottom = std::clamp(i.bottom, 0.0f, hh);
    return i;
}
void Screen::SetPlatformSafeArea(ScreenInsets insets) { state().platform = insets; }
void Screen::SetSafeAreaOverride(ScreenInsets insets) {
    state().override = insets;
    state().overridden = true;
}
void Screen::ClearSafeAreaOverride() { state().overridden = false; }

}  // namespace ln
