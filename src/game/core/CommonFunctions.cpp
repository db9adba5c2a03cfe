#include "game/core/CommonFunctions.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/GameSetup.h"

namespace game {

void CommonFunctions::ScaleUpDown(ln::Transform& t) {
    // The tweens target the transform, so they die with it (and the second never starts then).
    ln::Tweens::Scale(t, 1.05f, 0.05f).OnComplete([&t] { ln::Tweens::Scale(t, 1.0f, 0.1f); });
}

void CommonFunctions::LoadScene(const std::string& scene) {
    if (!ln::SceneManager::Exists(scene) && ln::SceneManager::Exists(kStartScene)) {
        ln::Log::Error("no scene '" + scene + "' in this build; opening " + kStartScene + " instead");
        ln::SceneManager::LoadScene(kStartScene);
        return;
    }
    ln::SceneManager::LoadScene(scene);
}

}  // namespace game
