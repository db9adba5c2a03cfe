/*
 * Keeps behaviour factories in a list searched by name and makes instances from them; adding a
 * known name swaps its factory in place, so a name has one entry.
 */
#include "engine/anim/StateBehaviours.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace ln {
namespace {

std::vector<std::pair<std::string, StateBehaviours::Factory>>& table() {
    // Built on first use, so a registration made during static initialisation finds the table
    // ready.
    static std::vector<std::pair<std::string, StateBehaviours::Factory>> t;
    return t;
}

}  // namespace

void StateBehaviours::Add(std::string name, Factory factory) {
    for (auto& [n, f] : table())
        if (n == name) {
            f = std::move(factory);
            return;
        }
    table().emplace_back(std::move(name), std::move(factory));
}

bool StateBehaviours::Exists(std::string_view name) {
    for (const auto& [n, f] : table())
        if (n == name) return true;
    return false;
}

std::unique_ptr<StateMachineBehaviour> StateBehaviours::Create(std::string_view name) {
    for (const auto& [n, f] : table())
        if (n == name) return f();
    return nullptr;
}

bool StateMachineBehaviour::SetFields(const nlohmann::json& fields, std::string& err) {
    // An empty object asks for nothing, so it passes.
    if (fields.is_object() && fields.empty()) return true;
    err = "takes no fields";
    return false;
}

}  // namespace ln
