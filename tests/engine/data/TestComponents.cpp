/*
 * Gives the data tests three components whose fields can be set by name, with hooks that leave
 * evidence behind. Describe ties each name to a member pointer. The lifecycle hooks raise the
 * counters shared through Hooks(), and two of the Awake methods also copy what they see, so a test
 * can tell a value set before waking from one set later.
 */
#include "TestComponents.h"

#include "engine/app/EngineTypes.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace lntest {

HookCounts& Hooks() {
    // Built on the first call and returned by reference, so a test can reset the counters by
    // assigning an empty value.
    static HookCounts h;
    return h;
}

LN_DEFINE_TYPE(TestGuard)
void TestGuard::Describe(ln::TypeBuilder<TestGuard>& t) {
    t.Field("hp", &TestGuard::hp)
        .Field("speed", &TestGuard::speed)
        .Field("home", &TestGuard::home)
        .Field("tint", &TestGuard::tint)
        .Field("markerL", &TestGuard::markerL)
        .Field("markerR", &TestGuard::markerR)
        .Field("target", &TestGuard::target)
        .Field("sprite", &TestGuard::sprite);
}

void TestGuard::Awake() {
    ++Hooks().awake;
    markersAtAwake = markerL && markerR;
    hpAtAwake = hp;
}

void TestGuard::Start() { ++Hooks().start; }

void TestGuard::Update() {
    // Without a right marker the guard stays put, since the goal is read through it.
    if (!markerR) return;
    const ln::Vec3 p = transform().position();
    const float goal = markerR->position().x;
    transform().SetPosition({ln::Mathf::MoveTowards(p.x, goal, speed * ln::Time::deltaTime()), p.y, p.z});
}

void TestGuard::OnDestroy() { ++Hooks().destroy; }

LN_DEFINE_TYPE(TestCoin)
void TestCoin::Describe(ln::TypeBuilder<TestCoin>& t) { t.Field("value", &TestCoin::value).Field("holder", &TestCoin::holder); }
void TestCoin::Awake() { ++Hooks().awake; }

LN_DEFINE_TYPE(TestLamp)
void TestLamp::Describe(ln::TypeBuilder<TestLamp>& t) {
    t.Field("brightness", &TestLamp::brightness)
        .Field("glow", &TestLamp::glow)
        .Field("coin", &TestLamp::coin)
        .Field("owner", &TestLamp::owner);
}
void TestLamp::Awake() {
    ++Hooks().awake;
    glowAtAwake = static_cast<bool>(glow);
}

void RegisterTestTypes() {
    ln::RegisterEngineTypes();
    ln::Types::Register<TestGuard>();
    ln::Types::Register<TestCoin>();
    ln::Types::Register<TestLamp>();
}

}  // namespace lntest
