#include "engine/render/Screen.h"

#include <algorithm>

namespace ln {
namespace {
struct State {
    int width = 1280;
    int height = 720;
    float dpi = 160.0f;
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
    state().width = std::max(1, width);
    state().height = std::max(1, height);
}
void Screen::SetDpi(float dpi) { state().dpi = dpi > 1.0f ? dpi : 160.0f; }

}  // namespace ln
