// The state of one tween inside the tween system (private to the tween module): its settings,
// its clock and the loop logic shared by value tweens, shortcut tweens and sequences. Subclasses
// say what a position on the curve means (Apply).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace ln::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool relative = false;
    bool paused = false;
    ObjectHandle target;       // the object worked on (0: none)
    ObjectHandle targetOwner;  // its game object when the target is a component
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    float elapsed = 0.0f;  // seconds since creation, delay included
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool inSequence = false;
    int completedLoops = 0;
    std::uint32_t slot = 0;

    // Moves the clock to `to` (seconds since creation) and applies the value there. Callbacks fire
    // when moving forward. Returns false once the tween has completed or been killed.
    bool Goto(float to, bool fireCallbacks);
    // Seconds from creation to the end of the last loop (infinity when endless).
    float FullDuration() const;
    // The time at which the tween ends: the end of its last loop, or of the current loop's
    // forward pass when endless.
    float CompletionTime() const;
    // Back to the start of its timeline without reading start values again (restart loops of a
    // sequence).
    virtual void Rewind();
    // Back to the state of a newly made tween of its kind (settings at their defaults, callbacks
    // and targets dropped, the clock at 0, lists emptied with their memory kept), so the tween
    // system can hand it to the next tween of the same kind. Kinds with members of their own reset
    // them too.
    virtual void Recycle();
    // True when the target was set and is gone.
    bool TargetLost() const;

protected:
    // Called once when the delay has passed: read start values here.
    virtual void Begin() {}
    // Applies the curve: eased is the eased position in the current pass (0..1, already reversed
    // on the backward passes of a yoyo), loop the index of the current loop.
    virtual void Apply(float eased, int loop) = 0;
    // How many whole changes an Incremental loop has added before this one.
    float Increment(int loop) const { return loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f; }

private:
    bool Fire(const std::function<void()>& f);
};

}  // namespace ln::detail
