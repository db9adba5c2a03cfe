/*
 * Turns JSON values into message arguments and sends an event's stored calls to their targets.
 * InvokePersistent goes through the calls in order, and one that cannot be delivered for lack of a
 * target does not stop those after it.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/Log.h"

namespace ln {

// When this returns false, err holds the reason and out is left as it was.
bool JsonToMessageArg(const Json& j, MessageArg& out, std::string& err) {
    if (j.is_null()) {
        out = std::monostate{};
        return true;
    }
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    // Tested before is_number, which is also true for integers: 5 becomes an int and 5.0 a float.
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        // Checked in 64 bits before narrowing, so 2147483648 is refused instead of wrapping.
        if (v < INT32_MIN || v > INT32_MAX) {
            err = "whole number out of range";
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number()) {
        out = j.get<float>();
        return true;
    }
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
        for (const auto& e : j)
            if (!e.is_number()) {
                err = "a vector must hold numbers";
                return false;
            }
        if (j.size() == 2) out = Vec2(j[0].get<float>(), j[1].get<float>());
        else out = Vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
        return true;
    }
    err = "an argument is a number, a string, true/false, [x, y] or [x, y, z], not " + j.dump();
    return false;
}

bool DeclaresOperation(const GameObject& target, NameId operation) {
    // One component whose type knows the message is enough; whether it is enabled is not
    // considered.
    for (const auto& c : target.components())
        if (c->GetType().FindMessage(operation)) return true;
    return false;
}

namespace detail {
void InvokePersistent(const std::vector<PersistentCall>& calls, const MessageArg& value) {
    for (const auto& c : calls) {
        GameObject* go = c.target.get();
        if (!go) {
            Log::Warning("UI event: the target of '" + c.method + "' is gone");
            continue;
        }
        // The event's own value is sent unless the call stores a fixed argument; a null argument
        // means none is stored.
        MessageArg arg = value;
        if (!c.argument.is_null()) {
            std::string err;
            if (!JsonToMessageArg(c.argument, arg, err)) continue;  // checked when the call was set
        }
        if (c.methodId) SendMessage(go, c.methodId, arg, SendMessageOptions::RequireReceiver);
        else SendMessage(go, c.method, arg, SendMessageOptions::RequireReceiver);
    }
}
}  // namespace detail

}  // namespace ln
