// Loading a level to its first frame: the example grove of docs/levels.md, and a generated level
// the size of a long one (800 tiles wide, 40 tall, 300 placed objects); and drawing a frame of it. "first load" reads and
// parses every file (map, tileset, prefabs, atlases); "reload" is a load of a level whose files
// the asset database already holds, as a restart from the pause menu or a retry after game over.
// The game's own screens the same way: the lobby and the level map (the map's first display on a
// fresh profile also creates its 60 level keys, once with the profile on disk).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/app/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/LevelLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/AllocCounter.h"
#include "support/GameSetUp.h"
#include "support/SceneLoads.h"

namespace {

using nlohmann::json;

// A long Truc-style level: ground with pits, floating platforms, decoration, 300 prefabs and
// markers (a third of them points, the rest tile-sized placements).
json LongLevel() {
    const int w = 800, h = 40;
    std::vector<std::uint32_t> ground(static_cast<std::size_t>(w * h), 0), deco(ground.size(), 0);
    for (int x = 0; x < w; ++x) {
        if (x % 40 >= 36) continue;  // a pit every 40 tiles
        const int top = 30 + (x / 40) % 5;
        for (int y = top; y < h; ++y) ground[static_cast<std::size_t>(y * w + x)] = y == top ? 2 : 10;
        if (x % 7 == 0) deco[static_cast<std::size_t>((top - 1) * w + x)] = 26;
    }
    for (int x = 5; x < w; x += 25)
        for (int i = 0; i < 4; ++i) ground[static_cast<std::size_t>(22 * w + x + i)] = 8;
    json objects = json::array();
    const char* prefabs[] = {"ExampleCoin", "ExampleLantern", "ExampleSpikes", "ExampleGate"};
    for (int i = 0; i < 300; ++i) {
        json o = {{"id", i + 1}, {"name", "thing " + std::to_string(i)}, {"x", 64 * (i * 800 / 300) + 32}, {"y", 64 * 28}};
        if (i % 3 == 0) o["point"] = true;
        else o["class"] = prefabs[i % 4];
        if (i % 3 == 2) o["properties"] = json::array({{{"name", "SpriteRenderer.sortingOrder"}, {"type", "int"}, {"value", i}}});
        objects.push_back(o);
    }
    return {{"type", "map"}, {"orientation", "orthogonal"}, {"width", w}, {"height", h}, {"tilewidth", 64},
            {"tileheight", 64}, {"infinite", false},
            {"properties", json::array({{{"name", "layerNames"}, {"type", "string"}, {"value", "8:Player, 9:Enemy, 10:Ground"}}})},
            {"tilesets", json::array({{{"firstgid", 1}, {"source", "../tilesets/truc.tsj"}}})},
            {"layers", json::array({{{"name", "Decoration"}, {"type", "tilelayer"}, {"width", w}, {"height", h}, {"data", deco}},
                                    {{"name", "Ground"}, {"type", "tilelayer"}, {"width", w}, {"height", h}, {"data", ground},
                                     {"properties", json::array({{{"name", "collision"}, {"type", "bool"}, {"value", true}},
                                                                 {{"name", "tag"}, {"type", "string"}, {"value", "Ground"}}})}},
                                    {{"name", "Objects"}, {"type", "objectgroup"}, {"objects", objects}}})}};
}

void LoadToFirstFrame(benchmark::State& state, const char* scene, bool cold) {
    ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    ln::RegisterEngineTypes();
    ln::Engine engine;
    ln::LevelLoader::RegisterSceneProvider();
    static const json longLevel = LongLevel();
    ln::SceneManager::Register("LongLevel", [](ln::Scene&, std::string& err) {
        return ln::LevelLoader::BuildJson(longLevel, ln::Assets::Path("scenes/examples/LongLevel.tmj"), err);
    });
    std::string err;
    if (!ln::SceneManager::LoadSceneNow(scene, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    lnbench::ReportLoads(state, lnbench::TimeSceneLoads(state, engine, scene, cold));
    state.counters["terrain_colliders"] = static_cast<double>(ln::GameObject::FindObjectsOfType<ln::Collider2D>(true).size());
}

void BM_ExampleGroveFirstLoad(benchmark::State& state) {
    LoadToFirstFrame(state, "ExampleGrove", true);
}
void BM_ExampleGroveReload(benchmark::State& state) { LoadToFirstFrame(state, "ExampleGrove", false); }
void BM_LongLevelFirstLoad(benchmark::State& state) {
    LoadToFirstFrame(state, "LongLevel", true);
}
void BM_LongLevelReload(benchmark::State& state) { LoadToFirstFrame(state, "LongLevel", false); }

// A drawn frame of the long level at 1280 x 720 (software renderer, headless): the tile layers
// submit only the cells in view, and a steady frame allocates nothing.
void BM_LongLevelDrawFrame(benchmark::State& state) {
    ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    ln::RegisterEngineTypes();
    ln::Engine engine;
    static const json level = LongLevel();
    ln::SceneManager::Register("LongLevel", [](ln::Scene&, std::string& err) {
        return ln::LevelLoader::BuildJson(level, ln::Assets::Path("scenes/examples/LongLevel.tmj"), err);
    });
    ln::Renderer& renderer = engine.System<ln::Renderer>();
    std::string err;
    if (!renderer.OpenHeadless(1280, 720, &err) || !ln::SceneManager::LoadSceneNow("LongLevel", &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    ln::GameObject* eye = ln::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({400, 10, -10});
    eye->AddComponent<ln::Camera>()->orthographicSize = 5;
    for (int i = 0; i < 3; ++i) renderer.DrawFrame(false);
    const std::uint64_t before = lnbench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        renderer.DrawFrame(false);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(lnbench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["draw_commands"] = static_cast<double>(renderer.lastCommandCount());
}

// ---- the lobby and the level map ----

void ScreenToFirstFrame(benchmark::State& state, const char* scene, bool cold) {
    ln::Engine engine;
    lnbench::SetUpGame(engine);
    std::string err;
    if (!ln::SceneManager::LoadSceneNow(scene, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    engine.Frame(1.0 / 60.0);
    lnbench::ReportLoads(state, lnbench::TimeSceneLoads(state, engine, scene, cold));
}

void BM_LobbyFirstLoad(benchmark::State& state) { ScreenToFirstFrame(state, "Lobby", true); }
void BM_LobbyReload(benchmark::State& state) { ScreenToFirstFrame(state, "Lobby", false); }
void BM_LevelMapFirstLoad(benchmark::State& state) { ScreenToFirstFrame(state, "Select", true); }
void BM_LevelMapReload(benchmark::State& state) { ScreenToFirstFrame(state, "Select", false); }

// The map's very first display, on a fresh profile kept on disk: each of its level buttons creates
// its keys and saves the profile.
void BM_LevelMapFreshProfileOnDisk(benchmark::State& state) {
    ln::Engine engine;
    lnbench::SetUpGame(engine);
    ln::SceneManager::Register("Empty", [](ln::Scene&, std::string&) { return true; });
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "ln_bench_fresh_profile.db";
    std::string err;
    ln::SceneManager::LoadSceneNow("Select", &err);  // files cached: the profile is what is measured
    for (auto _ : state) {
        state.PauseTiming();
        ln::SceneManager::LoadSceneNow("Empty");
        std::error_code ec;
        std::filesystem::remove(file, ec);
        auto store = ln::PrefsStore::Open(file.string(), err);
        if (!store) {
            state.SkipWithError(err.c_str());
            return;
        }
        ln::Prefs::Use(std::move(store));
        state.ResumeTiming();
        ln::SceneManager::LoadSceneNow("Select");
        engine.Frame(1.0 / 60.0);  // the buttons start (and save) in the first frame
    }
    ln::Prefs::Use(ln::PrefsStore::InMemory());
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

BENCHMARK(BM_LobbyFirstLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LobbyReload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelMapFirstLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelMapReload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelMapFreshProfileOnDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExampleGroveFirstLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExampleGroveReload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLevelFirstLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLevelReload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLevelDrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
