// The interface of behaviours on objects the tagged object pool hands out (MyPooler::ObjectPooler).
// A pooled object's behaviour implements it beside ln::Behaviour; the pooler finds it on the
// object it hands out.
#pragma once

namespace game::MyPooler {

class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    // The object was just taken from its pool: activated and placed.
    virtual void OnRequestedFromPool() = 0;
    // Sends the object back to its pool (ObjectPooler::ReturnToPool with its own tag).
    virtual void DiscardToPool() = 0;
};

}  // namespace game::MyPooler
