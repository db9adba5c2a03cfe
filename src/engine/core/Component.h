// Components and behaviours: the pieces attached to a GameObject.
//
// Lifecycle of every component, in this order:
//   Awake      once, the first time its object is active in the hierarchy (after the whole tree
//              of a scene, prefab or instantiated copy has been built and its fields set);
//   OnEnable   each time it becomes enabled while its object is active in the hierarchy;
//   Start      once, before the first FixedUpdate or Update it receives (behaviours only);
//   OnDisable  each time it stops being enabled-and-active (deactivation, disable, destroy);
//   OnDestroy  once, when its object (or it) is destroyed, only if it had been awoken.
// Deactivating an object stops the routines of its behaviours; disabling a behaviour does not.
// Scheduled invokes keep running on inactive objects until cancelled or the object is destroyed.
// A callback may create, destroy, activate and deactivate objects: destruction is deferred to the
// end of the frame and objects created mid-frame are first ticked on the next frame.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"

namespace ln {

class GameObject;
class Transform;
class Collider2D;
class Collision2D;

class Component : public Object {
public:
    ~Component() override;

    static constexpr const char* kTypeName = "Component";
    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }
    static void Describe(TypeBuilder<Component>& t);

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // The enabled flag of Unity's behaviours, renderers and colliders. Toggling it while the
    // object is active fires OnEnable / OnDisable.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Lifecycle hooks (see the top of this file for when they run).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object's layer changed (colliders re-filter their contacts).
    virtual void OnLayerChanged() {}
    // This object or one of its ancestors was re-parented.
    virtual void OnTransformParentChanged() {}
    // Called on a copy made by Instantiate after its registered fields were copied from the
    // original; a component copies here any state that is not a registered field.
    virtual void OnCloned(const Component& /*original*/, const CloneMap& /*map*/) {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable has fired and OnDisable has not since
    bool destroying_ = false;
};

class Behaviour : public Component {
    LN_TYPE(Behaviour, Component)

public:
    ~Behaviour() override;

    // Per-frame hooks. FixedUpdate runs at each 0.02 s physics tick before the physics step;
    // Update once a frame after the ticks; LateUpdate after animators and tweens.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    // Physics callbacks, delivered after the step that produced them.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    // Routines run until their first wait at once, then on the engine's schedule. They die when
    // this object is deactivated or destroyed. Starting one on an inactive object logs an error
    // and returns 0.
    RoutineId StartRoutine(Routine routine);
    // By the name declared in the class's table (with an optional argument).
    RoutineId StartRoutine(std::string_view name, const MessageArg& arg = {});
    RoutineId StartRoutine(const MessageName& name, const MessageArg& arg = {});
    void StopRoutine(RoutineId id);
    // Stops the routines that were started by this name.
    void StopRoutine(std::string_view name);
    void StopRoutine(const MessageName& name);
    void StopAllRoutines();

    // Operations scheduled by name on game time (they stand while the time scale is 0). Game code
    // names them with MessageName constants; the string forms are for data and the console.
    void Invoke(std::string_view name, float delay);
    void Invoke(const MessageName& name, float delay);
    void InvokeRepeating(std::string_view name, float firstDelay, float every);
    void InvokeRepeating(const MessageName& name, float firstDelay, float every);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    void CancelInvoke(const MessageName& name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking(const MessageName& name) const;

    bool started() const { return started_; }

private:
    RoutineId StartRoutineById(NameId id, const MessageArg& arg);
    void InvokeById(NameId id, float firstDelay, float every);
    friend class Engine;
    friend class GameObject;
    bool started_ = false;
    bool pendingStart_ = false;
    std::size_t tickIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace ln
