/*
 * Drives the frame and controls how long scenes and objects live. Frame advances the clock, calls
 * systems, behaviours and the scheduler in a fixed order, and leaves queued destruction and a
 * requested load until the behaviour passes are over. Behaviours sit in one flat list; removal
 * leaves a hole that is closed later, so a running pass is not shifted. Objects noted during a
 * construction scope are woken when the outermost scope closes, which lets LoadNow build a whole
 * scene first and drop it if its builder fails.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <exception>
#include <limits>

#include "engine/core/EngineEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ln {
namespace {

Engine* g_current = nullptr;

// Ignores case, so "Menu" and "MENU" are one scene. The casts are needed because tolower is
// undefined for negative char values other than EOF.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Pre-order list of an object and its descendants.
void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* c : go.transform().children()) CollectSubtree(c->gameObject(), out);
}

}  // namespace

Engine::Engine() {
    assert(!g_current && "one Engine at a time");
    g_current = this;
    active_ = std::make_unique<Scene>("Untitled");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

Engine::~Engine() {
    // Scenes go first, with their callbacks, while the systems their components use still exist.
    DestroyScene(*active_);
    DestroyScene(*persistent_);
    active_.reset();
    persistent_.reset();
    // The schedule is emptied before the systems go, newest first, and g_current stays set until
    // both are done so destructors can still reach the Engine.
    scheduler_.Clear();
    while (!systems_.empty()) systems_.pop_back();
    g_current = nullptr;
}

Engine& Engine::Get() {
    assert(g_current && "no Engine exists");
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

template <class F>
void Engine::ForEachBehaviour(F&& f) {
    // Behaviours added during the pass wait for the next frame.
    const std::size_t n = behaviours_.size();
    // Indexed because f may add behaviours and reallocate the vector. A null slot is a behaviour
    // unregistered but not yet compacted away.
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->enabledState_) f(*b);
    }
}

void Engine::Frame(double realDelta) {
    // The negated test also turns NaN into 0, since NaN fails the comparison.
    if (!(realDelta >= 0.0)) realDelta = 0.0;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = realDelta;
    t.unscaledTime += realDelta;
    // Only game time is capped and scaled; unscaledTime above takes the full delta even after a
    // long stall.
    t.deltaTime = std::min(realDelta, TimeState::kMaxDelta) * static_cast<double>(t.timeScale);

    // Indexed because a callback may create a system and grow the vector; the new one then joins
    // this pass at the end.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Input();
    RunPendingStarts();

    t.time += t.deltaTime;
    // Fixed ticks are counted, not summed, so tick n is always at exactly n * 0.02 s.
    while (static_cast<double>(t.fixedStepCount + 1) * TimeState::kFixedDelta <= t.time + 1e-9) {
        // With time at 0.05 and no ticks yet, ticks run at 0.02 and 0.04, and the one at 0.06
        // waits for a later frame. The 1e-9 keeps rounding in the summed time from delaying a
        // tick.
        ++t.fixedStepCount;
        t.fixedTime = static_cast<double>(t.fixedStepCount) * TimeState::kFixedDelta;
        t.inFixedStep = true;
        RunPendingStarts();
        ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep();
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->LateFixedStep();
        scheduler_.RunFixed();
        t.inFixedStep = false;
    }

    RunPendingStarts();
    ForEachBehaviour([](Behaviour& b) { b.Update(); });
    scheduler_.RunFrame();
    scheduler_.RunInvokes();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Animate();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Tween();
    ForEachBehaviour([](Behaviour& b) { b.LateUpdate(); });

    // Compaction moves entries and rewrites indices, so it must stay outside the ForEachBehaviour
    // passes.
    ProcessDestroyQueue();
    CompactBehaviours();
    if (hasPendingLoad_) {
        // Cleared before loading, so a request made by the new scene's callbacks stands for the
        // next frame.
        hasPendingLoad_ = false;
        LoadNow(pendingLoad_, nullptr);
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Render();
}

void Engine::Advance(double seconds, double fps) {
    const double dt = 1.0 / fps;
    // Whole frames; the last one absorbs rounding so the clock lands on the requested time.
    const auto frames = static_cast<long long>(seconds * fps + 0.5);
    for (long long i = 0; i < frames; ++i) Frame(dt);
}

void Engine::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        startScratch_.clear();
        // The swap lets Start queue more behaviours without disturbing this loop; the outer loop
        // then takes them in the same call.
        startScratch_.swap(pendingStarts_);
        for (const auto& r : startScratch_) {
            Behaviour* b = r.get();
            if (!b) continue;
            // Cleared even if Start does not run now, because QueueStart refuses a behaviour whose
            // flag is still set.
            b->pendingStart_ = false;
            if (!b->started_ && b->enabledState_) {
                // Set before the call, so nothing Start does can queue it again.
                b->started_ = true;
                b->Start();
            }
        }
    }
    startScratch_.clear();
}

void Engine::QueueStart(Behaviour& b) {
    if (b.pendingStart_ || b.started_) return;
    b.pendingStart_ = true;
    pendingStarts_.emplace_back(&b);
}

void Engine::RegisterBehaviour(Behaviour& b) {
    b.tickIndex_ = behaviours_.size();
    behaviours_.push_back(&b);
    ++behaviourCount_;
}

void Engine::UnregisterBehaviour(Behaviour& b) {
    // Comparing the slot makes a repeated call do nothing. That happens in normal use: DestroyNow
    // unregisters, then Behaviour's destructor does so again.
    if (b.tickIndex_ < behaviours_.size() && behaviours_[b.tickIndex_] == &b) {
        behaviours_[b.tickIndex_] = nullptr;
        behavioursHaveHoles_ = true;
        --behaviourCount_;
    }
    b.tickIndex_ = static_cast<std::size_t>(-1);
}

void Engine::CompactBehaviours() {
    if (!behavioursHaveHoles_) return;
    // Slides the survivors down in order, so tick order is kept: [A, null, C] becomes [A, C] and
    // C's index goes from 2 to 1.
    std::size_t w = 0;
    for (Behaviour* b : behaviours_) {
        if (!b) continue;
        b->tickIndex_ = w;
        behaviours_[w++] = b;
    }
    behaviours_.resize(w);
    behavioursHaveHoles_ = false;
}

void Engine::BeginConstruction() { ++constructionDepth_; }

void Engine::EndConstruction() {
    assert(constructionDepth_ > 0);
    if (--constructionDepth_ > 0) return;
    // Swapped out first, because a callback may create objects that add to constructed_.
    std::vector<Ref<GameObject>> list;
    list.swap(constructed_);
    for (const auto& r : list) {
        GameObject* go = r.get();
        // Tested at its turn, since a callback of an earlier object may have destroyed or
        // deactivated this one.
        if (go && !go->destroyed() && go->activeInHierarchy()) go->RunEnableCallbacks();
    }
}

void Engine::NoteConstructed(GameObject& go) {
    // Drops only repeats in a row; an object noted again after another one is listed twice.
    if (!constructed_.empty() && constructed_.back().get() == &go) return;
    constructed_.emplace_back(&go);
}

void Engine::QueueDestroy(Object& obj, float delay) {
    DestroyEntry e;
    e.handle = obj.handle();
    // Minus infinity makes an undelayed request due in the next pass whatever the clock reads.
    // With the clock at 3 and a delay of 2, due is 5.
    e.due = delay > 0.0f ? Time::timeAsDouble() + delay : -std::numeric_limits<double>::infinity();
    e.seq = destroySeq_++;
    if (delay <= 0.0f)
        if (auto* go = dynamic_cast<GameObject*>(&obj)) go->pendingDestroy_ = true;
    destroyQueue_.push_back(e);
}

void Engine::ProcessDestroyQueue() {
    // OnDestroy handlers may queue more destruction; finish it this frame (bounded).
    for (int pass = 0; pass < 16 && !destroyQueue_.empty(); ++pass) {
        destroyScratch_.clear();
        const double now = time_.time;
        // Splits the queue in place: due entries go to the scratch list in request order, the rest
        // slide down. Destruction starts afterwards because its callbacks may push to
        // destroyQueue_.
        std::size_t w = 0;
        for (const DestroyEntry& e : destroyQueue_) {
            if (e.due <= now + 1e-9) destroyScratch_.push_back(e);
            else destroyQueue_[w++] = e;
        }
        destroyQueue_.resize(w);
        if (destroyScratch_.empty()) break;
        for (const DestroyEntry& e : destroyScratch_) {
            Object* o = Object::Resolve(e.handle);
            // The object may be gone already, queued twice or freed along with its parent.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyNow(*c);
        }
    }
}

void Engine::DestroyNow(GameObject& go) {
    if (go.destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // Callbacks may free objects, so the later passes go through Refs and test each for null.
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    // The whole subtree is marked before any callback, so a nested DestroyNow on one of its
    // objects returns at once.
    for (GameObject* o : subtree) o->destroying_ = true;

    // OnDisable for what was active, then OnDestroy for what had woken, parents first.
    for (const auto& r : refs) {
        GameObject* o = r.get();
        if (!o || !o->activeInHierarchy_) continue;
        o->activeInHierarchy_ = false;
        for (std::size_t i = 0; i < o->components_.size(); ++i) o->DisableComponent(*o->components_[i]);
    }
    for (const auto& r : refs) {
        GameObject* o = r.get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroying_) continue;
            // Set before OnDestroy, so a handler that destroys its own component does not run it
            // twice.
            c.destroying_ = true;
            if (c.awoken_) c.OnDestroy();
        }
    }
    for (const auto& r : refs) {
        GameObject* o = r.get();
        if (!o) continue;
        for (const auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                // Done after all the OnDestroy calls, so routines and invokes started by those
                // handlers are dropped too.
                scheduler_.StopAll(*b);
                scheduler_.CancelInvoke(*b, 0);
                UnregisterBehaviour(*b);
            }
    }

    // Detach the subtree's root, then free newest-first so children go before parents.
    if (Transform* p = go.transform_->parent_) std::erase(p->children_, go.transform_);
    else if (go.scene_) go.scene_->RemoveRoot(&go);
    go.transform_->parent_ = nullptr;
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* o = it->get();
        if (!o || !o->scene_) continue;
        std::unique_ptr<GameObject> owned = o->scene_->Take(o);
        owned.reset();
    }
}

void Engine::DestroyNow(Component& c) {
    GameObject& go = c.gameObject();
    // Subtree walks and DestroyNow use the Transform without a null check, so it must last as long
    // as its object.
    if (&c == go.transform_) {
        Log::Error("the Transform of '" + go.name + "' cannot be destroyed; destroy the object instead");
        return;
    }
    if (c.destroying_) return;
    go.DisableComponent(c);
    c.destroying_ = true;
    if (c.awoken_) c.OnDestroy();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        scheduler_.StopAll(*b);
        scheduler_.CancelInvoke(*b, 0);
        UnregisterBehaviour(*b);
    }
    auto& list = go.components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Taken out of the list before it is freed, so its destructor does not run in the
            // middle of the erase.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            owned.reset();
            break;
        }
}

void Engine::MoveToPersistent(GameObject& root) {
    if (root.scene_ == persistent_.get()) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    Scene* from = root.scene_;
    if (from) from->RemoveRoot(&root);
    for (GameObject* o : subtree) {
        // Ownership moves one object at a time, so destroying the old scene no longer reaches the
        // subtree. Only the top object is added as a root below.
        std::unique_ptr<GameObject> owned = o->scene_ ? o->scene_->Take(o) : nullptr;
        o->scene_ = persistent_.get();
        if (owned) persistent_->objects_.push_back(std::move(owned));
    }
    persistent_->AddRoot(&root);
}

void Engine::DestroyScene(Scene& scene) {
    for (int pass = 0; pass < 16 && !scene.roots_.empty(); ++pass) {
        // A copy, because DestroyNow takes roots out of roots_. Further passes catch roots created
        // by OnDestroy handlers, and the limit of 16 stops an endless chain.
        const std::vector<GameObject*> roots = scene.roots_;
        for (GameObject* r : roots) DestroyNow(*r);
    }
    ProcessDestroyQueue();
    CompactBehaviours();
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    for (auto& b : builders_)
        if (SameName(b.name, name)) {
            // Registering a name again replaces the builder but keeps the first spelling as the
            // canonical name.
            b.builder = std::move(builder);
            return;
        }
    builders_.push_back({std::move(name), std::move(builder)});
}

bool Engine::FindBuilder(std::string_view name, SceneBuilder& builder, std::string& canonical) const {
    for (const auto& b : builders_)
        if (SameName(b.name, name)) {
            builder = b.builder;
            canonical = b.name;
            return true;
        }
    if (provider_) {
        // Asked only when no registered builder matches. An empty builder means the scene is
        // unknown; an empty canonical name falls back to the requested one.
        builder = provider_(name, canonical);
        if (builder) {
            if (canonical.empty()) canonical = std::string(name);
            return true;
        }
    }
    return false;
}

bool Engine::SceneExists(std::string_view name) const {
    SceneBuilder b;
    std::string canonical;
    return FindBuilder(name, b, canonical);
}

bool Engine::LoadNow(std::string_view name, std::string* err) {
    SceneBuilder builder;
    std::string canonical;
    auto fail = [&](const std::string& msg) {
        lastLoadError_ = msg;
        Log::Error(msg);
        if (err) *err = msg;
        return false;
    };
    if (!FindBuilder(name, builder, canonical)) return fail("unknown scene '" + std::string(name) + "'");

    auto next = std::make_unique<Scene>(canonical);
    // While set, building_ makes targetScene return the new scene, so the builder's objects land
    // there. The old value is put back for a load nested in another.
    Scene* previousBuilding = building_;
    building_ = next.get();
    BeginConstruction();
    std::string buildErr;
    bool ok = false;
    try {
        ok = builder(*next, buildErr);
    } catch (const std::exception& e) {
        // ok is still false, so a thrown std::exception takes the same path as a builder returning
        // false.
        buildErr = e.what();
    }
    building_ = previousBuilding;

    if (!ok) {
        // Nothing of the new scene woke: free it without callbacks and keep the running scene.
        std::erase_if(constructed_, [&](const Ref<GameObject>& r) { return !r || r->scene() == next.get(); });
        for (const auto& go : next->objects())
            for (const auto& c : go->components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                    scheduler_.StopAll(*b);
                    scheduler_.CancelInvoke(*b, 0);
                    UnregisterBehaviour(*b);
                }
        next.reset();
        // Closed only after the failed scene's objects have left constructed_, so none of them is
        // woken here.
        EndConstruction();
        CompactBehaviours();
        return fail("scene '" + canonical + "' did not load: " + (buildErr.empty() ? "its builder failed" : buildErr));
    }

    // Systems are told while the old scene's objects still exist and can be released properly.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->SceneUnloading(*active_);
    DestroyScene(*active_);
    active_ = std::move(next);
    // The time scale is the running scene's: a level paused (0) or in slow motion when it is left
    // by a way that does not reset it (a console or replay "scene", a script) would otherwise
    // start the next one standing still, its intro never played. The new scene's own Awake and
    // OnEnable, which run below, may set it again.
    time_.timeScale = 1.0f;
    // Comes before EndConstruction, so systems know the new scene before its Awake and OnEnable
    // callbacks run.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->SceneLoaded(*active_);
    EndConstruction();
    lastLoadError_.clear();
    Log::Line("scene loaded: " + active_->name());
    if (EngineEvents::hasListeners()) EngineEvents::Emit({{"event", "scene"}, {"name", active_->name()}});
    // Copied so listeners may add or remove listeners during the loop; one removed meanwhile is
    // still called this time.
    const auto listeners = loadedListeners_;
    for (const auto& [id, fn] : listeners) fn(*active_);
    return true;
}

int Engine::AddLoadedListener(std::function<void(Scene&)> listener) {
    const int id = nextListenerId_++;
    loadedListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Engine::RemoveLoadedListener(int id) {
    // An unknown or already removed id matches nothing.
    std::erase_if(loadedListeners_, [id](const auto& p) { return p.first == id; });
}

}  // namespace ln
