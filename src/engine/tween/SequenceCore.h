// The timeline behind a Sequence (private to the tween module).
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace ln::detail {

class SequenceCore final : public TweenCore {
public:
    struct Entry {
        TweenCore* child = nullptr;  // null for a callback
        float at = 0.0f;
        std::function<void()> callback;
    };
    std::vector<Entry> entries;
    float lastStart = 0.0f;  // where Join puts the next tween

    SequenceCore() { ease = Ease::Linear; }
    void Recompute();
    void Rewind() override;
    void Recycle() override;

protected:
    void Apply(float eased, int loop) override;

private:
    // Moves the timeline from local_ to `to` (seconds), driving children and callbacks.
    void Seek(float to);
    float local_ = -1.0f;  // -1: before the start, so a callback at 0 fires on the first step
    int lastLoop_ = -1;
    bool lastForward_ = true;
};

}  // namespace ln::detail
