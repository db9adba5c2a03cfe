/*
 * Hands out copies of template objects by tag and takes them back for reuse. CreatePools, run from
 * Awake, fills a queue of inactive copies per tag; GetFromPool takes the front one or grows the
 * pool, then activates, places and notifies it; ReturnToPool deactivates it and queues it at the
 * back. activeObjects and onResetPools record what is handed out, and the resets walk copies of
 * them, calling DiscardToPool, which by its contract ends in ReturnToPool. A codec reads the pool
 * definitions from JSON.
 */
#include "game/challenge/ObjectPooler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/challenge/IPooledObject.h"

namespace ln {

// A pool definition in data: {"tag": "BloodFx", "template": "Templates/Blood", "amount": 10,
// "shouldExpandPool": true, "extensionLimit": 0}; only "tag" and "template" are required.
template <>
struct FieldCodec<game::MyPooler::Pool> {
    static std::string TypeName() { return "Pool"; }
    static Json Encode(const game::MyPooler::Pool& p) {
        return Json{{"tag", p.tag},
                    {"template", FieldCodec<Ref<GameObject>>::Encode(p.template_)},
                    {"amount", p.amount},
                    {"shouldExpandPool", p.shouldExpandPool},
                    {"extensionLimit", p.extensionLimit}};
    }
    static bool Decode(const Json& j, game::MyPooler::Pool& out, FieldContext& ctx, std::string& err) {
        if (!j.is_object()) {
            err = "expects a pool {\"tag\", \"template\", ...}, got " + detail::JsonTypeName(j);
            return false;
        }
        // Filled aside and moved to out at the very end, so a failed decode leaves out as it was.
        // Members missing from the JSON keep the defaults of Pool.
        game::MyPooler::Pool p;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            bool ok = true;
            if (key == "tag") ok = FieldCodec<std::string>::Decode(*it, p.tag, ctx, err);
            else if (key == "template") ok = FieldCodec<Ref<GameObject>>::Decode(*it, p.template_, ctx, err);
            else if (key == "amount") ok = FieldCodec<int>::Decode(*it, p.amount, ctx, err);
            else if (key == "shouldExpandPool") ok = FieldCodec<bool>::Decode(*it, p.shouldExpandPool, ctx, err);
            else if (key == "extensionLimit") ok = FieldCodec<int>::Decode(*it, p.extensionLimit, ctx, err);
            else {
                // An unknown key is an error rather than ignored, so a misspelt member does not
                // silently fall back to its default.
                err = "unknown pool member '" + key + "'";
                return false;
            }
            if (!ok) {
                // Puts the member's name before the inner message, so an error in the amount reads
                // "amount: ..." and can be found in the data.
                err = key + ": " + err;
                return false;
            }
        }
        if (!j.contains("tag")) {
            err = "a pool needs a \"tag\"";
            return false;
        }
        out = std::move(p);
        return true;
    }
    static void Copy(game::MyPooler::Pool& d, const game::MyPooler::Pool& s, const CloneMap& map) {
        d = s;
        // The assignment above copies the template reference as it stands; this redoes it through
        // the clone map, as references need when objects are cloned.
        FieldCodec<Ref<GameObject>>::Copy(d.template_, s.template_, map);
    }
};

}  // namespace ln

