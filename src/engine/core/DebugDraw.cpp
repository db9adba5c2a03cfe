/*
 * Collects lines and circles in two process-wide lists, which the accessors expose by reference.
 * Shapes added while drawing is off are dropped, but switching it off keeps those already
 * collected until Clear.
 */
#include "engine/core/DebugDraw.h"

namespace ln {
namespace {
struct State {
    bool enabled = false;
    std::vector<DebugDraw::Line> lines;
    std::vector<DebugDraw::Circle> circles;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

bool DebugDraw::enabled() { return state().enabled; }
void DebugDraw::SetEnabled(bool on) { state().enabled = on; }
void DebugDraw::AddLine(Vec2 a, Vec2 b, Color color) {
    if (state().enabled) state().lines.push_back({a, b, color});
}
void DebugDraw::AddCircle(Vec2 center, float radius, Color color) {
    if (state().enabled) state().circles.push_back({center, radius, color});
}
const std::vector<DebugDraw::Line>& DebugDraw::lines() { return state().lines; }
const std::vector<DebugDraw::Circle>& DebugDraw::circles() { return state().circles; }
void DebugDraw::Clear() {
    // Clearing keeps the vectors' capacity, so later shapes reuse the memory.
    state().lines.clear();
    state().circles.clear();
}

}  // namespace ln
