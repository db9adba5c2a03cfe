#include "engine/tween/TweenSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/SequenceCore.h"

namespace ln {

TweenSystem::TweenSystem() {
    slots_.emplace_back();  // slot 0 is the null handle
    running_.reserve(256);
}

TweenSystem::~TweenSystem() {
    // Kill callbacks would run against a dying engine: drop everything quietly.
    for (auto& s : slots_)
        if (s.core) s.core->onKill = nullptr;
    slots_.clear();
    spare_.clear();
}

ln::Tween TweenSystem::Add(std::unique_ptr<detail::TweenCore> core) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    core->slot = index;
    running_.push_back(core.get());
    slots_[index].core = std::move(core);
    return ln::Tween(index, slots_[index].generation);
}

detail::TweenCore* TweenSystem::Resolve(const ln::Tween& h) const {
    if (h.slot() == 0 || h.slot() >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.slot()];
    if (s.generation != h.generation() || !s.core || s.core->killed || s.core->completed) return nullptr;
    return s.core.get();
}

void TweenSystem::Adopt(detail::TweenCore& child) {
    child.inSequence = true;
    std::erase(running_, &child);
}

void TweenSystem::Finish(detail::TweenCore& core) {
    // Marks it dead now; the memory goes at the end of the Tween phase (or at once outside it).
    if (core.killed) return;
    core.killed = true;
    if (core.onKill) {
        auto cb = std::move(core.onKill);
        core.onKill = nullptr;
        cb();
    }
    if (auto* seq = dynamic_cast<detail::SequenceCore*>(&core))
        for (auto& e : seq->entries)
            if (e.child) Finish(*e.child);
    if (!ticking_ && !core.inSequence) Release(core);
}

void TweenSystem::Release(detail::TweenCore& core) {
    const std::uint32_t index = core.slot;
    std::erase(running_, &core);
    // A sequence's children live in their own slots until the sequence goes.
    if (auto* seq = dynamic_cast<detail::SequenceCore*>(&core))
        for (auto& e : seq->entries)
            if (e.child) Release(*e.child);
    Slot& s = slots_[index];
    ++s.generation;
    std::unique_ptr<detail::TweenCore> owned = std::move(s.core);
    free_.push_back(index);
    Recycle(std::move(owned));
}

void TweenSystem::Recycle(std::unique_ptr<detail::TweenCore> core) {
    if (!core) return;
    // Its callbacks go now, with whatever they hold.
    core->Recycle();
    const detail::TweenCore& kind = *core;
    auto& spare = spare_[std::type_index(typeid(kind))];
    // Room for every core it may keep at once, so keeping one never grows the list.
    if (spare.capacity() < kSparePerKind) spare.reserve(kSparePerKind);
    if (spare.size() < kSparePerKind) spare.push_back(std::move(core));
}

void TweenSystem::Complete(detail::TweenCore& core) {
    if (core.killed || core.completed || core.inSequence) return;
    if (core.loops < 0 && core.duration > 0.0f)
        core.loops = static_cast<int>(std::lround((core.CompletionTime() - core.delay) / core.duration));
    if (core.loops < 0) core.loops = 1;
    core.Goto(core.FullDuration(), true);
    Finish(core);
}

void TweenSystem::Kill(detail::TweenCore& core, bool complete) {
    if (core.inSequence) return;  // the sequence owns its children's lives
    if (complete && !core.completed) Complete(core);
    else Finish(core);
}

int TweenSystem::KillTarget(ObjectHandle target, bool complete) {
    if (!target) return 0;
    int n = 0;
    // Completing may start new tweens (callbacks); visit only those alive now.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count && i < running_.size(); ++i) {
        detail::TweenCore* c = running_[i];
        if (c->killed || (c->target != target && c->targetOwner != target)) continue;
        Kill(*c, complete);
        ++n;
        if (!ticking_) i = static_cast<std::size_t>(-1);  // the list shrank under us; start over
    }
    return n;
}

int TweenSystem::KillAll(bool complete) {
    int n = 0;
    while (true) {
        detail::TweenCore* victim = nullptr;
        for (detail::TweenCore* c : running_)
            if (!c->killed) {
                victim = c;
                break;
            }
        if (!victim) break;
        Kill(*victim, complete);
        ++n;
        if (ticking_) victim->killed = true;
    }
    return n;
}

bool TweenSystem::HasTarget(ObjectHandle target) const {
    if (!target) return false;
    for (const detail::TweenCore* c : running_)
        if (!c->killed && !c->completed && (c->target == target || c->targetOwner == target)) return true;
    return false;
}

std::size_t TweenSystem::activeCount() const {
    std::size_t n = 0;
    for (const detail::TweenCore* c : running_)
        if (!c->killed && !c->completed) ++n;
    return n;
}

void TweenSystem::Tween() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    ticking_ = true;
    const std::size_t count = running_.size();  // tweens made by callbacks start next frame
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* c = running_[i];
        if (c->killed || c->completed) continue;
        if (c->TargetLost()) {
            Finish(*c);
            continue;
        }
        if (c->paused) continue;
        const float dt = c->unscaled ? unscaled : scaled;
        if (!c->Goto(c->elapsed + dt, true)) Finish(*c);
    }
    ticking_ = false;
    bool any = false;
    for (const detail::TweenCore* c : running_)
        if (c->killed || c->completed) {
            any = true;
            break;
        }
    if (!any) return;
    for (std::size_t i = 0; i < running_.size();) {
        detail::TweenCore* c = running_[i];
        if (c->completed && !c->killed) Finish(*c);
        if (c->killed) Release(*c);  // erases it from running_
        else ++i;
    }
}

}  // namespace ln
