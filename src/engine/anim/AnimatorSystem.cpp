/*
 * Ticks the enabled animators from a vector of pointers, in the order they were added. An animator
 * carries its slot number in tickIndex_, so Add and Remove need no search. Remove leaves a null in
 * the slot, which keeps the other indices valid while TickAll walks the vector, and Compact closes
 * the gaps after the walk.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace ln {

void AnimatorSystem::Add(Animator& a) {
    // The pointer is compared too, because an old index may by now be another animator's slot.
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

template <class Pick>
void AnimatorSystem::TickAll(Pick&& pick) {
    // Animators enabled by events or behaviours during the pass wait for the next one.
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        const float dt = pick(*a);
        // A negative step means "not in this pass"; a step of zero still ticks.
        if (dt >= 0.0f) a->Tick(dt);
    }
    Compact();
}

void AnimatorSystem::Animate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    TickAll([&](const Animator& a) {
        switch (a.updateMode) {
            case AnimatorUpdateMode::UnscaledTime: return unscaled;
            case AnimatorUpdateMode::AnimatePhysics: return -1.0f;  // ticked with the physics
            case AnimatorUpdateMode::Normal: break;
        }
        return scaled;
    });
}

void AnimatorSystem::LateFixedStep() {
    const float step = Time::fixedDeltaTime();
    TickAll([&](const Animator& a) { return a.updateMode == AnimatorUpdateMode::AnimatePhysics ? step : -1.0f; });
}

void AnimatorSystem::Compact() {
    if (!holes_) return;
    std::size_t w = 0;
    // Writing in place works because w cannot pass the read position: [A, null, C] becomes [A, C].
    for (Animator* a : animators_) {
        if (!a) continue;
        a->tickIndex_ = w;
        animators_[w++] = a;
    }
    animators_.resize(w);
    holes_ = false;
}

}  // namespace ln
