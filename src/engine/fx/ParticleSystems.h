// The engine system that simulates every particle system of an active object once a frame, in
// the Animate phase, and draws their live particles: each particle is its system's sprite (or a
// solid square without one) centred on it, scaled to its size (the sprite's width), turned by its
// rotation and tinted by its colour, sorted by its system's sorting layer and order.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace ln {

class ParticleSystem;

class ParticleSystems : public EngineSystem, public DrawSource {
public:
    ParticleSystems() { RegisterWorldDraw(); }
    void SubmitDraws(DrawList& list, const RenderView& view) override;
    void Animate() override;
    void Add(ParticleSystem& p);
    void Remove(ParticleSystem& p);
    // Visits every registered system (active objects), in the order they were enabled.
    template <class F>
    void ForEach(F&& f) const {
        for (ParticleSystem* p : systems_)
            if (p) f(static_cast<const ParticleSystem&>(*p));
    }
    std::size_t count() const { return count_; }

private:
    std::vector<ParticleSystem*> systems_;
    std::size_t count_ = 0;
    bool holes_ = false;
};

}  // namespace ln
