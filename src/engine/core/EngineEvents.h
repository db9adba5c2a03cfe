// A stream of engine events for observers outside the game (the automation console, tests):
// audio plays and stops, analytics events, scene loads. Each event is a JSON object with an
// "event" member: {"event":"audio","action":"play","clip":"jump_1","source":"AudioSource_Jump"},
// {"event":"analytics","name":"...","params":{...}}, {"event":"scene","name":"Truc3"}.
// Emitting with no listener costs a check of an empty list.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>

namespace ln {

class EngineEvents {
public:
    using Listener = std::function<void(const nlohmann::json& event)>;
    static bool hasListeners();
    static void Emit(const nlohmann::json& event);
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace ln
