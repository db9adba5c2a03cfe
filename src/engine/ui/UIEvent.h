// UI events with listeners: code adds listeners at run time (AddListener), scene data binds
// persistent calls (a target object and an operation name, sent as a by-name message). Invoke
// runs the code listeners in the order they were added, then the persistent calls in their order.
// A persistent call with an "argument" sends that value; without one it sends the event's own
// value (the slider's value, the toggle's state), or nothing for events without a value.
//
// In data (prefabs, scenes, the console), an event field is a list of calls:
//   [{"target": "/HUD/Ninja", "method": "Button_Jump_press"}, {"target": "name:Menu", "method": "Open", "argument": 2}]
// A call is resolved when its data is read: the operation's name is interned, and a call whose
// target no component declares that operation for is an error then (a prefab or level that holds
// it does not load, and the message names the file, the object and the field), not a silent
// click in play. A call written without a target is bound later (BindCallsToTag) and checked then.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"

namespace ln {

struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    Json argument;        // null: the event's value
    NameId methodId = 0;  // the method interned (0: not yet, for calls built in code)
};

// Whether some component of the object declares the operation (as a message).
bool DeclaresOperation(const GameObject& target, NameId operation);

// JSON -> message argument: a whole number -> int, other numbers -> float, string, bool,
// [x, y] -> Vec2, [x, y, z] -> Vec3, null -> none. False with err for anything else.
bool JsonToMessageArg(const Json& j, MessageArg& out, std::string& err);

namespace detail {
void InvokePersistent(const std::vector<PersistentCall>& calls, const MessageArg& value);
template <class T>
MessageArg ToArg(const T& v) {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, Vec2>) return v;
    else return {};
}
}  // namespace detail

template <class... A>
class UIEvent {
public:
    using Listener = std::function<void(A...)>;

    int AddListener(Listener l) {
        listeners_.emplace_back(nextId_, std::move(l));
        return nextId_++;
    }
    void RemoveListener(int id) { std::erase_if(listeners_, [id](const auto& p) { return p.first == id; }); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size() + persistentCalls.size(); }

    void Invoke(A... args) {
        if (!listeners_.empty()) {
            const auto copy = listeners_;  // a listener may add or remove listeners
            for (const auto& [id, fn] : copy) fn(args...);
        }
        if (persistentCalls.empty()) return;
        if constexpr (sizeof...(A) == 0) detail::InvokePersistent(persistentCalls, {});
        else detail::InvokePersistent(persistentCalls, detail::ToArg(args...));
    }

    std::vector<PersistentCall> persistentCalls;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

template <class... A>
struct FieldCodec<UIEvent<A...>> {
    static std::string TypeName() { return "event"; }
    static Json Encode(const UIEvent<A...>& e) {
        Json a = Json::array();
        for (const auto& c : e.persistentCalls) {
            Json o = {{"target", FieldCodec<Ref<GameObject>>::Encode(c.target)}, {"method", c.method}};
            if (!c.argument.is_null()) o["argument"] = c.argument;
            a.push_back(std::move(o));
        }
        return a;
    }
    static bool Decode(const Json& j, UIEvent<A...>& out, FieldContext& ctx, std::string& err) {
        if (!j.is_array()) {
            err = "expects a list of calls, got " + detail::JsonTypeName(j);
            return false;
        }
        std::vector<PersistentCall> calls;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const Json& c = j[i];
            if (!c.is_object() || !c.contains("method") || !c["method"].is_string()) {
                err = "call " + std::to_string(i) + ": needs \"method\" (the operation's name)";
                return false;
            }
            PersistentCall pc;
            if (!FieldCodec<Ref<GameObject>>::Decode(c.contains("target") ? c["target"] : Json(), pc.target, ctx, err)) {
                err = "call " + std::to_string(i) + ": " + err;
                return false;
            }
            pc.method = c["method"].get<std::string>();
            pc.methodId = InternName(pc.method);
            if (const GameObject* target = pc.target.get(); target && !DeclaresOperation(*target, pc.methodId)) {
                err = "call " + std::to_string(i) + ": no component of '" + target->name + "' declares '" + pc.method + "'";
                return false;
            }
            if (c.contains("argument")) {
                MessageArg probe;
                if (!JsonToMessageArg(c["argument"], probe, err)) {
                    err = "call " + std::to_string(i) + ": " + err;
                    return false;
                }
                pc.argument = c["argument"];
            }
            calls.push_back(std::move(pc));
        }
        out.persistentCalls = std::move(calls);
        return true;
    }
    static void Copy(UIEvent<A...>& d, const UIEvent<A...>& s, const CloneMap& map) {
        d.persistentCalls = s.persistentCalls;
        for (std::size_t i = 0; i < s.persistentCalls.size(); ++i)
            FieldCodec<Ref<GameObject>>::Copy(d.persistentCalls[i].target, s.persistentCalls[i].target, map);
    }
};

}  // namespace ln
