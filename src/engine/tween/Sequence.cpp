/*
 * Lays out a sequence's timeline. Each method resolves the handle to a SequenceCore, adds an entry
 * with its start time in seconds and returns the sequence for chaining; a handle that resolves to
 * nothing, or to a plain tween, makes the call do nothing. Tweens first pass through TakeChild,
 * which checks them and has the TweenSystem adopt them. Append places at duration and Join at
 * lastStart, so the order of calls shapes the result.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenSystem.h"

namespace ln {
namespace {

TweenSystem* System() { return Engine::Exists() ? Engine::Get().FindSystem<TweenSystem>() : nullptr; }

detail::SequenceCore* SeqCore(const Tween& t) {
    TweenSystem* s = System();
    return s ? dynamic_cast<detail::SequenceCore*>(s->Resolve(t)) : nullptr;
}

// Moves a tween under the sequence; false (and a log line) when it cannot be.
detail::TweenCore* TakeChild(detail::SequenceCore& seq, const Tween& child) {
    TweenSystem* s = System();
    detail::TweenCore* c = s ? s->Resolve(child) : nullptr;
    if (!c) {
        Log::Error("Sequence: the tween to add is no longer active");
        return nullptr;
    }
    if (c == &seq || c->inSequence || c->started) {
        Log::Error("Sequence: a tween can be added once, to one sequence, before it has started");
        return nullptr;
    }
    if (c->loops < 0) c->loops = 1;  // an endless child would never let the sequence end
    s->Adopt(*c);
    return c;
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
    if (auto* seq = SeqCore(*this))
        if (auto* c = TakeChild(*seq, tween)) {
            // Must be read before Recompute moves the end. Spans of 0.1 and 0.2 appended in turn
            // start at 0 and 0.1, and a Join after them starts at 0.1 too.
            seq->lastStart = seq->duration;
            seq->entries.push_back({c, seq->duration, nullptr});
            seq->Recompute();
        }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* seq = SeqCore(*this))
        if (auto* c = TakeChild(*seq, tween)) {
            seq->entries.push_back({c, seq->lastStart, nullptr});
            seq->Recompute();
        }
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
    if (auto* seq = SeqCore(*this))
        if (auto* c = TakeChild(*seq, tween)) {
            // Moving lastStart makes a following Join run beside the inserted tween, not beside
            // the last appended one.
            seq->lastStart = atTime > 0.0f ? atTime : 0.0f;
            seq->entries.push_back({c, seq->lastStart, nullptr});
            seq->Recompute();
        }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* seq = SeqCore(*this)) {
        // An interval is an empty stretch of timeline: a callback-less marker at its end.
        seq->entries.push_back({nullptr, seq->duration + (seconds > 0.0f ? seconds : 0.0f), nullptr});
        // Comes after the marker, which is placed from the old duration. lastStart is unchanged,
        // so a Join after an interval still starts with the tween before it.
        seq->duration += seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* seq = SeqCore(*this)) {
        const float d = seconds > 0.0f ? seconds : 0.0f;
        for (auto& e : seq->entries) e.at += d;
        // Shifted with the entries, so a later Join still lines up with its partner: after a 0.5 s
        // prepend, a start of 0.1 becomes 0.6.
        seq->lastStart += d;
        seq->duration += d;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Takes no time on the timeline, so the next Append starts at the same moment.
    if (auto* seq = SeqCore(*this)) seq->entries.push_back({nullptr, seq->duration, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto* seq = SeqCore(*this)) {
        seq->entries.push_back({nullptr, atTime > 0.0f ? atTime : 0.0f, std::move(callback)});
        // Without this the timeline could end before it reaches the callback.
        if (atTime > seq->duration) seq->duration = atTime;
    }
    return *this;
}

}  // namespace ln
