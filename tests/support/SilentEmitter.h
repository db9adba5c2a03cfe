// A stand-in emitter for the effect service in tests: a child object with a particle system that
// waits until it is played, then bursts 4 particles once over 0.3 s.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

namespace lntest {

inline ln::ParticleSystem* SilentEmitter(const std::string& name, ln::GameObject& parent) {
    ln::GameObject* go = ln::GameObject::Create(name, &parent.transform());
    auto* ps = go->AddComponent<ln::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.3f;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, 4}};
    ps->Stop(true, true);  // it played on being added, as the default asks
    return ps;
}

}  // namespace lntest
