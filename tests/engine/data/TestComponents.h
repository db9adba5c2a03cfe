// Behaviours the data tests (and the level fuzzer) place through prefabs and levels (the game's own prefabs are built
// by the game's engineers; these stand in for a soldier with markers, a lamp and a coin).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace lntest {

// How many of each hook ran (reset by the fixture).
struct HookCounts {
    int awake = 0;
    int start = 0;
    int destroy = 0;
};
HookCounts& Hooks();

// A guard that walks from its left marker toward its right one.
class TestGuard : public ln::Behaviour {
    LN_TYPE(TestGuard, ln::Behaviour)
public:
    int hp = 3;
    float speed = 2.0f;
    ln::Vec2 home{};
    ln::Color tint = ln::Color::white();
    ln::Ref<ln::Transform> markerL;
    ln::Ref<ln::Transform> markerR;
    ln::Ref<ln::GameObject> target;
    ln::Ref<ln::SpriteRenderer> sprite;

    bool markersAtAwake = false;  // both markers were set when Awake ran
    int hpAtAwake = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

class TestCoin : public ln::Behaviour {
    LN_TYPE(TestCoin, ln::Behaviour)
public:
    int value = 1;
    ln::Ref<ln::GameObject> holder;
    void Awake() override;
};

class TestLamp : public ln::Behaviour {
    LN_TYPE(TestLamp, ln::Behaviour)
public:
    float brightness = 1.0f;
    ln::Ref<ln::GameObject> glow;
    ln::Ref<TestCoin> coin;
    ln::Ref<TestGuard> owner;
    bool glowAtAwake = false;
    void Awake() override;
};

// Registers the engine types and the test types by name.
void RegisterTestTypes();

}  // namespace lntest
