/*
 * Drives a sequence's children and callbacks from one time value. Apply turns eased progress and
 * loop number into seconds, finishes the previous pass when the loop has changed, then lets Seek
 * move from local_ to the new time and hand each child its own time through Goto. Recompute has to
 * run after a child is added, because Apply scales by duration.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace ln::detail {

void SequenceCore::Recompute() {
    float end = duration;  // intervals and callbacks may already reach further
    for (const Entry& e : entries) {
        float span = 0.0f;
        // An infinite span would make duration infinite too, so such a child counts as its delay
        // plus one loop.
        if (e.child) span = std::isinf(e.child->FullDuration()) ? e.child->delay + e.child->duration : e.child->FullDuration();
        end = std::max(end, e.at + span);
    }
    duration = end;
}

void SequenceCore::Recycle() {
    TweenCore::Recycle();
    ease = Ease::Linear;
    // Entries hold plain pointers, so clearing them does not delete the children.
    entries.clear();
    lastStart = 0.0f;
    local_ = -1.0f;
    lastLoop_ = -1;
    lastForward_ = true;
}

void SequenceCore::Rewind() {
    TweenCore::Rewind();
    for (Entry& e : entries)
        if (e.child) e.child->Rewind();
    local_ = -1.0f;
    lastLoop_ = -1;
}

void SequenceCore::Seek(float to) {
    const float from = local_;
    if (to == from) return;
    const bool forward = to > from;
    for (Entry& e : entries) {
        // A callback run in this loop may kill the sequence, and the remaining entries must then
        // stay untouched.
        if (killed) return;
        if (e.child) {
            TweenCore& c = *e.child;
            if (c.killed || c.TargetLost()) continue;
            const float span = c.FullDuration();
            const float childTo = std::min(to - e.at, span);
            if (forward) {
                // A child that already ended stays ended; one not reached yet waits.
                if (c.completed || childTo < 0.0f) continue;
                c.Goto(childTo, true);
            } else {
                if (from - e.at < 0.0f) continue;
                // Cleared because the forward branch skips completed children, and the next
                // forward pass has to play this one again.
                c.completed = false;
                c.Goto(std::max(childTo, -1.0f), false);
            }
        } else if (e.callback) {
            // The time just left is excluded and the time reached is included, so steps 0.2 to 0.5
            // and 0.5 to 0.8 fire a callback at 0.5 once.
            const bool crossed = forward ? (from < e.at && e.at <= to) : (to <= e.at && e.at < from);
            if (crossed) e.callback();
        }
    }
    local_ = to;
}

void SequenceCore::Apply(float eased, int loop) {
    const float t = eased * duration;
    const int pass = loop;
    const bool forward = loopType != LoopType::Yoyo || pass % 2 == 0;
    if (lastLoop_ >= 0 && pass != lastLoop_) {
        // Finish the pass that just ended before starting the next.
        Seek(lastForward_ ? duration : 0.0f);
        if (killed) return;
        // Restarting jumps to before the start, so a callback at 0 fires again; Yoyo keeps local_
        // and moves on from the end it reached.
        if (loopType != LoopType::Yoyo) {
            for (Entry& e : entries)
                if (e.child) e.child->Rewind();
            local_ = -1.0f;
        }
    }
    lastLoop_ = pass;
    lastForward_ = forward;
    Seek(t);
}

}  // namespace ln::detail
