/*
 * Keeps one process-wide list of callbacks under increasing ids and hands each emitted JSON event
 * to them in the order they were added.
 */
#include "engine/core/EngineEvents.h"

#include <vector>

namespace ln {
namespace {
struct State {
    std::vector<std::pair<int, EngineEvents::Listener>> listeners;
    int nextId = 1;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

bool EngineEvents::hasListeners() { return !state().listeners.empty(); }

void EngineEvents::Emit(const nlohmann::json& event) {
    const auto listeners = state().listeners;  // a listener may remove itself
    // A listener added by a callback first hears the next event, and one removed meanwhile is
    // still called from the copy.
    for (const auto& [id, fn] : listeners) fn(event);
}

int EngineEvents::AddListener(Listener listener) {
    const int id = state().nextId++;
    state().listeners.emplace_back(id, std::move(listener));
    return id;
}

void EngineEvents::RemoveListener(int id) {
    std::erase_if(state().listeners, [id](const auto& p) { return p.first == id; });
}

}  // namespace ln
