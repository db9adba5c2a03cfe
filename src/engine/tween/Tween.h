// A handle to a running tween (or sequence), returned by the Tweens factory functions:
//
//   ln::Tweens::Move(transform(), {3, 1, 0}, 0.5f).SetEase(ln::Ease::OutBack).SetDelay(0.2f)
//       .OnComplete([this] { arrived = true; });
//
// The handle is a small value (slot + generation): copy it freely. Once the tween has completed or
// been killed every call on it does nothing and IsActive() is false, so a kept handle is never
// dangling. Settings (Set...) are meant to be made right after creation, before the tween starts;
// callbacks may be set at any time.
//
// Timing: a tween waits its delay, then plays its duration once per loop. Tweens advance in the
// engine's Tween phase (after animators, before LateUpdate) by game time, or by real time after
// SetUpdate(true). A tween created during a frame's Update first moves in that frame's Tween phase.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace ln {

class Object;

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backwards, so an even count of loops ends at the start
    Incremental,  // each loop continues from where the last one ended (start + n * change)
};

class Tween {
public:
    Tween() = default;

    // The easing curve (default OutQuad; sequences, punches and shakes default to Linear).
    Tween& SetEase(Ease ease);
    // Seconds to wait before the tween starts (the start value is read when it starts).
    Tween& SetDelay(float seconds);
    // Number of loops (-1: endless) and how loops follow each other. 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advance by real (unscaled) time, so it runs while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    // The end value is an offset from the start value, read when the tween starts.
    Tween& SetRelative(bool relative = true);
    // The object the tween works on: Tweens::Kill(object) finds it by that object, and the tween
    // is killed (without completing) as soon as the object is destroyed. Shortcut tweens set
    // their transform or renderer as target already.
    Tween& SetTarget(const Object* target);

    // Callbacks run inside the Tween phase. They may create, kill or complete tweens (this one
    // too) and may destroy objects (destruction is deferred to the end of the frame).
    Tween& OnStart(std::function<void()> callback);       // once, when the delay has passed
    Tween& OnUpdate(std::function<void()> callback);      // after each step that moved the value
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of each loop
    Tween& OnComplete(std::function<void()> callback);    // once, when the last loop ends
    Tween& OnKill(std::function<void()> callback);        // once, when the tween goes away for any reason

    // Stops the tween; with complete = true it first jumps to its end value (firing OnComplete).
    // An endless tween completes at the end of its current loop's forward pass.
    void Kill(bool complete = false);
    // Jumps to the end value, fires OnComplete and goes away.
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const;   // not yet completed or killed
    bool IsPlaying() const;  // active and not paused (the delay counts as playing)
    // Seconds of one loop, and seconds elapsed since creation (delay included).
    float Duration() const;
    float Elapsed() const;

    bool valid() const { return slot_ != 0; }
    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

protected:
    friend class TweenSystem;
    Tween(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace ln
