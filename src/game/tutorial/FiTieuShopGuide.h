// A preview shuriken of the shop's stage: each time it is shown it flies right along its own axis
// and bursts (its hit effect plays where it touched) on the first thing its probe meets on
// `layer`, or goes away after `maxLifeTime` seconds.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace ln

namespace game {

class FiTieuShopGuide : public ln::Behaviour {
    LN_TYPE(FiTieuShopGuide, ln::Behaviour)

public:
    float maxSpeed = 10.0f;          // units per second
    float timeToLife = 0.0f;         // game time it goes away at
    float maxLifeTime = 3.0f;
    ln::Ref<ln::Transform> spriteObj;  // where the probe starts
    ln::Vec2 dir{1, 0};              // the probe's direction
    int layer = 0;                   // what the probe sees (a layer mask)
    float distance = 1.5f;           // the probe's length
    ln::Ref<ln::ParticleSystem> eff;  // the hit effect
    ln::Ref<ln::AudioSource> hitSound;  // played with the hit effect (optional)
    std::vector<ln::Ref<ln::GameObject>> childObj;  // shown again each flight
    float delay = 0.0f;              // seconds it holds still before it flies
    float timeDelay = 0.0f;
    ln::Ref<ln::Transform> spawnPos;  // when set, each flight starts at `offset`
    ln::Vec3 offset{0, 0, 0};

    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game
