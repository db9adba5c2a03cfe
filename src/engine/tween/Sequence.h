// A sequence: tweens and callbacks laid out on one timeline and played as one tween.
//
//   ln::Sequence s = ln::Tweens::CreateSequence();
//   s.Append(ln::Tweens::Scale(t, 1.5f, 0.1f))              // 0.0 .. 0.1
//    .Append(ln::Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.2f))  // 0.1 .. 0.3
//    .Join(ln::Tweens::Fade(sprite, 0, 0.2f))                // 0.1 .. 0.3, with the punch
//    .AppendInterval(0.5f)                                   // 0.3 .. 0.8
//    .AppendCallback([] { ... })                             // at 0.8
//    .Insert(0.0f, ln::Tweens::MoveY(t, 2, 0.8f));
//
// A tween added to a sequence stops playing on its own: the sequence drives it (its delay counts
// as part of its span). Build the sequence in one go, in the frame that creates it; it starts in
// that frame's Tween phase. Children keep their own easing; the sequence's own ease (default
// Linear) shapes the timeline. Loops: Restart and Yoyo (Incremental counts as Restart). A callback
// runs each time the timeline passes its time, in either direction. Endless loops of a child are
// played once.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace ln {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tween& t) : Tween(t) {}

    // At the end of the timeline.
    Sequence& Append(Tween tween);
    // At the start of the last appended (or joined) tween, in parallel with it.
    Sequence& Join(Tween tween);
    // At a time on the timeline (seconds from the sequence's start).
    Sequence& Insert(float atTime, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
};

}  // namespace ln
