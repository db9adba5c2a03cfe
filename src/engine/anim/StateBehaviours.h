// The table of state behaviour classes by name, from which animators make their instances.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/StateMachineBehaviour.h"

namespace ln {

class StateBehaviours {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    template <class T>
    static void Register(std::string name) {
        Add(std::move(name), [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
    // Registers (or replaces) a class under a name.
    static void Add(std::string name, Factory factory);
    static bool Exists(std::string_view name);
    // A new instance, or null for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};

}  // namespace ln
