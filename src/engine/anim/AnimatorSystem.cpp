#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace ln {

void AnimatorSystem::Add(Animator& a) {
    if (a.tickIndex_ < animators_.size() && animators_[a.tickIndex_] == &a) return;
    a.tickIndex_ = animators_.size();
    animators_.push_back(&a);
    ++count_;
}

void AnimatorSystem::Remove(Animator& a) {
    if (a.tickIndex_ < animators_.size() && animators_[a.tickIndex_] == &a) {
        animators_[a.tickIndex_] = nullptr;
        holes_ = true;
        --count_;
    }
    a.tickIndex_ = static_cast<std::size_t>(-1);
}

void AnimatorSystem::Animate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Animators enabled by events or behaviours during the pass wait for the next frame.
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        a->Tick(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    }
    if (!holes_) return;
    std::size_t w = 0;
    for (Animator* a : animators_) {
        if (!a) continue;
        a->tickIndex_ = w;
        animators_[w++] = a;
    }
    animators_.resize(w);
    holes_ = false;
}

}  // namespace ln
