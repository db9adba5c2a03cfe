// Easing curves: pure functions that map the linear progress t of a tween (0..1) to the eased
// progress. Every curve gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
// The shapes are the standard ones of Robert Penner's easing equations.
#pragma once

#include <optional>
#include <string_view>

namespace ln {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased progress for t (clamped to 0..1).
float EaseValue(Ease ease, float t);
// "Linear", "InSine", ... "InOutBounce" (data files name eases so).
const char* EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace ln
