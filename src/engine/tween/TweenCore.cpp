/*
 * Turns a position on a tween's clock into a loop index and an eased fraction, hands both to the
 * subclass's Apply and fires the callbacks. TweenSystem advances its running tweens through Goto
 * and finishes one when it returns false. Begin waits for the first Goto past the delay, and
 * Rewind leaves `started` set, so a rewound tween reuses the start values it has read.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

namespace ln::detail {

// A callback may kill the tween it belongs to; the result tells Goto whether to go on.
bool TweenCore::Fire(const std::function<void()>& f) {
    if (f) f();
    return !killed;
}

bool TweenCore::TargetLost() const {
    if (!target) return false;
    return Object::Resolve(target) == nullptr;
}

float TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(loops);
}

float TweenCore::CompletionTime() const {
    if (loops >= 0) return FullDuration();
    // Endless: the end of the current loop's forward pass (a yoyo's backward pass ends where it
    // began, so complete to the end of the next forward one).
    const float p = std::max(0.0f, elapsed - delay);
    if (duration <= 0.0f) return delay;
    // With delay 1, duration 2 and elapsed 4, p is 3 and loop is 1; a yoyo moves on to loop 2 and
    // ends at 1 + 2 * 3 = 7.
    int loop = static_cast<int>(std::floor(p / duration));
    if (loopType == LoopType::Yoyo && loop % 2 == 1) ++loop;
    return delay + duration * static_cast<float>(loop + 1);
}

void TweenCore::Recycle() {
    duration = 0.0f;
    delay = 0.0f;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Ease::OutQuad;
    unscaled = false;
    relative = false;
    paused = false;
    target = {};
    targetOwner = {};
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    elapsed = 0.0f;
    started = completed = killed = inSequence = false;
    completedLoops = 0;
    slot = 0;
}

void TweenCore::Rewind() {
    elapsed = 0.0f;
    completed = false;
    completedLoops = 0;
}

bool TweenCore::Goto(float to, bool fireCallbacks) {
    if (killed || completed) return false;
    const float from = elapsed;
    elapsed = to;
    if (to < delay) {
        // A sequence running backwards past this tween's start puts it back at its start value.
        if (started && to < from) {
            completedLoops = 0;
            Apply(0.0f, 0);
        }
        return true;
    }
    if (!started) {
        started = true;
        Begin();
        if (fireCallbacks && !Fire(onStart)) return false;
    }

    float p = to - delay;
    bool finish = false;
    int loop = 0;
    float t = 1.0f;
    // Overshooting lands on the last loop with t left at 1. A yoyo of 2 loops ends in loop 1, a
    // backward pass, so it stops at its start value.
    if (loops >= 0 && p >= duration * static_cast<float>(loops)) {
        finish = true;
        loop = std::max(loops, 1) - 1;
    } else if (duration > 0.0f) {
        loop = static_cast<int>(std::floor(p / duration));
        t = (p - static_cast<float>(loop) * duration) / duration;
    }
    const bool forward = loopType != LoopType::Yoyo || loop % 2 == 0;
    Apply(EaseValue(ease, forward ? t : 1.0f - t), loop);

    const int nowCompleted = finish ? std::max(loops, 1) : loop;
    if (!fireCallbacks || to < from) {
        completedLoops = nowCompleted;
    } else {
        if (!Fire(onUpdate)) return false;
        // A long frame can cross several loop ends; each gets its own call.
        while (completedLoops < nowCompleted) {
            ++completedLoops;
            if (!Fire(onStepComplete)) return false;
        }
    }
    if (finish) {
        completed = true;
        if (fireCallbacks) Fire(onComplete);
        return false;
    }
    return true;
}

}  // namespace ln::detail
