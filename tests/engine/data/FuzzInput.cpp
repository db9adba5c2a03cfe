#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/app/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/JsonText.h"
#include "engine/data/LevelLoader.h"
#include "engine/data/Prefabs.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/EventSystem.h"
#include "game/GameTypes.h"

namespace lntest {
namespace {

const nlohmann::json* g_map = nullptr;
std::string g_mapFile;

// An exception escaping a loader is a fault of the loader (the engine would turn it into a load
// error, hiding it): stop loudly so the fuzzer keeps the input.
[[noreturn]] void Escaped(const std::exception& e) {
    std::fprintf(stderr, "exception escaped the loader: %s\n", e.what());
    std::abort();
}

void EnsureScenes() {
    // Once per engine (a test's engine may be made where the last one was: its address says nothing).
    if (ln::SceneManager::Exists("FuzzEmpty")) return;
    ln::SceneManager::Register("FuzzLevel", [](ln::Scene&, std::string& err) {
        try {
            return ln::LevelLoader::BuildJson(*g_map, g_mapFile, err);
        } catch (const std::exception& e) {
            Escaped(e);
        }
    });
    ln::SceneManager::Register("FuzzEmpty", [](ln::Scene&, std::string&) { return true; });
}

// The text as the asset database reads a file; false when it would refuse it.
bool Parse(const std::uint8_t* data, std::size_t size, nlohmann::json& out) {
    std::string err;
    return ln::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size), out, err);
}

// A level and its first frames (at 50 Hz, so each runs a physics step), then an empty scene.
bool RunLevel(const nlohmann::json& map, const std::string& file, int frames) {
    EnsureScenes();
    ln::Random::InitState(1);  // a crash found is a crash replayed
    ln::Engine& engine = ln::Engine::Get();
    g_map = &map;
    g_mapFile = file;
    const bool loaded = ln::SceneManager::LoadSceneNow("FuzzLevel");
    if (loaded)
        for (int i = 0; i < frames; ++i) engine.Frame(0.02);
    ln::SceneManager::LoadSceneNow("FuzzEmpty");
    g_map = nullptr;
    return loaded;
}

bool RunPrefab(const nlohmann::json& prefab, const std::string& file, int frames) {
    ln::Engine& engine = ln::Engine::Get();
    ln::Random::InitState(1);
    bool made = false;
    try {
        std::string err;
        if (ln::GameObject* go = ln::Prefabs::InstantiateJson(prefab, file, nullptr, &err)) {
            made = true;
            const ln::Ref<ln::GameObject> ref(go);  // it may destroy itself while it runs
            for (int i = 0; i < frames; ++i) engine.Frame(0.02);
            if (ln::GameObject* still = ref.get()) ln::Destroy(still);
        }
    } catch (const std::exception& e) {
        Escaped(e);
    }
    engine.Frame(0.02);
    return made;
}

}  // namespace

void LoadUntrusted(const std::uint8_t* data, std::size_t size) {
    nlohmann::json j;
    if (!Parse(data, size, j)) return;
    // The fixture maps name their tilesets from scenes/ or scenes/broken/.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RunLevel(j, ln::Assets::Path(text.find("\"../") != std::string_view::npos ? "scenes/broken/fuzz.tmj" : "scenes/fuzz.tmj"), 1);
    RunPrefab(j, ln::Assets::Path("prefabs/fuzz.json"), 1);
}

void UseGameWorld(ln::Engine& engine) {
    ln::RegisterEngineTypes();
    game::RegisterGameTypes();
    ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    ln::Prefs::Use(ln::PrefsStore::InMemory());
    ln::Audio::Init(ln::Audio::Backend::Null);
    ln::LevelLoader::RegisterSceneProvider();
    engine.System<ln::InputSystem>();
    engine.System<ln::EventSystem>();
    engine.System<ln::RewardedVideoSystem>();
}

void SetUpGameWorld() {
    // Kept for the whole process and never destroyed: at exit the object table (a static of its
    // own) may already be gone while the game's persistent objects still stand in the engine.
    static ln::Engine* engine = nullptr;
    if (engine) return;
    engine = new ln::Engine();
    UseGameWorld(*engine);
}

bool LoadGameLevel(const std::uint8_t* data, std::size_t size) {
    nlohmann::json j;
    if (!Parse(data, size, j)) return false;
    return RunLevel(j, ln::Assets::Path("scenes/truc/fuzz.tmj"), 3);
}

bool LoadGamePrefab(const std::uint8_t* data, std::size_t size) {
    nlohmann::json j;
    if (!Parse(data, size, j)) return false;
    EnsureScenes();
    ln::SceneManager::LoadSceneNow("FuzzEmpty");
    return RunPrefab(j, ln::Assets::Path("prefabs/fuzz.json"), 3);
}

}  // namespace lntest
