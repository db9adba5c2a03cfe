#include "engine/fx/ParticleSystems.h"

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"

namespace ln {

void ParticleSystems::Add(ParticleSystem& p) {
    if (p.tickIndex_ < systems_.size() && systems_[p.tickIndex_] == &p) return;
    p.tickIndex_ = systems_.size();
    systems_.push_back(&p);
    ++count_;
}

void ParticleSystems::Remove(ParticleSystem& p) {
    if (p.tickIndex_ < systems_.size() && systems_[p.tickIndex_] == &p) {
        systems_[p.tickIndex_] = nullptr;
        holes_ = true;
        --count_;
    }
    p.tickIndex_ = static_cast<std::size_t>(-1);
}

void ParticleSystems::Animate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Stop actions may deactivate systems (leaving holes) or enable others (appended: next frame).
    const std::size_t n = systems_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (ParticleSystem* p = systems_[i]) p->Simulate(p->useUnscaledTime ? unscaled : scaled);
    for (std::size_t i = 0; i < n; ++i)
        if (ParticleSystem* p = systems_[i]) p->CheckStopAction();
    if (!holes_) return;
    std::size_t w = 0;
    for (ParticleSystem* p : systems_) {
        if (!p) continue;
        p->tickIndex_ = w;
        systems_[w++] = p;
    }
    systems_.resize(w);
    holes_ = false;
}

}  // namespace ln