namespace game::MyPooler {

ln::Ref<ObjectPooler> ObjectPooler::instance_;

LN_DEFINE_TYPE_AS(ObjectPooler, "MyPooler.ObjectPooler")
void ObjectPooler::Describe(ln::TypeBuilder<ObjectPooler>& t) {
    t.Field("isDebug", &ObjectPooler::isDebug)
        .Field("shouldDestroyOnLoad", &ObjectPooler::shouldDestroyOnLoad)
        .Field("extensionSize", &ObjectPooler::extensionSize)
        .Field("pools", &ObjectPooler::pools);
}

void PoolQueue::pop_front() {
    if (count_ == 0) return;
    // Clears the slot, so the ring does not hold on to a reference to an object that has left the
    // queue.
    ring_[head_].reset();
    // The head wraps around: in a ring of 8, popping slot 7 moves it to slot 0. The early return
    // above also keeps an empty ring from a modulo by zero.
    head_ = (head_ + 1) % ring_.size();
    --count_;
}

void PoolQueue::emplace_back(ln::GameObject* o) {
    if (count_ == ring_.size()) {
        // Full: unroll into a buffer twice the size, front first.
        std::vector<value_type> grown(std::max<std::size_t>(8, ring_.size() * 2));
        for (std::size_t i = 0; i < count_; ++i) grown[i] = at(i);
        ring_ = std::move(grown);
        head_ = 0;
    }
    // The first free slot after the last element, wrapped: with 8 slots, head_ 6 and count_ 3,
    // slots 6, 7 and 0 are taken and this writes slot 1. The growth above guarantees a free slot
    // and a ring that is not empty; sizes go 0, 8, 16, 32.
    ring_[(head_ + count_) % ring_.size()] = o;
    ++count_;
}

bool PoolQueue::operator==(const PoolQueue& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

ObjectPooler* ObjectPooler::Instance() {
    if (ObjectPooler* p = instance_.get()) return p;
    ln::GameObject* go = ln::GameObject::Create("ObjectPooler");
    // Awake makes it the Instance; while a scene is being built Awake waits, so set it here too.
    instance_ = go->AddComponent<ObjectPooler>();
    return instance_.get();
}

void ObjectPooler::Awake() {
    instance_ = this;
    if (!shouldDestroyOnLoad) {
        // Only a root object can outlive its scene: one placed inside a level's layer leaves it.
        transform().SetParent(nullptr, true);
        ln::DontDestroyOnLoad(&gameObject());
    }
    CreatePools();
}

void ObjectPooler::OnDestroy() {
    // A newer pooler may have taken over instance_ in its Awake; destroying the older one must not
    // clear that.
    if (instance_.get() == this) instance_.reset();
}

void ObjectPooler::Debug(std::string_view a, std::string_view b, std::string_view c) const {
    // Put together only when it is written: a spent pool asked every frame costs nothing.
    if (!isDebug) return;
    std::string line;
    line.reserve(a.size() + b.size() + c.size());
    line.append(a).append(b).append(c);
    ln::Log::Line(line);
}

void ObjectPooler::CreatePools() {
    parents.clear();
    poolDictionary.clear();
    activeObjects.clear();
    for (const Pool& pool : pools) {
        if (poolDictionary.contains(pool.tag)) {
            // The first definition of a tag is the one GetFromPool grows; a second is left out.
            ln::Log::Warning("ObjectPooler: a second pool tagged '" + pool.tag + "' is left out");
            continue;
        }
        ln::GameObject* holder = ln::GameObject::Create(pool.tag + "_Pool", &transform());
        parents[pool.tag] = &holder->transform();
        activeObjects[pool.tag] = {};
        PoolQueue idle;
        // Without a template the tag is still registered with an empty queue, so GetFromPool knows
        // the tag but has nothing to hand out until an object is returned to it.
        if (const ln::GameObject* original = pool.template_.get()) {
            for (int i = 0; i < pool.amount; ++i) {
                ln::GameObject* copy = ln::Instantiate(*original, &holder->transform());
                copy->SetActive(false);
                idle.emplace_back(copy);
            }
        }
        poolDictionary[pool.tag] = std::move(idle);
    }
}

// Returns null when the tag is unknown, or when the pool is spent and may not grow, so callers
// must check before using the result.
ln::GameObject* ObjectPooler::GetFromPool(const std::string& tag, ln::Vec3 position, float rotation) {
    auto queue = poolDictionary.find(tag);
    if (queue == poolDictionary.end()) {
        Debug("Pool tag not found!");
        return nullptr;
    }
    // Objects destroyed while idle are dropped from the queue.
    while (!queue->second.empty() && !queue->second.front()) queue->second.pop_front();

    ln::GameObject* o = nullptr;
    if (!queue->second.empty()) {
        // Taken from the front while returns go to the back, so the object idle longest is reused
        // first.
        o = queue->second.front().get();
        queue->second.pop_front();
    } else {
        const auto def = std::find_if(pools.begin(), pools.end(), [&](const Pool& p) { return p.tag == tag; });
        if (def == pools.end()) {
            Debug("You have no object left on your pool: ", tag, ".");
            return nullptr;
        }
        // A limit of 0 or less means no limit. extensionSize is one counter for the whole pooler,
        // not per tag: with a limit of 5 and 3 objects already added under other tags, 2 more fit
        // here.
        const bool roomLeft = def->extensionLimit <= 0 || def->extensionLimit > extensionSize;
        const ln::GameObject* original = def->template_.get();
        if (def->shouldExpandPool && roomLeft && original) {
            ln::Transform* holder = parents[tag].get();
            // If the holder has been destroyed, the new copy goes under the pooler itself.
            o = ln::Instantiate(*original, holder ? holder : &transform());
            Debug(tag, " pool incremented!");
            ++extensionSize;
        } else {
            if (def->shouldExpandPool) Debug("You have no room left for extension on your pool: ", tag, ".");
            else Debug("You have no object left on your pool: ", tag, ".");
            return nullptr;
        }
    }

    o->SetActive(true);
    o->transform().SetPosition(position);
    o->transform().SetRotation(rotation);
    ln::Component* component = nullptr;
    if (IPooledObject* pooled = PooledOf(*o, &component)) {
        // Comes after activation and placement, as IPooledObject promises, so the behaviour can
        // rely on its position and start routines here.
        pooled->OnRequestedFromPool();
        // Registers the behaviour for ResetAllPools; ReturnToPool takes one registration off
        // again. Objects without an IPooledObject are tracked in activeObjects alone.
        onResetPools.emplace_back(component);
    }
    auto& active = activeObjects[tag];
    if (std::find(active.begin(), active.end(), o) == active.end()) active.emplace_back(o);
    return o;
}

void ObjectPooler::ReturnToPool(const std::string& tag, ln::GameObject* o) {
    auto queue = poolDictionary.find(tag);
    if (queue == poolDictionary.end()) {
        Debug("Pool tag not found!");
        return;
    }
    if (!o) return;
    // Also drops nothing without complaint when the object was not listed, so returning an object
    // that was never handed out simply adds it to the queue.
    std::erase_if(activeObjects[tag], [o](const ln::Ref<ln::GameObject>& r) { return r == o; });
    // An object returned twice is queued once, so it is never handed out to two callers.
    if (std::find(queue->second.begin(), queue->second.end(), o) == queue->second.end()) queue->second.emplace_back(o);
    o->SetActive(false);
    // Back under its holder: one placed under another object while handed out (an enemy under
    // the wave director, which counts its children) leaves it.
    if (ln::Transform* holder = parents[tag].get(); holder && o->transform().parent() != holder) o->transform().SetParent(holder);
    if (!onResetPools.empty()) {
        ln::Component* component = nullptr;
        if (PooledOf(*o, &component)) {
            // As a delegate list drops the last registration of a handler.
            const auto last = std::find(onResetPools.rbegin(), onResetPools.rend(), component);
            // A reverse iterator's base points one past its element, so it is advanced once first:
            // in a list of 4 with the match at index 2, next(last).base() is index 2.
            if (last != onResetPools.rend()) onResetPools.erase(std::next(last).base());
        }
    }
}

void ObjectPooler::ResetPool(const std::string& tag) {
    if (!poolDictionary.contains(tag)) {
        Debug("Couldn't reset the pool '", tag, "': Pool tag not found!");
        return;
    }
    // A copy, because DiscardToPool leads to ReturnToPool, which erases from activeObjects[tag]
    // during the loop. Objects destroyed meanwhile come back null and are skipped, and those
    // without an IPooledObject stay handed out.
    const std::vector<ln::Ref<ln::GameObject>> handedOut = activeObjects[tag];
    for (const auto& ref : handedOut)
        if (ln::GameObject* o = ref.get())
            if (IPooledObject* pooled = PooledOf(*o)) pooled->DiscardToPool();
}

void ObjectPooler::ResetAllPools() {
    // Copied for the same reason: each return erases from onResetPools. The cast also skips
    // components destroyed since they were registered.
    const std::vector<ln::Ref<ln::Component>> calls = onResetPools;
    for (const auto& ref : calls)
        if (auto* pooled = dynamic_cast<IPooledObject*>(ref.get())) pooled->DiscardToPool();
}

// Looks at the object's own components, not its children, and takes the first match in component
// order. GetFromPool and ReturnToPool both rely on it, so the component registered is the one
// later removed.
IPooledObject* ObjectPooler::PooledOf(const ln::GameObject& o, ln::Component** component) {
    for (const auto& c : o.components())
        if (auto* pooled = dynamic_cast<IPooledObject*>(c.get())) {
            if (component) *component = c.get();
            return pooled;
        }
    return nullptr;
}

}  // namespace game::MyPooler
