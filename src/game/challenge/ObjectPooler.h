// The tagged object pool of the challenge mode (type name "MyPooler.ObjectPooler"). Each pool
// definition names a tag, a template and how many copies to make at start; GetFromPool hands out
// an idle copy (growing the pool when it may), ReturnToPool takes one back. Growth is counted over
// all pools together (extensionSize), so one pool's growth uses up another's extension limit.
// Failures return null and, with isDebug, write a diagnostic line to the log.
//
// There is one pooler, reachable through Instance() (made on demand when the scene has none); it
// survives scene changes unless shouldDestroyOnLoad.
#pragma once

#include <deque>
#include <map>
#include <string>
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
    std::map<std::string, std::deque<ln::Ref<ln::GameObject>>> poolDictionary;  // idle objects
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
    void Debug(const std::string& line) const;

    static ln::Ref<ObjectPooler> instance_;
};

}  // namespace game::MyPooler
