// The engine system that updates every enabled animator of an active object, in the order the
// animators were enabled: once a frame in the Animate phase, or (AnimatePhysics) once per physics
// tick in the LateFixedStep phase.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace ln {

class Animator;

class AnimatorSystem : public EngineSystem {
public:
    void Animate() override;
    void LateFixedStep() override;
    void Add(Animator& a);
    void Remove(Animator& a);
    std::size_t count() const { return count_; }

private:
    // Ticks the animators of one kind (physics or frame); animators enabled during the pass wait.
    template <class Pick>
    void TickAll(Pick&& pick);
    void Compact();

    std::vector<Animator*> animators_;
    std::size_t count_ = 0;
    bool holes_ = false;
};

}  // namespace ln
