// The tagged object pool of the challenge mode (type name "MyPooler.ObjectPooler"). Each pool
// definition names a tag, a template and how many copies to make at start; GetFromPool hands out
// an idle copy (growing the pool when it may), ReturnToPool takes one back. Growth is counted over
// all pools together (extensionSize), so one pool's growth uses up another's extension limit.
// Failures return null and, with isDebug, write a diagnostic line to the log.
//
// There is one pooler, reachable through Instance() (made on demand when the scene has none); it
// survives scene changes unless shouldDestroyOnLoad.
#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game::MyPooler {

class IPooledObject;

// One pool's definition (scene data).
struct Pool {
    std::string tag;
    ln::Ref<ln::GameObject> template_;  // "template" in data: the object copied
    int amount = 0;                      // copies made at start
    bool shouldExpandPool = true;
    int extensionLimit = 0;              // 0 or less: no limit
};

// The idle objects of one pool, first in, first out: a ring over one buffer, so handing objects
// out and taking them back allocates nothing once the buffer has held the pool's largest count.
class PoolQueue {
public:
    using value_type = ln::Ref<ln::GameObject>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = PoolQueue::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;
        const_iterator() = default;
        const_iterator(const PoolQueue* q, std::size_t i) : q_(q), i_(i) {}
        reference operator*() const { return q_->at(i_); }
        pointer operator->() const { return &q_->at(i_); }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++i_;
            return old;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

    private:
        const PoolQueue* q_ = nullptr;
        std::size_t i_ = 0;
    };

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    value_type& front() { return ring_[head_]; }
    void pop_front();
    void emplace_back(ln::GameObject* o);
    // The i-th object from the front.
    const value_type& at(std::size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }
    bool operator==(const PoolQueue& o) const;

private:
    std::vector<value_type> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

class ObjectPooler : public ln::Behaviour {
    LN_TYPE(ObjectPooler, ln::Behaviour)

public:
    // The pooler; when none exists, an object named "ObjectPooler" carrying one is made.
    static ObjectPooler* Instance();

    bool isDebug = false;
    bool shouldDestroyOnLoad = false;
    int extensionSize = 0;  // objects added by growth so far, over every pool
    std::vector<Pool> pools;
    std::map<std::string, ln::Ref<ln::Transform>> parents;                    // holder of each pool
    std::map<std::string, PoolQueue> poolDictionary;                           // idle objects
    std::map<std::string, std::vector<ln::Ref<ln::GameObject>>> activeObjects;  // handed out
    // The pooled behaviours of the handed-out objects: ResetAllPools calls their DiscardToPool.
    std::vector<ln::Ref<ln::Component>> onResetPools;

    // Becomes the Instance, is kept across scene loads unless shouldDestroyOnLoad, makes its pools.
    void Awake() override;
    void OnDestroy() override;

    void CreatePools();
    // An idle (or newly grown) object of the pool, activated and placed; null when the tag has no
    // pool or the pool is spent.
    ln::GameObject* GetFromPool(const std::string& tag, ln::Vec3 position, float rotation);
    // Queues the object again, deactivated and back under its pool's holder.
    void ReturnToPool(const std::string& tag, ln::GameObject* o);
    // Every handed-out object of the pool sends itself back.
    void ResetPool(const std::string& tag);
    // Every handed-out pooled object of every pool sends itself back.
    void ResetAllPools();

    // The pooled behaviour on an object (null when it has none).
    static IPooledObject* PooledOf(const ln::GameObject& o, ln::Component** component = nullptr);

private:
    // Writes a+b+c to the log when isDebug.
    void Debug(std::string_view a, std::string_view b = {}, std::string_view c = {}) const;

    static ln::Ref<ObjectPooler> instance_;
};

}  // namespace game::MyPooler
