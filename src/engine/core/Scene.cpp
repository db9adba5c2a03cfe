/*
 * Keeps the object and root lists of a scene, and forwards the SceneManager calls to the engine,
 * which holds the actual scene state. A scene owns its objects through objects_, while roots_ only
 * points at some of them.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace ln {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Objects still here were destroyed with their callbacks already (or never woke); free them
    // newest first so children go before their parents.
    roots_.clear();
    while (!objects_.empty()) objects_.pop_back();
}

// Adding a root twice has no effect, so each root is listed once and keeps its place.
void Scene::AddRoot(GameObject* go) {
    if (std::find(roots_.begin(), roots_.end(), go) == roots_.end()) roots_.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) { std::erase(roots_, go); }

// Hands ownership to the caller, or returns null if the object is not in this scene. roots_ is
// left alone, so a root must be removed from it separately.
std::unique_ptr<GameObject> Scene::Take(GameObject* go) {
    for (auto it = objects_.begin(); it != objects_.end(); ++it)
        if (it->get() == go) {
            // Moved out before the erase, which would otherwise destroy the object along with its
            // entry.
            std::unique_ptr<GameObject> owned = std::move(*it);
            objects_.erase(it);
            return owned;
        }
    return nullptr;
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
    Engine::Get().RegisterScene(std::move(name), std::move(builder));
}
void SceneManager::SetProvider(SceneProvider provider) { Engine::Get().SetSceneProvider(std::move(provider)); }
void SceneManager::LoadScene(std::string_view name) { Engine::Get().RequestLoad(std::string(name)); }
bool SceneManager::LoadSceneNow(std::string_view name, std::string* err) { return Engine::Get().LoadNow(name, err); }
Scene& SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }
bool SceneManager::Exists(std::string_view name) { return Engine::Get().SceneExists(name); }
const std::string& SceneManager::lastError() { return Engine::Get().lastLoadError(); }
int SceneManager::AddLoadedListener(std::function<void(Scene&)> listener) {
    return Engine::Get().AddLoadedListener(std::move(listener));
}
void SceneManager::RemoveLoadedListener(int id) { Engine::Get().RemoveLoadedListener(id); }

}  // namespace ln
