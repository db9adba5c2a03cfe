// The runtime that owns the scenes, the clock, the schedule and the engine systems, and runs
// frames in this order:
//
//   1. input (systems' Input)
//   2. fixed ticks, 0..n of 0.02 s game time each: Start of new behaviours, FixedUpdate of every
//      behaviour, systems' FixedStep (the physics step and its contact and trigger callbacks),
//      systems' LateFixedStep, routines waiting for the fixed update
//   3. Start of new behaviours, Update of every behaviour
//   4. routines that are due, then invokes that are due
//   5. systems' Animate (animators, their events and state behaviours), then systems' Tween
//   6. LateUpdate of every behaviour
//   7. the destroy queue, then a requested scene load
//   8. systems' Render
//
// There is one Engine at a time (Engine::Get()); tests make one per test. Behaviours created during
// a frame are first ticked on the next frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace ln {

class Behaviour;
class Component;
class GameObject;

// A part of the engine that takes part in the frame (physics, animation, tweens, rendering ...).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Input() {}
    virtual void FixedStep() {}
    // After every system's FixedStep of the tick (physics has stepped and called back).
    virtual void LateFixedStep() {}
    virtual void Animate() {}
    virtual void Tween() {}
    virtual void Render() {}
    // The old scene is about to be destroyed / a new scene has become the active one.
    virtual void SceneUnloading(Scene& /*scene*/) {}
    virtual void SceneLoaded(Scene& /*scene*/) {}
};

class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Get();
    static bool Exists();

    // Runs one frame that took realDelta seconds of real time.
    void Frame(double realDelta);
    // Runs frames of 1/fps seconds until `seconds` of real time have passed (headless driving).
    void Advance(double seconds, double fps = 60.0);

    TimeState& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // The scene new objects go to: the one being built during a load, else the active one.
    Scene& targetScene() { return building_ ? *building_ : *active_; }

    // The system of type S, created on first use. Systems take part in frames in creation order.
    template <class S>
    S& System() {
        for (auto& s : systems_)
            if (s.type == std::type_index(typeid(S))) return static_cast<S&>(*s.system);
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        systems_.push_back({std::type_index(typeid(S)), std::move(owned)});
        return ref;
    }
    template <class S>
    S* FindSystem() {
        for (auto& s : systems_)
            if (s.type == std::type_index(typeid(S))) return static_cast<S*>(s.system.get());
        return nullptr;
    }

    // Defers lifecycle callbacks (Awake, OnEnable) of objects created while a scope is open
    // until the outermost scope closes, so loaders set every field before anything wakes.
    void BeginConstruction();
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // Object bookkeeping used by GameObject and Component.
    void RegisterBehaviour(Behaviour& b);
    void UnregisterBehaviour(Behaviour& b);
    void QueueStart(Behaviour& b);
    void NoteConstructed(GameObject& go);
    void QueueDestroy(Object& obj, float delay);
    void DestroyNow(GameObject& go);
    void DestroyNow(Component& c);
    void MoveToPersistent(GameObject& root);

    // Scene registry.
    void RegisterScene(std::string name, SceneBuilder builder);
    void SetSceneProvider(SceneProvider provider) { provider_ = std::move(provider); }
    void RequestLoad(std::string name) { pendingLoad_ = std::move(name); hasPendingLoad_ = true; }
    bool LoadNow(std::string_view name, std::string* err);
    bool SceneExists(std::string_view name) const;
    const std::string& lastLoadError() const { return lastLoadError_; }
    int AddLoadedListener(std::function<void(Scene&)> listener);
    void RemoveLoadedListener(int id);

    std::size_t behaviourCount() const { return behaviourCount_; }

private:
    void RunPendingStarts();
    void ProcessDestroyQueue();
    void CompactBehaviours();
    void DestroyScene(Scene& scene);
    bool FindBuilder(std::string_view name, SceneBuilder& builder, std::string& canonical) const;
    template <class F>
    void ForEachBehaviour(F&& f);

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    struct DestroyEntry {
        ObjectHandle handle;
        double due;
        std::uint64_t seq;
    };
    struct NamedBuilder {
        std::string name;
        SceneBuilder builder;
    };

    TimeState time_;
    Scheduler scheduler_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::vector<SystemEntry> systems_;
    std::vector<Behaviour*> behaviours_;
    std::size_t behaviourCount_ = 0;
    bool behavioursHaveHoles_ = false;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Behaviour>> startScratch_;
    int constructionDepth_ = 0;
    std::vector<Ref<GameObject>> constructed_;
    std::vector<DestroyEntry> destroyQueue_;
    std::vector<DestroyEntry> destroyScratch_;
    std::uint64_t destroySeq_ = 0;
    std::vector<NamedBuilder> builders_;
    SceneProvider provider_;
    std::string pendingLoad_;
    bool hasPendingLoad_ = false;
    std::string lastLoadError_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> loadedListeners_;
    int nextListenerId_ = 1;
};

}  // namespace ln
