#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/LevelLoader.h"
#include "engine/data/Prefabs.h"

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
    static ln::Engine* registeredOn = nullptr;
    if (registeredOn == &ln::Engine::Get()) return;
    registeredOn = &ln::Engine::Get();
    ln::SceneManager::Register("FuzzLevel", [](ln::Scene&, std::string& err) {
        try {
            return ln::LevelLoader::BuildJson(*g_map, g_mapFile, err);
        } catch (const std::exception& e) {
            Escaped(e);
        }
    });
    ln::SceneManager::Register("FuzzEmpty", [](ln::Scene&, std::string&) { return true; });
}

}  // namespace

void LoadUntrusted(const std::uint8_t* data, std::size_t size) {
    EnsureScenes();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return;
    ln::Engine& engine = ln::Engine::Get();

    // As a level. The fixture maps name their tilesets from scenes/ or scenes/broken/.
    g_map = &j;
    g_mapFile = ln::Assets::Path(text.find("\"../") != std::string_view::npos ? "scenes/broken/fuzz.tmj" : "scenes/fuzz.tmj");
    if (ln::SceneManager::LoadSceneNow("FuzzLevel")) engine.Frame(1.0 / 60.0);
    ln::SceneManager::LoadSceneNow("FuzzEmpty");
    g_map = nullptr;

    // As a prefab.
    try {
        std::string err;
        if (ln::GameObject* go = ln::Prefabs::InstantiateJson(j, ln::Assets::Path("prefabs/fuzz.json"), nullptr, &err)) {
            engine.Frame(1.0 / 60.0);
            ln::Destroy(go);
        }
    } catch (const std::exception& e) {
        Escaped(e);
    }
    engine.Frame(1.0 / 60.0);
}

}  // namespace lntest
