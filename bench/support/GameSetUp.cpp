/*
 * Sets the library-wide state through static calls, then creates the systems on the caller's
 * engine and opens the renderer last. Benchmarks call it once on a fresh engine before loading a
 * scene.
 */
#include "support/GameSetUp.h"

#include <memory>
#include <string>

#include "engine/app/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/core/AppInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/data/LevelLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/EventSystem.h"
#include "game/GameTypes.h"

namespace lnbench {

void SetUpGame(ln::Engine& engine) {
    ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    ln::RegisterEngineTypes();
    game::RegisterGameTypes();
    ln::Prefs::Use(ln::PrefsStore::InMemory());
    ln::Audio::Init(ln::Audio::Backend::Null);
    ln::Audio::ClearRecords();
    ln::AppInfo::SetVersion(LN_VERSION);
    // A fixed seed starts the random sequence at the same point on each set-up, so timings compare
    // like with like.
    ln::Random::InitState(12345);
    ln::LevelLoader::RegisterSceneProvider();
    ln::RewardedVideo::SetProvider(std::make_unique<ln::LocalVideoProvider>());
    engine.System<ln::InputSystem>();
    engine.System<ln::EventSystem>();
    engine.System<ln::RewardedVideoSystem>();
    std::string err;
    engine.System<ln::Renderer>().OpenHeadless(1280, 720, &err);
}

}  // namespace lnbench
