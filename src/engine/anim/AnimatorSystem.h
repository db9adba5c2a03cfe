// The engine system that updates every enabled animator of an active object once a frame, in the
// Animate phase, in the order the animators were enabled.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace ln {

class Animator;

class AnimatorSystem : public EngineSystem {
public:
    void Animate() override;
    void Add(Animator& a);
    void Remove(Animator& a);
    std::size_t count() const { return count_; }

private:
    std::vector<Animator*> animators_;
    std::size_t count_ = 0;
    bool holes_ = false;
};

}  // namespace ln
