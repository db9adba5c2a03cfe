// The engine system that owns and advances every tween, in the frame's Tween phase (after the
// animators, before LateUpdate). Game code uses the Tweens functions and Tween handles; this
// class is their back end.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace ln {

class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    void Tween() override;

    // Takes a new tween; it first moves in the next Tween phase.
    ln::Tween Add(std::unique_ptr<detail::TweenCore> core);
    // A core of kind K for a new tween: one that finished before, reset (TweenCore::Recycle), or
    // a new one. Making a tween so allocates only until one of its kind has come and gone.
    template <class K>
    std::unique_ptr<K> Acquire() {
        auto& spare = spare_[std::type_index(typeid(K))];
        if (spare.empty()) return std::make_unique<K>();
        std::unique_ptr<detail::TweenCore> core = std::move(spare.back());
        spare.pop_back();
        return std::unique_ptr<K>(static_cast<K*>(core.release()));
    }
    // The live tween behind a handle, or null once it has completed or been killed.
    detail::TweenCore* Resolve(const ln::Tween& handle) const;

    void Kill(detail::TweenCore& core, bool complete);
    void Complete(detail::TweenCore& core);
    // Kills every tween whose target is the object (for a game object: also those whose target
    // is one of its components). Returns how many.
    int KillTarget(ObjectHandle target, bool complete);
    int KillAll(bool complete);
    bool HasTarget(ObjectHandle target) const;
    // Takes a tween out of the running list (a sequence now drives it).
    void Adopt(detail::TweenCore& child);
    // Tweens alive and playing on their own (sequence children excluded).
    std::size_t activeCount() const;

private:
    struct Slot {
        std::unique_ptr<detail::TweenCore> core;
        std::uint32_t generation = 1;
    };
    void Release(detail::TweenCore& core);
    void Finish(detail::TweenCore& core);
    // Keeps a finished core for the next tween of its kind (up to kSparePerKind of each).
    void Recycle(std::unique_ptr<detail::TweenCore> core);

    static constexpr std::size_t kSparePerKind = 256;
    std::unordered_map<std::type_index, std::vector<std::unique_ptr<detail::TweenCore>>> spare_;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<detail::TweenCore*> running_;
    bool ticking_ = false;
};

}  // namespace ln
