// The boss arenas in play, as the headless game runs them (lnbench::SetUpGame: the shipped assets,
// an in-memory profile, the null audio backend and a headless renderer that draws nothing).
//
//   BM_BossStep/ATTACK      one fixed step of game time (0.02 s: one physics tick with every
//                           FixedUpdate and the contact and trigger callbacks, then the frame's
//                           Update, routines, animators, tweens and LateUpdate; no drawing) while the
//                           boss does one attack over and over: whenever it is back in its hub, it is
//                           put straight into the attack again (untimed). The ninja's deaths are
//                           cancelled (the console's isCheckDie), so he takes every blow and the
//                           fight goes on. The attacks:
//                             wolf_slam     the wolf's slam, its two spike rows running out along the
//                                           floor, the dust and the shake;
//                             wolf_charge   its growl, the run to the arena's end, the crouch and the
//                                           lunge back;
//                             beast_rocks   the beast's rock walls: three rows of four rocks every
//                                           2.1 s, each rock alive 6 s, so some thirty fly at once
//                                           (the busiest moment of either fight);
//                             beast_hands   its ground hands, one a second under the ninja;
//                             vampire_spikes the vampire's fire spikes, three raised under the
//                                           floor, their warnings, their rise and fall;
//                             bat_fireballs the giant bat's ring of fireballs, four launched 0.7 s
//                                           apart round the arena's edge (the bat's form first);
//   BM_ArenaFirstLoad/ARENA loading the arena to its first frame from nothing cached (map, tilesets,
//                           prefabs and atlases read and parsed), and
//   BM_ArenaReload/ARENA    with the asset database warm (a retry from the pause menu).
//
// Heap allocations per step are counted once the attack has run a while (the target is none), and
// so are the steps that allocate at all ("allocating_steps_per_attack"). The steps between an
// attack's events allocate nothing; its events do: the engine's SetActive on an object with
// children takes a snapshot of them (the wolf's spike rows, the rocks' bursts), a rock or hand is
// made from its prefab and later removed, and the charge logs its "random targetIndex Run" line.
// "audio_records_per_step" is the null backend's own record (see level_step.cpp).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossBase.h"
#include "game/bosses/Boss2Bullet.h"
#include "game/bosses/BossDracula.h"
#include "game/player/NinjaMovementScript.h"
#include "support/AllocCounter.h"
#include "support/GameSetUp.h"
#include "support/SceneLoads.h"

