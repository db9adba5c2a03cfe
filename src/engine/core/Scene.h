// A scene: the objects of one level or screen. The engine runs one active scene plus a scene of
// objects kept across loads. Scenes are built by named builders (code or the level loader) and are
// swapped at the end of a frame; names are matched without regard to case.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ln {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    // Live objects in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::size_t objectCount() const { return objects_.size(); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;

    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    std::unique_ptr<GameObject> Take(GameObject* go);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

// Builds a scene's objects; returns false with err set when it cannot (nothing of it then runs).
using SceneBuilder = std::function<bool(Scene& scene, std::string& err)>;
// Finds a builder for a name the registry does not know (the level loader looks for a file).
// Returns an empty builder when the name is unknown; canonicalName receives the scene's own name.
using SceneProvider = std::function<SceneBuilder(std::string_view name, std::string& canonicalName)>;

class SceneManager {
public:
    static void Register(std::string name, SceneBuilder builder);
    static void SetProvider(SceneProvider provider);
    // Requests a load at the end of the current frame (the last request wins).
    static void LoadScene(std::string_view name);
    // Loads at once (outside a frame: start-up, console). False with err when it fails; the
    // running scene is then kept.
    static bool LoadSceneNow(std::string_view name, std::string* err = nullptr);
    static Scene& GetActiveScene();
    static bool Exists(std::string_view name);
    // The error of the last failed load ("" when the last load worked).
    static const std::string& lastError();
    // Called after each scene load, with the new scene.
    static int AddLoadedListener(std::function<void(Scene&)> listener);
    static void RemoveLoadedListener(int id);
};

}  // namespace ln
