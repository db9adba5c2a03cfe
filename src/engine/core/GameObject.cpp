/*
 * Runs the life of scene objects: creation, waking and enabling of components as the active state
 * flows down the tree, lookup, deep copy and queued destruction. Create hands ownership to a scene
 * and puts the transform first; later components enter through Attach, which wakes them at once on
 * an active object unless the engine is in a construction scope. Inside such a scope objects are
 * only noted, so Instantiate can build a whole tree and fill in its fields before the copies wake.
 * Component lists are walked by index because callbacks may add components during the walk.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace ln {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // Components go in reverse order of addition; the transform (added first) goes last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::Get();
    // The parent's scene wins over the engine's target scene, so a child is owned by the same
    // scene as its parent.
    Scene& scene = parent && parent->gameObject().scene() ? *parent->gameObject().scene() : e.targetScene();
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->scene_ = &scene;
    scene.objects_.push_back(std::move(owned));

    auto t = std::make_unique<Transform>();
    t->gameObject_ = go;
    // The transform bypasses Attach. It starts out marked awake and enabled, with no Awake or
    // OnEnable call at creation, and the flags keep a later enable walk from waking it.
    t->awoken_ = true;
    t->enabledState_ = true;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));

    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        // Under an inactive parent the new object starts inactive in the hierarchy although its
        // own flag is true, and Attach then leaves its components asleep.
        go->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        scene.AddRoot(go);
    }
    if (e.constructing()) e.NoteConstructed(*go);
    return go;
}

void GameObject::SetLayer(int layer) {
    // The clamp comes before the comparison: 40 becomes 31, and an object already on layer 31 gets
    // no callbacks.
    layer = std::clamp(layer, 0, 31);
    if (layer == layer_) return;
    layer_ = layer;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnLayerChanged();
}

// Stores the object's own flag and lets the parent's state decide whether it takes effect. Under
// an inactive parent, SetActive(true) changes the flag but fires no callbacks, because the
// combined state stays false.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroying_) return;
    activeSelf_ = value;
    const Transform* p = transform_->parent();
    UpdateActiveInHierarchy(p ? p->gameObject().activeInHierarchy_ : true);
}

// Recomputes the combined state and carries a change down the tree, own components first and then
// the children. An unchanged state ends the walk, since the children depend on nothing else from
// above.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) RunEnableCallbacks();
    else RunDisableCallbacks();
    const auto& kids = transform_->children();
    if (kids.empty()) return;
    // Callbacks below may re-parent or deactivate; walk a snapshot and check each child again.
    // A few children fit on the stack, so showing and hiding a pooled effect allocates nothing.
    constexpr std::size_t kInlineChildren = 16;
    // A Ref reads null once its object is gone, so a child destroyed by a sibling's callback is
    // skipped in the second loop.
    Ref<GameObject> inlineSnapshot[kInlineChildren];
    std::vector<Ref<GameObject>> heapSnapshot;
    const std::size_t n = kids.size();
    Ref<GameObject>* snapshot = inlineSnapshot;
    if (n > kInlineChildren) {
        heapSnapshot.resize(n);
        snapshot = heapSnapshot.data();
    }
    for (std::size_t i = 0; i < n; ++i) snapshot[i] = &kids[i]->gameObject();
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* child = snapshot[i].get();
        // A child moved elsewhere takes its state from its new parent and is left alone here. The
        // member is passed rather than the local "now", because a callback may have switched this
        // object again in the meantime.
        if (child && child->transform_->parent() == transform_) child->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

// Wakes and enables components in order of addition. Awake runs once for each component, even one
// whose enabled_ is false; only OnEnable depends on that setting.
void GameObject::RunEnableCallbacks() {
    const bool constructing = Engine::Get().constructing();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!activeInHierarchy_ || destroying_) return;
        // This refers to the component itself and not to its slot in the vector, so it stays valid
        // when Awake adds components and the vector reallocates.
        Component& c = *components_[i];
        if (c.destroying_) continue;
        if (!c.awoken_) {
            if (constructing) continue;  // wakes when the construction scope closes
            c.awoken_ = true;
            c.Awake();
            // Awake may have switched the object off. Going on would enable this component on an
            // inactive object, after the disable walk had already passed it.
            if (!activeInHierarchy_ || destroying_) return;
        }
        if (c.enabled_) EnableComponent(c);
    }
}

void GameObject::RunDisableCallbacks() {
    Engine& e = Engine::Get();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        DisableComponent(c);
        // This also runs for a Behaviour that was already disabled, where DisableComponent
        // returned without doing anything.
        if (auto* b = dynamic_cast<Behaviour*>(&c)) e.scheduler().StopAll(*b);
    }
}

// enabledState_ records that OnEnable was delivered, while enabled_ is the wanted setting. Testing
// the former keeps OnEnable and OnDisable strictly alternating. It is set before the callback, so
// a nested call from OnEnable returns at once.
void GameObject::EnableComponent(Component& c) {
    if (c.enabledState_ || c.destroying_) return;
    c.enabledState_ = true;
    c.OnEnable();
    // If OnEnable disabled the component again, no start is queued; started_ is still false, so
    // the next enable queues it.
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->started_ && c.enabledState_) Engine::Get().QueueStart(*b);
}

void GameObject::DisableComponent(Component& c) {
    if (!c.enabledState_) return;
    c.enabledState_ = false;
    c.OnDisable();
}

// The active state is settled before the notification, so OnTransformParentChanged already sees
// the state under the new parent.
void GameObject::OnParentChanged() {
    const Transform* p = transform_->parent();
    UpdateActiveInHierarchy(p ? p->gameObject().activeInHierarchy_ : true);
    NotifyParentChanged();
}

// Goes through the whole subtree, parents before children, and includes inactive objects and
// disabled components.
void GameObject::NotifyParentChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnTransformParentChanged();
    for (std::size_t i = 0; i < transform_->children().size(); ++i)
        transform_->children()[i]->gameObject().NotifyParentChanged();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointer must be set before Awake, since a component reaches its object and its
    // sibling components through it.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Engine& e = Engine::Get();
    if (auto* b = dynamic_cast<Behaviour*>(raw)) e.RegisterBehaviour(*b);
    if (e.constructing()) {
        e.NoteConstructed(*this);
        return;
    }
    // On an inactive object the component stays asleep until RunEnableCallbacks wakes it on
    // activation.
    if (activeInHierarchy_ && !destroying_) {
        raw->awoken_ = true;
        raw->Awake();
        // All three conditions are tested after Awake, which may have deactivated the object, or
        // disabled or destroyed the component.
        if (activeInHierarchy_ && raw->enabled_ && !raw->destroying_) EnableComponent(*raw);
    }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    auto c = type.Create();
    if (!c) {
        Log::Error("cannot add component " + type.name() + " to '" + name + "': the type is abstract");
        return nullptr;
    }
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

std::string GameObject::path() const {
    std::string p;
    // Works from the object up to the root and inserts at the front: for C under B under A the
    // string grows from "/C" to "/B/C" to "/A/B/C".
    for (const Transform* t = transform_; t; t = t->parent()) p.insert(0, "/" + t->gameObject().name);
    return p;
}

namespace {

// Calls f for each object not being destroyed until f returns true. The active scene comes first,
// so its object wins over a persistent one with the same name or tag. The scene's own list is
// walked without a copy, so f must not create or remove objects.
template <class F>
void ForEachLive(F&& f) {
    Engine& e = Engine::Get();
    for (Scene* s : {&e.activeScene(), &e.persistentScene()})
        for (const auto& go : s->objects())
            if (!go->destroyed())
                if (f(go.get())) return;
}

// Splits "/A/B/C" into the root name "A" and the rest "B/C", which Transform::Find resolves; "/A"
// alone gives the root itself. Root names may repeat: when one "A" lacks the rest, or its match is
// inactive while activeOnly is set, the search goes on to the next "A".
GameObject* ResolveHierarchyPath(std::string_view path, bool activeOnly) {
    if (path.empty() || path[0] != '/') return nullptr;
    path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    Engine& e = Engine::Get();
    for (Scene* s : {&e.activeScene(), &e.persistentScene()})
        for (GameObject* root : s->roots()) {
            if (root->name != rootName || root->destroyed()) continue;
            Transform* t = rest.empty() ? &root->transform() : root->transform().Find(rest);
            if (t && (!activeOnly || t->gameObject().activeInHierarchy())) return &t->gameObject();
        }
    return nullptr;
}

}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachLive([&](GameObject* go) {
        if (go->activeInHierarchy_ && go->tag_ == tag) found = go;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachLive([&](GameObject* go) {
        if (go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go);
        return false;
    });
    return out;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (!nameOrPath.empty() && nameOrPath[0] == '/') return ResolveHierarchyPath(nameOrPath, true);
    GameObject* found = nullptr;
    ForEachLive([&](GameObject* go) {
        if (go->activeInHierarchy_ && go->name == nameOrPath) found = go;
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::FindByName(std::string_view name) {
    GameObject* found = nullptr;
    ForEachLive([&](GameObject* go) {
        if (go->name == name) found = go;
        return found != nullptr;
    });
    return found;
}

// The prefix picks the lookup, and text without one is taken as a name. An object whose name
// itself begins with "/" or "tag:" can therefore be reached only with "name:" in front.
GameObject* GameObject::FindByPath(std::string_view path) {
    if (path.starts_with("tag:")) {
        const std::string_view tag = path.substr(4);
        if (GameObject* go = FindWithTag(tag)) return go;
        GameObject* found = nullptr;  // an inactive object with the tag, as a last resort
        ForEachLive([&](GameObject* go) {
            if (go->tag_ == tag) found = go;
            return found != nullptr;
        });
        return found;
    }
    if (path.starts_with("name:")) return FindByName(path.substr(5));
    if (path.starts_with("type:")) return FindByComponentType(path.substr(5));
    if (path.starts_with("/")) return ResolveHierarchyPath(path, false);
    return FindByName(path);
}

GameObject* GameObject::FindByComponentType(std::string_view typeName) {
    const TypeInfo* type = Types::Find(typeName);
    if (!type) return nullptr;
    GameObject* found = nullptr;
    ForEachLive([&](GameObject* go) {
        for (const auto& c : go->components_)
            if (c->GetType().IsA(*type)) {
                found = go;
                break;
            }
        // The break above leaves only the component loop; this result is what ends the walk over
        // the objects.
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::AllObjects() {
    std::vector<GameObject*> out;
    ForEachLive([&](GameObject* go) {
        out.push_back(go);
        return false;
    });
    return out;
}

// ---- instantiate, destroy ----

namespace {

using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

// Creates the copies parent first and records each original with its copy. Field values wait until
// the whole tree exists, because a field may refer to an object further along that has no copy
// yet.
GameObject* CloneTree(const GameObject& src, Transform* parent, CloneMap& map, ComponentPairs& pairs) {
    GameObject* go = GameObject::Create(src.name, parent);
    go->SetTag(src.tag());
    go->SetLayer(src.layer());
    Transform& t = go->transform();
    const Transform& st = src.transform();
    t.SetLocalPosition(st.localPosition());
    t.SetLocalRotation(st.localRotation());
    t.SetLocalScale(st.localScale());
    go->SetActive(src.activeSelf());
    map.Add(&src, go);
    map.Add(&st, &t);
    for (const auto& c : src.components()) {
        // Create has already made the copy's transform, and its values were set above.
        if (c.get() == &src.transform()) continue;
        Component* copy = go->AddComponent(c->GetType());
        if (!copy) continue;
        map.Add(c.get(), copy);
        pairs.emplace_back(c.get(), copy);
    }
    for (const Transform* child : st.children())
        if (!child->gameObject().destroyed()) CloneTree(child->gameObject(), &t, map, pairs);
    return go;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    Engine& e = Engine::Get();
    e.BeginConstruction();
    CloneMap map;
    ComponentPairs pairs;
    GameObject* copy = CloneTree(original, parent, map, pairs);
    for (const auto& [src, dst] : pairs)
        for (const FieldInfo& f : dst->GetType().fields()) f.copy(*dst, *src, map);
    // A separate pass, so that OnCloned runs when the registered fields of all copied components
    // are filled in.
    for (const auto& [src, dst] : pairs) dst->OnCloned(*src, map);
    copy->name = original.name + "(Clone)";
    // CloneTree copied local values, which would misplace a root copy of a nested original. With
    // an unrotated, unscaled parent at x = 10 and the original at local x = 1, the copy would land
    // at 1; this puts it at 11. Scale stays the local one.
    if (!parent) {
        copy->transform().SetPosition(original.transform().position());
        copy->transform().SetRotation(original.transform().rotation());
    }
    e.EndConstruction();
    return copy;
}

GameObject* Instantiate(const GameObject& original, Vec3 position, float rotation, Transform* parent) {
    Engine& e = Engine::Get();
    e.BeginConstruction();  // place the copy before it wakes
    GameObject* copy = Instantiate(original, parent);
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
    e.EndConstruction();
    return copy;
}

namespace detail {

Component* FindCopyOf(const Component& original, const GameObject& copyRoot, const GameObject& originalRoot) {
    // Walk from the original's object up to the root, then down the copy along the same child
    // indices; then take the component of the same type and rank among that object's components.
    std::vector<int> indices;
    // For child 1 of the root's child 0 this collects {1, 0}, read backwards below as 0, then 1. A
    // component on the root collects nothing. If t becomes null, the original does not lie under
    // originalRoot.
    for (const Transform* t = &original.transform(); t != &originalRoot.transform(); t = t->parent()) {
        if (!t) return nullptr;
        indices.push_back(t->GetSiblingIndex());
    }
    const GameObject* go = &copyRoot;
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        Transform* c = go->transform().GetChild(*it);
        if (!c) return nullptr;
        go = &c->gameObject();
    }
    // Rank counts earlier components of exactly the same type. In A, B, A the second A has rank 1:
    // the first A in the copy lowers it to 0 and the second one is returned.
    int rank = 0;
    for (const auto& c : original.gameObject().components()) {
        if (c.get() == &original) break;
        if (&c->GetType() == &original.GetType()) ++rank;
    }
    for (const auto& c : go->components())
        if (&c->GetType() == &original.GetType() && rank-- == 0) return c.get();
    return nullptr;
}

}  // namespace detail

void Destroy(GameObject* object, float delay) {
    if (object) Engine::Get().QueueDestroy(*object, delay);
}

void Destroy(Component* component, float delay) {
    if (component) Engine::Get().QueueDestroy(*component, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The move takes the whole tree from its root, so passing a child keeps its ancestors and
    // siblings as well.
    Transform* root = object->transform().root();
    if (root != &object->transform())
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping the root of '" + object->name + "'");
    Engine::Get().MoveToPersistent(root->gameObject());
}

}  // namespace ln