namespace {

constexpr double kStep = ln::TimeState::kFixedDelta;
constexpr int kIntroSteps = 500;   // the fade-in, the boss's intro and the ninja's hop back
constexpr int kWarmupSteps = 600;  // the attack runs long enough for its rocks to come and go

struct Attack {
    const char* name;
    const char* arena;
    const char* boss;    // the boss's object
    const char* hub;     // its hub state
    const char* state;   // the attack's first state
    ln::Vec2 ninjaAt;    // where the ninja stands
    bool walkIn;         // the wolf wakes when the ninja reaches its intro zone
    bool batForm = false;  // the vampire's attack of its bat form (its second state machine)
};

const Attack kAttacks[] = {
    {"wolf_slam", "BossWolf", "Wolf", "Main", "Slam", {4.0f, 0.64f}, true},
    {"wolf_charge", "BossWolf", "Wolf", "Main", "RunWindUp", {0.0f, 0.64f}, true},
    {"beast_rocks", "BossFly", "Beast", "Main", "ShootRock", {-3.5f, 0.64f}, false},
    {"beast_hands", "BossFly", "Beast", "Main", "Summon", {-3.5f, 0.64f}, false},
    {"vampire_spikes", "BossDracula", "Vampire", "Main", "Attack1", {-9.0f, 0.64f}, false},
    {"bat_fireballs", "BossDracula", "Vampire", "Main", "Shoot", {-9.0f, 4.64f}, false, true},
};

struct Fight {
    const Attack* attack = nullptr;
    std::unique_ptr<ln::Engine> engine;
    game::BossBase* boss = nullptr;
    ln::Animator* animator = nullptr;
    game::NinjaMovementScript* ninja = nullptr;
    std::int64_t attacks = 0;  // how often the attack was started
    std::string error;
    bool ready = false;
};

std::unique_ptr<Fight> g_fight;

void PutNinja(Fight& f, ln::Vec2 at) {
    if (ln::Rigidbody2D* body = f.ninja->GetComponent<ln::Rigidbody2D>()) {
        body->SetPosition(at);
        body->SetVelocity({0, 0});
    } else {
        f.ninja->transform().SetPosition({at.x, at.y, 0});
    }
}

// The attack again whenever the boss is back in its hub.
void KeepAttacking(Fight& f) {
    if (f.boss->EnemyDead) return;
    if (f.animator->GetCurrentStateInfo().name == f.attack->hub) {
        f.animator->Play(f.attack->state);
        ++f.attacks;
    }
}

Fight& TheFight(const Attack& a) {
    if (g_fight && g_fight->attack == &a) return *g_fight;
    g_fight.reset();
    g_fight = std::make_unique<Fight>();
    Fight& f = *g_fight;
    f.attack = &a;
    f.engine = std::make_unique<ln::Engine>();
    lnbench::SetUpGame(*f.engine);
    if (!ln::SceneManager::LoadSceneNow(a.arena, &f.error)) return f;
    ln::GameObject* bossObject = ln::GameObject::Find(a.boss);
    f.boss = bossObject ? bossObject->GetComponent<game::BossBase>() : nullptr;
    f.animator = f.boss ? f.boss->animatorController.get() : nullptr;
    if (auto* vampire = dynamic_cast<game::BossDracula*>(f.boss); vampire && a.batForm) {
        vampire->TransformDraculaToBat(true);
        f.animator = vampire->animatorControllerBat.get();
    }
    ln::GameObject* player = ln::GameObject::FindWithTag("Player");
    f.ninja = player ? player->GetComponentInParent<game::NinjaMovementScript>() : nullptr;
    if (!f.boss || !f.animator || !f.ninja) {
        f.error = std::string(a.arena) + ": no boss '" + a.boss + "' with its state machine, or no ninja";
        return f;
    }
    f.ninja->isCheckDie = true;
    f.boss->hp = 1000000;  // the blows it takes never end the fight
    for (int i = 0; i < kIntroSteps; ++i) {
        if (a.walkIn && i == kIntroSteps / 5) PutNinja(f, {-8.0f, 0.64f});  // into the intro zone
        f.engine->Frame(kStep);
    }
    PutNinja(f, a.ninjaAt);
    for (int i = 0; i < kWarmupSteps; ++i) {
        KeepAttacking(f);
        f.engine->Frame(kStep);
    }
    if (f.attacks == 0) {
        f.error = std::string(a.boss) + " never came back to its hub (" + std::string(f.animator->GetCurrentStateInfo().name) + ")";
        return f;
    }
    f.ready = true;
    return f;
}

void BossStep(benchmark::State& state, const Attack* a) {
    Fight& f = TheFight(*a);
    if (!f.ready) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    ln::Audio::ClearRecords();
    const std::int64_t attacksBefore = f.attacks;
    std::uint64_t allocs = 0;
    std::int64_t steps = 0, allocatingSteps = 0;
    for (auto _ : state) {
        KeepAttacking(f);
        const std::uint64_t a0 = lnbench::AllocationCount();
        f.engine->Frame(kStep);  // exactly one physics tick and one frame of logic
        const std::uint64_t made = lnbench::AllocationCount() - a0;
        allocs += made;
        allocatingSteps += made > 0 ? 1 : 0;
        ++steps;
    }
    const std::int64_t attacks = f.attacks - attacksBefore;
    state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(steps);
    state.counters["allocating_steps_per_attack"] =
        attacks > 0 ? static_cast<double>(allocatingSteps) / static_cast<double>(attacks) : static_cast<double>(allocatingSteps);
    state.counters["attacks"] = static_cast<double>(attacks);
    state.counters["audio_records_per_step"] = static_cast<double>(ln::Audio::records().size()) / static_cast<double>(steps);
    state.counters["shots_flying"] = static_cast<double>(ln::GameObject::FindObjectsOfType<game::Boss2Bullet>(false).size());
    state.counters["behaviours"] = static_cast<double>(f.engine->behaviourCount());
}

void LoadToFirstFrame(benchmark::State& state, const char* arena, bool cold) {
    g_fight.reset();
    ln::Engine engine;
    lnbench::SetUpGame(engine);
    std::string err;
    if (!ln::SceneManager::LoadSceneNow(arena, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    engine.Frame(kStep);
    lnbench::ReportLoads(state, lnbench::TimeSceneLoads(state, engine, arena, cold));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const Attack& a : kAttacks)
        benchmark::RegisterBenchmark((std::string("BM_BossStep/") + a.name).c_str(), BossStep, &a)->Unit(benchmark::kMicrosecond);
    for (const char* arena : {"BossWolf", "BossFly", "BossDracula"}) {
        benchmark::RegisterBenchmark((std::string("BM_ArenaFirstLoad/") + arena).c_str(), LoadToFirstFrame, arena, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_ArenaReload/") + arena).c_str(), LoadToFirstFrame, arena, false)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    g_fight.reset();
    benchmark::Shutdown();
    return 0;
}
