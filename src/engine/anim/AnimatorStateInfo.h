// What an animator reports about its current state.
#pragma once

#include <string_view>

namespace ln {

struct AnimatorStateInfo {
    std::string_view name;        // the state's name (valid while its controller lives)
    float normalizedTime = 0.0f;  // loops played: 0.5 halfway through the first, 2.25 a quarter into the third
    float length = 0.0f;          // seconds of one loop at speed 1 (the clip's length)
    float speed = 1.0f;           // the state's speed
    bool loop = false;            // whether its clip loops

    bool IsName(std::string_view n) const { return name == n; }
};

}  // namespace ln
