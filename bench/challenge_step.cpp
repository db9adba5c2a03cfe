// The challenge arena in a fight, as the headless game runs it: the second arena ("Challenge2")
// with its largest wave (two king skeletons, six skeletons and four spiders) taken from the
// arena's pool and alive around the warrior.
//
//   BM_ChallengeStep/swinging  one fixed step of game time (0.02 s: one physics tick with every
//                              FixedUpdate and the contact callbacks, then the frame's Update,
//                              routines, animators, tweens and LateUpdate; no drawing) while the
//                              wave walks up to the warrior, swings, backs off and closes in again.
//                              His body is out of the simulation, so their blows find nobody: the
//                              wave's own work (walking, facing, ground checks, strikes' overlaps,
//                              twelve animators and their events, HP bars' timers).
//   BM_ChallengeStep/landing   the same with the blows landing on him (his hit points are kept
//                              topped up): blood from the pool, a damage number from the pool's
//                              ring with its pop, hop and fade, the HP bar's tween and shake, the
//                              camera shake and the hit sounds.
//
// Heap allocations per step are counted once the wave has settled into its fight (the enemies
// and effects all come from pools made when the arena loads, so the target is none; Box2D's own
// pools are not counted). The null audio backend keeps a record of every cue, which a device
// backend does not; its list of records is filled to its full length before the count starts
// (each record keeps its storage once it has held a long clip name), so what is counted is the
// game's own. "hp_lost_per_step" says how hard the landing fight is.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/challenge/CharacterController2D.h"
#include "game/challenge/Enemy.h"
#include "game/challenge/ObjectPooler.h"
#include "game/challenge/Player.h"
#include "game/challenge/StateManager.h"
#include "game/core/GameEnums.h"
#include "support/AllocCounter.h"
#include "support/GameSetUp.h"

namespace {

constexpr const char* kArena = "Challenge2";
constexpr double kStep = ln::TimeState::kFixedDelta;
constexpr int kWarmupSteps = 3000;  // 60 s: every enemy has dropped in and the fight has reached its steady state
constexpr int kFullHp = 1000000;

struct Fight {
    std::unique_ptr<ln::Engine> engine;
    game::Player* warrior = nullptr;
    game::StateManager* director = nullptr;
    int wave = 0;  // enemies of the largest wave
};

// The arena loaded, its director parked, and its largest wave dropped in from the pool as the
// director drops a wave (over the spawn strip at height 9, as its children).
bool StartFight(Fight& f, bool landing, std::string& err) {
    f.engine = std::make_unique<ln::Engine>();
    lnbench::SetUpGame(*f.engine);
    if (!ln::SceneManager::LoadSceneNow(kArena, &err)) return false;
    f.engine->Frame(kStep);
    f.director = ln::GameObject::FindObjectOfType<game::StateManager>(true);
    f.warrior = ln::GameObject::FindObjectOfType<game::Player>(true);
    if (!f.director || !f.warrior || f.director->wavesList.empty()) {
        err = std::string(kArena) + " has no director, warrior or waves";
        return false;
    }
    f.director->StopAllRoutines();
    f.director->state = game::StateManager::State::finish;
    std::size_t largest = 0, most = 0;
    for (std::size_t i = 0; i < f.director->wavesList.size(); ++i) {
        std::size_t n = 0;
        for (const auto& e : f.director->wavesList[i].enemies) n += static_cast<std::size_t>(e.amount);
        if (n > most) most = n, largest = i;
    }
    game::MyPooler::ObjectPooler* pool = game::MyPooler::ObjectPooler::Instance();
    for (const auto& e : f.director->wavesList[largest].enemies)
        for (int i = 0; i < e.amount; ++i) {
            const int x = ln::Random::Range(-f.director->spawnRadius, f.director->spawnRadius);
            if (ln::GameObject* o = pool->GetFromPool(game::ObjectPoolNameTag(e.name), {static_cast<float>(x), 9.0f, 0.0f}, 0.0f)) {
                o->transform().SetParent(&f.director->transform());
                ++f.wave;
            }
        }
    f.warrior->maxHp = f.warrior->currenHP = kFullHp;
    if (!landing) f.warrior->controller->m_Rigidbody2D->SetSimulated(false);
    for (int i = 0; i < kWarmupSteps; ++i) f.engine->Frame(kStep);
    // Every record slot of the recording backend grown once to more than any clip or source name.
    const std::string longName(48, 'x');
    for (std::size_t i = 0; i < 2 * ln::NullAudioBackend::kKeptRecords; ++i) ln::Audio::Note(longName, longName, longName, 1.0f);
    return true;
}

int Alive() {
    int n = 0;
    for (const game::Enemy* e : ln::GameObject::FindObjectsOfType<game::Enemy>(false)) n += !e->isDied;
    return n;
}

void ChallengeStep(benchmark::State& state, bool landing) {
    Fight f;
    std::string err;
    if (!StartFight(f, landing, err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    const int hpBefore = f.warrior->currenHP;

    const std::uint64_t before = lnbench::AllocationCount();
    std::int64_t steps = 0;
    for (auto _ : state) {
        f.engine->Frame(kStep);
        ++steps;
    }
    const std::uint64_t allocs = lnbench::AllocationCount() - before;
    state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(steps);
    state.counters["enemies_alive"] = Alive();
    state.counters["wave"] = f.wave;
    state.counters["behaviours"] = static_cast<double>(f.engine->behaviourCount());
    // The points the warrior lost per step: blows of 3 (spiders), 4 (skeletons) and 8 (kings), varied by 0.8..1.2.
    if (landing) state.counters["hp_lost_per_step"] = static_cast<double>(hpBefore - f.warrior->currenHP) / static_cast<double>(steps);
}

void BM_Swinging(benchmark::State& state) { ChallengeStep(state, false); }
void BM_Landing(benchmark::State& state) { ChallengeStep(state, true); }

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark("BM_ChallengeStep/swinging", BM_Swinging)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_ChallengeStep/landing", BM_Landing)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
